// src/ui/monitors.h
// The monitors of the desktop as the launcher's windows are placed on them: the monitor that
// holds a window (the one with the largest share of it, else the nearest), the edges of a
// monitor a window may dock at (those no other monitor adjoins), whether a window lies wholly on
// one monitor, and where a window is centred. Rectangles are in screen pixels; the window layer
// measures the monitors and hands them in.
#pragma once
#include <vector>

namespace monitors {

// Right and bottom are exclusive, as in a Win32 RECT.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Monitor {
  Rect area;
  bool primary = false;
};

using MonitorList = std::vector<Monitor>;

// The index of the monitor with the largest share of `window` (the first of equal shares); when
// the window meets none, the nearest one. -1 for an empty list.
int HoldingMonitor(const MonitorList& list, const Rect& window);

// The primary monitor's index (the first monitor when none is marked), -1 for an empty list.
int PrimaryMonitor(const MonitorList& list);

// Whether some monitor shows a part of `window` at least one pixel large.
bool MeetsAnyMonitor(const MonitorList& list, const Rect& window);

// A monitor's area with the edges a window may dock at: left, right and top, each only when no
// other monitor adjoins it there, so a parked window never reaches onto a neighbour.
struct DockArea {
  int left = 0;
  int top = 0;
  int right = 0;
  bool dockLeft = true;
  bool dockRight = true;
  bool dockTop = true;
};
DockArea DockAreaOf(const MonitorList& list, int index);
// One screen of `width` pixels at (0, 0), every edge free.
DockArea SingleScreen(int width);

// left >= its left, top >= its top and left + width <= its right, for some monitor. The bottom
// plays no part, as it plays none in docking.
bool WhollyOnOneMonitor(const MonitorList& list, int left, int top, int width);

struct Position {
  int left = 0;
  int top = 0;
};
// The corner that centres a width x height window on `area`, halves cut toward zero.
Position CentredOn(const Rect& area, int width, int height);

// A window's corner and size.
struct Frame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// Where a window stored as `stored` comes up at the start: a side longer than the monitor holding
// the window is cut to the monitor's and the window moved onto it along that side; a window that
// meets no monitor (one unplugged since, a minimised window's -32000) is centred on the primary
// one. A width or height below 1 counts as 1 here; the size rules of the window mend it later.
// Anything else keeps its place, docked windows included. An empty list keeps `stored`.
Frame PlaceStoredWindow(const MonitorList& list, const Frame& stored);

}  // namespace monitors

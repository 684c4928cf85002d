// src/ui/monitors.cpp
#include "ui/monitors.h"

#include <algorithm>
#include <limits>

namespace monitors {
namespace {

// Narrows a 64-bit result to int by pinning it at the int limits instead of letting it wrap. For
// example, 3,000,000,000 becomes 2,147,483,647.
int Clamp(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Rectangles as 64-bit edges, so sums of extreme stored values cannot wrap.
struct Span {
  long long left, top, right, bottom;
};

Span SpanOf(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Returns the length that [a0, a1) and [b0, b1) share, or 0 when they are apart. For example, [0,
// 100) and [80, 200) share 100 - 80 = 20.
long long Overlap(long long a0, long long a1, long long b0, long long b1) {
  return std::max(0LL, std::min(a1, b1) - std::max(a0, b0));
}

// The product of the two axis overlaps. It is 0 if either axis is 0, so two rectangles that only
// touch along an edge share nothing.
long long SharedArea(const Span& a, const Span& b) {
  return Overlap(a.left, a.right, b.left, b.right) * Overlap(a.top, a.bottom, b.top, b.bottom);
}

// Squared distance between two rectangles, 0 when they touch or overlap.
double Distance(const Span& a, const Span& b) {
  // Each gap is positive only when one rectangle lies wholly to one side of the other. For
  // example, a.right 100 and b.left 130 give dx = 30. Squaring keeps the order of distances
  // without a square root.
  const double dx = static_cast<double>(std::max({0LL, b.left - a.right, a.left - b.right}));
  const double dy = static_cast<double>(std::max({0LL, b.top - a.bottom, a.top - b.bottom}));
  return dx * dx + dy * dy;
}

// The first pass keeps the largest share. The strict > keeps the first of equal shares, and since
// bestArea starts at 0, a monitor sharing nothing is never chosen. The second pass runs only when
// no monitor shares any area: it takes the nearest monitor by squared distance, and a tie keeps
// the lower index.
int Holding(const MonitorList& list, const Span& window) {
  if (list.empty()) return -1;
  int best = -1;
  long long bestArea = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const long long area = SharedArea(SpanOf(list[i].area), window);
    if (area > bestArea) {
      best = static_cast<int>(i);
      bestArea = area;
    }
  }
  if (best >= 0) return best;
  best = 0;
  for (size_t i = 1; i < list.size(); ++i) {
    if (Distance(SpanOf(list[i].area), window) < Distance(SpanOf(list[static_cast<size_t>(best)].area), window)) {
      best = static_cast<int>(i);
    }
  }
  return best;
}

bool Meets(const MonitorList& list, const Span& window) {
  return std::any_of(list.begin(), list.end(), [&](const Monitor& m) { return SharedArea(SpanOf(m.area), window) > 0; });
}

// A side of `length` starting at `start` on a monitor side from `low` to `high`: cut to the
// monitor's length and moved onto it when longer, kept otherwise.
void FitSide(long long low, long long high, long long& start, long long& length) {
  // A side that fits is left alone, even when it hangs partly off the monitor. For example, a
  // monitor from 0 to 1920 with start 100 and length 2500 gives length 1920 and start 0.
  if (length <= high - low) return;
  length = high - low;
  start = low;
}

}  // namespace

int HoldingMonitor(const MonitorList& list, const Rect& window) { return Holding(list, SpanOf(window)); }

// Returns the first monitor marked primary. When no monitor is marked, it falls back to index 0.
int PrimaryMonitor(const MonitorList& list) {
  if (list.empty()) return -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].primary) return static_cast<int>(i);
  }
  return 0;
}

bool MeetsAnyMonitor(const MonitorList& list, const Rect& window) { return Meets(list, SpanOf(window)); }

// An index outside the list gives the default DockArea: zero edges and every edge free. A
// neighbour blocks an edge when it overlaps the monitor along the other axis and reaches that edge
// from outside; the >= and <= tests count mere touching. For example, monitor 0..1920 with a
// neighbour at -1280..0 on the same rows turns dockLeft off. No bottom edge is tested.
DockArea DockAreaOf(const MonitorList& list, int index) {
  DockArea dock;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return dock;
  const Rect& m = list[static_cast<size_t>(index)].area;
  dock.left = m.left;
  dock.top = m.top;
  dock.right = m.right;
  for (size_t i = 0; i < list.size(); ++i) {
    if (static_cast<int>(i) == index) continue;
    const Rect& n = list[i].area;
    const bool besideVertically = n.top < m.bottom && n.bottom > m.top;
    const bool besideHorizontally = n.left < m.right && n.right > m.left;
    if (besideVertically && n.left < m.left && n.right >= m.left) dock.dockLeft = false;
    if (besideVertically && n.right > m.right && n.left <= m.right) dock.dockRight = false;
    if (besideHorizontally && n.top < m.top && n.bottom >= m.top) dock.dockTop = false;
  }
  return dock;
}

DockArea SingleScreen(int width) {
  DockArea dock;
  dock.right = width;
  return dock;
}

bool WhollyOnOneMonitor(const MonitorList& list, int left, int top, int width) {
  // The right edge is summed in 64 bits so that left + width cannot overflow an int.
  const long long right = static_cast<long long>(left) + width;
  return std::any_of(list.begin(), list.end(), [&](const Monitor& m) {
    return left >= m.area.left && top >= m.area.top && right <= m.area.right;
  });
}

// Halves are cut toward zero. For example, area 0..1920 with width 800 gives left 560. A window
// wider than the area starts left of the area: (1000 - 1200) / 2 = -100.
Position CentredOn(const Rect& area, int width, int height) {
  const long long areaWidth = static_cast<long long>(area.right) - area.left;
  const long long areaHeight = static_cast<long long>(area.bottom) - area.top;
  return {Clamp(area.left + (areaWidth - width) / 2), Clamp(area.top + (areaHeight - height) / 2)};
}

Frame PlaceStoredWindow(const MonitorList& list, const Frame& stored) {
  if (list.empty()) return stored;
  long long left = stored.left, top = stored.top, width = stored.width, height = stored.height;
  // Sizes below 1 are measured as 1 here, so a zero-size window still has an area for Meets and
  // Holding. The width and height that are returned stay as stored unless FitSide cuts them.
  const Span measured{left, top, left + std::max(width, 1LL), top + std::max(height, 1LL)};
  // A window that meets a monitor keeps a part of it on the monitor holding it, cut or not.
  const bool meets = Meets(list, measured);
  // The list is non-empty at this point, so neither call can return -1.
  const Rect& m = list[static_cast<size_t>(meets ? Holding(list, measured) : PrimaryMonitor(list))].area;
  FitSide(m.left, m.right, left, width);
  FitSide(m.top, m.bottom, top, height);
  // The window is centred only after FitSide has cut an oversize side. For example, a stored frame
  // at (-32000, -32000) of 800x600 meets nothing; on a primary monitor of 1920x1080 at (0, 0) it
  // comes up at (560, 240).
  if (!meets) {
    const Position centred = CentredOn(m, Clamp(width), Clamp(height));
    left = centred.left;
    top = centred.top;
  }
  return {Clamp(left), Clamp(top), Clamp(width), Clamp(height)};
}

}  // namespace monitors

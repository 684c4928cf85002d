// src/ui/monitors_win.h
// The desktop's monitors as the system reports them, and the places the launcher's windows take
// on them: the dock area of the monitor holding a window and the corner that centres a window on
// the launcher's monitor.
#pragma once
#include <windows.h>

#include "ui/monitors.h"

// Every monitor's rectangle, the primary marked. When the system lists none, the primary screen.
monitors::MonitorList DesktopMonitors();

monitors::Rect WindowRect(HWND window);

// The monitor holding `window` (the one with the largest share of it, else the nearest) with
// the edges a window may dock at.
monitors::DockArea DockAreaOfWindow(HWND window);

// The corner that centres a width x height window on the monitor holding `launcher` (the primary
// monitor when `launcher` is no window).
monitors::Position CentredNear(HWND launcher, int width, int height);

// src/ui/monitors_win.cpp
#include "ui/monitors_win.h"

namespace {

// EnumDisplayMonitors calls this for each monitor, passing the list's address in the LPARAM. A
// monitor whose info cannot be read is skipped. Returning TRUE keeps the enumeration going.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    const RECT& r = info.rcMonitor;
    reinterpret_cast<monitors::MonitorList*>(list)->push_back(
        {{r.left, r.top, r.right, r.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  return TRUE;
}

}  // namespace

monitors::MonitorList DesktopMonitors() {
  monitors::MonitorList list;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&list));
  // Because of this fallback the list is never empty, which lets callers index it directly.
  if (list.empty()) list.push_back({{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, true});
  return list;
}

monitors::Rect WindowRect(HWND window) {
  RECT r{};
  // A null window, or one whose rectangle cannot be read, gives an all-zero rectangle. That shares
  // no area with any monitor, so HoldingMonitor picks the monitor nearest the origin.
  if (!window || !GetWindowRect(window, &r)) return {};
  return {r.left, r.top, r.right, r.bottom};
}

monitors::DockArea DockAreaOfWindow(HWND window) {
  const monitors::MonitorList list = DesktopMonitors();
  return monitors::DockAreaOf(list, monitors::HoldingMonitor(list, WindowRect(window)));
}

monitors::Position CentredNear(HWND launcher, int width, int height) {
  const monitors::MonitorList list = DesktopMonitors();
  const int index = launcher && IsWindow(launcher) ? monitors::HoldingMonitor(list, WindowRect(launcher))
                                                   : monitors::PrimaryMonitor(list);
  // The list is never empty, so the index is never -1.
  return monitors::CentredOn(list[static_cast<size_t>(index)].area, width, height);
}

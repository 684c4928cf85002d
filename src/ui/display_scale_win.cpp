// src/ui/display_scale_win.cpp
#include "ui/display_scale_win.h"

#include <utility>
#include <vector>

#include "platform/handle_win.h"
#include "ui/display_scale.h"

namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);

// Windows 10 (1607) and later; looked up once, as the program also starts on older systems.
DpiForWindow DpiForWindowFunction() {
  static const DpiForWindow function = [] {
    HMODULE user32 = GetModuleHandleA("user32.dll");
    return user32 ? reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
                  : nullptr;
  }();
  return function;
}

// The windows that were told a DPI of their own (the launcher's main window, at most a few).
std::vector<std::pair<HWND, int>>& NotedDpis() {
  static std::vector<std::pair<HWND, int>> noted;
  return noted;
}

}  // namespace

void NoteWindowDpi(HWND window, int dpi) {
  if (!window) return;
  for (auto& [noted, value] : NotedDpis()) {
    if (noted == window) {
      value = dpi;
      return;
    }
  }
  NotedDpis().emplace_back(window, dpi);
}

int WindowDpi(HWND window) {
  for (const auto& [noted, value] : NotedDpis()) {
    if (window && noted == window) return display_scale::UsableDpi(value);
  }
  int reported = display_scale::kBaseDpi;
  if (DpiForWindow function = DpiForWindowFunction(); function && window) {
    reported = static_cast<int>(function(window));
  } else if (IsProcessDPIAware()) {
    WindowDc screen(nullptr);
    if (screen) reported = GetDeviceCaps(screen.Get(), LOGPIXELSX);
  }
  return display_scale::UsableDpi(reported);
}

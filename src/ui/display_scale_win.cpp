// src/ui/display_scale_win.cpp
#include "ui/display_scale_win.h"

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

}  // namespace

int WindowDpi(HWND window) {
  int reported = display_scale::kBaseDpi;
  if (DpiForWindow function = DpiForWindowFunction(); function && window) {
    reported = static_cast<int>(function(window));
  } else if (IsProcessDPIAware()) {
    WindowDc screen(nullptr);
    if (screen) reported = GetDeviceCaps(screen.Get(), LOGPIXELSX);
  }
  return display_scale::UsableDpi(reported);
}

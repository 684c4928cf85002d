// src/platform/modal_window_win.cpp
#include "platform/modal_window_win.h"

void RunModalWindow(HWND window, HWND owner) {
  // Only an owner that was enabled is disabled here and enabled again later. A box opened over an
  // owner that was already disabled leaves it disabled.
  const bool ownerWasEnabled = owner && IsWindow(owner) && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  MSG msg;
  while (IsWindow(window)) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // GetMessageA returns 0 for WM_QUIT and -1 on error. Either one ends the wait, but only the
    // quit is posted again.
    if (got == 0 || got == -1) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      if (IsWindow(window)) DestroyWindow(window);
      break;
    }
    if (IsDialogMessageA(window, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The owner takes the activation back from the box that is gone.
  if (ownerWasEnabled && IsWindow(owner)) {
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
}

// src/platform/message_pump_win.cpp
#include "platform/message_pump_win.h"

#include <windows.h>

bool RunPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // PM_REMOVE took the WM_QUIT off the queue, so it is posted again with its exit code for the
      // outer loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

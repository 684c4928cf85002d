// src/platform/modal_window_win.h
// A window of the program's own shown as a modal box: its owner takes no input until it is gone.
#pragma once
#include <windows.h>

// Shows `window`, disables `owner` and runs the thread's messages (with the dialog keys: Tab,
// Enter, Esc) until `window` is destroyed; then enables `owner` again and activates it. A WM_QUIT
// met meanwhile is posted again for the program's own loop and ends the wait; the window is
// destroyed then if it is still there.
void RunModalWindow(HWND window, HWND owner);

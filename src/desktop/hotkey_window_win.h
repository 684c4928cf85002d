// src/desktop/hotkey_window_win.h
// HotkeyWindow, caption "设置热键" (324 x 165): the capture box turns each key pressed in it into
// "<modifier state>+<key code>", and the button "设置热键" stores that text as "热键" for the next
// start. Modal over the main window; it opens with "*" in the box every time.
#pragma once
#include "ui/launcher_window_win.h"

inline constexpr char kHotkeyWindowClass[] = "TovenkHotkeyWindow";
inline constexpr int kHotkeyCaptureBoxId = 101;
inline constexpr int kHotkeySetButtonId = 102;

// "自定义热键" of the settings menu; returns when the window is closed.
void OpenHotkeyWindow(LauncherWindow& window);

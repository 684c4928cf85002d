// src/desktop/tray_program_win.h
// The program's own notification-area icon: installed at start-up and by "修复托盘异常", put back
// when the taskbar is re-created, removed first thing on exit; its events and its menu
// "托盘右键".
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"

// Removes the icon (and the hook) if there is one, adds the program's icon for the launcher's
// main window with its tooltip, and hooks the window with TrayEvent. Repeating it leaves one
// icon and one hook.
void InstallTrayIcon(LauncherWindow& window);
// Takes the icon and the hook away again (on exit).
void RemoveTrayIcon();

// The event routine: the taskbar's re-creation installs the icon again, a left double click
// shows the window, a right button release pops the tray menu up; every other code is ignored.
void TrayEvent(UINT eventCode);

// "显示窗口(居中)": a visible main window is restored and centred on the screen without being
// activated (a hidden one stays hidden); then the canvas takes the focus.
void ShowCentred(LauncherWindow& window);

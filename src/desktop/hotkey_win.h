// src/desktop/hotkey_win.h
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"

// Registers the stored global hotkey for `mainWindow` (start-up only). On failure, or when the
// stored text is malformed, says "注册热键失败！" with the window hidden and goes on without one.
// Returns the registration id, 0 when none.
int InstallHotkey(HWND mainWindow);

// The id of the registered hotkey, 0 when none.
int HotkeyId();

// WM_HOTKEY of the main window: the registered hotkey toggles the window (ToggleFromHotkey).
void HotkeyPressed(LauncherWindow& window, WPARAM id);

// A visible window wholly on the screen is put away to its edge; a hidden one, or one partly off
// the screen, is shown (marked as shown from hiding when it was hidden).
void ToggleFromHotkey(LauncherWindow& window);

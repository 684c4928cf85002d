// src/view/launcher_view_win.h
// The launcher view's Win32 side as the rest of the program calls it, always on a given launcher
// window: painting into its back buffer, the canvas's and the main window's messages (pointer,
// size, move, destruction), the edge watcher and the two placement actions of the tray icon and
// the hotkey, the theme, the geometry save, and the pointer state the item commands act on.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"
// PaintLauncher and LauncherPaintCount, ApplyTheme, SelectedItemIndex, SaveGeometry: declared
// with the parts of the view that own them.
#include "view/grid_state_win.h"
#include "view/launcher_paint_win.h"
#include "view/view_state_win.h"
#include "view/window_placement_win.h"

// Edge hiding: state cleared at start-up, the 300 ms watcher started at the end of it and
// stopped when the program leaves. Geometry changes are saved from the watcher's start on:
// those made by start-up itself restore what the settings file already holds.
void ClearEdgeHidingState();
void StartEdgeWatcher(LauncherWindow& window);
void StopEdgeWatcher();

// Called first by the canvas's and the main window's procedures; true when the message was
// handled, with its result in `result`. The view never ends the program itself: the "×" button
// asks the main window to close with WM_CLOSE.
bool HandleCanvasMessage(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
bool HandleMainWindowMessage(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// --- For the tray icon and the hotkey ---------------------------------------------------------
// Brings the window fully onto the screen, shows it on top with the canvas focused, and holds
// off parking until the pointer has come near once.
void ShowFromEdge(LauncherWindow& window);
// Parks a docked window 2 pixels into its edge, drops its topmost state and hides it.
void HideToEdge(LauncherWindow& window);
// The hotkey showed a hidden window: after the pointer's visit it is hidden again 15 s later.
void SetShownFromHidden();

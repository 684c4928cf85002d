// src/view/grid_input_win.h
// The item grid by keyboard and wheel on the canvas: the arrow, Home/End and page keys move the
// selection, Enter opens it as a double click does, the menu key and Shift+F10 open the item menu
// at its cell, Ctrl+Tab and Ctrl+Shift+Tab open the next and the previous category, and the wheel
// scrolls a grid taller than the canvas by rows.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"
#include "view/grid_scroll.h"

// The open category's scroll position (LauncherGridScroll) back to the top with no mark: a
// category opened, the items reloaded, the display changed.
void ResetGridScroll();

// A press on the canvas gives it the keyboard focus, so keys typed next go to the grid.
void TakeKeyboardFocus(const LauncherWindow& window);

// Selects item `item` (1-based) of the grid shown, brings it into view and paints it framed, as
// the keys do.
void SelectShownItem(LauncherWindow& window, int item);

// Selects item `item` (1-based) of the open category, brings it into view, paints it framed and
// pops the item menu up: at the pointer, or with `atCell` at the middle of the item's cell.
void ShowItemMenuFor(LauncherWindow& window, int item, bool atCell);

// WM_MOUSEWHEEL on the canvas or the frame. True when handled.
bool GridWheel(LauncherWindow& window, WPARAM wParam);
// WM_KEYDOWN on the canvas. True when the key was one of the grid's. The find view sees the keys
// first (HandleFindViewMessage).
bool GridKeyDown(LauncherWindow& window, WPARAM key);
// WM_CONTEXTMENU on the canvas coming from the keyboard (the menu key, Shift+F10): the item menu
// at the selected cell of the open category. True when handled.
bool GridContextKey(LauncherWindow& window, LPARAM lParam);

// src/view/window_placement_win.h
// The main window's size and place: the minimum size, the canvas and its surfaces fitted to the
// window, the rounded outline, and the geometry saved one second after the last of a burst of
// changes (one timer on the window's thread, started afresh by every change).
#pragma once
#include "ui/launcher_window_win.h"

// WM_SIZE of the main window: fits everything to the new size. Always handled.
void MainWindowSized(LauncherWindow& window);
// WM_DPICHANGED of the main window: it works at `dpi` from now on (taken through
// display_scale::UsableDpi), takes the rectangle the system suggests for it (a null one keeps its
// place), fits itself to it and is painted afresh at the new scale.
void MainWindowDpiChanged(LauncherWindow& window, int dpi, const RECT* suggested);
// WM_MOVE of the main window: the delayed save is due a second from now.
void MainWindowMoved();
// WM_DESTROY: no delayed save is due any more; the destruction saves the geometry itself.
void MainWindowClosing();

// Writes the frame's left, top, width and height to section "窗口数据" in one rewrite of the
// settings file (the main window's destruction; the delayed save after a burst of changes).
void SaveGeometry(HWND frame);

// Geometry changes of `frame` are saved from now on (the end of start-up).
void StartSavingGeometry(HWND frame);

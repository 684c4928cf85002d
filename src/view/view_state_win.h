// src/view/view_state_win.h
// What the launcher shows, gathered for one paint or one hit test: the canvas's size, the
// frame's caption, the colours, the category labels and the items of the store, the display
// settings and the hovered title-bar button, all at the window's DPI.
#pragma once
#include "ui/launcher_window_win.h"
#include "view/view_model.h"

// The view of the launcher window with item `highlight` (1-based, -1 for none) marked.
view::ViewState CurrentViewState(const LauncherWindow& window, int highlight = -1);

// Reads the system's high-contrast mode and its colours again (its settings or colours changed);
// true when the launcher now paints with other colours.
bool RefreshSystemContrast();

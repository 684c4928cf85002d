// src/view/view_state_win.h
// What the launcher shows, gathered for one paint or one hit test: the canvas's size, the
// frame's caption, the colours, the category labels and the items of the store, the display
// settings and the hovered title-bar button, all at the window's DPI. Built from the shared
// state (view/grid_state_win.h) and the store alone; the painter, the hit tests and the readers
// read it.
#pragma once
#include "store/item_store.h"
#include "ui/launcher_window_win.h"
#include "view/access_model.h"
#include "view/view_model.h"

// The view of the launcher window with item `highlight` (1-based, -1 for none) marked; while
// finding, the found item picked is marked instead.
view::ViewState CurrentViewState(const LauncherWindow& window, int highlight = -1);

// The items shown (ShownItems), with the stamps of the icon files of the found items in view
// read, for the pictures of one paint of `state`.
const ItemTable& ShownItemsForPictures(const view::ViewState& state);

// What a reader is told besides the view state: the selection, the keyboard focus, the results.
access_model::Situation ReaderSituation(const LauncherWindow& window);

// Derives the title bar colour from the background and recolours the unselected labels.
void ApplyTheme();

// Reads the system's high-contrast mode and its colours again (its settings or colours changed);
// true when the launcher now paints with other colours.
bool RefreshSystemContrast();

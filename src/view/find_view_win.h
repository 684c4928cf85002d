// src/view/find_view_win.h
// The find view of the canvas: characters typed on it build a query, and while the query is not
// empty the grid shows the matching items of every category, best first, with the query in the
// title bar in place of the caption. Emptying the query shows the open category again as it was,
// with its selection and its scroll position. A found item is opened where it is (Enter, double
// click); everything else on it (the item menu) first opens its own category with it selected.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"

// Its state (the query, the found items, the pick) and what the grid shows by it are kept in
// view/grid_state_win.h.

// WM_CHAR on the canvas: builds the query (Backspace takes a character off, Esc empties it, Esc
// on an empty query hides the window as "－" does). True when handled.
bool FindViewChar(LauncherWindow& window, WPARAM code);

// Enter while finding: opens the picked found item, or the first one when none is picked.
void OpenPickedFoundItem(LauncherWindow& window);
// Opens found item `item` (1-based) on a worker, as a double click opens an item.
void OpenFoundItem(LauncherWindow& window, int item);
// Leaves the find view for found item `item`'s own category, opened as a click on its label
// opens it, with the item selected. Its 1-based position in the ItemTable, or -1 when it is not
// there (no cached icon, or the category could not be opened).
int OpenFoundItemsCategory(LauncherWindow& window, int item);
// Empties the query: the open category shows again as it was, with what it had framed.
void LeaveFindView(LauncherWindow& window);

// Messages on the canvas while finding, before anything else sees them: picking, double clicks,
// Enter and the item menu (pointer or keys) act on the found items, Ctrl+Tab leaves them for the
// next category, the Ctrl swap is off, everything else is as always. True when handled.
bool HandleFindViewMessage(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam);

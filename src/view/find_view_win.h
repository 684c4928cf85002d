// src/view/find_view_win.h
// The find view of the canvas: characters typed on it build a query, and while the query is not
// empty the grid shows the matching items of every category, best first, with the query in the
// title bar in place of the caption. Emptying the query shows the open category again as it was,
// with its selection and its scroll position. A found item is opened where it is (Enter, double
// click); everything else on it (the item menu) first opens its own category with it selected.
#pragma once
#include <windows.h>

#include "store/gbk_text.h"
#include "store/item_store.h"
#include "ui/launcher_window_win.h"
#include "view/grid_scroll.h"
#include "view/view_model.h"

// Whether the grid shows found items.
bool FindViewActive();

// The items the grid shows: the open category's ItemTable, or the found items (cells by their
// place among the results, icon files of the cache, no stamps).
const ItemTable& ShownItems();
// The same, with the stamps of the icon files of the found items in view read, for the pictures
// of one paint.
const ItemTable& ShownItemsForPictures(const view::ViewState& state);

// The category of each found item, in result order (empty outside the find view).
const std::vector<GbkText>& FoundCategoryNames();
// Changes whenever the items shown change places (a category opened or reloaded, new results,
// the find view entered or left): a position names the same item for as long as this stays.
uint64_t ShownListGeneration();

// The selection of the grid shown: SelectedItemIndex, or the found item picked (1-based, -1).
int ShownSelection();
void SetShownSelection(int item);
// The scroll position of the grid shown (the open category's is kept while finding).
view::GridScroll& ShownGridScroll();

// What the title bar shows while finding, in place of the caption.
GbkText FindViewCaption();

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

// Pointer messages on the canvas while finding: picking, double clicks and the item menu act on
// the found items, the Ctrl swap is off, everything else is as always. True when handled.
bool HandleFindViewPointer(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam);

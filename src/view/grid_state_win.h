// src/view/grid_state_win.h
// The state the launcher's view shares, kept in one place below everything that reads or changes
// it: the pointer state (selected item, hovered button, swap partner), the scroll position of the
// open category, and the find view's query with its results, pick and scroll. The view state is
// built from it (view/view_state_win.h); the find view, the grid keys and the pointer handlers
// change it and ask for a repaint (PaintLauncher), never each other. Everything runs on the
// window's thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "find/find_query.h"
#include "store/gbk_text.h"
#include "store/item_store.h"
#include "view/grid_scroll.h"
#include "view/pointer_hit.h"

view::PointerState& LauncherPointer();

// 1-based position of the selected item in the ItemTable, -1 for none. A position past the
// current table also means none.
int SelectedItemIndex();

// The launcher's scroll position, applied to every view state the window layer makes.
view::GridScroll& LauncherGridScroll();

// The find view's state; only the find view (view/find_view_win.cpp) changes it, but for the
// stamps a paint reads for the pictures of the found items in view (ShownItemsForPictures).
struct FindState {
  find::FindQuery query;
  // Copies of the results (the index's views last only until its next search).
  std::vector<GbkText> categoryNames;
  std::vector<size_t> categoryIndexes;
  ItemTable shown;  // the found items as the grid shows them
  std::vector<bool> stamped;
  int selected = -1;
  view::GridScroll scroll;
  int restoreHighlight = -1;  // what the open category showed framed when finding began
  uint64_t generation = 0;    // counts the changes of the results shown
};
FindState& FindViewState();

// Whether the grid shows found items.
bool FindViewActive();

// The items the grid shows: the open category's ItemTable, or the found items (cells by their
// place among the results, icon files of the cache, no stamps).
const ItemTable& ShownItems();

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

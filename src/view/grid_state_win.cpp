// src/view/grid_state_win.cpp
#include "view/grid_state_win.h"

// A function-local static: it is made on the first call and lives until the program ends, as do
// the other states here.
view::PointerState& LauncherPointer() {
  static view::PointerState state;
  return state;
}

int SelectedItemIndex() { return LauncherPointer().selectedItemIndex; }

view::GridScroll& LauncherGridScroll() {
  static view::GridScroll scroll;
  return scroll;
}

FindState& FindViewState() {
  static FindState state;
  return state;
}

bool FindViewActive() { return !FindViewState().query.Empty(); }

// Find results replace the category's table whenever the query is not empty.
const ItemTable& ShownItems() { return FindViewActive() ? FindViewState().shown : GetItemTable(); }

const std::vector<GbkText>& FoundCategoryNames() { return FindViewState().categoryNames; }

// The sum changes when either counter changes, so a new table or new results both make it a new
// generation.
uint64_t ShownListGeneration() { return ItemTableGeneration() + FindViewState().generation; }

int ShownSelection() { return FindViewActive() ? FindViewState().selected : LauncherPointer().selectedItemIndex; }

void SetShownSelection(int item) {
  if (FindViewActive()) {
    FindViewState().selected = item;
  } else {
    LauncherPointer().selectedItemIndex = item;
  }
}

// While finding, the category's own scroll stays untouched, ready for when the find view closes.
view::GridScroll& ShownGridScroll() { return FindViewActive() ? FindViewState().scroll : LauncherGridScroll(); }

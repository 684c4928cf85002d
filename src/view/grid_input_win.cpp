// src/view/grid_input_win.cpp
#include "view/grid_input_win.h"

#include <vector>

#include "commands/item_commands_win.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "ui/display_scale_win.h"
#include "ui/menus_win.h"
#include "view/click_sound_win.h"
#include "view/grid_state_win.h"
#include "view/launcher_layout.h"
#include "view/launcher_paint_win.h"
#include "view/pointer_state_win.h"
#include "view/view_state_win.h"

namespace {

// Used when SystemParametersInfoA cannot report the wheel setting: three lines per notch.
constexpr unsigned kDefaultWheelLines = 3;

// The cells of the items shown (the open category's or the found ones), before any scrolling,
// at the window's DPI as the view holds them.
std::vector<view::ItemView> GridCells(const LauncherWindow& window) {
  const int dpi = WindowDpi(window.frame);
  const ItemTable& table = ShownItems();
  // One ItemView per row of the table, with only its cell filled; index i holds item position i +
  // 1.
  std::vector<view::ItemView> items(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const ItemCell& c = table[i].cell;
    items[i].cell = view::ScaledBox({c.left, c.top, c.width, c.height}, dpi);
  }
  return items;
}

view::GridRows MeasureShownGrid(const LauncherWindow& window, const std::vector<view::ItemView>& cells) {
  RECT client{};
  // With no canvas, or when its client rectangle cannot be read, the grid is measured with a
  // height of 0.
  const int height = window.canvas && GetClientRect(window.canvas, &client) ? client.bottom - client.top : 0;
  return view::MeasureGrid(cells, height, WindowDpi(window.frame));
}

unsigned WheelLines() {
  UINT lines = kDefaultWheelLines;
  // On failure the call may leave `lines` unreliable, so the default is put back.
  if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = kDefaultWheelLines;
  return lines;
}

// GetKeyState sets the high bit while the key is down, which makes the SHORT negative.
bool Held(int key) { return GetKeyState(key) < 0; }

// Selects `item`, brings its row into view and paints it highlighted.
void SelectItem(LauncherWindow& window, const std::vector<view::ItemView>& cells, int item) {
  // Positions are 1-based; an out-of-range item leaves the selection, the scroll and the painting
  // untouched.
  if (!view::IsItemPosition(item, cells.size())) return;
  SetShownSelection(item);
  const view::GridRows rows = MeasureShownGrid(window, cells);
  // The scroll is changed before painting, so the painted grid already shows the selected row.
  view::ScrollRowIntoView(ShownGridScroll(), rows, view::RowOfCell(cells[static_cast<size_t>(item - 1)].cell, rows.rowHeight));
  PaintLauncher(window, item);
}

bool MoveByKey(LauncherWindow& window, view::GridKey key) {
  const std::vector<view::ItemView> cells = GridCells(window);
  const view::GridRows rows = MeasureShownGrid(window, cells);
  // When MoveSelection gives a position outside the grid, SelectItem ignores it, but the key still
  // counts as handled.
  SelectItem(window, cells, view::MoveSelection(cells, ShownSelection(), key, rows.visibleRows));
  return true;
}

// The category after (or before) the open one, as a click on its label opens it.
void OpenNeighbourCategory(bool previous) {
  const CategoryList& list = GetCategoryList();
  if (list.empty()) return;
  // list.size() marks "no category selected"; the loop stops at the first selected entry.
  size_t open = list.size();
  for (size_t k = 0; k < list.size() && open == list.size(); ++k) {
    if (list[k].selected) open = k;
  }
  size_t next = 0;
  if (open == list.size()) {
    // With nothing open, Ctrl+Shift+Tab goes to the last category and Ctrl+Tab to the first.
    next = previous ? list.size() - 1 : 0;
  } else {
    // Adding list.size() before subtracting keeps the size_t from wrapping below zero. With 4
    // categories and 0 open, previous gives (0 + 4 - 1) % 4 = 3, and next from 3 gives 0.
    next = previous ? (open + list.size() - 1) % list.size() : (open + 1) % list.size();
  }
  CategoryLabelPressed(next);
}

}  // namespace

void ResetGridScroll() { LauncherGridScroll() = view::GridScroll{}; }

bool GridWheel(LauncherWindow& window, WPARAM wParam) {
  const view::GridRows rows = MeasureShownGrid(window, GridCells(window));
  // Only a real change of scroll repaints, and the highlight stays the last one painted. The wheel
  // is always reported as handled.
  if (view::WheelScroll(ShownGridScroll(), rows, GET_WHEEL_DELTA_WPARAM(wParam), WheelLines())) {
    PaintLauncher(window, LastPaintedHighlight());
  }
  return true;
}

bool GridKeyDown(LauncherWindow& window, WPARAM key) {
  const bool ctrl = Held(VK_CONTROL);
  switch (key) {
    case VK_LEFT:
      return MoveByKey(window, view::GridKey::Left);
    case VK_RIGHT:
      return MoveByKey(window, view::GridKey::Right);
    case VK_UP:
      return MoveByKey(window, view::GridKey::Up);
    case VK_DOWN:
      return MoveByKey(window, view::GridKey::Down);
    case VK_HOME:
      return MoveByKey(window, view::GridKey::Home);
    case VK_END:
      return MoveByKey(window, view::GridKey::End);
    case VK_PRIOR:
      return MoveByKey(window, view::GridKey::PageUp);
    case VK_NEXT:
      return MoveByKey(window, view::GridKey::PageDown);
    case VK_RETURN:
      // As a double click on the selected item (the find view takes Enter while finding).
      OpenItemOnWorker(window, LauncherPointer().selectedItemIndex);
      return true;
    case VK_TAB:
      // A plain Tab returns false so other handlers see it. Shift reverses the direction.
      if (!ctrl) return false;
      OpenNeighbourCategory(Held(VK_SHIFT));
      return true;
    default:
      return false;
  }
}

void SelectShownItem(LauncherWindow& window, int item) { SelectItem(window, GridCells(window), item); }

void TakeKeyboardFocus(const LauncherWindow& window) {
  // SetFocus is called only when the focus is elsewhere.
  if (window.canvas && GetFocus() != window.canvas) SetFocus(window.canvas);
}

void ShowItemMenuFor(LauncherWindow& window, int item, bool atCell) {
  const std::vector<view::ItemView> cells = GridCells(window);
  if (!view::IsItemPosition(item, cells.size())) return;
  // SelectItem may scroll, so the view state read below already has the cell at its scrolled
  // place.
  SelectItem(window, cells, item);
  POINT at{};
  if (atCell) {
    // The cell's middle as the view now shows it.
    const view::ViewState view = CurrentViewState(window);
    const view::Box& cell = view.items[static_cast<size_t>(item - 1)].cell;
    const view::Point origin = view::ItemOrigin(cell, view.categoryPanelWidth, view.dpi);
    // For example, an origin of (100, 40) and a 64×80 cell give (132, 80) in canvas coordinates,
    // before ClientToScreen.
    at = {origin.x + cell.width / 2, origin.y + cell.height / 2};
    ClientToScreen(window.canvas, &at);
  } else {
    GetCursorPos(&at);
  }
  OfferFolderOfItem(item);
  // The sound is played only for the pointer's menu, not the keyboard's.
  if (!atCell) PlayClickSound();  // as a right press on an item
  // The frame owns the menu, so the commands picked from it go to the frame's window procedure.
  TrackPopupMenu(MenuHandle(MenuId::kItem), TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, window.frame, nullptr);
}

bool GridContextKey(LauncherWindow& window, LPARAM lParam) {
  // The keyboard's menu comes at (-1, -1); the pointer's is left as it always was.
  if (static_cast<short>(LOWORD(lParam)) != -1 || static_cast<short>(HIWORD(lParam)) != -1) return false;
  // ShowItemMenuFor does nothing when no valid item is selected, but the message still counts as
  // handled.
  ShowItemMenuFor(window, LauncherPointer().selectedItemIndex, true);
  return true;
}

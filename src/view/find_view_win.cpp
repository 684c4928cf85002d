// src/view/find_view_win.cpp
#include "view/find_view_win.h"

#include <string>
#include <vector>

#include "commands/item_commands_win.h"
#include "find/find_index.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/category_order.h"
#include "store/item_cell.h"
#include "store/running_settings.h"
#include "store/store_texts.h"
#include "ui/menus_win.h"
#include "view/click_sound_win.h"
#include "view/grid_input_win.h"
#include "view/grid_state_win.h"
#include "view/launcher_paint_win.h"
#include "view/pointer_state_win.h"
#include "view/view_state_win.h"

namespace {

constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kEscape = 0x1B;

FindState& Find() { return FindViewState(); }

// The found items for the query as it now is, laid out as a category of them would be.
void Search() {
  FindState& f = Find();
  const std::vector<find::FindResult>& results = find::FindInCategories(f.query);
  const RunningSettings& running = Running();
  f.shown.clear();
  f.categoryNames.clear();
  f.categoryIndexes.clear();
  f.shown.reserve(results.size());
  // A grid of 0 columns is laid out as 2, as the loader lays out the open category.
  const int32_t columns = running.columns == 0 ? 2 : running.columns;
  for (size_t i = 0; i < results.size(); ++i) {
    const find::FindResult& r = results[i];
    ItemRecord record;
    record.name = GbkText(r.itemName);
    record.cell = CellForSection(static_cast<int64_t>(i) + 1, running.iconSize, running.nameLength, columns);
    record.iconFile = std::string(r.iconFile);
    f.shown.push_back(std::move(record));
    f.categoryNames.emplace_back(r.categoryName);
    f.categoryIndexes.push_back(r.categoryIndex);
  }
  f.stamped.assign(f.shown.size(), false);
  f.selected = -1;
  f.scroll = view::GridScroll{};
  ++f.generation;
}

bool IsFound(int item) { return view::IsItemPosition(item, Find().shown.size()); }

void Repaint(LauncherWindow& window) { PaintLauncher(window, ShownSelection()); }

int X(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int Y(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

int FoundItemAt(const LauncherWindow& window, int x, int y) {
  const view::ViewState view = CurrentViewState(window);
  return view::ItemAt(view, x, y);
}

// A left press on a found item picks it; the window drag comes first, as on any press.
void PickFoundItem(LauncherWindow& window, int x, int y) {
  LauncherPointer().lastPointer =
      WindowPoint(window, window.canvas, MAKELPARAM(static_cast<short>(x), static_cast<short>(y)));
  StartWindowDrag(window);
  const int item = FoundItemAt(window, x, y);
  if (item == -1) {
    Repaint(window);
    return;
  }
  Find().selected = item;
  Repaint(window);
  PlayClickSound();
}

}  // namespace

bool FindViewChar(LauncherWindow& window, WPARAM code) {
  FindState& f = Find();
  const bool wasActive = FindViewActive();
  bool changed = false;
  if (code == kEscape) {
    if (!wasActive) {
      HideButtonPressed(window);
      return true;
    }
    f.query.Clear();
    changed = true;
  } else if (code == kBackspace) {
    changed = f.query.Backspace();
  } else if (code <= 0xFF) {
    changed = f.query.AddByte(static_cast<unsigned char>(code));
  }
  if (!changed) return true;
  if (!FindViewActive()) {
    LeaveFindView(window);
    return true;
  }
  if (!wasActive) {
    f.restoreHighlight = LastPaintedHighlight();
    HideSwapHint();
  }
  Search();
  Repaint(window);
  return true;
}

void OpenFoundItem(LauncherWindow& window, int item) {
  if (!IsFound(item)) return;
  const FindState& f = Find();
  const GbkText& category = f.categoryNames[static_cast<size_t>(item - 1)];
  if (!IsCategoryName(category)) return;
  OpenItemRefOnWorker(window, ItemRef{f.shown[static_cast<size_t>(item - 1)].name,
                                      CurrentAppDirs().dataDir + category + store_text::kCategoryExtension});
}

void OpenPickedFoundItem(LauncherWindow& window) {
  const int picked = Find().selected;
  OpenFoundItem(window, IsFound(picked) ? picked : 1);
}

int OpenFoundItemsCategory(LauncherWindow& window, int item) {
  if (!IsFound(item)) return -1;
  FindState& f = Find();
  const GbkText name = f.shown[static_cast<size_t>(item - 1)].name;
  const GbkText category = f.categoryNames[static_cast<size_t>(item - 1)];
  const size_t index = f.categoryIndexes[static_cast<size_t>(item - 1)];
  LeaveFindView(window);
  const CategoryList& list = GetCategoryList();
  // The list may have changed since the search: the label must still carry the category's name.
  if (index >= list.size() || list[index].name != category) return -1;
  if (GetCurrentCategory().name != category) CategoryLabelPressed(index);
  if (GetCurrentCategory().name != category) return -1;
  const ItemTable& table = GetItemTable();
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].name == name) {
      LauncherPointer().selectedItemIndex = static_cast<int>(i) + 1;
      return static_cast<int>(i) + 1;
    }
  }
  return -1;
}

void LeaveFindView(LauncherWindow& window) {
  FindState& f = Find();
  f.query.Clear();
  f.shown.clear();
  f.stamped.clear();
  f.categoryNames.clear();
  f.categoryIndexes.clear();
  f.selected = -1;
  f.scroll = view::GridScroll{};
  ++f.generation;
  PaintLauncher(window, f.restoreHighlight);
}

bool HandleFindViewMessage(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!FindViewActive()) return false;
  const int x = X(lParam);
  const int y = Y(lParam);
  const int keys = PointerKeyState(wParam) & ~1;  // no Ctrl swap among found items
  switch (message) {
    case WM_MOUSEMOVE:
      CanvasPointerMoved(window, x, y, keys);
      return true;
    case WM_LBUTTONDOWN: {
      TakeKeyboardFocus(window);
      const view::PressHit hit = view::LeftPressTarget(CurrentViewState(window), x, y);
      if (hit.target == view::PressTarget::Item || hit.target == view::PressTarget::Nothing) {
        PickFoundItem(window, x, y);
        return true;
      }
      // A label opens its category as always: the found items give way to it.
      if (hit.target == view::PressTarget::CategoryLabel) LeaveFindView(window);
      CanvasLeftPress(window, x, y, keys, true);
      return true;
    }
    case WM_RBUTTONDOWN: {
      TakeKeyboardFocus(window);
      const int item = FoundItemAt(window, x, y);
      if (item == -1) {
        if (view::PlanRightPress(CurrentViewState(window), x, y) == view::RightPressPlan::CategoryMenu) {
          LeaveFindView(window);
          CanvasRightPress(window, x, y, keys);
        }
        return true;
      }
      // The item menu acts on the open category: the found item's own is opened first.
      const int selected = OpenFoundItemsCategory(window, item);
      if (selected == -1) return true;
      ShowItemMenuFor(window, selected, false);
      return true;
    }
    case WM_LBUTTONDBLCLK: {
      const int item = FoundItemAt(window, x, y);
      if (item != -1 && item == Find().selected) OpenFoundItem(window, item);
      return true;
    }
    case WM_KEYDOWN:
      // Enter opens the picked found item (the first one when none is), as a double click.
      if (wParam == VK_RETURN) {
        OpenPickedFoundItem(window);
        return true;
      }
      // Ctrl+Tab: the found items give way, and the grid goes on to the next category.
      if (wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) LeaveFindView(window);
      return false;
    case WM_CONTEXTMENU: {
      // The keyboard's menu comes at (-1, -1); the pointer's is left as it always was.
      if (X(lParam) != -1 || Y(lParam) != -1) return false;
      // The menu acts on the open category: a found item's own is opened first, with it selected.
      ShowItemMenuFor(window, OpenFoundItemsCategory(window, ShownSelection()), true);
      return true;
    }
    default:
      return false;
  }
}

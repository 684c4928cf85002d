// src/view/find_view_win.cpp
#include "view/find_view_win.h"

#include <algorithm>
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
#include "view/launcher_layout.h"
#include "view/launcher_paint_win.h"
#include "view/launcher_view_win.h"
#include "view/pointer_state_win.h"
#include "view/view_state_win.h"

namespace {

constexpr char kFindPrefix[] = "\xB2\xE9\xD5\xD2\xA3\xBA";  // 查找：
constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kEscape = 0x1B;

struct FindView {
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

FindView& Find() {
  static FindView view;
  return view;
}

// The found items for the query as it now is, laid out as a category of them would be.
void Search() {
  FindView& f = Find();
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

bool FindViewActive() { return !Find().query.Empty(); }

const ItemTable& ShownItems() { return FindViewActive() ? Find().shown : GetItemTable(); }

const ItemTable& ShownItemsForPictures(const view::ViewState& state) {
  if (!FindViewActive()) return GetItemTable();
  FindView& f = Find();
  const int panelWidth = std::max(state.categoryPanelWidth, 0);
  const size_t count = std::min(state.items.size(), f.shown.size());
  for (size_t i = 0; i < count; ++i) {
    const view::ItemView& item = state.items[i];
    if (f.stamped[i] || item.hidden || !view::ItemMeetsCanvas(item.cell, panelWidth, state.width, state.height, state.dpi)) continue;
    ItemRecord& record = f.shown[i];
    if (!record.iconFile.empty()) record.iconStamp = file_io::StampOf(record.iconFile).value_or(file_io::FileStamp{});
    f.stamped[i] = true;
  }
  return f.shown;
}

const std::vector<GbkText>& FoundCategoryNames() { return Find().categoryNames; }

uint64_t ShownListGeneration() { return ItemTableGeneration() + Find().generation; }

int ShownSelection() { return FindViewActive() ? Find().selected : LauncherPointer().selectedItemIndex; }

void SetShownSelection(int item) {
  if (FindViewActive()) {
    Find().selected = item;
  } else {
    LauncherPointer().selectedItemIndex = item;
  }
}

GbkText FindViewCaption() { return GbkText(kFindPrefix) + Find().query.Text(); }

bool FindViewChar(LauncherWindow& window, WPARAM code) {
  FindView& f = Find();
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
  const FindView& f = Find();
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
  FindView& f = Find();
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
  FindView& f = Find();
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

bool HandleFindViewPointer(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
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
    default:
      return false;
  }
}

view::GridScroll& ShownGridScroll() { return FindViewActive() ? Find().scroll : LauncherGridScroll(); }

// src/view/access_model.cpp
#include "view/access_model.h"

#include <algorithm>

#include "view/grid_scroll.h"
#include "view/launcher_layout.h"
#include "view/pixel_math.h"
#include "view/pointer_hit.h"
#include "view/title_bar.h"
#include "view/view_texts.h"

namespace access_model {
namespace {

constexpr char kOpenAction[] = "\xB4\xF2\xBF\xAA";    // 打开
constexpr char kPressAction[] = "\xB0\xB4\xCF\xC2";   // 按下
constexpr char kMinimizeName[] = "\xD7\xEE\xD0\xA1\xBB\xAF";  // 最小化
constexpr char kCloseName[] = "\xB9\xD8\xB1\xD5";             // 关闭

// Title-bar buttons in reading order, left to right.
constexpr int kButtonsInReadingOrder[kButtonChildCount] = {view::kCategoryTab, view::kDisplayTab, view::kSettingsTab,
                                                           view::kHideButton, view::kCloseButton};

// Converts corner edges to a box. Widths and heights are computed in 64 bits and clamped to int.
view::Box BoxOf(const view::Corners& c) {
  return {c.left, c.top, view::ClampToInt(static_cast<long long>(c.right) - c.left),
          view::ClampToInt(static_cast<long long>(c.bottom) - c.top)};
}

// A negative panel width counts as 0.
int PanelWidth(const view::ViewState& view) { return std::max(view.categoryPanelWidth, 0); }

// The grid: right of the category column, below the title bar.
view::Box GridBox(const view::ViewState& view) {
  // The grid starts at the panel width plus the scaled offset. Its width and height floor at 0
  // when the window is smaller than that corner.
  const int left = view::ClampToInt(static_cast<long long>(PanelWidth(view)) + view::At(view::kGridLeftOffset, view.dpi));
  const int top = view::TitleBarHeight(view.dpi);
  return {left, top, std::max(0, view::ClampToInt(static_cast<long long>(view.width) - left)),
          std::max(0, view::ClampToInt(static_cast<long long>(view.height) - top))};
}

// Takes the column's horizontal extent from CategoryColumnBox, but starts it below the title bar
// instead of at the column's own top.
view::Box ColumnBox(const view::ViewState& view) {
  const view::Corners column = view::CategoryColumnBox(PanelWidth(view), view.height, view.dpi);
  const int top = view::TitleBarHeight(view.dpi);
  return {column.left, top, column.right - column.left, std::max(0, view::ClampToInt(static_cast<long long>(column.bottom) - top))};
}

// Tests a half-open box: the right and bottom edges are excluded. The sums are taken in 64 bits.
bool Holds(const view::Box& box, view::Point p) {
  return p.x >= box.left && p.y >= box.top && static_cast<long long>(p.x) < static_cast<long long>(box.left) + box.width &&
         static_cast<long long>(p.y) < static_cast<long long>(box.top) + box.height;
}

// Tabs are 1-based, so tab k names categories[k - 1]. Returns null when no tab is open.
const GbkText* OpenCategoryName(const view::ViewState& view) {
  const int tab = OpenTab(view);
  return tab == 0 ? nullptr : &view.categories[static_cast<size_t>(tab - 1)].name;
}

}  // namespace

// Child numbers kFirstButtonChild through kFirstButtonChild + 4 map to buttons in reading order.
// For example, child 3 gives the first button and child 8 gives kNoButton.
int TitleButtonOfChild(int child) {
  if (child < kFirstButtonChild || child >= kFirstButtonChild + kButtonChildCount) return view::kNoButton;
  return kButtonsInReadingOrder[child - kFirstButtonChild];
}

// A framed item wins. While finding with nothing framed, the reader hears of item 1. Otherwise the
// answer is -1.
int ReaderSelection(const view::ViewState& view, const Situation& situation) {
  if (view::IsItemPosition(situation.selected, view.items.size())) return situation.selected;
  if (situation.finding && !view.items.empty()) return 1;
  return -1;
}

Element ClientElement(const view::ViewState& view) {
  Element e;
  e.role = kRoleClient;
  e.name = view.caption;
  e.place = {0, 0, std::max(view.width, 0), std::max(view.height, 0)};
  return e;
}

// The name is the caption while finding, otherwise the open category's name, otherwise empty. The
// list itself is marked focused only when no item is selected, so the focus is reported on exactly
// one of the list and its items.
Element ListElement(const view::ViewState& view, const Situation& situation) {
  Element e;
  e.role = kRoleList;
  if (situation.finding) {
    e.name = view.caption;  // "查找：" and the query, as the title bar shows it
  } else if (const GbkText* name = OpenCategoryName(view)) {
    e.name = *name;
  }
  e.state = kStateFocusable;
  if (situation.canvasFocused && ReaderSelection(view, situation) == -1) e.state |= kStateFocused;
  e.place = GridBox(view);
  return e;
}

Element TabListElement(const view::ViewState& view) {
  Element e;
  e.role = kRolePageTabList;
  e.place = ColumnBox(view);
  return e;
}

bool IsListItem(const view::ViewState& view, int item) { return view::IsItemPosition(item, view.items.size()); }

bool IsTab(const view::ViewState& view, int tab) { return tab >= 1 && static_cast<size_t>(tab) <= view.categories.size(); }

Element ListItemElement(const view::ViewState& view, const Situation& situation, int item) {
  const view::ItemView& shown = view.items[static_cast<size_t>(item - 1)];
  const int panelWidth = PanelWidth(view);
  Element e;
  e.role = kRoleListItem;
  e.name = shown.name;
  // The description is set only when the category list exists and reaches this item, which guards
  // against a null or short list.
  if (situation.finding && situation.foundCategories && static_cast<size_t>(item) <= situation.foundCategories->size()) {
    e.description = (*situation.foundCategories)[static_cast<size_t>(item - 1)];
  }
  e.state = kStateFocusable | kStateSelectable;
  if (item == ReaderSelection(view, situation)) {
    e.state |= kStateSelected;
    if (situation.canvasFocused) e.state |= kStateFocused;
  }
  // Off-screen exactly where the painter leaves the item out.
  if (shown.hidden || !view::ItemMeetsCanvas(shown.cell, panelWidth, view.width, view.height, view.dpi)) {
    e.state |= kStateOffscreen;
  }
  // The place is the item's origin as the painter computes it, plus the cell's own size.
  const view::Point origin = view::ItemOrigin(shown.cell, panelWidth, view.dpi);
  e.place = {origin.x, origin.y, shown.cell.width, shown.cell.height};
  e.defaultAction = kOpenAction;
  return e;
}

Element TabElement(const view::ViewState& view, int tab) {
  const view::CategoryLabel& label = view.categories[static_cast<size_t>(tab - 1)];
  Element e;
  e.role = kRolePageTab;
  e.name = label.name;
  e.state = kStateSelectable;
  if (label.selected) e.state |= kStateSelected;
  e.place = BoxOf(view::CategoryLabelBox(label.rect, view.dpi));
  // A tab is marked off-screen only when its top lies at or below the canvas bottom.
  if (e.place.top >= view.height) e.state |= kStateOffscreen;
  e.defaultAction = kOpenAction;
  return e;
}

Element ButtonElement(const view::ViewState& view, int child) {
  const int button = TitleButtonOfChild(child);
  Element e;
  // Buttons numbered from view::kSettingsTab up take the role, label and popup state of a menu
  // button. The others are named minimise (the hide button) or close.
  const bool menu = button >= view::kSettingsTab;
  e.role = menu ? kRoleButtonMenu : kRolePushButton;
  e.name = menu ? GbkText(view::TitleButtonLabel(button)) : GbkText(button == view::kHideButton ? kMinimizeName : kCloseName);
  if (menu) e.state = kStateHasPopup;
  e.place = BoxOf(view::TitleButtonHoverBox(button, view.width, view.dpi));
  e.defaultAction = menu ? kOpenAction : kPressAction;
  return e;
}

// Returns the first selected category, 1-based, or 0 when none is selected.
int OpenTab(const view::ViewState& view) {
  for (size_t k = 0; k < view.categories.size(); ++k) {
    if (view.categories[k].selected) return static_cast<int>(k) + 1;
  }
  return 0;
}

int NavigateItems(const view::ViewState& view, int from, Step step) {
  if (!IsListItem(view, from)) return -1;
  // First and Last need only a valid starting item, not a step through the grid.
  if (step == Step::First) return 1;
  if (step == Step::Last) return static_cast<int>(view.items.size());
  // The keys move over the grid's rows as laid out; the view holds them scrolled up by whole
  // rows, so they are moved back down by whole rows first.
  std::vector<view::ItemView> cells(view.items.size());
  // lowestTop starts at 0, so when no cell lies above the top the shift is 0.
  long long lowestTop = 0;
  for (const view::ItemView& item : view.items) lowestTop = std::min<long long>(lowestTop, item.cell.top);
  // The row height is that of the starting cell, held at least 1 so the division below cannot be
  // by zero.
  const long long rowHeight = std::max(view.items[static_cast<size_t>(from - 1)].cell.height, 1);
  // Rounds the overhang up to whole rows. For example, lowest top -250 and row height 100 give
  // (250 + 99) / 100 * 100 = 300, so every top becomes at least 0 and the row boundaries stay
  // aligned.
  const long long shift = (-lowestTop + rowHeight - 1) / rowHeight * rowHeight;
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].cell = view.items[i].cell;
    cells[i].cell.top = view::ClampToInt(cells[i].cell.top + shift);
  }
  view::GridKey key = view::GridKey::Left;
  switch (step) {
    case Step::Right:
      key = view::GridKey::Right;
      break;
    case Step::Up:
      key = view::GridKey::Up;
      break;
    case Step::Down:
      key = view::GridKey::Down;
      break;
    default:
      break;
  }
  // A move that leaves the selection where it was means there is no item that way, so it is
  // reported as -1.
  const int to = view::MoveSelection(cells, from, key, 1);
  return to == from ? -1 : to;
}

// The press target decides first. A title button is mapped back to its child number by searching,
// and one not found falls through. Labels are 0-based there, so 1 is added. Items keep their
// index. After that the grid box, then the column box, then the client catch the point.
Hit HitAt(const view::ViewState& view, view::Point p) {
  if (!Holds(ClientElement(view).place, p)) return {};
  const view::PressHit press = view::LeftPressTarget(view, p.x, p.y);
  switch (press.target) {
    case view::PressTarget::TitleButton:
      for (int child = kFirstButtonChild; child < kFirstButtonChild + kButtonChildCount; ++child) {
        if (TitleButtonOfChild(child) == press.index) return {Part::Button, child};
      }
      break;
    case view::PressTarget::CategoryLabel:
      return {Part::Tab, press.index + 1};
    case view::PressTarget::Item:
      return {Part::Item, press.index};
    case view::PressTarget::Nothing:
      break;
  }
  if (Holds(GridBox(view), p)) return {Part::List, 0};
  if (Holds(ColumnBox(view), p)) return {Part::TabList, 0};
  return {Part::Client, 0};
}

// Reduces the view to the facts that EventsBetween compares.
Summary Summarize(const view::ViewState& view, const Situation& situation, std::uint64_t listGeneration) {
  Summary s;
  s.shown = true;
  s.listGeneration = listGeneration;
  s.itemCount = view.items.size();
  s.selected = ReaderSelection(view, situation);
  s.focused = situation.canvasFocused;
  s.openTab = OpenTab(view);
  s.listName = ListElement(view, situation).name;
  return s;
}

// The events come in a fixed order: reorder, name change, tab selection, then focus and item
// selection. Closing the open tab (openTab 0) sends nothing. An unfocused canvas gets no focus
// events. For example, with focus held, a selection moving from 3 to 4 sends Focus item 4 then
// Selection item 4. Gaining focus with nothing selected sends Focus on the list.
std::vector<Event> EventsBetween(const Summary& before, const Summary& after) {
  std::vector<Event> events;
  if (!before.shown || !after.shown) return events;  // the first paint announces nothing
  const bool listChanged = before.listGeneration != after.listGeneration;
  if (listChanged) events.push_back({EventKind::Reorder, EventTarget::List, 0});
  if (before.listName != after.listName) events.push_back({EventKind::NameChange, EventTarget::List, 0});
  if (before.openTab != after.openTab && after.openTab > 0) {
    events.push_back({EventKind::Selection, EventTarget::Tab, after.openTab});
  }
  if (!after.focused) return events;
  // After a list change, the same index still counts as a move, because it names a new item.
  const bool selectionMoved = after.selected != -1 && (listChanged || before.selected != after.selected);
  if (selectionMoved) {
    events.push_back({EventKind::Focus, EventTarget::Item, after.selected});
    events.push_back({EventKind::Selection, EventTarget::Item, after.selected});
  } else if (!before.focused) {
    events.push_back(after.selected != -1 ? Event{EventKind::Focus, EventTarget::Item, after.selected}
                                          : Event{EventKind::Focus, EventTarget::List, 0});
  }
  return events;
}

}  // namespace access_model

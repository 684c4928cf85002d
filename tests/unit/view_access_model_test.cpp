// tests/unit/view_access_model_test.cpp
#include "view/access_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gbk_literal.h"
#include "view/grid_scroll.h"
#include "view/view_scale.h"

namespace {

using access_model::Element;
using access_model::Event;
using access_model::EventKind;
using access_model::EventTarget;
using gbk_literal::Gbk;

// A 96-DPI view as the window layer gathers it: W 400 x H 200, categories 常用 (open) and 工具,
// P 32; eight items in two columns of cells 182 x 72 (rows at 0, 72, 144, 216); then taken to
// `dpi` and scrolled by `firstRow` rows, as the window layer does before every paint.
view::ViewState Fixture(int dpi = 96, int firstRow = 0) {
  view::ViewState s;
  // Integer scaling: W becomes 600 at 144 DPI and 800 at 192 DPI.
  s.width = 400 * dpi / 96;
  s.height = 200 * dpi / 96;
  s.caption = "Tovenk";
  s.categoryPanelWidth = 32;
  s.categories = {{Gbk("常用"), {2, 0, 32, 20}}, {Gbk("工具"), {2, 20, 32, 20}}};
  s.categories[0].selected = true;
  for (int i = 0; i < 8; ++i) {
    s.items.push_back({"item" + std::to_string(i + 1), {(i % 2) * 182, (i / 2) * 72, 182, 72}});
  }
  // Scaling comes before scrolling, so the scroll moves by scaled rows. At 144 DPI, one row up
  // takes item 7 from 363 to 363 - 108 = 255.
  view::ScaleViewToDpi(s, dpi);
  view::GridScroll scroll;
  scroll.firstRow = firstRow;
  view::ApplyGridScroll(s, scroll);
  return s;
}

// The selected item counts from 1 in the cases. 0, -1 and 9 all select no item of the eight.
access_model::Situation Selected(int item, bool focused) {
  access_model::Situation situation;
  situation.selected = item;
  situation.canvasFocused = focused;
  return situation;
}

}  // namespace

// Worked examples. At 144 DPI, P and the offsets scale with the cells: 48 + 0 + 18 = 66 and 0 + 39
// = 39. At 192 DPI, item 4 is at 64 + 364 + 24 = 452 and 144 + 52 = 196. Scrolling two rows of 144
// takes it to 196 - 288 = -92.
TEST(AccessModel, ItemsPlacesAndOffscreenFollowThePaintedGrid) {
  // The place is the item's hit box on the canvas: (P + x + 12, y + 26, w, h) at the DPI, the
  // scrolled rows moved up; off-screen wherever the painter leaves the item out.
  struct Case {
    int dpi, firstRow, item;
    view::Box place;
    bool offscreen;
  };
  const Case cases[] = {
      {96, 0, 1, {44, 26, 182, 72}, false},
      {96, 0, 2, {226, 26, 182, 72}, false},    // reaches past W 400: still partly shown
      {96, 0, 5, {44, 170, 182, 72}, false},    // its row starts above the bottom
      {96, 0, 7, {44, 242, 182, 72}, true},     // below the canvas
      {96, 1, 1, {44, -46, 182, 72}, true},     // scrolled above
      {96, 1, 7, {44, 170, 182, 72}, false},
      {144, 0, 1, {66, 39, 273, 108}, false},
      {144, 0, 7, {66, 363, 273, 108}, true},   // row 3 starts at 363, H is 300
      {144, 1, 7, {66, 255, 273, 108}, false},
      {192, 0, 4, {452, 196, 364, 144}, false},
      {192, 2, 4, {452, -92, 364, 144}, true},
      {192, 2, 8, {452, 196, 364, 144}, false},
  };
  // A row whose top is scrolled above the canvas is off-screen even when its lower part reaches
  // down into view, as item 1 at -46 with height 72 does. A row whose top lies above the bottom
  // edge is shown, even if it reaches past it.
  for (const Case& c : cases) {
    const view::ViewState view = Fixture(c.dpi, c.firstRow);
    const Element e = access_model::ListItemElement(view, Selected(-1, false), c.item);
    const auto at = testing::Message() << "dpi " << c.dpi << " row " << c.firstRow << " item " << c.item;
    EXPECT_EQ(e.role, access_model::kRoleListItem) << at;
    EXPECT_EQ(e.name, "item" + std::to_string(c.item)) << at;
    EXPECT_EQ(e.place.left, c.place.left) << at;
    EXPECT_EQ(e.place.top, c.place.top) << at;
    EXPECT_EQ(e.place.width, c.place.width) << at;
    EXPECT_EQ(e.place.height, c.place.height) << at;
    EXPECT_EQ((e.state & access_model::kStateOffscreen) != 0, c.offscreen) << at;
    EXPECT_EQ(e.state & (access_model::kStateFocusable | access_model::kStateSelectable),
              access_model::kStateFocusable | access_model::kStateSelectable) << at;
    EXPECT_EQ(std::string(e.defaultAction), Gbk("打开")) << at;
    // A reader's hit test at the middle of a shown item finds that item.
    if (!c.offscreen) {
      // The point is a quarter of the way across and 4 pixels down, not the centre, so it stays on
      // the canvas. For item 2 at 96 DPI it is x 271, while the box reaches 408.
      const view::Point middle{e.place.left + e.place.width / 4, e.place.top + 4};
      const access_model::Hit hit = access_model::HitAt(view, middle);
      EXPECT_EQ(hit.part, access_model::Part::Item) << at;
      EXPECT_EQ(hit.index, c.item) << at;
    }
  }
}

TEST(AccessModel, SelectedAndFocusedStates) {
  const view::ViewState view = Fixture();
  struct Case {
    int selected;
    bool focused;
    int item;
    std::uint32_t states;  // of selected | focused
    bool listFocused;
  };
  const Case cases[] = {
      {3, true, 3, access_model::kStateSelected | access_model::kStateFocused, false},
      {3, false, 3, access_model::kStateSelected, false},
      {3, true, 4, 0, false},
      {-1, true, 1, 0, true},   // nothing selected: the list holds the focus
      {9, true, 1, 0, true},    // a selection past the table is none
      {0, false, 1, 0, false},
  };
  for (const Case& c : cases) {
    const access_model::Situation situation = Selected(c.selected, c.focused);
    const Element e = access_model::ListItemElement(view, situation, c.item);
    // An item is focused only when it is the selected one and the canvas has the focus. The list
    // takes the focus only when the canvas is focused and the selection names no item.
    EXPECT_EQ(e.state & (access_model::kStateSelected | access_model::kStateFocused), c.states) << c.selected << " " << c.item;
    EXPECT_EQ((access_model::ListElement(view, situation).state & access_model::kStateFocused) != 0, c.listFocused) << c.selected;
  }
  // The list is named after the open category.
  EXPECT_EQ(access_model::ListElement(view, Selected(1, true)).name, Gbk("常用"));
  EXPECT_EQ(access_model::ListElement(view, Selected(1, true)).role, access_model::kRoleList);
}

TEST(AccessModel, FindViewNamesTheQueryAndEachResultsCategory) {
  view::ViewState view = Fixture();
  view.caption = Gbk("查找：jsb");
  view.items.resize(3);
  // foundCategories points at this vector, so it must outlive every call that reads the situation.
  // Result 3 has no entry, and its description is empty.
  const std::vector<GbkText> categories = {Gbk("常用"), Gbk("工具")};  // one short: no description
  access_model::Situation situation;
  situation.finding = true;
  situation.canvasFocused = true;
  situation.foundCategories = &categories;
  EXPECT_EQ(access_model::ListElement(view, situation).name, Gbk("查找：jsb"));
  // None picked: the first result counts as selected, as Enter would open it.
  EXPECT_EQ(access_model::ReaderSelection(view, situation), 1);
  // With no selection set in the find view, ReaderSelection picks result 1. That item then reports
  // selected and focused, as the focused canvas gives it.
  EXPECT_EQ(access_model::ListItemElement(view, situation, 1).state & (access_model::kStateSelected | access_model::kStateFocused),
            access_model::kStateSelected | access_model::kStateFocused);
  EXPECT_EQ(access_model::ListItemElement(view, situation, 2).description, Gbk("工具"));
  EXPECT_EQ(access_model::ListItemElement(view, situation, 3).description, "");
  situation.selected = 2;
  EXPECT_EQ(access_model::ReaderSelection(view, situation), 2);
  EXPECT_EQ(access_model::ListItemElement(view, situation, 1).state & access_model::kStateSelected, 0u);
  view.items.clear();
  // With no results, even a stored selection of 2 gives -1.
  EXPECT_EQ(access_model::ReaderSelection(view, situation), -1);
  // Outside the find view no description is given.
  const view::ViewState plain = Fixture();
  EXPECT_EQ(access_model::ListItemElement(plain, Selected(1, true), 1).description, "");
}

TEST(AccessModel, TabsAndTitleButtons) {
  for (int dpi : {96, 144, 192}) {
    const view::ViewState view = Fixture(dpi);
    // Two categories make tabs 1 and 2 only, so 0 and 3 are not tabs.
    EXPECT_EQ(access_model::OpenTab(view), 1);
    ASSERT_TRUE(access_model::IsTab(view, 2));
    EXPECT_FALSE(access_model::IsTab(view, 0));
    EXPECT_FALSE(access_model::IsTab(view, 3));
    const Element open = access_model::TabElement(view, 1);
    const Element other = access_model::TabElement(view, 2);
    EXPECT_EQ(open.role, access_model::kRolePageTab);
    EXPECT_EQ(open.name, Gbk("常用"));
    EXPECT_EQ(other.name, Gbk("工具"));
    EXPECT_NE(open.state & access_model::kStateSelected, 0u);
    EXPECT_EQ(other.state & access_model::kStateSelected, 0u);
    EXPECT_EQ(std::string(other.defaultAction), Gbk("打开"));
    // The tab's place is its painted label; a hit test there finds it.
    const view::Point middle{other.place.left + other.place.width / 2, other.place.top + other.place.height / 2};
    EXPECT_EQ(access_model::HitAt(view, middle).part, access_model::Part::Tab) << dpi;
    EXPECT_EQ(access_model::HitAt(view, middle).index, 2) << dpi;
    EXPECT_EQ(access_model::TabListElement(view).role, access_model::kRolePageTabList);

    struct Button { int child, role; const char* name; };
    // Children 3 to 7 are the five title buttons, after the two tabs. They run left to right, and
    // a hit test at the centre of each returns its own child number. Child 2 and child 8 map to no
    // title button.
    const Button buttons[] = {
        {3, access_model::kRoleButtonMenu, "类别"}, {4, access_model::kRoleButtonMenu, "显示"}, {5, access_model::kRoleButtonMenu, "设置"},
        {6, access_model::kRolePushButton, "最小化"}, {7, access_model::kRolePushButton, "关闭"},
    };
    int lastLeft = -1;
    for (const Button& b : buttons) {
      const Element e = access_model::ButtonElement(view, b.child);
      EXPECT_EQ(e.role, b.role) << b.name;
      EXPECT_EQ(e.name, Gbk(b.name));
      EXPECT_GT(e.place.left, lastLeft) << b.name << " in reading order";
      lastLeft = e.place.left;
      const view::Point middle{e.place.left + e.place.width / 2, e.place.top + e.place.height / 2};
      EXPECT_EQ(access_model::HitAt(view, middle).part, access_model::Part::Button) << b.name << " " << dpi;
      EXPECT_EQ(access_model::HitAt(view, middle).index, b.child) << b.name << " " << dpi;
    }
  }
  EXPECT_EQ(access_model::TitleButtonOfChild(2), view::kNoButton);
  EXPECT_EQ(access_model::TitleButtonOfChild(8), view::kNoButton);
}

TEST(AccessModel, HitTestsBesideTheParts) {
  const view::ViewState view = Fixture();
  struct Case { int x, y; access_model::Part part; };
  // x 400 and y 200 already lie outside a 400 x 200 view. (10, 150) lies in the category panel
  // below its labels. (200, 110) falls on item 3's cell, rows 98 to 170.
  const Case cases[] = {
      {-1, 10, access_model::Part::Outside},  {400, 10, access_model::Part::Outside}, {10, 200, access_model::Part::Outside},
      {20, 10, access_model::Part::Client},   {10, 150, access_model::Part::TabList}, {200, 110, access_model::Part::Item},
      {399, 199, access_model::Part::Item},   // the lowest row reaches below the canvas
  };
  // Every point goes through HitAt on the unscrolled 96-DPI fixture.
  for (const Case& c : cases) EXPECT_EQ(access_model::HitAt(view, {c.x, c.y}).part, c.part) << c.x << "," << c.y;
  view::ViewState empty = Fixture();
  empty.items.clear();
  // Where the items were, an empty list answers List rather than Item.
  EXPECT_EQ(access_model::HitAt(empty, {200, 110}).part, access_model::Part::List);
}

TEST(AccessModel, NamesAreTheStoredBytesWhole) {
  // GBK-only ideographs (喆, 镕 lie outside GB2312), an empty name and one of 4,000 bytes: the
  // name is the stored one, not the fitted one the grid paints.
  view::ViewState view = Fixture();
  // 3998 single bytes plus one two-byte character make the 4000 checked next. Any cap below that
  // length would cut into the final character.
  const GbkText long4000 = std::string(3998, 'x') + Gbk("喆");
  view.items[0].name = Gbk("张喆");
  view.items[1].name = "";
  view.items[2].name = long4000;
  view.items[3].name = Gbk("朱镕基");
  ASSERT_EQ(long4000.size(), 4000u);
  // Both names are compared as raw bytes, which is why one expectation is written out byte by
  // byte.
  EXPECT_EQ(access_model::ListItemElement(view, {}, 1).name, "\xD5\xC5\x86\xB4");
  EXPECT_EQ(access_model::ListItemElement(view, {}, 2).name, "");
  EXPECT_EQ(access_model::ListItemElement(view, {}, 3).name, long4000);
  EXPECT_EQ(access_model::ListItemElement(view, {}, 4).name, Gbk("朱镕基"));
  view.categories[0].name = "";
  // An empty category name gives an empty list name; no other name is put in its place.
  EXPECT_EQ(access_model::ListElement(view, {}).name, "");
}

TEST(AccessModel, NavigationFollowsTheArrowKeys) {
  // Worked examples in two columns. Right from 2 goes to 3 on the next row. Down adds 2, so 1 goes
  // to 3, and 7 has nothing below it. Up from 2 and Left from 1 give -1. A start outside 1 to 8
  // gives -1 even for First.
  const view::ViewState view = Fixture(144, 1);  // scrolled: the cells' order and columns stay
  struct Case { int from; access_model::Step step; int to; };
  const Case cases[] = {
      {1, access_model::Step::Right, 2}, {2, access_model::Step::Right, 3}, {8, access_model::Step::Right, -1},
      {1, access_model::Step::Left, -1}, {3, access_model::Step::Left, 2},  {1, access_model::Step::Down, 3},
      {7, access_model::Step::Down, -1}, {4, access_model::Step::Up, 2},    {2, access_model::Step::Up, -1},
      {5, access_model::Step::First, 1}, {5, access_model::Step::Last, 8},  {0, access_model::Step::Right, -1},
      {9, access_model::Step::First, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(access_model::NavigateItems(view, c.from, c.step), c.to) << c.from;
}

TEST(AccessModel, EventsAnnounceWhatChangedBetweenPaints) {
  access_model::Summary base;
  base.shown = true;
  base.listGeneration = 5;
  base.itemCount = 8;
  base.selected = 2;
  base.focused = true;
  base.openTab = 1;
  base.listName = "A";
  const Event focusItem3{EventKind::Focus, EventTarget::Item, 3};
  const Event selectItem3{EventKind::Selection, EventTarget::Item, 3};
  const Event reorder{EventKind::Reorder, EventTarget::List, 0};
  const Event rename{EventKind::NameChange, EventTarget::List, 0};

  struct Case {
    const char* what;
    access_model::Summary before, after;
    std::vector<Event> events;
  };
  // Copies the base summary and applies one change to the copy, so every case differs from base
  // only where it says.
  auto with = [&](auto change) { access_model::Summary s = base; change(s); return s; };
  // The expected order is Reorder, then NameChange, then the tab or item events, with Focus before
  // Selection. A summary that was not shown before produces nothing. A selection move or reload
  // while unfocused also produces nothing. A reload alone repeats the kept item's Focus and
  // Selection.
  const std::vector<Case> cases = {
      {"nothing changed", base, base, {}},
      {"first paint", access_model::Summary{}, base, {}},
      {"selection moved", base, with([](auto& s) { s.selected = 3; }), {focusItem3, selectItem3}},
      {"selection moved unfocused", with([](auto& s) { s.focused = false; }),
       with([](auto& s) { s.selected = 3; s.focused = false; }), {}},
      {"focus taken, item selected", with([](auto& s) { s.focused = false; s.selected = 3; }),
       with([](auto& s) { s.selected = 3; }), {focusItem3}},
      {"focus taken, none selected", with([](auto& s) { s.focused = false; s.selected = -1; }),
       with([](auto& s) { s.selected = -1; }), {{EventKind::Focus, EventTarget::List, 0}}},
      {"category opened", base, with([](auto& s) { s.listGeneration = 6; s.openTab = 2; s.listName = "B"; s.selected = -1; }),
       {reorder, rename, {EventKind::Selection, EventTarget::Tab, 2}}},
      {"new results, first counts as selected", with([](auto& s) { s.listName = "q1"; s.selected = 1; }),
       with([](auto& s) { s.listGeneration = 6; s.listName = "q12"; s.selected = 1; }),
       {reorder, rename, {EventKind::Focus, EventTarget::Item, 1}, {EventKind::Selection, EventTarget::Item, 1}}},
      {"reload keeps the selection", base, with([](auto& s) { s.listGeneration = 6; }),
       {reorder, {EventKind::Focus, EventTarget::Item, 2}, {EventKind::Selection, EventTarget::Item, 2}}},
      {"focus lost", base, with([](auto& s) { s.focused = false; }), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(access_model::EventsBetween(c.before, c.after), c.events) << c.what;

  // The summary of a view is what these compare.
  const view::ViewState view = Fixture();
  // The third argument becomes listGeneration. itemCount comes from the view's items, and listName
  // from the open category.
  const access_model::Summary s = access_model::Summarize(view, Selected(4, true), 9);
  EXPECT_TRUE(s.shown);
  EXPECT_EQ(s.listGeneration, 9u);
  EXPECT_EQ(s.itemCount, 8u);
  EXPECT_EQ(s.selected, 4);
  EXPECT_EQ(s.openTab, 1);
  EXPECT_EQ(s.listName, Gbk("常用"));
}

// tests/unit/view_grid_scroll_test.cpp
#include "view/grid_scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/launcher_paint.h"
#include "view/pointer_hit.h"

namespace {

using view::GridKey;

// `count` items in `columns` columns of 182 x 72 cells (S 64, L 16), the layout of the loader.
std::vector<view::ItemView> Grid(int count, int columns = 2) {
  std::vector<view::ItemView> items;
  for (int j = 0; j < count; ++j) {
    items.push_back({"item", {(j % columns) * 182, (j / columns) * 72, 182, 72}});
  }
  return items;
}

view::ViewState State(int count, int height) {
  view::ViewState s;
  s.width = 420;
  s.height = height;
  s.categoryPanelWidth = 32;
  s.items = Grid(count);
  return s;
}

}  // namespace

TEST(ViewGridScroll, RowsOfTheGridAgainstTheCanvas) {
  struct Case { int items, height, rowCount, visibleRows; bool taller; int lastFirstRow; };
  const Case cases[] = {
      {60, 360, 30, 4, true, 26},   // 334 pixels under the title bar: 4 whole rows
      {8, 314, 4, 4, false, 0},     // 26 + 4 x 72 = 314: exactly fits
      {8, 313, 4, 3, true, 1},      // one pixel short: the last row is cut, one row to scroll
      {9, 360, 5, 4, true, 1},      // a last row holding one item counts
      {60, 50, 30, 1, true, 29},    // lower than a row: one row at a time, the last at the top
      {0, 360, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    const view::GridRows rows = view::MeasureGrid(Grid(c.items), c.height);
    EXPECT_EQ(rows.rowCount, c.rowCount) << c.items << " items, height " << c.height;
    EXPECT_EQ(rows.visibleRows, c.visibleRows) << c.items << " items, height " << c.height;
    EXPECT_EQ(view::GridTallerThanCanvas(rows), c.taller) << c.items << " items, height " << c.height;
    EXPECT_EQ(view::LastFirstRow(rows), c.lastFirstRow) << c.items << " items, height " << c.height;
  }
  // Cells of no height (a negative icon size) give no rows to scroll by.
  std::vector<view::ItemView> flat = Grid(10);
  for (auto& item : flat) item.cell.height = -4;
  EXPECT_FALSE(view::GridTallerThanCanvas(view::MeasureGrid(flat, 100)));
}

TEST(ViewGridScroll, WheelMovesByRowsWithinTheGrid) {
  const view::GridRows rows = view::MeasureGrid(Grid(60), 360);  // rows 0..29, 4 shown, last first row 26
  struct Step { int delta; unsigned lines; int firstRow; bool changed; };
  // One sequence on one scroll state: each step starts where the one before left it.
  const Step steps[] = {
      {120, 3, 0, true},       // at the top the view stays, but the mark comes up
      {120, 3, 0, false},      // nothing more to repaint
      {-120, 3, 3, true},      // one notch towards the user: three rows down
      {-240, 3, 9, true},
      {-60, 3, 9, false},      // half a notch is kept...
      {-60, 3, 12, true},      // ...until the other half comes
      {-1200, 3, 26, true},    // never past the last row
      {-120, 3, 26, false},
      {120, 0, 26, false},     // "scroll no lines"
      {120, view::kWheelPage, 22, true},  // a screen per notch: the rows shown
      {360, 1000000, 0, true},
  };
  view::GridScroll scroll;
  for (const Step& s : steps) {
    EXPECT_EQ(view::WheelScroll(scroll, rows, s.delta, s.lines), s.changed) << s.delta << " by " << s.lines;
    EXPECT_EQ(scroll.firstRow, s.firstRow) << s.delta << " by " << s.lines;
  }
  // A grid that fits does not scroll and shows no mark.
  view::GridScroll fits;
  EXPECT_FALSE(view::WheelScroll(fits, view::MeasureGrid(Grid(8), 360), -120, 3));
  EXPECT_EQ(fits.firstRow, 0);
  EXPECT_FALSE(fits.markShown);
}

TEST(ViewGridScroll, SelectedRowComesIntoViewWithTheLeastMove) {
  const view::GridRows rows = view::MeasureGrid(Grid(60), 360);
  struct Case { int firstRow, row, expected; bool changed; };
  const Case cases[] = {
      {0, 3, 0, false}, {0, 4, 1, true}, {10, 9, 9, true}, {10, 13, 10, false}, {10, 29, 26, true},
      {0, 500, 26, true}, {5, -3, 0, true},
  };
  for (const Case& c : cases) {
    view::GridScroll scroll{c.firstRow, 0, true};
    EXPECT_EQ(view::ScrollRowIntoView(scroll, rows, c.row), c.changed) << c.firstRow << " " << c.row;
    EXPECT_EQ(scroll.firstRow, c.expected) << c.firstRow << " " << c.row;
  }
}

TEST(ViewGridScroll, ScrolledStateAgreesForPaintAndHits) {
  view::ViewState s = State(60, 360);
  view::GridScroll scroll{3, 0, true};  // rows 3.. shown: items 7.. first
  view::ApplyGridScroll(s, scroll);
  // Item 7 (row 3) stands where item 1 stood; items above are neither hit nor drawn.
  EXPECT_FALSE(s.items[6].hidden);
  EXPECT_TRUE(s.items[5].hidden);
  EXPECT_EQ(s.items[6].cell.top, 0);
  EXPECT_EQ(view::ItemAt(s.items, 32, 32 + 12 + 90, 26 + 36), 7);
  EXPECT_EQ(view::ItemAt(s.items, 32, 32 + 12 + 90, 25), 7);  // the title bar's edge: not a row above
  EXPECT_EQ(view::ItemAt(s.items, 32, 32 + 12 + 90, 10), -1);
  EXPECT_EQ(view::LeftPressTarget(s, 32 + 12 + 182 + 90, 26 + 72 + 36).index, 10);
  const view::SwapHint hint = view::ComputeSwapHint(s.items, 32, 7, 32 + 12 + 90, 26 + 72 + 36);
  EXPECT_EQ(hint.target, 9);

  // Painted: the first visible icon at the grid's top, hidden rows nowhere, and the mark.
  s.highlight = 7;
  const view::DisplayList list = view::BuildLauncherPaint(s);
  int pictures = 0, marks = 0, highlights = 0;
  for (const view::DrawCommand& c : list.commands) {
    if (c.kind == view::DrawKind::Rectangle && c.x1 == 32 + 13 && c.y1 == 26 && c.penColour == view::kRed) ++highlights;
    if (c.kind == view::DrawKind::Rectangle && c.x1 == 420 - 6 && c.x2 == 420 - 3) ++marks;
    if (c.kind == view::DrawKind::Rectangle && c.y1 < 26 && c.x1 > 32 + 12 && c.x2 < 400) ++pictures;
  }
  EXPECT_EQ(highlights, 1);
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(pictures, 0) << "a hidden item was drawn over the title bar";
}

TEST(ViewGridScroll, UnusedScrollLeavesTheStateAsItWas) {
  view::ViewState s = State(60, 360);
  view::GridScroll scroll;
  view::ApplyGridScroll(s, scroll);
  EXPECT_EQ(s.items[0].cell.top, 0);
  EXPECT_EQ(s.items[59].cell.top, 29 * 72);
  EXPECT_EQ(s.scrollMark.width, 0);
  for (const auto& item : s.items) EXPECT_FALSE(item.hidden);
  // A window grown to hold the whole grid scrolls back and drops its mark.
  view::ViewState tall = State(60, 26 + 30 * 72);
  view::GridScroll grown{5, 0, true};
  view::ApplyGridScroll(tall, grown);
  EXPECT_EQ(grown.firstRow, 0);
  EXPECT_EQ(tall.scrollMark.width, 0);
}

TEST(ViewGridScroll, MarkShowsTheShareAndPlaceOfTheView) {
  const view::GridRows rows = view::MeasureGrid(Grid(60), 360);  // track 26..358: 332 pixels
  struct Case { int firstRow, top, height; };
  const Case cases[] = {{0, 26, 44}, {26, 26 + 288, 44}, {13, 26 + 144, 44}};
  for (const Case& c : cases) {
    const view::Box mark = view::ScrollMarkBox(rows, c.firstRow, 420, 360);
    EXPECT_EQ(mark.left, 414);
    EXPECT_EQ(mark.width, 3);
    EXPECT_EQ(mark.top, c.top) << c.firstRow;
    EXPECT_EQ(mark.height, c.height) << c.firstRow;
  }
  // 10,000 rows: the mark keeps a length that can be seen.
  EXPECT_EQ(view::ScrollMarkBox(view::MeasureGrid(Grid(20000), 360), 0, 420, 360).height, 6);
}

TEST(ViewGridScroll, KeysMoveTheSelectionThroughTheGrid) {
  // Two columns; item 5 left out (its section made no item), so row 2 holds only item 6 at the right.
  std::vector<view::ItemView> items = Grid(8);
  items.erase(items.begin() + 4);  // positions now: 1 2 / 3 4 / _ 5 / 6 7
  struct Case { int selected; GridKey key; int page; int expected; };
  const Case cases[] = {
      {-1, GridKey::Down, 1, 1},   {0, GridKey::End, 1, 1},     {99, GridKey::Left, 1, 1},
      {1, GridKey::Right, 1, 2},   {2, GridKey::Right, 1, 3},   {7, GridKey::Right, 1, 7},
      {1, GridKey::Left, 1, 1},    {3, GridKey::Left, 1, 2},
      {1, GridKey::Down, 1, 3},    {2, GridKey::Down, 1, 4},    {3, GridKey::Down, 1, 5},  // hole below: the row's other
      {5, GridKey::Down, 1, 7},    {6, GridKey::Down, 1, 6},    {7, GridKey::Up, 1, 5},
      {1, GridKey::Up, 1, 1},      {1, GridKey::PageDown, 2, 5}, {1, GridKey::PageDown, 50, 6},
      {7, GridKey::PageUp, 2, 4},  {7, GridKey::PageUp, 0, 5},  {4, GridKey::Home, 1, 1},
      {2, GridKey::End, 1, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(view::MoveSelection(items, c.selected, c.key, c.page), c.expected)
        << "from " << c.selected << " key " << static_cast<int>(c.key);
  }
  EXPECT_EQ(view::MoveSelection({}, -1, GridKey::Down, 1), -1);
}

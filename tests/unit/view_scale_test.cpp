// tests/unit/view_scale_test.cpp
// The launcher at display scales above 100 %: what is painted and what the pointer hits both
// come from the same 96-DPI figures taken to the window's DPI.
#include "view/view_scale.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/grid_scroll.h"
#include "view/launcher_layout.h"
#include "view/launcher_paint.h"
#include "view/pointer_hit.h"
#include "view/title_bar.h"

namespace {

using view::Box;
using view::Corners;
using view::DrawCommand;
using view::Point;

// In 96-DPI figures, as the window layer gathers it: W 400 x H 300, labels "ab" (selected) and
// "cdef" (P = 32), items A and B side by side and C below A, cells 182 x 72 (S 64, L 16).
view::ViewState Fixture96() {
  view::ViewState s;
  s.width = 400;
  s.height = 300;
  s.caption = "TovenkV3.16";
  s.categoryPanelWidth = 32;
  s.categories = {{"ab", {2, 0, 32, 20}, view::kSelectedLabelText, view::kWhite, true},
                  {"cdef", {2, 20, 32, 20}}};
  s.items = {{"A", {0, 0, 182, 72}, 11}, {"B", {182, 0, 182, 72}, 22}, {"C", {0, 72, 182, 72}, 0}};
  s.highlight = 2;
  s.hoveredButton = view::kSettingsTab;
  return s;
}

// The same window at `dpi`: the canvas is the 96-DPI one scaled, the rest scaled by the view.
view::ViewState FixtureAt(int dpi) {
  view::ViewState s = Fixture96();
  s.width = view::At(s.width, dpi);
  s.height = view::At(s.height, dpi);
  view::ScaleViewToDpi(s, dpi);
  return s;
}

Point Centre(const Corners& c) { return {(c.left + c.right) / 2, (c.top + c.bottom) / 2}; }

}  // namespace

TEST(ViewScale, BoxesScaleByTheirEdgesAndPensGrowWithTheScale) {
  struct Case { Box at96; int dpi; Box scaled; };
  const Case cases[] = {
      {{182, 72, 182, 72}, 96, {182, 72, 182, 72}},
      {{0, 0, 127, 72}, 144, {0, 0, 191, 108}},     // 190.5 rounds up ...
      {{127, 0, 127, 72}, 144, {191, 0, 190, 108}},  // ... so its neighbour starts there and is 1 narrower
      {{2, 20, 32, 20}, 192, {4, 40, 64, 40}},
      {{2, 20, 32, 20}, 120, {3, 25, 40, 25}},
      {{-5, 0, 0, 0}, 144, {-8, 0, 0, 0}},           // -7.5 away from zero; the empty box stays empty ...
      {{0, 0, 0, 0}, 0, {0, 0, 0, 0}},               // ... and a DPI of 0 counts as 96
  };
  for (const Case& c : cases) {
    const Box b = view::ScaledBox(c.at96, c.dpi);
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.width, b.height}),
              (std::vector<int>{c.scaled.left, c.scaled.top, c.scaled.width, c.scaled.height}))
        << c.at96.left << "," << c.at96.top << " at " << c.dpi;
  }
  struct Pens { int dpi, thin, thick; };
  const Pens pens[] = {{96, 0, 2}, {120, 0, 3}, {144, 0, 3}, {191, 0, 4}, {192, 2, 4}, {288, 3, 6}, {0, 0, 2}};
  for (const Pens& p : pens) {
    EXPECT_EQ(view::ThinPenWidth(p.dpi), p.thin) << p.dpi;
    EXPECT_EQ(view::ThickPenWidth(p.dpi), p.thick) << p.dpi;
  }

  view::ViewState s = Fixture96();
  view::ScaleViewToDpi(s, 144);
  EXPECT_EQ(s.dpi, 144);
  EXPECT_EQ(s.categoryPanelWidth, 48);
  EXPECT_EQ(s.iconSize, 96);
  EXPECT_EQ(s.nameLength, 16);  // bytes, not pixels
  EXPECT_EQ(s.width, 400);      // the canvas is measured in pixels already
  view::ScaleViewToDpi(s = Fixture96(), 960);
  EXPECT_EQ(s.dpi, 480);
  EXPECT_EQ(s.iconSize, 320);
}

// At 200 % on a canvas twice as large, the picture is the 96-DPI one with every coordinate
// doubled and the pens twice as wide; the right and bottom sides of a rectangle drawn with a pen
// of 4 come in by 1, as GDI centres that pen there, and a name centred on a half pixel moves, as
// the half is cut after scaling now.
TEST(ViewScale, PaintAtTwiceTheDpiIsThePaintAt96Doubled) {
  const view::DisplayList at96 = view::BuildLauncherPaint(Fixture96());
  const view::DisplayList at192 = view::BuildLauncherPaint(FixtureAt(192));
  EXPECT_EQ(at96.dpi, 96);
  EXPECT_EQ(at192.dpi, 192);
  EXPECT_EQ(at192.width, 800);
  EXPECT_EQ(at192.height, 600);
  ASSERT_EQ(at96.commands.size(), at192.commands.size());
  int moved = 0;
  for (size_t i = 0; i < at96.commands.size(); ++i) {
    const DrawCommand& a = at96.commands[i];
    const DrawCommand& b = at192.commands[i];
    ASSERT_EQ(a.kind, b.kind) << i;
    EXPECT_EQ(b.text, a.text) << i;
    EXPECT_EQ(b.y1, 2 * a.y1) << i;
    if (a.kind == view::DrawKind::Rectangle || a.kind == view::DrawKind::Line) {
      const int in = a.kind == view::DrawKind::Rectangle && a.penWidth == 2 ? 1 : 0;
      EXPECT_EQ((std::vector<int>{b.x1, b.x2, b.y2}), (std::vector<int>{2 * a.x1, 2 * a.x2 - in, 2 * a.y2 - in})) << i;
      EXPECT_EQ(b.penWidth, a.penWidth == 0 ? 2 : 2 * a.penWidth) << i;
    } else if (b.x1 != 2 * a.x1) {
      ++moved;
      EXPECT_EQ(b.text, "ab");  // 2 + 16 + 2 - 6.5 = 13.5 at 96 (cut to 13), 27 at 192
      EXPECT_EQ(b.x1, 27);
    }
  }
  EXPECT_EQ(moved, 1);
}

TEST(ViewScale, PaintAt150PercentPlacesEachPartFromItsScaledFigures) {
  const view::ViewState s = FixtureAt(144);  // canvas 600 x 450
  const view::DisplayList list = view::BuildLauncherPaint(s);
  std::vector<DrawCommand> rects, pictures;
  for (const DrawCommand& c : list.commands) {
    if (c.kind == view::DrawKind::Rectangle) rects.push_back(c);
    if (c.kind == view::DrawKind::Picture) pictures.push_back(c);
  }
  // Ground, column (P 48 + 18), title bar 39 high, hover box of "设置", highlight of B,
  // placeholder of C (S 96), two labels.
  ASSERT_EQ(rects.size(), 8u);
  auto corners = [](const DrawCommand& c) { return std::vector<int>{c.x1, c.y1, c.x2, c.y2}; };
  EXPECT_EQ(corners(rects[1]), (std::vector<int>{0, 0, 66, 450}));
  // The pen of 3 reaches 1 past the right and bottom sides it is drawn on.
  EXPECT_EQ(corners(rects[2]), (std::vector<int>{0, 0, 599, 38}));
  EXPECT_EQ(corners(rects[3]), (std::vector<int>{480, 0, 518, 37}));  // W - 120, W - 81, 25 at 96
  EXPECT_EQ(corners(rects[4]), (std::vector<int>{341, 39, 611, 146}));  // B: 48 + 273 + 20 .. + 273 + 18
  EXPECT_EQ(corners(rects[5]), (std::vector<int>{72, 153, 168, 249}));  // C's icon box, 96 x 96
  EXPECT_EQ(corners(rects[6]), (std::vector<int>{6, 39, 66, 69}));
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ((std::vector<int>{pictures[0].x1, pictures[0].y1, pictures[1].x1, pictures[1].y1}),
            (std::vector<int>{72, 45, 345, 45}));
}

// Every press box agrees with what is painted, at every scale: the middle of each painted part
// hits that part, and the resize margins and the grid's rows scale with it.
TEST(ViewScale, HitsFollowThePaintedPartsAtEveryScale) {
  for (int dpi : {96, 120, 144, 168, 192, 288}) {
    const view::ViewState s = FixtureAt(dpi);
    SCOPED_TRACE(dpi);
    for (int button = 1; button <= view::kTitleButtonCount; ++button) {
      const Point at = Centre(view::TitleButtonHoverBox(button, s.width, dpi));
      EXPECT_EQ(view::LeftPressTarget(s, at.x, at.y).index, button);
      const Point text = view::TitleButtonTextPosition(button, s.width, dpi);
      EXPECT_EQ(view::TitleButtonAt(text.x, text.y, s.width, dpi), button);
    }
    EXPECT_EQ(view::TitleButtonAt(s.width - 1, view::At(25, dpi) + 1, s.width, dpi), view::kNoButton);
    for (size_t k = 0; k < s.categories.size(); ++k) {
      const Point at = Centre(view::CategoryLabelBox(s.categories[k].rect, dpi));
      const view::PressHit hit = view::LeftPressTarget(s, at.x, at.y);
      EXPECT_EQ(hit.target, view::PressTarget::CategoryLabel);
      EXPECT_EQ(hit.index, static_cast<int>(k));
      EXPECT_EQ(view::PlanRightPress(s, at.x, at.y), view::RightPressPlan::CategoryMenu);
    }
    for (size_t i = 0; i < s.items.size(); ++i) {
      const int item = static_cast<int>(i) + 1;
      const Point at = Centre(view::ItemHighlightBox(s.items[i].cell, s.categoryPanelWidth, dpi));
      EXPECT_EQ(view::ItemAt(s, at.x, at.y), item);
      const Point icon = view::ItemIconPosition(s.items[i].cell, s.categoryPanelWidth, dpi);
      EXPECT_EQ(view::ItemAt(s, icon.x + s.iconSize - 1, icon.y + s.iconSize - 1), item);
      EXPECT_EQ(view::PlanRightPress(s, at.x, at.y), view::RightPressPlan::ItemGrid);
    }
    // Right of the grid's last column and below its last row nothing is hit.
    const Corners b = view::ItemHighlightBox(s.items[1].cell, s.categoryPanelWidth, dpi);
    EXPECT_EQ(view::ItemAt(s, b.right + 2, b.top + 5), -1);

    const int edge = view::At(6, dpi);
    const int mid = s.height / 2;
    EXPECT_EQ(view::ResizeZoneAt(s.width - edge + 1, mid, s.width, s.height, dpi), view::kRightZone);
    EXPECT_EQ(view::ResizeZoneAt(s.width - edge, mid, s.width, s.height, dpi), view::kNoZone);
    EXPECT_EQ(view::ResizeZoneAt(edge - 1, mid, s.width, s.height, dpi), view::kLeftZone);
    EXPECT_EQ(view::ResizeZoneAt(s.width / 2, edge - 1, s.width, s.height, dpi), view::kTopZone);
    EXPECT_EQ(view::ResizeZoneAt(s.width / 2, s.height - edge + 1, s.width, s.height, dpi), view::kBottomZone);
    // The corners belong to no edge.
    EXPECT_EQ(view::ResizeZoneAt(s.width - edge + 1, view::At(10, dpi), s.width, s.height, dpi), view::kNoZone);

    // The swap hint keeps its 96-DPI shape: 6 pixels a byte, 13 high, 2 above the pointer.
    const Point onB = Centre(view::ItemHighlightBox(s.items[1].cell, s.categoryPanelWidth, dpi));
    const view::SwapHint hint = view::ComputeSwapHint(s.items, s.categoryPanelWidth, 1, onB.x, onB.y, dpi);
    EXPECT_EQ(hint.target, 2);
    EXPECT_EQ(hint.label.width, view::At(6, dpi) * static_cast<int>(hint.caption.size()));
    EXPECT_EQ(hint.label.height, view::At(13, dpi));
    EXPECT_EQ(hint.label.top + hint.label.height, onB.y - view::At(2, dpi));

    // Rows below the scaled title bar: the 300-high canvas shows 3 whole rows of 72 at 96 DPI,
    // and the same 3 at every scale.
    const view::GridRows rows = view::MeasureGrid(s.items, s.height, dpi);
    EXPECT_EQ(rows.top, view::At(26, dpi));
    EXPECT_EQ(rows.rowHeight, s.items[2].cell.top);
    EXPECT_EQ(rows.visibleRows, 3);
  }
}

TEST(ViewScale, ScrollMarkScalesWithTheWindow) {
  struct Case { int dpi; Box mark; };
  // 12 rows of 72, 3 shown, first row 3 of 9: track 300 - 2 - 26 = 272, length 68, top 68.
  const Case cases[] = {{96, {394, 94, 3, 68}}, {192, {788, 188, 6, 136}}};
  for (const Case& c : cases) {
    view::ViewState s;
    s.width = view::At(400, c.dpi);
    s.height = view::At(300, c.dpi);
    for (int j = 0; j < 24; ++j) s.items.push_back({"i", {(j % 2) * 182, (j / 2) * 72, 182, 72}});
    view::ScaleViewToDpi(s, c.dpi);
    view::GridScroll scroll{3, 0, true};
    view::ApplyGridScroll(s, scroll);
    EXPECT_EQ((std::vector<int>{s.scrollMark.left, s.scrollMark.top, s.scrollMark.width, s.scrollMark.height}),
              (std::vector<int>{c.mark.left, c.mark.top, c.mark.width, c.mark.height}))
        << c.dpi;
    EXPECT_TRUE(s.items[5].hidden);
    EXPECT_FALSE(s.items[6].hidden);
    EXPECT_EQ(s.items[6].cell.top, 0);
  }
}

// tests/unit/view_paint_test.cpp
#include "view/launcher_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "view/colour_theme.h"
#include "view/launcher_layout.h"
#include "view/view_texts.h"

namespace {

using view::Box;
using view::DrawCommand;
using view::DrawKind;

// One line per command, so a whole picture compares as a list of readable strings.
std::string Describe(const DrawCommand& c) {
  // snprintf cuts any description longer than 159 characters and always ends the buffer with a
  // null, so a very long text still yields a readable, shortened line.
  char buffer[160];
  switch (c.kind) {
    case DrawKind::Rectangle:
      // Colours print as six hex digits of the stored value; the fixture's comments read D2852C as
      // red 44, green 133, blue 210, so blue sits in the highest printed byte.
      std::snprintf(buffer, sizeof buffer, "rect %d,%d,%d,%d pen%d %06X/%06X", c.x1, c.y1, c.x2, c.y2, c.penWidth,
                    c.penColour, c.brushColour);
      break;
    case DrawKind::Line:
      std::snprintf(buffer, sizeof buffer, "line %d,%d,%d,%d pen%d %06X", c.x1, c.y1, c.x2, c.y2, c.penWidth,
                    c.penColour);
      break;
    case DrawKind::Text: {
      // Only the two fonts the launcher uses get short names; any other face prints "?", so an
      // unexpected font fails the comparison visibly.
      const char* font = std::string(c.fontName) == view::text::kSongTi  ? "song"
                         : std::string(c.fontName) == view::text::kYaHei ? "yahei"
                                                                         : "?";
      std::snprintf(buffer, sizeof buffer, "text %d,%d %s%s %06X '%s'", c.x1, c.y1, font, c.bold ? " bold" : "",
                    c.textColour, c.text.c_str());
      break;
    }
    case DrawKind::Picture:
      std::snprintf(buffer, sizeof buffer, "pic %d,%d #%d", c.x1, c.y1, c.item);
      break;
  }
  return buffer;
}

// The order of the commands is kept, so comparing two of these vectors checks the paint order as
// well as every printed field.
std::vector<std::string> Describe(const view::DisplayList& list) {
  std::vector<std::string> out;
  for (const DrawCommand& c : list.commands) out.push_back(Describe(c));
  return out;
}

std::vector<std::string> Matching(const view::DisplayList& list, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : Describe(list)) {
    // rfind from position 0 is a starts-with test: the prefix "rect 45,26," matches any rectangle
    // with that top-left corner, whatever its far corner, pen or colours.
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

// Cells as the item loader lays them out: (7L + S + 6) x (S + 8), row by row in C columns.
Box Cell(int ordinal, int iconSize, int nameLength, int columns) {
  // Ordinals are 1-based. For ordinal 2 with S 64, L 16 and two columns: w = 112 + 64 + 6 = 182, h
  // = 72, so the cell is {182, 0, 182, 72}.
  const int w = 7 * nameLength + iconSize + 6;
  const int h = iconSize + 8;
  return {((ordinal - 1) % columns) * w, ((ordinal - 1) / columns) * h, w, h};
}

// W 400 x H 300, two categories "ab" (selected) and "cdef", so P = 8 + 6 * 4 = 32, and two
// items with pictures in two columns, S 64, L 16.
view::ViewState Fixture() {
  view::ViewState s;
  s.width = 400;
  s.height = 300;
  s.caption = "TovenkV3.16";
  s.background = view::kDefaultBackground;
  s.titleBar = view::TitleBarColourFor(s.background);
  s.categoryPanelWidth = 32;
  // "ab" is the open category; "cdef" is drawn on the window background.
  s.categories = {{"ab", {2, 0, 32, 20}, view::kSelectedLabelText, view::kWhite, true},
                  {"cdef", {2, 20, 32, 20}, view::kWhite, s.background, false}};
  // The second name has 17 characters, one more than L 16, so it is painted as its first 15
  // followed by "..."; "#n" in a picture line is the item's ordinal, not the picture value stored
  // here.
  s.items = {{"Notepad", Cell(1, 64, 16, 2), 11}, {"ABCDEFGHIJKLMNOPQ", Cell(2, 64, 16, 2), 22}};
  return s;
}

}  // namespace

TEST(ViewPaint, ComposesTheWholeWindowInPaintOrder) {
  const view::DisplayList list = view::BuildLauncherPaint(Fixture());
  EXPECT_EQ(list.width, 400);
  EXPECT_EQ(list.height, 300);
  // Each icon is drawn at (P + 16 + cell left, 30 + cell top) and its name at (P + 82 + cell left,
  // 56 + cell top); for the second item, 48 + 182 = 230 and 114 + 182 = 296. The column is P + 12
  // = 44 wide and the title bar is 26 high.
  const std::vector<std::string> expected = {
      "rect 0,0,400,300 pen0 FFFFFF/FFFFFF",
      "rect 0,0,44,300 pen0 D2852C/D2852C",  // category column, red 44 green 133 blue 210
      "line 399,0,399,300 pen2 D2852C",
      "line 0,299,400,299 pen2 D2852C",
      "rect 0,0,400,26 pen2 8C5007/8C5007",  // title bar, red 7 green 80 blue 140
      "text 9,6 song bold FFFFFF 'TovenkV3.16'",
      "text 382,6 song bold FFFFFF '\xA1\xC1'",
      "text 358,6 song bold FFFFFF '\xA3\xAD'",
      "text 320,6 song bold FFFFFF '\xC9\xE8\xD6\xC3'",
      "text 292,6 song bold FFFFFF '\xCF\xD4\xCA\xBE'",
      "text 264,6 song bold FFFFFF '\xC0\xE0\xB1\xF0'",
      "pic 48,30 #1",
      "text 114,56 yahei 000000 'Notepad'",
      "pic 230,30 #2",
      "text 296,56 yahei 000000 'ABCDEFGHIJKLMNO...'",
      "rect 4,26,44,46 pen0 FFFFFF/FFFFFF",
      "text 13,28 yahei FF8800 'ab'",  // 2 + 16 + 2 - 6.5 = 13.5, cut to 13
      "rect 4,46,44,66 pen0 D2852C/D2852C",
      "text 7,48 yahei FFFFFF 'cdef'",
  };
  EXPECT_EQ(Describe(list), expected);
}

TEST(ViewPaint, HoveredButtonShowsItsBoxBehindTheLabels) {
  struct Case { int hovered; std::vector<std::string> boxes; };
  // Only buttons 1 to 5 have a hover box: button 1 turns blue, the others take the column colour,
  // and -1, 0 or 6 draw nothing extra.
  const Case cases[] = {
      {1, {"rect 376,0,400,25 pen2 0000FF/0000FF"}},
      {2, {"rect 352,0,376,25 pen2 D2852C/D2852C"}},
      {3, {"rect 320,0,346,25 pen2 D2852C/D2852C"}},
      {4, {"rect 292,0,318,25 pen2 D2852C/D2852C"}},
      {5, {"rect 264,0,290,25 pen2 D2852C/D2852C"}},
      {-1, {}},
      {0, {}},
      {6, {}},
  };
  for (const Case& c : cases) {
    view::ViewState s = Fixture();
    s.hoveredButton = c.hovered;
    const std::vector<std::string> all = Describe(view::BuildLauncherPaint(s));
    // The hover box, if any, comes right after the caption and before the button labels.
    std::vector<std::string> boxes;
    // Commands 0 to 5 are the ground, the column, the two frame lines, the title bar and the
    // caption, so a hover box can only be at index 6.
    if (all[6].rfind("rect", 0) == 0) boxes.push_back(all[6]);
    EXPECT_EQ(boxes, c.boxes) << c.hovered;
    // Without hovering there are 19 commands; a box adds exactly one.
    EXPECT_EQ(all.size(), 19 + c.boxes.size());
  }
}

TEST(ViewPaint, HighlightFramesOnlyAnItemOfTheTable) {
  struct Case { int highlight; std::vector<std::string> frames; };
  // A frame covers the cell shifted right by P + 13 and down by 26, one pixel narrower: 45..226
  // wide and 26..98 high for the first item; values outside 1..2 draw no frame.
  const Case cases[] = {
      {1, {"rect 45,26,226,98 pen2 0000FF/FFFFFF"}},
      {2, {"rect 227,26,408,98 pen2 0000FF/FFFFFF"}},
      {-1, {}},
      {0, {}},
      {3, {}},
  };
  for (const Case& c : cases) {
    view::ViewState s = Fixture();
    s.highlight = c.highlight;
    const view::DisplayList list = view::BuildLauncherPaint(s);
    // Frames are counted by their top-left corners, so a frame appearing under either item is
    // counted.
    EXPECT_EQ(Matching(list, "rect 45,26,").size() + Matching(list, "rect 227,26,").size(), c.frames.size());
    if (!c.frames.empty()) {
      const std::vector<std::string> all = Describe(list);
      // The frame is drawn just before the item's picture, so the icon sits on its white ground.
      const std::string picture = c.highlight == 1 ? "pic 48,30 #1" : "pic 230,30 #2";
      // Each place where the highlighted item's picture appears must be preceded by the frame.
      for (size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i + 1] == picture) {
          EXPECT_EQ(all[i], c.frames[0]);
        }
      }
    }
  }
}

TEST(ViewPaint, EmptyCatalogueGivesTheNarrowColumnWithoutLabels) {
  view::ViewState s = Fixture();
  s.categories.clear();
  s.categoryPanelWidth = 8;
  const view::DisplayList list = view::BuildLauncherPaint(s);
  // With P 8 the column is 8 + 12 = 20 wide, and since there are no categories no label background
  // starts at x 4.
  EXPECT_EQ(Describe(list)[1], "rect 0,0,20,300 pen0 D2852C/D2852C");
  EXPECT_EQ(Matching(list, "rect 4,").size(), 0u);
  // S 64, L 16: the first item's icon at (P + 16, 30), its name at (P + 82, 56).
  EXPECT_EQ(Matching(list, "pic 24,30 #1").size(), 1u);
  EXPECT_EQ(Matching(list, "text 90,56 ").size(), 1u);
}

TEST(ViewPaint, ItemWithoutPictureGetsAPlaceholderOfTheIconSize) {
  struct Case { int iconSize; std::vector<std::string> drawn; };
  const Case cases[] = {
      {64, {"rect 48,30,112,94 pen0 808080/F0F0F0", "text 114,56 yahei 000000 'Notepad'"}},
      {33, {"rect 48,30,81,63 pen0 808080/F0F0F0", "text 83,40 yahei 000000 'Notepad'"}},  // 16.5 + 24 cut
      {0, {"text 50,24 yahei 000000 'Notepad'"}},
      {-40, {"text 50,24 yahei 000000 'Notepad'"}},  // a negative size draws as 0
  };
  for (const Case& c : cases) {
    view::ViewState s = Fixture();
    s.iconSize = c.iconSize;
    s.items.resize(1);
    s.items[0].picture = 0;
    const std::vector<std::string> all = Describe(view::BuildLauncherPaint(s));
    // The first 11 commands (ground through the five button labels, with nothing hovered) and the
    // last 4 (two category backgrounds and names) are skipped, leaving only the item's own
    // commands.
    const std::vector<std::string> items(all.begin() + 11, all.end() - 4);
    EXPECT_EQ(items, c.drawn) << c.iconSize;
  }
}

TEST(ViewPaint, CategoryNamesAreCentredByTheirByteLength) {
  struct Case { Box rect; int panelWidth; size_t bytes; view::Point expected; };
  // x = left + P / 2 + 2 - 3.25 x bytes and y = top + 28; for the second case 2 + 16 + 2 - 13 = 7
  // and 40 + 28 = 68.
  const Case cases[] = {
      {{2, 0, 32, 20}, 32, 2, {13, 28}},      // 13.5
      {{2, 40, 32, 20}, 32, 4, {7, 68}},
      {{2, 0, 8, 20}, 8, 35, {-105, 28}},     // -105.75 cut toward zero
      {{2, 0, 8, 20}, 8, 0, {8, 28}},
  };
  for (const Case& c : cases) {
    const view::Point p = view::CategoryNamePosition(c.rect, c.panelWidth, c.bytes);
    EXPECT_EQ(p.x, c.expected.x) << c.bytes;
    EXPECT_EQ(p.y, c.expected.y) << c.bytes;
  }
}

TEST(ViewPaint, ItemsOffTheCanvasAreLeftOut) {
  view::ViewState s = Fixture();
  s.width = 240;
  s.height = 160;
  s.items.clear();
  // Each cell is 182 x 72 in two columns; a cell's screen top is its top + 26, so the third row
  // starts at 144 + 26 = 170, past the 160-pixel height.
  for (int j = 1; j <= 10000; ++j) s.items.push_back({"x", Cell(j, 64, 16, 2), 1});
  const view::DisplayList list = view::BuildLauncherPaint(s);
  // Only the cells of the first two rows start inside 240 x 160 (the third row starts at 170).
  EXPECT_EQ(Matching(list, "pic ").size(), 4u);
  // Item 4 is in row 1, column 1: x = 48 + 182 = 230, y = 30 + 72 = 102.
  EXPECT_EQ(Matching(list, "pic 230,102 #4").size(), 1u);
}

TEST(ViewPaint, DegenerateSizesPaintWithoutFault) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case { int width, height, iconSize, nameLength, panelWidth; Box cell; };
  // Sizes run from zero and negative up to the largest and smallest int, with a 10,000-character
  // name and label, to check that painting still gives a list of sane size.
  const Case cases[] = {
      {1, 1, 64, 16, 8, {0, 0, 182, 72}},
      {0, 0, 0, 0, 0, {0, 0, 6, 8}},
      {-5, -5, -1, -1, -8, {0, 0, -1, -90}},
      {10000, 10000, 10000, 10000, 10000, {0, 0, 80006, 10008}},
      {kMax, kMax, kMax, kMax, kMax, {kMax, kMax, kMax, kMax}},
      {10000, 10000, kMin, kMin, 8, {kMin, kMin, kMin, kMin}},
  };
  for (const Case& c : cases) {
    view::ViewState s = Fixture();
    s.width = c.width;
    s.height = c.height;
    s.iconSize = c.iconSize;
    s.nameLength = c.nameLength;
    s.categoryPanelWidth = c.panelWidth;
    s.highlight = 1;
    s.items = {{std::string(10000, 'n'), c.cell, 0}};
    // A category whose box starts at the largest int, added to the fixture's two.
    s.categories.push_back({std::string(10000, 'c'), {2, kMax, kMax, kMax}, view::kWhite, 0, false});
    const view::DisplayList list = view::BuildLauncherPaint(s);
    EXPECT_GE(list.width, 0);
    EXPECT_GE(list.height, 0);
    // Eleven commands are always expected: the ground, the column, two frame lines, the title bar,
    // the caption and the five button labels.
    EXPECT_GE(list.commands.size(), 11u);
    // No text grows beyond the 10,000-character inputs, so the name shortening never lengthens a
    // string.
    for (const DrawCommand& command : list.commands) EXPECT_LE(command.text.size(), 10000u);
  }
}

namespace {

// System colours that differ from each other and from every colour of the theme.
constexpr view::SystemColours kSystem{0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060};

}  // namespace

TEST(ViewPaintHighContrast, EveryPartTakesItsSystemColour) {
  view::ViewState s = Fixture();
  s.highContrast = kSystem;
  s.highlight = 1;
  // Picture 0 means no picture, so this item draws its placeholder box instead.
  s.items[1].picture = 0;  // the second item shows its placeholder box
  // The scroll mark is painted after the items and before the categories, filled with the window
  // text colour.
  s.scrollMark = {392, 26, 6, 40};
  const std::vector<std::string> expected = {
      "rect 0,0,400,300 pen0 101010/101010",   // ground: window
      "rect 0,0,44,300 pen0 505050/505050",    // column: button face
      "line 399,0,399,300 pen2 202020",        // frame lines: window text
      "line 0,299,400,299 pen2 202020",
      "rect 0,0,400,26 pen2 505050/505050",    // title bar: button face
      "text 9,6 song bold 606060 'TovenkV3.16'",  // caption and button labels: button text
      "text 382,6 song bold 606060 '\xA1\xC1'",
      "text 358,6 song bold 606060 '\xA3\xAD'",
      "text 320,6 song bold 606060 '\xC9\xE8\xD6\xC3'",
      "text 292,6 song bold 606060 '\xCF\xD4\xCA\xBE'",
      "text 264,6 song bold 606060 '\xC0\xE0\xB1\xF0'",
      "rect 45,26,226,98 pen2 303030/101010",  // selection frame: highlight on the window colour
      "pic 48,30 #1",
      "text 114,56 yahei 202020 'Notepad'",     // names: window text
      "rect 230,30,294,94 pen0 202020/101010",  // no picture: window text box on the window colour
      "text 296,56 yahei 202020 'ABCDEFGHIJKLMNO...'",
      "rect 392,26,398,66 pen0 202020/202020",  // scroll mark: window text
      "rect 4,26,44,46 pen0 303030/303030",     // the open category: highlight, highlight text
      "text 13,28 yahei 404040 'ab'",
      "rect 4,46,44,66 pen0 505050/505050",     // the others: button face, button text
      "text 7,48 yahei 606060 'cdef'",
  };
  EXPECT_EQ(Describe(view::BuildLauncherPaint(s)), expected);
}

TEST(ViewPaintHighContrast, HoveredButtonShowsTheHighlightWithHighlightText) {
  struct Case { bool contrast; int hovered; std::string box; std::vector<unsigned> labelColours; };
  const Case cases[] = {
      {true, 1, "rect 376,0,400,25 pen2 303030/303030", {0x404040, 0x606060, 0x606060, 0x606060, 0x606060}},
      {true, 4, "rect 292,0,318,25 pen2 303030/303030", {0x606060, 0x606060, 0x606060, 0x404040, 0x606060}},
      {true, -1, "", {0x606060, 0x606060, 0x606060, 0x606060, 0x606060}},
      // The theme leaves every label white, hovered or not.
      {false, 1, "rect 376,0,400,25 pen2 0000FF/0000FF", {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
      {false, 4, "rect 292,0,318,25 pen2 D2852C/D2852C", {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
  };
  for (const Case& c : cases) {
    view::ViewState s = Fixture();
    if (c.contrast) s.highContrast = kSystem;
    s.hoveredButton = c.hovered;
    const view::DisplayList list = view::BuildLauncherPaint(s);
    const std::vector<std::string> all = Describe(list);
    EXPECT_EQ(all[6].rfind("rect", 0) == 0 ? all[6] : "", c.box) << c.contrast << " " << c.hovered;
    // Labels follow the caption directly at index 6, or at 7 when a hover box comes first.
    const size_t firstLabel = c.box.empty() ? 6 : 7;
    std::vector<unsigned> labelColours;
    for (size_t i = firstLabel; i < firstLabel + 5; ++i) labelColours.push_back(list.commands[i].textColour);
    EXPECT_EQ(labelColours, c.labelColours) << c.contrast << " " << c.hovered;
  }
}

TEST(ViewPaintHighContrast, NoThemeOrCatalogueColourShows) {
  // Whatever the stored background and the labels' own colours, only the six system colours show.
  view::ViewState s = Fixture();
  // The high byte and the odd colours make sure no stored colour can match one of the six system
  // colours by chance.
  s.background = 0x7F123456;
  s.titleBar = 0x00ABCDEF;
  s.categories[0].textColour = 0x00FF00;
  s.categories[1].backColour = 0x0000FF;
  s.highContrast = kSystem;
  s.highlight = 2;
  // A hovered button and a scroll mark add their own parts, so those parts are also checked for
  // system colours.
  s.hoveredButton = view::kHideButton;
  s.scrollMark = {392, 26, 6, 40};
  const std::vector<view::Colour> system = {kSystem.window,     kSystem.windowText, kSystem.highlight,
                                            kSystem.highlightText, kSystem.buttonFace, kSystem.buttonText};
  auto isSystem = [&](view::Colour c) { return std::find(system.begin(), system.end(), c) != system.end(); };
  // Pictures carry no colour, so only rectangles, lines and texts are checked.
  for (const DrawCommand& c : view::BuildLauncherPaint(s).commands) {
    if (c.kind == DrawKind::Rectangle || c.kind == DrawKind::Line) {
      EXPECT_TRUE(isSystem(c.penColour)) << Describe(c);
      if (c.kind == DrawKind::Rectangle) {
        EXPECT_TRUE(isSystem(c.brushColour)) << Describe(c);
      }
    }
    if (c.kind == DrawKind::Text) {
      EXPECT_TRUE(isSystem(c.textColour)) << Describe(c);
    }
  }
}

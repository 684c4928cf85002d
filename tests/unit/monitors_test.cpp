// tests/unit/monitors_test.cpp
#include "ui/monitors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using monitors::Frame;
using monitors::MonitorList;
using monitors::Rect;

// The primary at 0,0 and a smaller second monitor to its right, as the dummy X server shows them.
const MonitorList kSideBySide = {{{0, 0, 1280, 800}, true}, {{1280, 0, 2304, 768}, false}};
// A second monitor left of the primary and one above it.
const MonitorList kLeftAndAbove = {{{0, 0, 1920, 1080}, true}, {{-1280, 0, 0, 1024}, false},
                                   {{0, -900, 1600, 0}, false}};
// A single 1920 x 1080 primary.
const MonitorList kOne = {{{0, 0, 1920, 1080}, true}};

}  // namespace

// Window {1160, 100, 1400, 400} lies 120 px on each monitor, so the tie goes to the one listed
// first; the 2302 case has 2302..2304 on the second.
TEST(Monitors, HoldingMonitorHasTheLargestShareElseIsTheNearest) {
  struct Case { const char* what; MonitorList list; Rect window; int expected; };
  const Case cases[] = {
      {"wholly on the second", kSideBySide, {1500, 100, 1740, 400}, 1},
      {"more on the first", kSideBySide, {1100, 100, 1340, 400}, 0},
      {"more on the second", kSideBySide, {1200, 100, 1440, 400}, 1},
      {"equal shares: the first listed", kSideBySide, {1160, 100, 1400, 400}, 0},
      {"parked at the second's right edge, 2 pixels on it", kSideBySide, {2302, 100, 2542, 400}, 1},
      {"below the second, on no monitor: the nearest", kSideBySide, {2000, 790, 2100, 900}, 1},
      {"far left of everything: the nearest", kSideBySide, {-32000, -32000, -31760, -31700}, 0},
      {"left monitor", kLeftAndAbove, {-900, 10, -600, 300}, 1},
      {"parked at the top of the upper monitor", kLeftAndAbove, {100, -1196, 340, -896}, 2},
      {"no monitors", {}, {0, 0, 10, 10}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(monitors::HoldingMonitor(c.list, c.window), c.expected) << c.what;
}

// An edge may dock unless a neighbour shares a stretch of it; a shared corner point alone does not
// count, as the last two cases show.
TEST(Monitors, DockEdgesAreThoseNoNeighbourAdjoins) {
  struct Case { const char* what; MonitorList list; int index; bool left, right, top; };
  const Case cases[] = {
      {"single monitor: all three", kOne, 0, true, true, true},
      {"primary with a monitor on its right", kSideBySide, 0, true, false, true},
      {"second with the primary on its left", kSideBySide, 1, false, true, true},
      {"primary with monitors left and above", kLeftAndAbove, 0, false, true, false},
      {"left monitor: the primary on its right", kLeftAndAbove, 1, true, false, true},
      {"upper monitor: the primary below, nothing beside", kLeftAndAbove, 2, true, true, true},
      // Monitors meeting only at a corner do not adjoin.
      {"corner only", {{{0, 0, 100, 100}, true}, {{100, 100, 200, 200}, false}}, 0, true, true, true},
      {"a neighbour below the top edge's reach", {{{0, 0, 100, 100}, true}, {{-100, 100, 0, 200}, false}}, 0, true, true, true},
  };
  for (const Case& c : cases) {
    const monitors::DockArea dock = monitors::DockAreaOf(c.list, c.index);
    const Rect& area = c.list[static_cast<size_t>(c.index)].area;
    EXPECT_EQ(dock.left, area.left) << c.what;
    EXPECT_EQ(dock.top, area.top) << c.what;
    EXPECT_EQ(dock.right, area.right) << c.what;
    EXPECT_EQ(dock.dockLeft, c.left) << c.what;
    EXPECT_EQ(dock.dockRight, c.right) << c.what;
    EXPECT_EQ(dock.dockTop, c.top) << c.what;
  }
  // An index outside the list gives an empty area rather than a fault.
  EXPECT_EQ(monitors::DockAreaOf(kOne, 3).right, 0);
  EXPECT_EQ(monitors::DockAreaOf({}, 0).right, 0);
}

// A window of the given left, top and width must lie within one monitor: 2004 + 300 = 2304 meets
// the second's right edge, 2005 overshoots, and a top of -2 is above every monitor.
TEST(Monitors, WhollyOnOneMonitorMeansOnOneOfThem) {
  struct Case { const char* what; MonitorList list; int left, top, width; bool expected; };
  const Case cases[] = {
      {"on the first", kSideBySide, 100, 100, 300, true},
      {"on the second", kSideBySide, 1500, 100, 300, true},
      {"touching the second's right edge", kSideBySide, 2004, 0, 300, true},
      {"one pixel past the second's right edge", kSideBySide, 2005, 0, 300, false},
      {"across the seam", kSideBySide, 1100, 100, 300, false},
      {"docked into the top of the second", kSideBySide, 1500, -2, 300, false},
      {"on the left monitor, negative coordinates", kLeftAndAbove, -1000, 10, 300, true},
      {"on the upper monitor", kLeftAndAbove, 100, -800, 300, true},
      {"no monitors", {}, 0, 0, 10, false},
      {"sums past the int range do not wrap", kOne, std::numeric_limits<int>::max() - 10, 0, 100, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(monitors::WhollyOnOneMonitor(c.list, c.left, c.top, c.width), c.expected) << c.what;
}

// Each half is cut toward zero: (1280 - 324) / 2 = 478, (1024 - 165) / 2 = 429, and (100 - 301) /
// 2 = -100; -1280 + (1280 - 240) / 2 = -760.
TEST(Monitors, CentringCutsHalvesTowardZero) {
  struct Case { Rect area; int width, height; int left, top; };
  const Case cases[] = {
      {{0, 0, 1280, 1024}, 324, 165, 478, 429},
      {{1280, 0, 2304, 768}, 324, 165, 1630, 301},
      {{0, 0, 100, 100}, 301, 301, -100, -100},  // larger than the area: -100.5 cut toward zero
      {{-1280, 0, 0, 1024}, 240, 160, -760, 432},
  };
  for (const Case& c : cases) {
    const monitors::Position at = monitors::CentredOn(c.area, c.width, c.height);
    EXPECT_EQ(at.left, c.left);
    EXPECT_EQ(at.top, c.top);
  }
}

// A window showing even 2 px stays; otherwise it is centred on the primary, so 400 x 300 on
// kSideBySide goes to (1280 - 400) / 2 = 440, (800 - 300) / 2 = 250, and on kOne to 760, 390; an
// oversize side is first cut to the primary's, as with height 1000000 cut to 800.
TEST(Monitors, StoredWindowComesUpOnAMonitor) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case { const char* what; MonitorList list; Frame stored; Frame expected; };
  const Case cases[] = {
      {"on the first: kept", kSideBySide, {100, 100, 400, 300}, {100, 100, 400, 300}},
      {"on the second: kept", kSideBySide, {1500, 100, 400, 300}, {1500, 100, 400, 300}},
      {"parked at the left, 2 pixels showing: kept", kSideBySide, {-398, 100, 400, 300}, {-398, 100, 400, 300}},
      {"parked at the top, 4 pixels showing: kept", kSideBySide, {100, -296, 400, 300}, {100, -296, 400, 300}},
      {"beyond every monitor: centred on the primary", kSideBySide, {3000, 100, 400, 300}, {440, 250, 400, 300}},
      {"where an unplugged left monitor was", kOne, {-1000, 10, 400, 300}, {760, 390, 400, 300}},
      {"a minimised window's place", kOne, {-32000, -32000, 160, 28}, {880, 526, 160, 28}},
      {"a million pixels away", kOne, {1000000, 1000000, 400, 300}, {760, 390, 400, 300}},
      {"a million pixels wide: cut to its monitor", kOne, {100, 100, 1000000, 300}, {0, 100, 1920, 300}},
      {"a million pixels high and far: cut and centred", kSideBySide, {5000, 0, 400, 1000000}, {440, 0, 400, 800}},
      {"width and height 0: kept for the size rules", kOne, {100, 100, 0, 0}, {100, 100, 0, 0}},
      {"zero size off every monitor: centred", kOne, {-5000, 100, 0, 0}, {960, 540, 0, 0}},
      {"extreme values do not wrap", kOne, {kMax, kMax, kMax, kMax}, {0, 0, 1920, 1080}},
      {"the primary listed second", {{{-1280, 0, 0, 1024}, false}, {{0, 0, 1920, 1080}, true}},
       {5000, 5000, 400, 300}, {760, 390, 400, 300}},
      {"no monitors known: kept", {}, {-32000, -32000, 400, 300}, {-32000, -32000, 400, 300}},
  };
  for (const Case& c : cases) {
    // Each case checks all four fields, since size cutting and centring change different ones.
    const Frame placed = monitors::PlaceStoredWindow(c.list, c.stored);
    EXPECT_EQ(placed.left, c.expected.left) << c.what;
    EXPECT_EQ(placed.top, c.expected.top) << c.what;
    EXPECT_EQ(placed.width, c.expected.width) << c.what;
    EXPECT_EQ(placed.height, c.expected.height) << c.what;
  }
}

// tests/unit/view_edge_watcher_test.cpp
#include "view/edge_watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using view::Box;
using view::EdgeWatcherActions;
using view::EdgeWatcherInput;
using view::EdgeWatcherState;
using view::TopmostChange;

constexpr int kScreen = 1920;
// One monitor 1920 pixels wide. Right-edge parking and showing are measured against x 1920.
const monitors::DockArea kDock = monitors::SingleScreen(kScreen);
// A pointer far from every test window and from each window's 20-pixel margin.
constexpr view::Point kFarAway{1000, 900};

EdgeWatcherInput Input(Box window, view::Point pointer) {
  EdgeWatcherInput in;
  in.window = window;
  in.dock = kDock;
  in.pointer = pointer;
  in.visible = true;
  // The canvas fills the whole window, and the window counts as visible unless a test clears that.
  in.canvas = {0, 0, window.width, window.height};
  return in;
}

// A point inside the window, which is certainly near it.
view::Point Inside(const Box& w) { return {w.left + w.width / 2, w.top + w.height / 2}; }

// Moves the window as the watcher asked and returns the actions.
EdgeWatcherActions Tick(EdgeWatcherState& state, Box& window, view::Point pointer, bool autoHide = false,
                        bool dialogOpen = false) {
  // Applies the requested move, as the window layer would, so the next tick sees the new place.
  // The size is never changed.
  EdgeWatcherInput in = Input(window, pointer);
  in.autoHide = autoHide;
  in.dialogOpen = dialogOpen;
  const EdgeWatcherActions a = view::EdgeWatcherStep(state, in);
  if (a.move) {
    window.left = a.position.left;
    window.top = a.position.top;
  }
  return a;
}

}  // namespace

TEST(ViewEdgeWatcher, ParksDockedWindowsAndBringsThemBack) {
  struct Case { Box window; int parkedLeft, parkedTop; view::Point returnPointer; int backLeft, backTop; };
  // Parking leaves 2 pixels at a side and 4 at the top. For example, -238 + 240 = 2 and -296 + 300
  // = 4. From the right, 1920 - 2 = 1918. Coming back, the window is put flush with the edge: 1920
  // - 240 = 1680 at the right. The return pointers sit up to 20 pixels beyond the strip, as at 2 +
  // 20 = 22 or -238 - 20 = -258.
  const Case cases[] = {
      {{-30, 100, 240, 300}, -238, 100, {22, 200}, 0, 100},         // left edge: 2 pixels stay
      {{0, 100, 240, 300}, -238, 100, {-258, 200}, 0, 100},        // 20 pixels left of the parked window
      {{1700, 100, 240, 300}, 1918, 100, {1900, 200}, 1680, 100},   // right edge
      {{100, -5, 240, 300}, 100, -296, {200, 20}, 100, 0},          // top edge: 4 pixels stay
      {{100, 0, 240, 300}, 100, -296, {200, 0}, 100, 0},
      {{-30, -30, 240, 300}, -238, -30, {0, 0}, 0, -30},            // corner: the left edge wins
  };
  for (const Case& c : cases) {
    EdgeWatcherState state;
    Box window = c.window;
    const EdgeWatcherActions away = Tick(state, window, kFarAway);
    EXPECT_TRUE(away.move);
    EXPECT_EQ(window.left, c.parkedLeft) << c.window.left << "," << c.window.top;
    EXPECT_EQ(window.top, c.parkedTop) << c.window.left << "," << c.window.top;
    EXPECT_EQ(window.width, c.window.width);
    // Parking also makes the window topmost. Coming back leaves that unchanged.
    EXPECT_EQ(away.topmost, TopmostChange::MakeTopmost);
    EXPECT_FALSE(away.hide);
    EXPECT_FALSE(Tick(state, window, kFarAway).move);  // parked stays parked

    const EdgeWatcherActions back = Tick(state, window, c.returnPointer);
    EXPECT_EQ(window.left, c.backLeft) << c.window.left << "," << c.window.top;
    EXPECT_EQ(window.top, c.backTop) << c.window.left << "," << c.window.top;
    EXPECT_EQ(back.topmost, TopmostChange::Unchanged);
    EXPECT_FALSE(back.hide);
  }
}

TEST(ViewEdgeWatcher, WindowInsideTheScreenIsNeverMoved) {
  const view::Point pointers[] = {kFarAway, {0, 0}, {400, 300}, {1919, 5}, {-5000, -5000}};
  for (const view::Point& p : pointers) {
    EdgeWatcherState state;
    Box window{300, 300, 240, 200};
    const EdgeWatcherActions a = Tick(state, window, p);
    EXPECT_FALSE(a.move) << p.x << "," << p.y;
    EXPECT_FALSE(a.hide);
  }
  // The nearness margin is 20 pixels on every side.
  EdgeWatcherState state;
  // The strip's right edge is at 2. x 23 is 21 pixels past it, and y 421 is 21 below the bottom at
  // 400: both are still away. y 420 is within 20 and brings the window back.
  Box window{-238, 100, 240, 300};
  EXPECT_FALSE(Tick(state, window, {23, 200}).move);
  EXPECT_FALSE(Tick(state, window, {0, 421}).move);
  EXPECT_TRUE(Tick(state, window, {0, 420}).move);
}

TEST(ViewEdgeWatcher, ShowAndHideToEdgePositions) {
  struct Case { Box window; int showLeft, showTop, hideLeft, hideTop; };
  // Hiding at the top leaves 2 pixels (-298), while parking leaves 4. Showing from a parked or
  // hidden place puts the window flush with the screen edge. A window inside the screen keeps its
  // place for both.
  const Case cases[] = {
      {{1918, 100, 240, 300}, 1680, 100, 1918, 100},  // parked at the right
      {{1700, 100, 240, 300}, 1700, 100, 1918, 100},  // docked at the right
      {{100, 0, 240, 300}, 100, 0, 100, -298},        // at the top: 2 pixels stay when hidden
      {{100, -296, 240, 300}, 100, 0, 100, -298},
      {{-238, 100, 240, 300}, 0, 100, -238, 100},
      {{0, 100, 240, 300}, 0, 100, -238, 100},
      {{300, 300, 240, 200}, 300, 300, 300, 300},     // inside the screen: stays
  };
  for (const Case& c : cases) {
    EdgeWatcherState state;
    const view::WindowPosition shown = view::ShowFromEdge(state, c.window, kDock);
    EXPECT_TRUE(state.showHold);
    EXPECT_EQ(shown.left, c.showLeft) << c.window.left << "," << c.window.top;
    EXPECT_EQ(shown.top, c.showTop) << c.window.left << "," << c.window.top;
    const view::WindowPosition hidden = view::HideToEdge(c.window, kDock);
    EXPECT_EQ(hidden.left, c.hideLeft) << c.window.left << "," << c.window.top;
    EXPECT_EQ(hidden.top, c.hideTop) << c.window.left << "," << c.window.top;
  }
}

TEST(ViewEdgeWatcher, ShownWindowWaitsForThePointerBeforeParking) {
  EdgeWatcherState state;
  Box window{1918, 100, 240, 300};
  const view::WindowPosition shown = view::ShowFromEdge(state, window, kDock);
  window.left = shown.left;
  // While showHold is set, away ticks with automatic hiding on neither park nor hide the window,
  // nor change topmost.
  for (int i = 0; i < 400; ++i) {
    const EdgeWatcherActions a = Tick(state, window, kFarAway, true);
    ASSERT_FALSE(a.move);
    ASSERT_FALSE(a.hide);
    ASSERT_EQ(a.topmost, TopmostChange::Unchanged);
  }
  // A visit clears the hold. returnArmed stays false because shownFromHidden was never set. After
  // that, the next away tick parks at 1918.
  Tick(state, window, Inside(window));
  EXPECT_FALSE(state.showHold);
  EXPECT_FALSE(state.returnArmed);  // shown from the tray, not from hiding
  EXPECT_TRUE(Tick(state, window, kFarAway).move);
  EXPECT_EQ(window.left, 1918);
}

TEST(ViewEdgeWatcher, ReturnCountdownHidesFiftyTicksAfterTheVisit) {
  for (bool autoHide : {false, true}) {
    EdgeWatcherState state;
    Box window{300, 300, 240, 200};
    state.shownFromHidden = true;  // the hotkey brought it out of hiding
    view::ShowFromEdge(state, window, kDock);
    // A visit after a show from hiding arms the return countdown. It then hides on exactly the
    // kReturnCountdownTicks-th away tick, whether or not the automatic-hide count runs alongside.
    Tick(state, window, Inside(window), autoHide);
    EXPECT_TRUE(state.returnArmed);
    for (int tick = 1; tick < view::kReturnCountdownTicks; ++tick) {
      ASSERT_FALSE(Tick(state, window, kFarAway, autoHide).hide) << tick;
    }
    // Both countdowns running must not make this one skip its turn.
    const EdgeWatcherActions last = Tick(state, window, kFarAway, autoHide);
    EXPECT_TRUE(last.hide) << autoHide;
    // The hide makes the window topmost and clears both flags, so a later show starts unarmed.
    EXPECT_EQ(last.topmost, TopmostChange::MakeTopmost);
    EXPECT_FALSE(state.returnArmed);
    EXPECT_FALSE(state.shownFromHidden);
  }
}

TEST(ViewEdgeWatcher, ReturnCountdownStartsAgainWhenThePointerComesBack) {
  EdgeWatcherState state;
  Box window{300, 300, 240, 200};
  state.shownFromHidden = true;
  view::ShowFromEdge(state, window, kDock);
  Tick(state, window, Inside(window));
  for (int tick = 1; tick < view::kReturnCountdownTicks; ++tick) Tick(state, window, kFarAway);
  // This visit, one tick short of the hide, starts the countdown over. The full count of away
  // ticks is needed again.
  Tick(state, window, Inside(window));
  EXPECT_TRUE(state.returnArmed);
  for (int tick = 1; tick < view::kReturnCountdownTicks; ++tick) {
    ASSERT_FALSE(Tick(state, window, kFarAway).hide) << tick;
  }
  EXPECT_TRUE(Tick(state, window, kFarAway).hide);
}

TEST(ViewEdgeWatcher, AutomaticHidingFiresAfterThreeHundredAwayTicks) {
  EdgeWatcherState state;
  Box window{300, 300, 240, 200};
  // The hide comes on the kAutoHideTicks-th away tick, and the counter is back at 0 afterwards.
  for (int tick = 1; tick < view::kAutoHideTicks; ++tick) {
    ASSERT_FALSE(Tick(state, window, kFarAway, true).hide) << tick;
  }
  EXPECT_TRUE(Tick(state, window, kFarAway, true).hide);
  EXPECT_EQ(state.autoHideTicks, 0);

  // A visit in between starts the count again; without the switch nothing is hidden.
  for (int tick = 1; tick < view::kAutoHideTicks; ++tick) Tick(state, window, kFarAway, true);
  // This visit resets the count, so the next away tick does not hide even though the count stood
  // one short.
  Tick(state, window, Inside(window), true);
  EXPECT_FALSE(Tick(state, window, kFarAway, true).hide);
  EdgeWatcherState off;
  for (int tick = 0; tick < 1000; ++tick) ASSERT_FALSE(Tick(off, window, kFarAway, false).hide);
}

TEST(ViewEdgeWatcher, OpenDialogHidesTheWindowWhenThePointerIsAway) {
  EdgeWatcherState state;
  Box window{-30, 100, 240, 300};
  // In one tick with a dialog open, the docked window is parked at -238, hidden, and made not
  // topmost. A pointer within the margin prevents the hide.
  const EdgeWatcherActions a = Tick(state, window, kFarAway, false, true);
  EXPECT_TRUE(a.hide);
  EXPECT_EQ(a.topmost, TopmostChange::MakeNotTopmost);
  EXPECT_EQ(window.left, -238);
  const EdgeWatcherActions near = Tick(state, window, {0, 200}, false, true);
  EXPECT_FALSE(near.hide);
}

TEST(ViewEdgeWatcher, HiddenWindowIsLeftAloneButHintsStillFollowThePointer) {
  EdgeWatcherState state;
  state.returnArmed = true;
  state.shownFromHidden = true;
  EdgeWatcherInput in = Input({-30, 100, 240, 300}, kFarAway);
  in.visible = false;
  in.autoHide = true;
  // A hidden window gets no move, hide or topmost change. Both counters are zeroed. Only the swap
  // hint still follows the pointer.
  const EdgeWatcherActions a = view::EdgeWatcherStep(state, in);
  EXPECT_FALSE(a.move);
  EXPECT_FALSE(a.hide);
  EXPECT_EQ(a.topmost, TopmostChange::Unchanged);
  EXPECT_EQ(state.returnTicks, 0);
  EXPECT_EQ(state.autoHideTicks, 0);
  EXPECT_TRUE(a.hideSwapHint);
}

TEST(ViewEdgeWatcher, SwapHintAndPreviewListFollowTheirMeasuredBoxes) {
  // Window (100, 100, 240, 200) with the canvas at (0, 0, 240, 200): the box measured is
  // (100, 100) to (580, 500), edges inside.
  struct Case { view::Point pointer; bool hideHint; };
  // Edges count as inside. One pixel beyond any side, on either axis, hides the hint.
  const Case cases[] = {
      {{100, 100}, false}, {{200, 200}, false}, {{580, 500}, false},
      {{99, 200}, true},   {{200, 99}, true},   {{581, 200}, true}, {{200, 501}, true},
  };
  for (const Case& c : cases) {
    EdgeWatcherState state;
    EdgeWatcherInput in = Input({100, 100, 240, 200}, c.pointer);
    EXPECT_EQ(view::EdgeWatcherStep(state, in).hideSwapHint, c.hideHint) << c.pointer.x << "," << c.pointer.y;
  }
  EdgeWatcherState state;
  EdgeWatcherInput in = Input({100, 100, 240, 200}, {90, 150});
  EXPECT_FALSE(view::EdgeWatcherStep(state, in).previewListFocusLoss);
  in.previewListVisible = true;
  // The list box is offset from the window's corner. (90, 150) lies outside it and reports a focus
  // loss; (160, 150) lies inside and does not. With the list not visible, no loss is reported.
  in.previewList = {50, 40, 150, 120};  // measured from (150, 140)
  EXPECT_TRUE(view::EdgeWatcherStep(state, in).previewListFocusLoss);
  in.pointer = {160, 150};
  EXPECT_FALSE(view::EdgeWatcherStep(state, in).previewListFocusLoss);
}

TEST(ViewEdgeWatcher, OddGeometryNeverFaults) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const Box windows[] = {{0, 0, 1, 1}, {0, 0, 10000, 10000}, {kMin, kMin, kMax, kMax}, {kMax, kMax, kMax, kMax},
                         {5, 5, -100, -100}};
  const view::Point pointers[] = {{0, 0}, {kMax, kMax}, {kMin, kMin}};
  for (const Box& w : windows) {
    for (const view::Point& p : pointers) {
      // The screen also sits at -screen, so the extreme values combine in both directions. Only
      // the absence of a fault is checked; the results are discarded.
      for (int screen : {0, -1, 1920, kMax}) {
        EdgeWatcherState state;
        EdgeWatcherInput in = Input(w, p);
        monitors::DockArea dock = monitors::SingleScreen(screen);
        dock.left = dock.top = -screen;
        in.dock = dock;
        in.previewListVisible = true;
        in.previewList = w;
        (void)view::EdgeWatcherStep(state, in);
        (void)view::ShowFromEdge(state, w, dock);
        (void)view::HideToEdge(w, dock);
      }
    }
  }
  // A window as wide as the screen at 0 is docked left: parked with 2 pixels showing.
  EdgeWatcherState state;
  Box wide{0, 0, 10000, 10000};
  Tick(state, wide, {-500, -500});
  // The window is wider than the screen but starts at the left edge, so it parks with 2 pixels
  // showing.
  EXPECT_EQ(wide.left, 2 - 10000);
}

// Two monitors side by side, as the window layer measures them every tick: the watcher docks only
// at edges that no neighbour adjoins, and parks and brings back on the monitor holding the window.
TEST(ViewEdgeWatcher, DocksOnlyAtOuterEdgesOfTheMonitorHoldingTheWindow) {
  // The second monitor's box is written as left, top, right, bottom, as the hit box is at
  // HoldingMonitor: it spans x 1280 to 2304.
  const monitors::MonitorList desk = {{{0, 0, 1280, 800}, true}, {{1280, 0, 2304, 768}, false}};
  auto dockFor = [&](const Box& w) {
    return monitors::DockAreaOf(desk, monitors::HoldingMonitor(desk, {w.left, w.top, w.left + w.width, w.top + w.height}));
  };
  struct Case {
    const char* what;
    Box window;
    int parkedLeft, parkedTop;  // by the watcher, pointer away
    view::Point returnPointer;
    int backLeft, backTop;      // by the watcher, pointer back
    int hiddenLeft, shownLeft;  // the hotkey's hide, then show
  };
  // Edges where the two monitors meet never dock, so those windows stay put. A window across the
  // seam belongs to the monitor holding more of it. At 1100 to 1340 that is the first monitor,
  // where it stays. At 1200 to 1440 it is the second monitor, so showing moves it to 1280.
  const Case cases[] = {
      {"second monitor, outer right edge", {2064, 100, 240, 300}, 2302, 100, {2290, 200}, 2064, 100, 2302, 2064},
      {"second monitor, top edge", {1500, -10, 240, 300}, 1500, -296, {1600, 10}, 1500, 0, 1500, 1500},
      {"first monitor, left edge", {-30, 100, 240, 300}, -238, 100, {10, 200}, 0, 100, -238, 0},
      {"first monitor against the second", {1040, 100, 240, 300}, 1040, 100, {1100, 200}, 1040, 100, 1040, 1040},
      {"second monitor against the first", {1280, 100, 240, 300}, 1280, 100, {1300, 200}, 1280, 100, 1280, 1280},
      {"across the seam, most on the first", {1100, 100, 240, 300}, 1100, 100, {1200, 200}, 1100, 100, 1100, 1100},
      // Shown: brought wholly onto the monitor holding it.
      {"across the seam, most on the second", {1200, 100, 240, 300}, 1200, 100, {1300, 200}, 1200, 100, 1200, 1280},
  };
  for (const Case& c : cases) {
    EdgeWatcherState state;
    Box window = c.window;
    EdgeWatcherInput in = Input(window, {640, 790});
    in.dock = dockFor(window);
    EdgeWatcherActions a = view::EdgeWatcherStep(state, in);
    if (a.move) window.left = a.position.left, window.top = a.position.top;
    EXPECT_EQ(window.left, c.parkedLeft) << c.what;
    EXPECT_EQ(window.top, c.parkedTop) << c.what;
    in = Input(window, c.returnPointer);
    in.dock = dockFor(window);
    a = view::EdgeWatcherStep(state, in);
    if (a.move) window.left = a.position.left, window.top = a.position.top;
    EXPECT_EQ(window.left, c.backLeft) << c.what;
    EXPECT_EQ(window.top, c.backTop) << c.what;

    // The hotkey's pair of actions on the same desk.
    const Box hiddenFrom = c.window;
    const view::WindowPosition hidden = view::HideToEdge(hiddenFrom, dockFor(hiddenFrom));
    EXPECT_EQ(hidden.left, c.hiddenLeft) << c.what;
    const Box parked{hidden.left, hidden.top, c.window.width, c.window.height};
    const view::WindowPosition shown = view::ShowFromEdge(state, parked, dockFor(parked));
    EXPECT_EQ(shown.left, c.shownLeft) << c.what;
    // Showing also brings a window with a negative top down to 0, and leaves other tops as they
    // were.
    EXPECT_EQ(shown.top, std::max(c.window.top, 0)) << c.what;
  }
}

// At 192 DPI the parked strips and the nearness margin are twice their 96-DPI width.
TEST(ViewEdgeWatcher, StripsAndMarginScaleWithTheWindowsDpi) {
  struct Case { Box window; int parkedLeft, parkedTop; view::Point stillAway, near; int backLeft, backTop; };
  // At 192 DPI the side strip is 4 pixels: -476 + 480 and 1920 - 1916. The top strip is 8: -592 +
  // 600. The margin is 40: x 44 = 4 + 40 counts as near, while 45 does not. At the right, 1876 =
  // 1916 - 40.
  const Case cases[] = {
      {{-30, 100, 480, 600}, -476, 100, {45, 300}, {44, 300}, 0, 100},         // 4 pixels stay, margin 40
      {{1700, 100, 480, 600}, 1916, 100, {1875, 300}, {1876, 300}, 1440, 100},
      {{100, -5, 480, 600}, 100, -592, {300, 49}, {300, 48}, 100, 0},          // 8 pixels at the top
  };
  for (const Case& c : cases) {
    EdgeWatcherState state;
    Box window = c.window;
    auto tick = [&](view::Point pointer) {
      EdgeWatcherInput in = Input(window, pointer);
      in.dpi = 192;
      const EdgeWatcherActions a = view::EdgeWatcherStep(state, in);
      if (a.move) window.left = a.position.left, window.top = a.position.top;
    };
    tick(kFarAway);
    EXPECT_EQ(window.left, c.parkedLeft);
    EXPECT_EQ(window.top, c.parkedTop);
    tick(c.stillAway);
    EXPECT_EQ(window.left, c.parkedLeft);
    EXPECT_EQ(window.top, c.parkedTop);
    tick(c.near);
    EXPECT_EQ(window.left, c.backLeft);
    EXPECT_EQ(window.top, c.backTop);
  }
  // The hotkey's pair: a 4-pixel strip at the sides and at the top, and back from there.
  EdgeWatcherState state;
  // The hotkey's hide leaves 4 pixels at 192 DPI on the right (1920 - 4) and at the top (-596 +
  // 600). Showing brings the window back to 1920 - 480 = 1440.
  EXPECT_EQ(view::HideToEdge({1700, 100, 480, 600}, kDock, 192).left, 1916);
  EXPECT_EQ(view::HideToEdge({100, 0, 480, 600}, kDock, 192).top, -596);
  EXPECT_EQ(view::ShowFromEdge(state, {1916, 100, 480, 600}, kDock, 192).left, 1440);
}

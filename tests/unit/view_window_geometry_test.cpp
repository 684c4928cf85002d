// tests/unit/view_window_geometry_test.cpp
#include "view/window_geometry.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

TEST(ViewWindowGeometry, TooSmallWindowsAreEnlarged) {
  struct Case { int width, height, expectedWidth, expectedHeight; };
  const Case cases[] = {
      {150, 100, 240, 160}, {199, 300, 240, 300}, {200, 160, 200, 160}, {200, 159, 200, 160},
      {1, 1, 240, 160},     {0, 0, 240, 160},     {-50, -50, 240, 160}, {10000, 10000, 10000, 10000},
  };
  for (const Case& c : cases) {
    const view::WindowSize size = view::EnforceMinimumSize(c.width, c.height);
    EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height;
  }
}

TEST(ViewWindowGeometry, MinimumSizeAndCornersScaleWithTheWindowsDpi) {
  struct Case { int dpi, width, height, expectedWidth, expectedHeight, ellipse; };
  const Case cases[] = {
      {144, 299, 239, 360, 240, 6},  {144, 300, 240, 300, 240, 6},  // minimum 300 x 240, set to 360 wide
      {192, 399, 500, 480, 500, 8},  {192, 400, 319, 400, 320, 8},
      {0, 150, 100, 240, 160, 4},    {960, 100, 100, 1200, 800, 20},  // false reports: 96 and 480
  };
  for (const Case& c : cases) {
    const view::WindowSize size = view::EnforceMinimumSize(c.width, c.height, c.dpi);
    EXPECT_EQ(size.width, c.expectedWidth) << c.dpi;
    EXPECT_EQ(size.height, c.expectedHeight) << c.dpi;
    EXPECT_EQ(view::RoundedOutline(c.width, c.height, c.dpi).ellipseWidth, c.ellipse) << c.dpi;
  }
}

TEST(ViewWindowGeometry, RoundedOutlineCoversTheClientArea) {
  const view::RoundRegion region = view::RoundedOutline(240, 160);
  EXPECT_EQ(region.left, 0);
  EXPECT_EQ(region.top, 0);
  EXPECT_EQ(region.right, 240);
  EXPECT_EQ(region.bottom, 160);
  EXPECT_EQ(region.ellipseWidth, 4);
  EXPECT_EQ(region.ellipseHeight, 4);
  EXPECT_EQ(view::RoundedOutline(-1, -1).right, 0);
}

namespace {

// Timers on a clock in milliseconds. Setting a timer that runs already starts its countdown
// afresh, as SetTimer does for an id it has given out.
class ClockTimers : public TimerPlatform {
 public:
  uintptr_t set(uintptr_t id, int32_t intervalMs, Timer* owner) override {
    const uintptr_t given = id != 0 ? id : nextId_++;
    timers_[given] = {now + intervalMs, intervalMs, owner};
    return given;
  }
  bool kill(uintptr_t id) override { return timers_.erase(id) == 1; }
  // Fires every timer due at `now` (a periodic timer is due again one interval later).
  void FireDue() {
    for (uintptr_t id = 1; id < nextId_; ++id) {
      auto it = timers_.find(id);
      if (it == timers_.end() || it->second.due != now) continue;
      it->second.due += it->second.interval;
      it->second.owner->fire();
    }
  }
  int now = 0;

 private:
  struct Entry { int due; int interval; Timer* owner; };
  std::map<uintptr_t, Entry> timers_;
  uintptr_t nextId_ = 1;
};

// The moments at which the geometry is written for changes at the given moments.
std::vector<int> SaveTimes(const std::vector<int>& changeTimes) {
  ClockTimers clock;
  view::GeometrySaveSchedule schedule(clock);
  std::vector<int> saves;
  schedule.Start([&] { saves.push_back(clock.now); });
  const int end = (changeTimes.empty() ? 0 : changeTimes.back()) + 3 * view::kGeometrySaveDelayMs;
  size_t nextChange = 0;
  for (clock.now = 0; clock.now <= end; ++clock.now) {
    clock.FireDue();
    while (nextChange < changeTimes.size() && changeTimes[nextChange] == clock.now) {
      schedule.NoteChange();
      ++nextChange;
    }
  }
  return saves;
}

}  // namespace

TEST(ViewWindowGeometry, BurstOfChangesIsSavedOnceASecondAfterTheLast) {
  struct Case { std::vector<int> changes; std::vector<int> saves; };
  const Case cases[] = {
      {{0}, {1000}},
      {{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}, {1900}},  // ten quick moves, one write
      {{0, 0, 0}, {1000}},
      {{0, 1500}, {1000, 2500}},                                   // two bursts, two writes
      {{0, 999, 1998}, {2998}},                                    // each change just inside the delay
      {{0, 1000}, {1000, 2000}},                                   // a change as the first save is written
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveTimes(c.changes), c.saves);
}

TEST(ViewWindowGeometry, NothingIsSavedBeforeStartOrAfterStop) {
  ClockTimers clock;
  view::GeometrySaveSchedule schedule(clock);
  int saves = 0;
  schedule.NoteChange();  // start-up's own changes restore what is stored
  schedule.Start([&] { ++saves; });
  schedule.NoteChange();
  schedule.Stop();  // the window is being destroyed and saves itself
  schedule.NoteChange();
  for (clock.now = 0; clock.now <= 5 * view::kGeometrySaveDelayMs; ++clock.now) clock.FireDue();
  EXPECT_EQ(saves, 0);
}

#include "desktop/timer.h"

#include <windows.h>
#include <gtest/gtest.h>

namespace {
// Runs this thread's message loop until `done` holds or about `ms` milliseconds have passed;
// whether it held. A busy machine delays the callbacks, so what must happen is waited for, and
// only what must not happen is given a fixed time.
template <typename Done>
bool PumpUntil(Done done, DWORD ms) {
  DWORD end = GetTickCount() + ms;
  MSG msg;
  while (!done()) {
    if (static_cast<LONG>(end - GetTickCount()) <= 0) return false;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(5);
  }
  return true;
}

void PumpFor(DWORD ms) { PumpUntil([] { return false; }, ms); }

constexpr DWORD kPatience = 10000;
}  // namespace

TEST(TimerOnWin32, ThreadTimerWithoutWindowCallsBackThroughTheMessageLoop) {
  Timer timer;
  int calls = 0;
  EXPECT_FALSE(timer.start(0, [&] { ++calls; }));
  PumpFor(150);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(timer.setInterval(30));
  EXPECT_TRUE(PumpUntil([&] { return calls >= 4; }, kPatience));

  ASSERT_TRUE(timer.setInterval(0));
  int paused = calls;
  PumpFor(200);
  EXPECT_EQ(calls, paused);

  ASSERT_TRUE(timer.setInterval(30));
  EXPECT_TRUE(PumpUntil([&] { return calls > paused; }, kPatience));
  EXPECT_TRUE(timer.stop());
}

TEST(TimerOnWin32, TwoTimersKeepTheirOwnCallbacks) {
  Timer a, b;
  int aCalls = 0, bCalls = 0;
  ASSERT_TRUE(a.start(20, [&] { ++aCalls; }));
  ASSERT_TRUE(b.start(20, [&] { ++bCalls; }));
  EXPECT_NE(a.timerId(), b.timerId());
  EXPECT_TRUE(PumpUntil([&] { return aCalls >= 2 && bCalls >= 2; }, kPatience));
  a.stop();
  int bBefore = bCalls, aAfter = aCalls;
  EXPECT_TRUE(PumpUntil([&] { return bCalls >= bBefore + 3; }, kPatience));
  EXPECT_EQ(aCalls, aAfter);
}

// The alarm loop's minute rule, driven tick by tick by a fake clock.
#include "reminders/reminder_alarm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reminders/clock_time.h"

namespace {

const std::string kEveryMinute =
    "\xC3\xBF\xC4\xEA\xC3\xBF\xD4\xC2\xC3\xBF\xC8\xD5\xC3\xBF\xCA\xB1\xC3\xBF\xB7\xD6";  // 每年每月每日每时每分
const std::string kAt0830 = "2024\xC4\xEA" "5\xD4\xC2" "20\xC8\xD5" "8\xCA\xB1" "30\xB7\xD6";  // 2024年5月20日8时30分

// A clock that moves in milliseconds from a start moment, read as the alarm reads the system's.
class FakeClock {
 public:
  explicit FakeClock(const ClockTime& start) : start_(start) {}
  ClockTime Now() const {
    const int64_t seconds = start_.second + elapsedMs_ / 1000;
    ClockTime t = AddMinutes(start_, seconds / 60);
    t.second = static_cast<int32_t>(seconds % 60);
    return t;
  }
  void Advance(int64_t ms) { elapsedMs_ += ms; }

 private:
  ClockTime start_;
  int64_t elapsedMs_ = 0;
};

// Ticks every 950 ms for `ms`, returning the contents rung, each tagged with its minute.
std::vector<std::string> RunTicks(ReminderAlarm& alarm, const std::vector<ReminderRecord>& list, FakeClock& clock,
                                  int64_t ms) {
  std::vector<std::string> rung;
  for (int64_t passed = 0; passed < ms; passed += 950) {
    clock.Advance(950);
    const ClockTime now = clock.Now();
    for (const ReminderRecord& r : alarm.Tick(list, now))
      rung.push_back(std::to_string(now.hour) + ":" + std::to_string(now.minute) + " " + r.content);
  }
  return rung;
}

TEST(ReminderAlarm, RingsOncePerMinuteChangeAndNeverInTheArmingMinute) {
  const std::vector<ReminderRecord> list = {{kEveryMinute, "", "a"}, {kAt0830, "", "b"}, {kEveryMinute, "", "c"}};
  FakeClock clock(MakeClockTime(2024, 5, 20, 8, 28, 30));
  ReminderAlarm alarm;
  alarm.Arm(clock.Now());
  EXPECT_EQ(alarm.lastCheckedMinute(), 28);
  // The rest of 08:28, then 08:29, 08:30 and 08:31, ticking every 950 ms.
  EXPECT_EQ(RunTicks(alarm, list, clock, 200 * 1000),
            (std::vector<std::string>{"8:29 a", "8:29 c", "8:30 a", "8:30 b", "8:30 c", "8:31 a", "8:31 c"}));

  // A clock moved by exactly one hour shows the same minute number: no check runs.
  clock.Advance(3600 * 1000);
  EXPECT_TRUE(alarm.Tick(list, clock.Now()).empty());
  // Moved by an hour and a minute, the new minute is checked; the minutes between are not.
  clock.Advance(3660 * 1000);
  EXPECT_EQ(alarm.Tick(list, clock.Now()).size(), 2u);
  EXPECT_TRUE(alarm.Tick(list, clock.Now()).empty());
}

TEST(ReminderAlarm, ReArmingEarlyInAMinuteSilencesItAndLaterChangesNothing) {
  const std::vector<ReminderRecord> list = {{kEveryMinute, "", "a"}};
  FakeClock clock(MakeClockTime(2024, 5, 20, 8, 29, 58));
  ReminderAlarm alarm;
  alarm.Arm(clock.Now());
  clock.Advance(2500);  // 08:30:00.5, before the minute's first tick
  alarm.Arm(clock.Now());
  EXPECT_TRUE(RunTicks(alarm, list, clock, 58 * 1000).empty());

  // Re-armed at 08:31:20, after that minute's check ran: nothing rings twice, nothing is lost.
  ASSERT_EQ(RunTicks(alarm, list, clock, 20 * 1000), std::vector<std::string>{"8:31 a"});
  alarm.Arm(clock.Now());
  EXPECT_EQ(RunTicks(alarm, list, clock, 60 * 1000), std::vector<std::string>{"8:32 a"});
}

TEST(ReminderAlarm, RingToneChoosesATuneOrNone) {
  struct Case { std::string stored; int32_t ringTone, tune; };
  const Case cases[] = {
      {"", 0, 1}, {"1", 1, 1}, {"-3", -3, 1}, {"2", 2, 2}, {"7", 7, 7}, {" 4x", 4, 4}, {"8", 8, 0}, {"9", 9, 0}, {"x", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RingToneFromSetting(c.stored), c.ringTone) << c.stored;
    EXPECT_EQ(TuneForRingTone(c.ringTone), c.tune) << c.stored;
  }
}

}  // namespace

// tests/wine/reminder_loop_test.cpp
// The alarm loop on the real thread timer, with the clock, the tune and the balloon replaced:
// arming reloads the file and skips its own minute, the timer's tick rings each due reminder
// once with the tune of the ring tone and a balloon of its content, and disarming stops it.
#include "reminders/reminder_loop_win.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/worker_threads_win.h"
#include "reminders/reminder_list.h"
#include "reminders/reminder_texts.h"
#include "reminders/tune_player_win.h"
#include "store/running_settings.h"
#include "wine_test_support.h"

namespace {

// A moment of 2024-05-20, a Monday.
ClockTime At(int hour, int minute, int second = 0) { return MakeClockTime(2024, 5, 20, hour, minute, second); }

class ReminderLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    Reminders() = {};
    Reminders().filePath = wine_test::ScratchFolder("reminder_loop") + "\\timedata.s";
    Running().ringTone = 0;
    SetReminderSeams({[this] { return now_; }, [this](int tune) { rings_.push_back("tune " + std::to_string(tune)); },
                      [this](const GbkText& title, const GbkText& text) { rings_.push_back(title + "|" + text); }});
    ReminderTimer().start(0, ReminderTick);
  }
  void TearDown() override {
    ReminderTimer().stop();
    StopTune();
    SetReminderSeams({});
  }
  void WriteReminders(const std::string& bytes) {
    ASSERT_TRUE(file_io::WriteWholeFile(Reminders().filePath, bytes));
  }
  // Runs the message loop until `rings` entries have come (or 10 s pass).
  void PumpUntilRings(size_t rings) {
    const DWORD start = GetTickCount();
    while (rings_.size() < rings && GetTickCount() - start < 10000) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
  }

  ClockTime now_ = At(8, 29, 30);
  std::vector<std::string> rings_;
};

const std::string kBalloonTitle = reminder_text::kBalloonTitle;

TEST_F(ReminderLoop, TheTimersTickRingsEachDueReminderOnceInListOrderAndLeavesTheListAlone) {
  // Due at 08:30: the first and the third; the second is for another minute.
  const std::string file = "2024\xC4\xEA" "5\xD4\xC2" "20\xC8\xD5" "8\xCA\xB1" "30\xB7\xD6#$##$#first#$##*#"
                           "2024\xC4\xEA" "5\xD4\xC2" "20\xC8\xD5" "8\xCA\xB1" "31\xB7\xD6#$##$#later#$##*#"
                           "\xC3\xBF\xC4\xEA\xC3\xBF\xD4\xC2\xC3\xBF\xC8\xD5\xC3\xBF\xCA\xB1\xC3\xBF\xB7\xD6#$#2 #$#every#$##*#";
  WriteReminders(file);
  ArmReminders();  // 08:29: loads the file, and 08:29 counts as checked
  ASSERT_EQ(Reminders().records.size(), 3u);
  EXPECT_EQ(ReminderTimer().interval(), 950);

  ReminderTick();
  EXPECT_TRUE(rings_.empty()) << "the minute of arming is not checked";

  now_ = At(8, 30, 1);
  PumpUntilRings(4);  // the timer's own tick
  EXPECT_EQ(rings_, (std::vector<std::string>{"tune 1", kBalloonTitle + "|first", "tune 1", kBalloonTitle + "|every"}));
  ReminderTick();
  now_ = At(8, 30, 59);
  ReminderTick();
  now_ = At(9, 30, 5);  // an hour later: the same minute number is not checked again
  ReminderTick();
  EXPECT_EQ(rings_.size(), 4u);
  EXPECT_EQ(Reminders().records.size(), 3u);
  EXPECT_EQ(wine_test::ReadAll(Reminders().filePath), file);

  DisarmReminders();
  EXPECT_EQ(ReminderTimer().interval(), 0);
}

TEST_F(ReminderLoop, TheRingToneChoosesTheTuneAndAboveSevenOnlyTheBalloonShows) {
  WriteReminders("\xC3\xBF\xC4\xEA\xC3\xBF\xD4\xC2\xC3\xBF\xC8\xD5\xC3\xBF\xCA\xB1\xC3\xBF\xB7\xD6#$##$#x#$##*#");
  ArmReminders();
  const std::pair<int, std::vector<std::string>> cases[] = {
      {-3, {"tune 1", kBalloonTitle + "|x"}},
      {4, {"tune 4", kBalloonTitle + "|x"}},
      {7, {"tune 7", kBalloonTitle + "|x"}},
      {9, {kBalloonTitle + "|x"}},
  };
  int minute = 30;
  for (const auto& [ringTone, expected] : cases) {
    SCOPED_TRACE("ring tone " + std::to_string(ringTone));
    Running().ringTone = ringTone;
    rings_.clear();
    now_ = At(8, minute++);
    ReminderTick();
    EXPECT_EQ(rings_, expected);
  }
}

TEST_F(ReminderLoop, RingingWithoutADeviceKeepsTheReminderAndTheTunesWorkerEnds) {
  const std::string file = "\xC3\xBF\xC4\xEA\xC3\xBF\xD4\xC2\xC3\xBF\xC8\xD5\xC3\xBF\xCA\xB1\xC3\xBF\xB7\xD6#$##$#x#$##*#";
  WriteReminders(file);
  SetReminderSeams({[this] { return now_; }, nullptr, nullptr});
  ArmReminders();
  now_ = At(8, 30);
  ReminderTick();  // this Wine has no MIDI output and no tray icon here: nothing is heard or shown
  EXPECT_EQ(Reminders().records.size(), 1u);
  EXPECT_EQ(wine_test::ReadAll(Reminders().filePath), file);
  // The tune's worker finds no output and ends by itself, without being stopped.
  const DWORD start = GetTickCount();
  while (ProgramWorkers().Running() != 0 && GetTickCount() - start < 10000) Sleep(20);
  EXPECT_EQ(ProgramWorkers().Running(), 0) << "the tune's worker is still there";
}

}  // namespace

// What the reminder window's commands compute: a reminder from the form, quick reminders and a
// row loaded back into the form.
#include "reminders/reminder_form.h"

#include <gtest/gtest.h>

#include <string>

#include "reminders/clock_time.h"
#include "reminders/reminder_alarm.h"
#include "reminders/reminder_texts.h"

namespace {

// Each typed part is followed by its unit, in the order of the form's five boxes, so the tests
// build expected patterns by plain concatenation.
const std::string Y = "\xC4\xEA", M = "\xD4\xC2", D = "\xC8\xD5", H = "\xCA\xB1", N = "\xB7\xD6";  // 年月日时分
const std::string kEveryDay = "\xC3\xBF\xC8\xD5";                                                   // 每日
// Every quick reminder gets this content, whatever delay was typed.
const std::string kQuick = "\xC1\xD9\xCA\xB1\xCC\xE1\xD0\xD1\xA3\xA1";                              // 临时提醒！

// Fills all five part boxes with the texts of `t` and sets the content, leaving weekdays,
// shortcuts and every-boxes at their defaults, so each test then changes only the boxes it is
// about.
ReminderForm FormAt(const ClockTime& t, const std::string& content) {
  ReminderForm form;
  form.parts = PartTexts(t);
  form.content = content;
  return form;
}

TEST(ReminderForm, AddBuildsPatternAndWeekdaysAndChecksTheShortcutDays) {
  // "每日" with 8:00 in May 2024 rings at 08:00 every day of that month only.
  ReminderForm form = FormAt(MakeClockTime(2024, 5, 20, 14, 7), "x");
  // Boxes 3 and 4 are hour and minute, so the day stays "20" from `t` until the every-box below
  // replaces it.
  form.parts[3] = "8";
  form.parts[4] = "0";
  // Flag 2 is the day part, so the typed "20" is dropped and the every-day token takes its place
  // in the pattern.
  form.every[2] = true;
  // The workdays shortcut adds flags 0..4 to the checked Sunday (flag 6); the weekday string lists
  // days in flag order as numbers 2..7 then 1, hence "2 3 4 5 6 1 ".
  form.workdays = true;
  form.weekdays[6] = true;  // "星期日"
  const ReminderFromForm added = ReminderFromFormValues(form);
  EXPECT_EQ(added.refusal, "");
  EXPECT_EQ(added.record.timePattern, "2024" + Y + "5" + M + kEveryDay + "8" + H + "0" + N);
  EXPECT_EQ(added.record.weekdays, "2 3 4 5 6 1 ");
  EXPECT_EQ(added.record.content, "x");
  // The reported flags are the checkboxes with the shortcut merged in: only Saturday (index 5)
  // stays off.
  EXPECT_EQ(added.weekdays, (WeekdayFlags{true, true, true, true, true, false, true}));

  form.workdays = false;
  // Rest days are Saturday (7) and Sunday (1), added after the checked Monday (2), giving "2 7 1
  // ".
  form.restDays = true;
  form.weekdays = {true, false, false, false, false, false, false};
  EXPECT_EQ(ReminderFromFormValues(form).record.weekdays, "2 7 1 ");
}

TEST(ReminderForm, RefusesEmptyContentAndTextThatWouldBreakTheFile) {
  ReminderForm form = FormAt(MakeClockTime(2024, 5, 20, 8, 0), "");
  form.workdays = true;
  ReminderFromForm r = ReminderFromFormValues(form);
  EXPECT_EQ(r.refusal, reminder_text::kEmptyContentMessage);
  // The refusal comes before the shortcut is applied, so the reported flags stay all false.
  EXPECT_EQ(r.weekdays, WeekdayFlags{}) << "nothing else happens";

  // Besides whole separators, text starting "*#" or ending "#*" is refused, since it would join a
  // neighbouring "#" into a separator.
  for (const char* content : {"a#$#b", "a#*#b", "*#a", "a#*"}) {
    form.content = content;
    EXPECT_EQ(ReminderFromFormValues(form).refusal, reminder_text::kSeparatorMessage) << content;
  }
  form.content = "ok #1";
  // Typed parts are checked as well as the content.
  form.parts[1] = "5#*#";
  EXPECT_EQ(ReminderFromFormValues(form).refusal, reminder_text::kSeparatorMessage);
  form.every[1] = true;  // the typed month is not used, so it cannot harm the file
  EXPECT_EQ(ReminderFromFormValues(form).refusal, "");
}

// A part that is no date is kept as typed; the pattern then reads as the fallback time, which
// never rings and counts as over at once.
TEST(ReminderForm, PartsThatAreNoDateAreStoredAsTypedAndNeverRing) {
  const ClockTime now = MakeClockTime(2024, 5, 20, 8, 0);
  struct Case { int part; std::string typed; };
  // Letters in the year, month 13, an empty day, a five-digit year, trailing letters and a
  // negative hour.
  const Case cases[] = {{0, "abcd"}, {1, "13"}, {2, ""}, {0, "99999"}, {2, "31x"}, {3, "-1"}};
  for (const Case& c : cases) {
    ReminderForm form = FormAt(now, "x");
    form.parts[c.part] = c.typed;
    const ReminderFromForm added = ReminderFromFormValues(form);
    ASSERT_EQ(added.refusal, "") << c.typed;
    // The typed text followed directly by its unit shows the part was stored unchanged.
    EXPECT_NE(added.record.timePattern.find(c.typed + std::string(reminder_text::kUnits[c.part])), std::string::npos);
    EXPECT_FALSE(IsDue(added.record, now)) << c.typed;
    EXPECT_TRUE(IsExpired(added.record, now)) << c.typed;
  }
}

// The pattern drops the seconds, so 23:50:30 plus 20 minutes is written as 0 hours 10 minutes on 1
// January 2025.
TEST(ReminderForm, QuickRemindersRollOverCalendarEnds) {
  struct Case { ClockTime now; std::string delayBox; std::string pattern; };
  const Case cases[] = {
      {MakeClockTime(2024, 12, 31, 23, 50, 30), "20", "2025" + Y + "1" + M + "1" + D + "0" + H + "10" + N},
      {MakeClockTime(2024, 2, 28, 23, 55), "10", "2024" + Y + "2" + M + "29" + D + "0" + H + "5" + N},
      {MakeClockTime(2024, 5, 1, 0, 3), " -5 min", "2024" + Y + "4" + M + "30" + D + "23" + H + "58" + N},
      {MakeClockTime(2024, 5, 20, 8, 9), "x20", "2024" + Y + "5" + M + "20" + D + "8" + H + "9" + N},
      {MakeClockTime(2024, 5, 20, 8, 9), "+1440", "2024" + Y + "5" + M + "21" + D + "8" + H + "9" + N},
  };
  // The delay box takes a leading space, a sign and digits and stops at the first other character:
  // " -5 min" is -5, "+1440" is one day, and "x20", with no leading number, is 0 and keeps the
  // current minute.
  for (const Case& c : cases) {
    const ReminderRecord quick = QuickReminder(QuickReminderTime(c.now, DelayMinutes(c.delayBox)));
    EXPECT_EQ(quick.timePattern, c.pattern) << c.delayBox;
    // An empty weekday string puts no limit on the days.
    EXPECT_EQ(quick.weekdays, "");
    EXPECT_EQ(quick.content, kQuick);
  }

  // A delay of 0 is the current minute: checked already, so it never rings, and it is over a
  // minute later.
  const ClockTime now = MakeClockTime(2024, 5, 20, 8, 9, 40);
  // Armed at 08:09:01, the alarm counts minute 08:09 as already checked, so the tick at 08:09:40
  // does not ring a reminder for that same minute.
  ReminderAlarm alarm;
  alarm.Arm(MakeClockTime(2024, 5, 20, 8, 9, 1));
  const std::vector<ReminderRecord> list = {QuickReminder(QuickReminderTime(now, DelayMinutes("0")))};
  EXPECT_TRUE(alarm.Tick(list, now).empty());
  // At 08:10 the reminder's minute has passed, so it is not due either.
  EXPECT_TRUE(alarm.Tick(list, MakeClockTime(2024, 5, 20, 8, 10, 0)).empty());
  EXPECT_FALSE(IsExpired(list[0], MakeClockTime(2024, 5, 20, 8, 9, 59)));
  EXPECT_TRUE(IsExpired(list[0], MakeClockTime(2024, 5, 20, 8, 10, 0)));
  // The largest typed delay stays a real moment far ahead, and the smallest one far behind.
  EXPECT_EQ(QuickReminderTime(now, DelayMinutes("99999999999")).year, 6107);
  // The negative limit lands before year 1, matching the -2060 case in the schedule tests.
  EXPECT_LT(QuickReminderTime(now, DelayMinutes("-99999999999")).year, 0);
}

// Loading a row fills the boxes from the pattern and adds the row's weekdays to those already
// checked instead of replacing them.
TEST(ReminderForm, ActivatedRowFillsTheBoxesAndAddsItsWeekdays) {
  ReminderForm form = FormAt(MakeClockTime(2024, 5, 20, 8, 0), "old");
  form.weekdays[4] = true;  // "星期五" checked before
  form.every[0] = true;
  LoadRowIntoForm({"2025" + Y + "6" + M + "7" + D + "9" + H + "5" + N, "2 3 ", "new"}, form);
  EXPECT_EQ(form.parts, (PatternParts{"2025", "6", "7", "9", "5"}));
  // "2 3 " adds Monday and Tuesday to the Friday checked before.
  EXPECT_EQ(form.weekdays, (WeekdayFlags{true, true, false, false, true, false, false}));
  EXPECT_EQ(form.content, "new");
  EXPECT_TRUE(form.every[0]) << "every-boxes are left as they are";

  LoadRowIntoForm({"2024" + Y + "5" + M + kEveryDay + "8" + H + "0" + N, "", "x"}, form);
  // A pattern holding an every-token reads as the fallback time 100-1-1 00:00, so the boxes show
  // those numbers.
  EXPECT_EQ(form.parts, (PatternParts{"100", "1", "1", "0", "0"}));
}

}  // namespace

// Time patterns, weekday sets and the due and expiry rules of reminders, on a clock passed in.
#include "reminders/reminder_schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "reminders/clock_time.h"
#include "reminders/reminder_pattern.h"

namespace {

// Code page 936 pieces of patterns.
const std::string Y = "\xC4\xEA", M = "\xD4\xC2", D = "\xC8\xD5", H = "\xCA\xB1", N = "\xB7\xD6";  // 年月日时分
// The seconds unit, which the reader accepts after the minute.
const std::string kSec = "\xC3\xEB";                                                                 // 秒
// Each every-token is a fixed two-byte prefix followed by the unit it stands in for.
const std::string EY = "\xC3\xBF" + Y, EM = "\xC3\xBF" + M, ED = "\xC3\xBF" + D, EH = "\xC3\xBF" + H,
                  EN = "\xC3\xBF" + N;  // 每年 每月 每日 每时 每分

// Numbers go in without leading zeros, as the form writes them: Fixed(2024, 5, 20, 8, 30) is
// "2024" Y "5" M "20" D "8" H "30" N.
std::string Fixed(int y, int mo, int d, int h, int mi) {
  return std::to_string(y) + Y + std::to_string(mo) + M + std::to_string(d) + D + std::to_string(h) + H +
         std::to_string(mi) + N;
}

// Comparing as text puts every field, the weekday included, into a failure message.
std::string Show(const ClockTime& t) {
  // 64 bytes hold the widest output, including negative and five-digit years.
  char text[64];
  std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d wd%d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.weekday);
  return text;
}

// Weekdays run from 1 for Sunday to 7 for Saturday: Monday is 2, Thursday 5.
TEST(ReminderClock, WeekdaysAndMinuteArithmeticAcrossMonthAndYearEnds) {
  EXPECT_EQ(MakeClockTime(2024, 5, 20).weekday, 2);  // a Monday
  EXPECT_EQ(MakeClockTime(2024, 5, 26).weekday, 1);  // Sunday
  EXPECT_EQ(MakeClockTime(1970, 1, 1).weekday, 5);   // Thursday
  EXPECT_EQ(MakeClockTime(1969, 12, 31).weekday, 4);
  EXPECT_EQ(MakeClockTime(100, 1, 1).weekday, 6);    // a Friday, proleptic Gregorian

  struct Case { ClockTime from; int64_t minutes; ClockTime want; };
  // Seconds carry through unchanged, February 28 steps to the 29th only in a leap year, negative
  // minutes cross back over month and year ends, and 366 days from 2000-01-01 reaches 2001 because
  // 2000 is a leap year.
  const Case cases[] = {
      {MakeClockTime(2024, 12, 31, 23, 50, 17), 20, MakeClockTime(2025, 1, 1, 0, 10, 17)},
      {MakeClockTime(2024, 2, 28, 23, 59), 1, MakeClockTime(2024, 2, 29, 0, 0)},
      {MakeClockTime(2023, 2, 28, 23, 59), 1, MakeClockTime(2023, 3, 1, 0, 0)},
      {MakeClockTime(2024, 4, 30, 23, 45), 30, MakeClockTime(2024, 5, 1, 0, 15)},
      {MakeClockTime(2024, 3, 1, 0, 5), -10, MakeClockTime(2024, 2, 29, 23, 55)},
      {MakeClockTime(2025, 1, 1, 0, 0), -1, MakeClockTime(2024, 12, 31, 23, 59)},
      {MakeClockTime(2024, 5, 20, 8, 30), 0, MakeClockTime(2024, 5, 20, 8, 30)},
      {MakeClockTime(2000, 1, 1), 366 * 1440, MakeClockTime(2001, 1, 1)},
      // The whole 32-bit range of a typed delay stays exact, far past year 9999 and before year 1.
      {MakeClockTime(2024, 1, 1), 2147483647, MakeClockTime(6107, 1, 24, 2, 7)},
      {MakeClockTime(2024, 1, 1), -2147483648LL, MakeClockTime(-2060, 12, 8, 21, 52)},
  };
  // The whole result is compared, so a wrong weekday after the step fails too.
  for (const Case& c : cases)
    EXPECT_EQ(Show(AddMinutes(c.from, c.minutes)), Show(c.want)) << Show(c.from) << " + " << c.minutes;
}

TEST(ReminderPattern, BuildsPatternsAndWeekdaysAndExpandsEveryTokens) {
  // Empty flags mean no part is replaced by its every-token.
  EXPECT_EQ(BuildPattern({"2024", "5", "20", "8", "30"}, {}), Fixed(2024, 5, 20, 8, 30));
  // Typed texts are kept as they are; a flagged part takes its every-token whatever was typed.
  EXPECT_EQ(BuildPattern({"2024", "05", " x", "", "0"}, {false, false, false, true, true}),
            "2024" + Y + "05" + M + " x" + D + EH + EN);
  // With every flag set, the typed numbers are ignored entirely.
  EXPECT_EQ(BuildPattern({"1", "2", "3", "4", "5"}, {true, true, true, true, true}), EY + EM + ED + EH + EN);

  // Each checked day gives its number and a space, in flag order Monday to Sunday, so Saturday and
  // Sunday give "7 1 ".
  EXPECT_EQ(BuildWeekdays({}), "");
  EXPECT_EQ(BuildWeekdays({true, true, true, true, true, false, false}), "2 3 4 5 6 ");
  EXPECT_EQ(BuildWeekdays({false, false, false, false, false, true, true}), "7 1 ");
  EXPECT_EQ(WeekdaysListed("2 3 "), (WeekdayFlags{true, true, false, false, false, false, false}));
  // Only single numbers 1..7 count: "x", "23" and "8" are skipped, and the final "4" counts
  // without a trailing space, checking Wednesday, Saturday and Sunday.
  EXPECT_EQ(WeekdaysListed("7 1 x 23 8  4"), (WeekdayFlags{false, false, true, false, false, true, true}));

  const ClockTime t = MakeClockTime(2024, 5, 9, 7, 5);
  // Each every-token is replaced by that field of the clock time, while fixed parts such as the
  // year 2023 below stay as written.
  EXPECT_EQ(ExpandPattern(EY + EM + ED + EH + EN, t), Fixed(2024, 5, 9, 7, 5));
  EXPECT_EQ(ExpandPattern("2023" + Y + EM + "1" + D + EH + "0" + N, t), Fixed(2023, 5, 1, 7, 0));
  // A repeated token is expanded at each place it occurs.
  EXPECT_EQ(ExpandPattern(EN + EN, t), "5" + N + "5" + N);
}

TEST(ReminderPattern, ReadsEveryWrittenFormAndFallsBackOnAnythingElse) {
  struct Case { std::string text; ClockTime want; };
  // The fallback is also the earliest moment that reads: "100-1-1 0:0" gives the same value.
  const ClockTime fallback = MakeClockTime(100, 1, 1);
  // Units, '-', '/', '.', ':' and a space all separate parts, and trailing parts may be left out;
  // years need three or four digits and other parts at most two, and the date must exist.
  const Case cases[] = {
      {Fixed(2024, 5, 20, 8, 30), MakeClockTime(2024, 5, 20, 8, 30)},
      {"2024-5-20 8:30", MakeClockTime(2024, 5, 20, 8, 30)},
      {"2024/05/20/08/30/15", MakeClockTime(2024, 5, 20, 8, 30, 15)},
      {"2024.5.20.8.30.15" + kSec, MakeClockTime(2024, 5, 20, 8, 30, 15)},
      {"2024:5:20:8:30", MakeClockTime(2024, 5, 20, 8, 30)},
      {Fixed(2024, 5, 20, 8, 30) + "15" + kSec, MakeClockTime(2024, 5, 20, 8, 30, 15)},
      {"2024" + Y + "5" + M + "20" + D, MakeClockTime(2024, 5, 20)},  // hour, minute, second missing
      {"2024-5-20 8", MakeClockTime(2024, 5, 20, 8)},
      {"2024-5-20-", MakeClockTime(2024, 5, 20)},
      {"20240520", MakeClockTime(2024, 5, 20)},  // separators are optional; parts take their digits
      {"100-1-1 0:0", MakeClockTime(100, 1, 1)},
      {"9999-12-31 23:59:59", MakeClockTime(9999, 12, 31, 23, 59, 59)},
      {Fixed(2024, 2, 29, 0, 0), MakeClockTime(2024, 2, 29)},
      // Fallbacks: every-tokens, a third digit, no such day, two-digit and five-digit years.
      {EY + EM + ED + EH + EN, fallback},
      {"2024" + Y + "5" + M + "20" + D + "8" + H + EN, fallback},
      {Fixed(2024, 5, 20, 8, 300), fallback},
      {Fixed(2024, 2, 30, 8, 0), fallback},
      {Fixed(2023, 2, 29, 8, 0), fallback},
      {Fixed(2024, 4, 31, 8, 0), fallback},
      {Fixed(24, 5, 20, 8, 0), fallback},
      {Fixed(99, 5, 20, 8, 0), fallback},
      {Fixed(99999, 5, 20, 8, 0), fallback},
      {Fixed(2024, 13, 1, 8, 0), fallback},
      {Fixed(2024, 0, 1, 8, 0), fallback},
      {Fixed(2024, 5, 20, 24, 0), fallback},
      {Fixed(2024, 5, 20, 8, 60), fallback},
      {"2024-5-20 8:30:60", fallback},
      // Typed letters, empty boxes and stray text.
      {"abcd" + Y + "5" + M + "20" + D + "8" + H + "0" + N, fallback},
      {"2024" + Y + M + "20" + D + "8" + H + "0" + N, fallback},
      {"2024" + Y + "5" + M + "20" + D + H + "0" + N, fallback},
      {"2024" + Y + "5" + M + "20" + D + "8" + H + N, fallback},
      {"2024" + Y + "5" + M + "20" + D + " 8" + H + "0" + N, fallback},
      {" 2024-5-20", fallback},
      {"2024-5-20 8:30 ", fallback},
      {Fixed(2024, 5, 20, 8, 30) + "1" + kSec + "x", fallback},
      {"2024--5-20", fallback},
      {"", fallback},
      {"#$#", fallback},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(ReadPattern(c.text)), Show(c.want)) << c.text;
  // The fallback is the same value ReadPattern gives for anything it cannot read.
  EXPECT_EQ(Show(FallbackTime()), Show(fallback));
}

// The moment lasts its whole minute: 08:30:59 is still live, 08:31:00 is over.
TEST(ReminderSchedule, ExpiresOneWholeMinuteAfterItsMoment) {
  const ReminderRecord at0830{Fixed(2024, 5, 20, 8, 30), "", "x"};
  struct Case { ClockTime now; bool expired; };
  const Case cases[] = {
      {MakeClockTime(2024, 5, 20, 8, 29, 59), false},
      {MakeClockTime(2024, 5, 20, 8, 30, 0), false},
      {MakeClockTime(2024, 5, 20, 8, 30, 59), false},
      {MakeClockTime(2024, 5, 20, 8, 31, 0), true},
      {MakeClockTime(2025, 1, 1), true},
      {MakeClockTime(2023, 1, 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsExpired(at0830, c.now), c.expired) << Show(c.now);

  // An hour after the 08:30 moment, which would be over for a fixed pattern.
  const ClockTime now = MakeClockTime(2024, 5, 20, 9, 0);
  // A "每" anywhere keeps a reminder, however long ago its fixed parts lie.
  EXPECT_FALSE(IsExpired({"2020" + Y + "5" + M + "20" + D + "8" + H + EN, "", "x"}, now));
  EXPECT_FALSE(IsExpired({"2024" + Y + "5" + M + "20" + D + "8" + H + EN, "", "x"}, MakeClockTime(2030, 1, 1)));
  // A pattern that is no real date is over at once.
  for (const std::string& bad : {Fixed(2024, 2, 30, 8, 0), Fixed(24, 5, 20, 8, 0), std::string("junk")})
    EXPECT_TRUE(IsExpired({bad, "", "x"}, MakeClockTime(1970, 1, 1))) << bad;
}

// Seconds are ignored (the checks run at 42 s past), and a non-empty weekday string also limits
// the days.
TEST(ReminderSchedule, DueAtTheMinutesItsPatternAndWeekdaysAllow) {
  // 2024-05-20 is a Monday.
  const ReminderRecord workdays8{EY + EM + ED + "8" + H + "0" + N, "2 3 4 5 6 ", "x"};
  const ReminderRecord daily8{EY + EM + ED + "8" + H + "0" + N, "", "x"};
  for (int day = 20; day <= 26; ++day) {
    const ClockTime at8 = MakeClockTime(2024, 5, day, 8, 0, 42);
    const bool weekday = day <= 24;
    EXPECT_EQ(IsDue(workdays8, at8), weekday) << day;
    EXPECT_TRUE(IsDue(daily8, at8)) << day;
    // The next minute and the same minute in the evening do not match the fixed 8:00.
    EXPECT_FALSE(IsDue(daily8, MakeClockTime(2024, 5, day, 8, 1))) << day;
    EXPECT_FALSE(IsDue(daily8, MakeClockTime(2024, 5, day, 20, 0))) << day;
  }

  // Every minute of 08:00..08:59 on 20 May 2024, and no other minute around it.
  const ReminderRecord everyMinute{"2024" + Y + "5" + M + "20" + D + "8" + H + EN, "", "x"};
  // The walk covers 19 May 08:00 up to 21 May 09:00, 2940 minutes, so the hour on either side of
  // the window is tried on both neighbouring days.
  int dueMinutes = 0;
  for (ClockTime t = MakeClockTime(2024, 5, 19, 8, 0); SecondsSinceEpoch(t) < SecondsSinceEpoch(MakeClockTime(2024, 5, 21, 9, 0));
       t = AddMinutes(t, 1)) {
    const bool inWindow = t.day == 20 && t.hour == 8;
    EXPECT_EQ(IsDue(everyMinute, t), inWindow) << Show(t);
    dueMinutes += inWindow;
  }
  // Exactly the 60 minutes of 08:xx on the 20th.
  EXPECT_EQ(dueMinutes, 60);

  // Every year, so it rings on 25 December of any year at 9:00.
  const ReminderRecord christmas{EY + "12" + M + "25" + D + "9" + H + "0" + N, "", "x"};
  EXPECT_TRUE(IsDue(christmas, MakeClockTime(2031, 12, 25, 9, 0)));
  EXPECT_FALSE(IsDue(christmas, MakeClockTime(2031, 12, 24, 9, 0)));

  // Patterns that read as the fallback time never ring, not even in year 100.
  for (const std::string& bad : {Fixed(2024, 2, 30, 8, 0), Fixed(24, 5, 20, 8, 0)}) {
    EXPECT_FALSE(IsDue({bad, "", "x"}, MakeClockTime(2024, 5, 20, 8, 0))) << bad;
    EXPECT_FALSE(IsDue({bad, "", "x"}, MakeClockTime(2024, 2, 29, 8, 0))) << bad;
  }
  // Expanded on 29 February 2024 this gives 30 February, which is no date, so it is not due.
  EXPECT_FALSE(IsDue({EY + EM + "30" + D + EH + EN, "", "x"}, MakeClockTime(2024, 2, 29, 8, 0)));
  // The same rule on a real leap day rings.
  EXPECT_TRUE(IsDue({EY + "2" + M + "29" + D + EH + EN, "", "x"}, MakeClockTime(2024, 2, 29, 8, 0)));
}

}  // namespace

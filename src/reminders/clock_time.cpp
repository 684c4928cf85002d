// src/reminders/clock_time.cpp
#include "reminders/clock_time.h"

namespace {

// Days from 1970-01-01 to y-m-d (proleptic Gregorian), after H. Hinnant's civil calendar
// algorithms: 400-year eras starting in March, so the leap day is the era year's last day.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as months 11 and 12 of the previous year, so each year starts in
  // March. For example, 2000-02-29 is taken as year 1999.
  y -= m <= 2;
  // Floors the division for negative years: year -1 falls in era -1, not era 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  // Maps March through February to 0 through 11 and counts the days before that month. April
  // (index 1) gives (153+2)/5 = 31.
  const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days. Subtracting 719468 makes 1970-01-01 come out as 0: y 1969, era 4,
  // yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 584388 + 135080 = 719468.
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  int64_t year, month, day;
};

CivilDate CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // Takes back the leap days so that dividing by 365 gives the year within the era. The last day
  // of the era (146096) still stays in year 399.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // `month <= 2` adds back the year that DaysFromCivil took off January and February.
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// Floor division and its remainder, for moments before the epoch.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Codes run from Sunday = 1 to Saturday = 7. Day 0 gives 4 + 1 = 5, and day -1 (1969-12-31) gives
// 3 + 1 = 4, a Wednesday.
int32_t WeekdayOfDays(int64_t days) {
  // 1970-01-01 was a Thursday, code 5.
  return static_cast<int32_t>((days + 4) - FloorDiv(days + 4, 7) * 7) + 1;
}

}  // namespace

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysInMonth(int64_t year, int32_t month) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  // February has 29 days in a leap year. Every other valid month comes from the table.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsRealDateTime(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second) {
  // The month is checked first, so DaysInMonth never receives a month outside 1..12 here.
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, static_cast<int32_t>(month)) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

ClockTime MakeClockTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  // The weekday is computed from the date rather than passed in, so it always matches the date.
  return {year, month, day, hour, minute, second, WeekdayOfDays(DaysFromCivil(year, month, day))};
}

int64_t SecondsSinceEpoch(const ClockTime& t) {
  // Counts calendar seconds, with no time zone and no leap seconds.
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

ClockTime AddMinutes(const ClockTime& t, int64_t minutes) {
  // Seconds are left out of the total and copied unchanged, so adding minutes never carries from
  // the seconds.
  const int64_t totalMinutes = DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute + minutes;
  // FloorDiv keeps minuteOfDay within 0..1439 for negative totals. One minute before 1970-01-01
  // 00:00 gives days -1 and minuteOfDay 1439, which is 1969-12-31 23:59.
  const int64_t days = FloorDiv(totalMinutes, 1440);
  const int64_t minuteOfDay = totalMinutes - days * 1440;
  const CivilDate date = CivilFromDays(days);
  return {static_cast<int32_t>(date.year), static_cast<int32_t>(date.month), static_cast<int32_t>(date.day),
          static_cast<int32_t>(minuteOfDay / 60), static_cast<int32_t>(minuteOfDay % 60), t.second,
          WeekdayOfDays(days)};
}

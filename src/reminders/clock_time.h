// src/reminders/clock_time.h
// A moment of the local clock as plain numbers, so every reminder rule takes the time as a value
// (the alarm loop reads the system clock once and passes it down; tests pass any moment).
// Dates are proleptic Gregorian; weekday is the platform's day-of-week code, Sunday = 1 ..
// Saturday = 7 (SYSTEMTIME's wDayOfWeek + 1).
#pragma once
#include <cstdint>

struct ClockTime {
  int32_t year = 0;
  int32_t month = 0;   // 1..12
  int32_t day = 0;     // 1..31
  int32_t hour = 0;    // 0..23
  int32_t minute = 0;  // 0..59
  int32_t second = 0;  // 0..59
  int32_t weekday = 0; // 1 (Sunday) .. 7 (Saturday)
  bool operator==(const ClockTime&) const = default;
};

bool IsLeapYear(int64_t year);
int32_t DaysInMonth(int64_t year, int32_t month);  // 0 for a month outside 1..12

// True when the numbers name a date that exists and a time of day (seconds 0..59).
bool IsRealDateTime(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second);

// The moment with its weekday filled in; the date must exist (see IsRealDateTime).
ClockTime MakeClockTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0);

// Seconds from 1970-01-01 00:00:00 on the same clock (negative before), ignoring the weekday.
int64_t SecondsSinceEpoch(const ClockTime& t);

// `t` moved by whole minutes with calendar arithmetic: hours, days, months and years roll
// over. Years stay exact far outside 1..9999 (any 32-bit minute count from any real date).
ClockTime AddMinutes(const ClockTime& t, int64_t minutes);

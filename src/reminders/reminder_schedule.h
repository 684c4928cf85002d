// src/reminders/reminder_schedule.h
// A reminder and the two questions asked of it at a moment: does it ring now, and is it over.
#pragma once
#include "reminders/clock_time.h"
#include "store/gbk_text.h"

struct ReminderRecord {
  GbkText timePattern;  // see reminder_pattern.h
  GbkText weekdays;     // weekday codes each followed by a space; empty means any day
  GbkText content;      // the message shown when it rings; may hold line breaks
  bool operator==(const ReminderRecord&) const = default;
};

// Due at `now` when the weekday gate passes (weekdays empty, or holding now's code followed by
// a space) and the pattern, its every-tokens filled from `now`, reads as now's year, month, day,
// hour and minute. Seconds are not compared; a pattern that reads as the fallback time is
// never due.
bool IsDue(const ReminderRecord& record, const ClockTime& now);

// Over when the pattern holds no "每" and `now` is at least one whole minute after the moment
// it reads as (so a pattern that is no real date is always over).
bool IsExpired(const ReminderRecord& record, const ClockTime& now);

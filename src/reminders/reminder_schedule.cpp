// src/reminders/reminder_schedule.cpp
#include "reminders/reminder_schedule.h"

#include "reminders/reminder_pattern.h"
#include "reminders/reminder_texts.h"

bool IsDue(const ReminderRecord& record, const ClockTime& now) {
  if (!record.weekdays.empty()) {
    const GbkText code = gbk::FromInteger(now.weekday) + " ";
    if (gbk::Find(record.weekdays, code) == 0) return false;
  }
  // One buffer for every check on this thread: judging a long list allocates nothing.
  thread_local GbkText expanded;
  ExpandPatternInto(record.timePattern, now, expanded);
  const ClockTime d = ReadPattern(expanded);
  return d.year == now.year && d.month == now.month && d.day == now.day && d.hour == now.hour &&
         d.minute == now.minute;
}

bool IsExpired(const ReminderRecord& record, const ClockTime& now) {
  if (gbk::Find(record.timePattern, reminder_text::kEvery) != 0) return false;
  const ClockTime d = ReadPattern(record.timePattern);
  // Whole minutes from d to now, cut toward zero, are 1 or more exactly when 60 s have passed.
  return SecondsSinceEpoch(now) - SecondsSinceEpoch(d) >= 60;
}

// src/reminders/reminder_form.h
// What the reminder window's commands compute, apart from its controls: a reminder from the
// form ("添加提醒"), quick reminders a number of minutes ahead, and a list row loaded back into
// the form. The window reads its controls into a ReminderForm, calls these and shows the result.
#pragma once
#include <cstdint>
#include <string_view>

#include "reminders/clock_time.h"
#include "reminders/reminder_pattern.h"
#include "reminders/reminder_schedule.h"

struct ReminderForm {
  PatternParts parts;        // the year, month, day, hour and minute boxes, as typed
  EveryFlags every{};        // "每年" .. "每分"
  WeekdayFlags weekdays{};   // "星期一" .. "星期日"
  bool workdays = false;     // "工作日": Monday to Friday
  bool restDays = false;     // "休息日": Saturday and Sunday
  GbkText content;
};

// The outcome of "添加提醒".
struct ReminderFromForm {
  // The message to show when nothing may be added ("提醒内容为空！", or the separator message
  // when the content or a typed part in use could not be stored); empty when `record` is added.
  GbkText refusal;
  ReminderRecord record;
  // The weekday boxes afterwards: "工作日" and "休息日" check their days, which stay checked.
  WeekdayFlags weekdays{};
};
ReminderFromForm ReminderFromFormValues(const ReminderForm& form);

// The moment a quick reminder of `minutes` (zero or negative too) rings: `now` moved with
// calendar arithmetic.
ClockTime QuickReminderTime(const ClockTime& now, int32_t minutes);
// The quick reminder for `at`: its fixed pattern (year年month月day日hour时minute分, whatever the
// every-boxes say), empty weekdays, content "临时提醒！".
ReminderRecord QuickReminder(const ClockTime& at);
// Minutes of "延迟提醒": the leading decimal number of the delay box with optional sign, 0 when
// the text does not begin with one.
int32_t DelayMinutes(std::string_view delayBox);

// Activating a row: the boxes take the date and time its pattern reads as (100 1 1 0 0 for a
// pattern with every-tokens or no real date), the weekdays it lists are checked on top of those
// already checked, and the content box takes its content. Other boxes stay as they are.
void LoadRowIntoForm(const ReminderRecord& row, ReminderForm& form);

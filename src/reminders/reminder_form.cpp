// src/reminders/reminder_form.cpp
#include "reminders/reminder_form.h"

#include "reminders/reminder_list.h"
#include "reminders/reminder_texts.h"

ReminderFromForm ReminderFromFormValues(const ReminderForm& form) {
  ReminderFromForm result;
  // The boxes are copied before any refusal, so a refused form hands back the weekday boxes
  // untouched, without the workday or rest-day days added.
  result.weekdays = form.weekdays;
  if (form.content.empty()) {
    result.refusal = reminder_text::kEmptyContentMessage;
    return result;
  }
  // The file has no escape: a separator in a stored text would cut or split the record.
  bool storable = MayStoreInReminderFile(form.content);
  // Only parts with their every-flag clear are checked: a flagged part is written as its
  // every-token, so its typed text never reaches the file.
  for (size_t i = 0; i < form.parts.size(); ++i)
    if (!form.every[i]) storable = storable && MayStoreInReminderFile(form.parts[i]);
  if (!storable) {
    result.refusal = reminder_text::kSeparatorMessage;
    return result;
  }
  // WeekdayFlags runs Monday first, so indices 0..4 are Monday to Friday and 5, 6 are Saturday and
  // Sunday.
  if (form.workdays)
    for (size_t day = 0; day < 5; ++day) result.weekdays[day] = true;
  if (form.restDays) result.weekdays[5] = result.weekdays[6] = true;
  result.record = {BuildPattern(form.parts, form.every), BuildWeekdays(result.weekdays), form.content};
  return result;
}

ClockTime QuickReminderTime(const ClockTime& now, int32_t minutes) { return AddMinutes(now, minutes); }

ReminderRecord QuickReminder(const ClockTime& at) {
  // EveryFlags{} is all false, so the pattern is always numbers with units, e.g. 2024年5月20日8时35分,
  // whatever the every-boxes show.
  return {BuildPattern(PartTexts(at), EveryFlags{}), "", reminder_text::kQuickContent};
}

int32_t DelayMinutes(std::string_view delayBox) { return gbk::LeadingInteger(delayBox); }

void LoadRowIntoForm(const ReminderRecord& row, ReminderForm& form) {
  form.parts = PartTexts(ReadPattern(row.timePattern));
  const WeekdayFlags listed = WeekdaysListed(row.weekdays);
  // OR keeps boxes already checked; a row whose weekdays are "2 7 " adds Monday and Saturday.
  for (size_t day = 0; day < listed.size(); ++day) form.weekdays[day] = form.weekdays[day] || listed[day];
  form.content = row.content;
}

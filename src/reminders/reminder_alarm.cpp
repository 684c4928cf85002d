// src/reminders/reminder_alarm.cpp
#include "reminders/reminder_alarm.h"

#include "store/gbk_text.h"

std::vector<ReminderRecord> ReminderAlarm::Tick(const std::vector<ReminderRecord>& records, const ClockTime& now) {
  // lastCheckedMinute_ starts at 0, so without a prior Arm a tick in minute 0 of any hour returns
  // nothing; the minute is stored before the records are judged, so the minute counts as checked
  // even when none is due.
  if (now.minute == lastCheckedMinute_) return {};
  lastCheckedMinute_ = now.minute;
  return DueRecords(records, now);
}

std::vector<ReminderRecord> DueRecords(const std::vector<ReminderRecord>& records, const ClockTime& now) {
  std::vector<ReminderRecord> due;
  for (const ReminderRecord& record : records)
    if (IsDue(record, now)) due.push_back(record);
  return due;
}

void ArmReminders(ReminderAlarm& alarm, ReminderList& list, const ClockTime& now) {
  alarm.Arm(now);
  LoadReminders(list);
}

int32_t RingToneFromSetting(std::string_view stored) { return stored.empty() ? 0 : gbk::LeadingInteger(stored); }

int32_t TuneForRingTone(int32_t ringTone) {
  // Examples: -3 and 0 give 1, 5 gives 5, 8 gives 0.
  if (ringTone <= 1) return 1;
  return ringTone <= 7 ? ringTone : 0;
}

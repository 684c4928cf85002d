// src/reminders/reminder_alarm.h
// The alarm loop's decisions, apart from its timer, tunes and balloons: a tick every 950 ms
// does real work only on the first tick after the clock's minute number changes, and then rings
// every record due at that moment, in list order. Arming takes the current minute as already
// checked, so nothing rings in the minute of arming. Only the minute number is compared: a
// clock moved by exactly one hour is the same minute, and a skipped minute is not caught up.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "reminders/clock_time.h"
#include "reminders/reminder_list.h"

class ReminderAlarm {
 public:
  // Takes the minute of `now` as checked (ArmReminders' first step).
  void Arm(const ClockTime& now) { lastCheckedMinute_ = now.minute; }

  // One tick at `now`: nothing when its minute number was checked last, otherwise (and from
  // then on that minute counts as checked) the records due at `now`, in list order.
  std::vector<ReminderRecord> Tick(const std::vector<ReminderRecord>& records, const ClockTime& now);

  int32_t lastCheckedMinute() const { return lastCheckedMinute_; }

 private:
  int32_t lastCheckedMinute_ = 0;
};

// The records due at `now`, in list order (one minute's check).
std::vector<ReminderRecord> DueRecords(const std::vector<ReminderRecord>& records, const ClockTime& now);

// ArmReminders without the timer: the minute of `now` counts as checked, then the list is
// reloaded from its file. The caller then runs its timer at 950 ms.
void ArmReminders(ReminderAlarm& alarm, ReminderList& list, const ClockTime& now);

// The ring tone setting ("提醒音"): the leading number of a non-empty text, 0 when empty.
int32_t RingToneFromSetting(std::string_view stored);

// The tune a ring tone plays and the radio button it checks: 1 for 1 or below, 2..7 as they
// are, 0 (no tune, no button) above 7.
int32_t TuneForRingTone(int32_t ringTone);

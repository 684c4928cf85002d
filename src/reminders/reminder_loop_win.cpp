// src/reminders/reminder_loop_win.cpp
#include "reminders/reminder_loop_win.h"

#include <windows.h>

#include <utility>

#include "desktop/tray_icon_win.h"
#include "reminders/reminder_alarm.h"
#include "reminders/reminder_list.h"
#include "reminders/reminder_texts.h"
#include "reminders/tune_player_win.h"
#include "store/app_dirs.h"
#include "store/running_settings.h"

namespace {

constexpr int kReminderTickMs = 950;

ReminderAlarm g_alarm;
ReminderSeams g_seams;

ClockTime SystemNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // wDayOfWeek runs 0 (Sunday) to 6, so adding 1 gives the codes 1..7 that weekdays texts hold;
  // Monday's 1 becomes 2.
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wDayOfWeek + 1};
}

void Ring(const ReminderRecord& record) {
  // A tune of 0 (a ring tone above 7) plays nothing, but the balloon below still shows.
  const int tune = TuneForRingTone(Running().ringTone);
  if (tune != 0) {
    // The seams are read on each ring, so a replacement set between ticks takes effect on the next
    // ring.
    if (g_seams.playTune) g_seams.playTune(tune);
    else PlayTune(tune);
  }
  const GbkText title = reminder_text::kBalloonTitle;
  if (g_seams.showBalloon) g_seams.showBalloon(title, record.content);
  else ProcessTrayIcon().showBalloon(title, record.content, 0);
}

}  // namespace

Timer& ReminderTimer() {
  static Timer timer;
  return timer;
}

ClockTime ReminderNow() { return g_seams.now ? g_seams.now() : SystemNow(); }

void StartReminderLoop() {
  Reminders().filePath = CurrentAppDirs().reminderFile;
  // Started with interval 0 and given its 950 ms only in ArmReminders after the reload, so no tick
  // judges the list before the file is read.
  ReminderTimer().start(0, ReminderTick);
  ArmReminders();
}

void ArmReminders() {
  ArmReminders(g_alarm, Reminders(), ReminderNow());
  // The interval is set after the reload, so the first tick sees the file's records with the
  // arming minute already counted as checked.
  ReminderTimer().setInterval(kReminderTickMs);
}

void DisarmReminders() { ReminderTimer().setInterval(0); }

void ReminderTick() {
  // Judged against one reading of the clock; the due records are copies, so a ring cannot
  // disturb the walk.
  for (const ReminderRecord& record : g_alarm.Tick(Reminders().records, ReminderNow())) Ring(record);
}

void SetReminderSeams(ReminderSeams seams) { g_seams = std::move(seams); }

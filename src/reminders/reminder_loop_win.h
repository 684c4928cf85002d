// src/reminders/reminder_loop_win.h
// The alarm loop: a tick every 950 ms on the main thread that, once per change of the clock's
// minute, rings every reminder due: its tune (by the ring tone setting) and a balloon on the
// tray icon with the reminder's content. The loop never changes the list or the file.
#pragma once
#include <functional>

#include "desktop/timer.h"
#include "reminders/clock_time.h"
#include "store/gbk_text.h"

// The process's reminder tick timer (950 ms while reminders are armed, 0 while disarmed).
Timer& ReminderTimer();

// Start-up: the list takes its file's path, the tick timer its callback (not yet running), and
// the reminders are armed.
void StartReminderLoop();

// The current minute counts as checked, the list is reloaded from its file and the tick runs.
void ArmReminders();
// The tick stops, keeping its callback (the reminder window does this around deletions).
void DisarmReminders();
// The timer's callback.
void ReminderTick();

// The local time now, as every reminder rule takes it.
ClockTime ReminderNow();

// What the loop reaches outside itself: the clock, the tune player and the tray icon's balloon.
// Tests replace them; an empty member keeps the program's own.
struct ReminderSeams {
  std::function<ClockTime()> now;
  std::function<void(int tune)> playTune;
  std::function<void(const GbkText& title, const GbkText& text)> showBalloon;
};
void SetReminderSeams(ReminderSeams seams);

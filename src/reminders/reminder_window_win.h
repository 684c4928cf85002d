// src/reminders/reminder_window_win.h
// ReminderWindow ("计划任务-添加提醒", 527 x 481): lists the reminders, adds them from its form
// or a few minutes ahead, deletes one or every expired one, and chooses the ring tone. It has no
// owner and is not modal; there is at most one, and opening it again brings it to the front.
#pragma once
#include <windows.h>

inline constexpr char kReminderWindowClass[] = "TovenkReminderWindow";

// Control identifiers of the window's children (the end-to-end scenarios find them by these).
enum ReminderControlId : int {
  kReminderListId = 100,
  kDeleteReminderId = 101,
  kDeleteExpiredId = 102,
  kRingTone1Id = 111,  // .. kRingTone1Id + 6 for "提醒铃声7"
  kTimeGroupId = 120,
  kYearBoxId = 121,  // year, month, day, hour, minute boxes: 121 .. 125
  kEveryYearId = 131,  // "每年" .. "每分": 131 .. 135
  kAddReminderId = 140,
  kMondayId = 151,  // "星期一" .. "星期日": 151 .. 157
  kWorkdaysId = 160,
  kRestDaysId = 161,
  kContentBoxId = 170,
  kQuick5Id = 181,
  kQuick10Id = 182,
  kQuick30Id = 183,
  kDelayBoxId = 190,
  kDelayReminderId = 191,
  kLabelsId = 200,  // the labels: 200 and up
};

// The menu entry "计划提醒": opens the window, or brings the open one to the front. The message
// boxes it shows are not marked open in the launcher's modal count: the user works in this window
// away from the launcher, which must stay where it is meanwhile. A new window is centred on the
// monitor holding `launcher`.
void OpenReminderWindow(HWND launcher);

// Tab, Enter and the other keys of the window's form (IsDialogMessage); true when `msg` was
// taken. The message loop asks this first.
bool TakeReminderWindowKeys(MSG& msg);

// Closes the window if it is open (the exit does, so the ring tone is written as on any close).
void CloseReminderWindow();

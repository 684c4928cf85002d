// src/reminders/reminder_list.h
// The reminders in memory and in their file "data\timedata.s". The file is one code page 936
// byte string, for each record in list order:
//   timePattern "#$#" weekdays "#$#" content "#$#" "#*#"
// so an empty list is an empty file. Nothing is escaped: a stored text must pass
// MayStoreInReminderFile. The file is always rewritten whole, never appended to.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reminders/clock_time.h"
#include "reminders/reminder_schedule.h"

struct ReminderList {
  std::string filePath;  // the run directory + "\data\timedata.s"
  std::vector<ReminderRecord> records;  // positions are 1-based in the operations below
  // Set by a load that found the file but could not read it (too large, locked): saving then
  // refuses, so the user's reminders in that file are never replaced by the empty list.
  bool fileUnreadable = false;
};

// The process's one list (filled at start-up; the reminder window and the alarm share it).
ReminderList& Reminders();

// The file's bytes for `records`.
std::string ReminderFileText(const std::vector<ReminderRecord>& records);

// The records of a file's bytes: split at "#*#" into pieces (an empty remainder after the last
// separator dropped), each piece at "#$#" the same way; fields 1..3 are pattern, weekdays and
// content, further fields are ignored, and a piece of fewer than three fields is passed over, as
// is one whose three fields would not read back as they are once written (which only a file the
// program did not write holds), so reading what was written gives the same records. Never fails,
// whatever the bytes; the list takes room for the records it holds and no more.
std::vector<ReminderRecord> ParseReminderFile(std::string_view text);

// Replaces the records by those of the file; a missing file is an empty list. A load that throws
// leaves the records as they were and the file marked unreadable.
void LoadReminders(ReminderList& list);

// Rewrites the whole file from the records in one atomic replace. False, with the old file left
// whole, when the write fails or the last load could not read an existing file.
bool SaveReminders(const ReminderList& list);

// Edits in memory only; callers save.
void AppendReminder(ReminderList& list, const GbkText& timePattern, const GbkText& weekdays, const GbkText& content);
void RemoveReminderAt(ReminderList& list, size_t position);  // outside 1..count: nothing
// Removes every record expired at `now`, keeping the order of the others; returns how many.
size_t RemoveExpired(ReminderList& list, const ClockTime& now);

// True when `text` can be stored as a field, or as part of the time pattern, and read back
// unchanged: it holds no "#$#" or "#*#", none forms with the "#" of a neighbouring separator,
// and every double-byte character is whole.
bool MayStoreInReminderFile(std::string_view text);

// bench/reminders_bench.cpp
// A reminder file of 10,000 records: how long loading it takes, and judging every record for
// one minute's check of the alarm loop (the target is under 50 ms for both together).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "reminders/clock_time.h"
#include "reminders/reminder_alarm.h"
#include "reminders/reminder_list.h"

namespace {

constexpr int kRecords = 10000;
constexpr int kRuns = 5;

const std::string kEvery[5] = {"\xC3\xBF\xC4\xEA", "\xC3\xBF\xD4\xC2", "\xC3\xBF\xC8\xD5", "\xC3\xBF\xCA\xB1",
                               "\xC3\xBF\xB7\xD6"};  // 每年 每月 每日 每时 每分
const std::string kUnit[5] = {"\xC4\xEA", "\xD4\xC2", "\xC8\xD5", "\xCA\xB1", "\xB7\xD6"};  // 年 月 日 时 分
const std::string kMeeting = "\xBF\xAA\xBB\xE1";                                         // 开会

// A mix of what users keep: one-off dates, daily and weekday alarms, every-minute patterns and
// a few that are no real date.
std::vector<ReminderRecord> SampleRecords() {
  std::vector<ReminderRecord> records;
  for (int i = 0; i < kRecords; ++i) {
    // Year, month, day, hour and minute from `i`; for i = 13 they are 2025, 2, 14, 13, 13.
    const int values[5] = {2024 + i % 3, 1 + i % 12, 1 + i % 28, i % 24, i % 60};
    std::string pattern;
    for (int part = 0; part < 5; ++part) {
      // A part becomes its `kEvery` entry for the first three parts when i % 4 == 1, for every
      // part but the hour when i % 4 == 2, and for all five when i % 97 == 0. For example, i = 97
      // is both 1 mod 4 and 0 mod 97, so all five parts are "every".
      const bool every = (i % 4 == 1 && part < 3) || (i % 4 == 2 && part != 3) || (i % 97 == 0);
      pattern += every ? kEvery[part] : std::to_string(values[part]) + kUnit[part];
    }
    // Every 50th record from i = 3 replaces its pattern with a fixed one for day 30 of month 2,
    // which is no real date.
    if (i % 50 == 3) pattern = "2024" + kUnit[0] + "2" + kUnit[1] + "30" + kUnit[2] + "8" + kUnit[3] + "0" + kUnit[4];
    // Every third record gets this weekday list, with its trailing space; the rest get an empty
    // one.
    const std::string weekdays = i % 3 == 0 ? "2 3 4 5 6 " : "";
    // The text grows by i % 7 * 10 filler characters, from 0 up to 60, so record lengths vary.
    records.push_back({pattern, weekdays, kMeeting + " " + std::to_string(i) + std::string(i % 7 * 10, 'x')});
  }
  return records;
}

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

}  // namespace

int main() {
  namespace fs = std::filesystem;
  std::error_code error;
  // The clock count in the folder name keeps each run's folder apart.
  const fs::path folder = fs::temp_directory_path(error) / ("tovenk-reminders-bench-" + std::to_string(
                                                                Clock::now().time_since_epoch().count()));
  fs::create_directories(folder, error);
  ReminderList list;
  list.filePath = (folder / "timedata.s").string();
  list.records = SampleRecords();
  if (!SaveReminders(list)) {
    std::printf("reminders_bench: cannot write %s\n", list.filePath.c_str());
    return 1;
  }
  // If the read fails, `value_or("")` makes the reported size 0.
  const size_t fileBytes = file_io::ReadWholeFile(list.filePath).value_or("").size();

  // The clock time is one second past the minute.
  const ClockTime now = MakeClockTime(2024, 5, 20, 8, 30, 1);  // a Monday
  // `best` starts high so the first run's times replace it; `first` keeps run 0's times, before
  // any file caching.
  double best[3] = {1e9, 1e9, 1e9}, first[3] = {};
  size_t loaded = 0, due = 0;
  for (int run = 0; run < kRuns; ++run) {
    ReminderList fresh;
    fresh.filePath = list.filePath;
    // Each run loads into a fresh list and uses a fresh alarm armed one minute before `now`, so
    // every run starts from the same state.
    ReminderAlarm alarm;
    alarm.Arm(AddMinutes(now, -1));
    const Clock::time_point start = Clock::now();
    LoadReminders(fresh);
    const double loadMs = MsSince(start);
    const Clock::time_point checkStart = Clock::now();
    const std::vector<ReminderRecord> ringing = alarm.Tick(fresh.records, now);
    const double checkMs = MsSince(checkStart);
    const double times[3] = {loadMs, checkMs, loadMs + checkMs};
    for (int i = 0; i < 3; ++i) {
      if (run == 0) first[i] = times[i];
      best[i] = std::min(best[i], times[i]);
    }
    // These keep the last run's counts for the report.
    loaded = fresh.records.size();
    due = ringing.size();
  }

  std::printf("reminders_bench: %zu records (%zu bytes) loaded, then one minute's check (%zu due)\n", loaded,
              fileBytes, due);
  std::printf("  %-32s %10s %10s\n", "", "first ms", "best ms");
  std::printf("  %-32s %10.2f %10.2f\n", "LoadReminders", first[0], best[0]);
  std::printf("  %-32s %10.2f %10.2f\n", "one minute's check (IsDue x all)", first[1], best[1]);
  std::printf("  %-32s %10.2f %10.2f   (target: under 50 ms)\n", "together", first[2], best[2]);

  fs::remove_all(folder, error);
  // The exit code is 1 unless the load returned every written record.
  return loaded == static_cast<size_t>(kRecords) ? 0 : 1;
}

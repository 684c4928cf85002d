// fuzz/reminder_file_fuzz.cpp
// The reminder file reader on any bytes. Checks: the records read are written and read back the
// same; the list takes room for the records it holds and no more, and a record takes at least
// six bytes of the file, so memory follows the input whatever its separators; the texts that may
// be stored, made into records, read back unchanged.
#include <string>

#include "fuzz_check.h"
#include "reminders/reminder_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = fuzz::Bytes(data, size);
  const std::vector<ReminderRecord> records = ParseReminderFile(file);
  FUZZ_CHECK(records.capacity() == records.size());
  FUZZ_CHECK(records.size() <= file.size() / 6);  // two "#$#" at least
  size_t textBytes = 0;
  for (const ReminderRecord& r : records) textBytes += r.timePattern.size() + r.weekdays.size() + r.content.size();
  FUZZ_CHECK(textBytes <= file.size());

  const std::string written = ReminderFileText(records);
  FUZZ_CHECK(ParseReminderFile(written) == records);

  // The input's lines as the fields of records, three by three: those that may be stored read
  // back as they were.
  const auto lines = fuzz::LeadingLines(file, 5);
  std::vector<ReminderRecord> made;
  for (size_t i = 0; i + 2 < lines.size(); i += 3)
    if (MayStoreInReminderFile(lines[i]) && MayStoreInReminderFile(lines[i + 1]) && MayStoreInReminderFile(lines[i + 2]))
      made.push_back({GbkText(lines[i]), GbkText(lines[i + 1]), GbkText(lines[i + 2])});
  FUZZ_CHECK(ParseReminderFile(ReminderFileText(made)) == made);
  return 0;
}

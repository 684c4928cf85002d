// src/reminders/reminder_list.cpp
#include "reminders/reminder_list.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/file_io.h"
#include "reminders/reminder_texts.h"

namespace {

// Calls `each` with every piece of `text` between occurrences of `separator` (found at
// character boundaries), dropping an empty remainder after the last one. No copies are made,
// so a file of millions of separators costs no more than its own size.
template <typename Each>
void ForEachPiece(std::string_view text, std::string_view separator, Each each) {
  const size_t n = text.size(), width = separator.size();
  size_t pieceStart = 0;
  size_t i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == static_cast<unsigned char>(separator[0]) && n - i >= width &&
        text.compare(i, width, separator) == 0) {
      each(text.substr(pieceStart, i - pieceStart));
      i += width;
      pieceStart = i;
    } else {
      i += gbk::IsLeadByte(c) && i + 1 < n ? 2 : 1;
    }
  }
  if (pieceStart < text.size()) each(text.substr(pieceStart));
}

using Fields = std::array<std::string_view, 3>;

// How many fields `piece` splits into at "#$#"; the first three are put in `fields`.
size_t SplitFields(std::string_view piece, Fields& fields) {
  size_t count = 0;
  ForEachPiece(piece, reminder_text::kFieldSeparator, [&](std::string_view field) {
    if (count < 3) fields[count] = field;
    ++count;
  });
  return count;
}

// True when a record of these fields, written as the file writes it, reads back as itself.
// Texts the program stores always do; a piece of a foreign file may hold texts that would not
// (a field ending in "#$" or in a lone lead byte), and passing over those keeps a load, a save
// and a load giving the same list.
bool ReadsBack(const Fields& fields) {
  using namespace reminder_text;
  std::string written;
  for (std::string_view field : fields) written.append(field).append(kFieldSeparator);
  written += kRecordSeparator;
  size_t pieces = 0;
  bool same = false;
  ForEachPiece(written, kRecordSeparator, [&](std::string_view piece) {
    Fields again;
    same = ++pieces == 1 && SplitFields(piece, again) == 3 && again == fields;
  });
  return pieces == 1 && same;
}

// The first three fields of a piece that holds a record: three fields or more, which read back.
std::optional<Fields> RecordFields(std::string_view piece) {
  Fields fields;
  if (SplitFields(piece, fields) < 3 || !ReadsBack(fields)) return std::nullopt;
  return fields;
}

bool HasWholeCharacters(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!gbk::IsLeadByte(static_cast<unsigned char>(text[i]))) continue;
    // A trail byte is 0x40 or above; anything else would join the lead byte to what follows.
    if (i + 1 == text.size() || static_cast<unsigned char>(text[i + 1]) < 0x40) return false;
    ++i;
  }
  return true;
}

}  // namespace

ReminderList& Reminders() {
  static ReminderList list;
  return list;
}

std::string ReminderFileText(const std::vector<ReminderRecord>& records) {
  using namespace reminder_text;
  std::string text;
  for (const ReminderRecord& r : records) {
    text += r.timePattern;
    text += kFieldSeparator;
    text += r.weekdays;
    text += kFieldSeparator;
    text += r.content;
    text += kFieldSeparator;
    text += kRecordSeparator;
  }
  return text;
}

std::vector<ReminderRecord> ParseReminderFile(std::string_view text) {
  // The first walk counts the records, so the list takes room for those alone: a file of
  // nothing but separators costs nothing beyond its own bytes.
  size_t recordCount = 0;
  ForEachPiece(text, reminder_text::kRecordSeparator, [&](std::string_view piece) {
    if (RecordFields(piece)) ++recordCount;
  });
  std::vector<ReminderRecord> records;
  records.reserve(recordCount);
  ForEachPiece(text, reminder_text::kRecordSeparator, [&](std::string_view piece) {
    if (const auto fields = RecordFields(piece))
      records.push_back({GbkText((*fields)[0]), GbkText((*fields)[1]), GbkText((*fields)[2])});
  });
  return records;
}

void LoadReminders(ReminderList& list) {
  // Unreadable until the load is through: a load cut short (memory running out on a huge file)
  // leaves the list as it was, and a save then never replaces the file with it.
  list.fileUnreadable = true;
  std::optional<std::string> text = file_io::ReadWholeFile(list.filePath);
  std::vector<ReminderRecord> records = text ? ParseReminderFile(*text) : std::vector<ReminderRecord>{};
  list.records = std::move(records);
  list.fileUnreadable = !text && file_io::FileExists(list.filePath);
}

bool SaveReminders(const ReminderList& list) {
  if (list.fileUnreadable) return false;
  return file_io::WriteWholeFile(list.filePath, ReminderFileText(list.records));
}

void AppendReminder(ReminderList& list, const GbkText& timePattern, const GbkText& weekdays, const GbkText& content) {
  list.records.push_back({timePattern, weekdays, content});
}

void RemoveReminderAt(ReminderList& list, size_t position) {
  if (position < 1 || position > list.records.size()) return;
  list.records.erase(list.records.begin() + static_cast<std::ptrdiff_t>(position - 1));
}

size_t RemoveExpired(ReminderList& list, const ClockTime& now) {
  // One pass: the records that stay move up once each, in their order.
  const auto kept = std::remove_if(list.records.begin(), list.records.end(),
                                   [&](const ReminderRecord& record) { return IsExpired(record, now); });
  const size_t removed = static_cast<size_t>(list.records.end() - kept);
  list.records.erase(kept, list.records.end());
  return removed;
}

bool MayStoreInReminderFile(std::string_view text) {
  if (!HasWholeCharacters(text)) return false;
  // Beside a stored text stand separators that start or end with "#": a text that would make
  // a separator with that "#" is refused as well as one that holds a separator.
  const std::string framed = "#" + std::string(text) + "#";
  return framed.find(reminder_text::kFieldSeparator) == std::string::npos &&
         framed.find(reminder_text::kRecordSeparator) == std::string::npos;
}

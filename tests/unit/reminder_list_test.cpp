// The reminder list and its file: exact bytes, loading any bytes, edits, and what may be stored.
#include "reminders/reminder_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "reminders/clock_time.h"

namespace {

const std::string kMeeting = "\xBF\xAA\xBB\xE1";  // 开会
const std::string kAt0830 =
    "2024\xC4\xEA" "5\xD4\xC2" "20\xC8\xD5" "8\xCA\xB1" "30\xB7\xD6";  // 2024年5月20日8时30分
const std::string kChristmas =
    "\xC3\xBF\xC4\xEA" "12\xD4\xC2" "25\xC8\xD5" "9\xCA\xB1" "0\xB7\xD6";  // 每年12月25日9时0分

std::string Show(const std::vector<ReminderRecord>& records) {
  std::string text;
  for (const ReminderRecord& r : records) text += "[" + r.timePattern + "|" + r.weekdays + "|" + r.content + "]";
  return text;
}

class ReminderFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tvk-reminders-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    list_.filePath = root_ + "/timedata.s";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string FileBytes() const { return file_io::ReadWholeFile(list_.filePath).value_or("<missing>"); }
  // The records that loading `bytes` from the file gives.
  std::vector<ReminderRecord> LoadFrom(std::string_view bytes) {
    EXPECT_TRUE(file_io::WriteWholeFile(list_.filePath, bytes));
    ReminderList loaded{list_.filePath, {{"stale", "", "x"}}, false};
    LoadReminders(loaded);
    return loaded.records;
  }

  std::string root_;
  ReminderList list_;
};

TEST_F(ReminderFileTest, TwoRecordsSaveAsTheExactBytesAndLoadBack) {
  AppendReminder(list_, kAt0830, "", kMeeting);
  AppendReminder(list_, kChristmas, "2 3 4 5 6 ", "x");
  ASSERT_TRUE(SaveReminders(list_));
  EXPECT_EQ(FileBytes(), kAt0830 + "#$##$#" + kMeeting + "#$##*#" + kChristmas + "#$#2 3 4 5 6 #$#x#$##*#");
  EXPECT_EQ(Show(LoadFrom(FileBytes())), Show(list_.records));

  // The empty list is a zero-length file; an empty or missing file is an empty list.
  list_.records.clear();
  ASSERT_TRUE(SaveReminders(list_));
  EXPECT_EQ(FileBytes(), "");
  EXPECT_TRUE(LoadFrom("").empty());
  ASSERT_TRUE(file_io::RemoveFile(list_.filePath));
  list_.records = {{"stale", "", "x"}};
  LoadReminders(list_);
  EXPECT_TRUE(list_.records.empty());
  EXPECT_FALSE(list_.fileUnreadable);
}

TEST_F(ReminderFileTest, LoaderTakesThreeFieldsPerPieceAndPassesOverShorterPieces) {
  struct Case { std::string bytes, records; };
  const Case cases[] = {
      {"p#$#w#$#c#$##*#", "[p|w|c]"},
      {"p#$#w#$#c", "[p|w|c]"},                         // no closing separators
      {"p#$##$##$##*#", "[p||]"},                       // empty weekdays and content
      {"p#$#w#$#c#$#extra#$#more#$##*#", "[p|w|c]"},     // further fields ignored
      {"#*##*#p#$#w#$#c#$##*##*#", "[p|w|c]"},           // empty pieces between separators
      {"p#$#w#$##*#q#$#v#$#d#$##*#", "[q|v|d]"},         // two fields only
      {"p#$##*#q#$#v#$#d#$##*#", "[q|v|d]"},
      {"garbage#*#q#$#v#$#d#$##*#", "[q|v|d]"},
      {"#$##$##$##$##*#q#$#v#$#d#$##*#", "[||]" "[q|v|d]"},  // fields of separators only
      {"#$##$##*#", ""},
      {"#*#", ""},
      {"#$#", ""},
      // A content holding "#$#" is cut there; one holding "#*#" splits its record in two pieces,
      // the second of which is too short to be a record.
      {"p#$#w#$#a#$#b#$##*#q#$#v#$#d#$##*#", "[p|w|a][q|v|d]"},
      {"p#$#w#$#a#*#b#$##*#q#$#v#$#d#$##*#", "[p|w|a][q|v|d]"},
      // Separators are found at character boundaries only ("\xB0#" is one character).
      {"p\xB0#$#w#$#c#$#d#$##*#", "[p\xB0#$#w|c|d]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(ParseReminderFile(c.bytes)), c.records) << c.bytes;
}

TEST_F(ReminderFileTest, AnyBytesLoadAndLongContentRoundTrips) {
  std::mt19937 random(20240520);
  std::string noise(10 * 1024 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  LoadFrom(noise);  // loads without failing; what it yields is whatever the bytes say

  // Nothing but separators, and separators mixed with lead bytes, in 10 MB each.
  std::string separators, mixed;
  while (separators.size() < 10 * 1024 * 1024) separators += "#*##$#";
  const char alphabet[] = {'#', '$', '*', '\xB0', 'a'};
  mixed.resize(10 * 1024 * 1024);
  for (char& c : mixed) c = alphabet[random() % 5];
  EXPECT_TRUE(LoadFrom(separators).empty());
  LoadFrom(mixed);

  std::string content;
  for (size_t i = 0; content.size() < 100000; ++i) content += i % 50 == 0 ? std::string("\r\n") : kMeeting;
  list_.records = {{kAt0830, "1 ", content}, {kChristmas, "", "after"}};
  ASSERT_TRUE(SaveReminders(list_));
  EXPECT_EQ(LoadFrom(FileBytes()), list_.records);
}

// The list takes room for the records a file holds, whatever else it holds: a file of
// separators alone, or of pieces too short to be records, costs nothing beyond its own bytes.
TEST_F(ReminderFileTest, ListTakesRoomForItsRecordsOnly) {
  std::string separators, shortPieces, mixed;
  for (int i = 0; i < 100000; ++i) separators += "#*#";
  for (int i = 0; i < 20000; ++i) shortPieces += "p#$#w#$##*#";
  for (int i = 0; i < 20000; ++i) mixed += i % 100 ? "#*#x#*#" : "p#$#w#$#c#$##*#";
  for (const std::string* text : {&separators, &shortPieces, &mixed}) {
    const std::vector<ReminderRecord> records = ParseReminderFile(*text);
    EXPECT_EQ(records.capacity(), records.size());
    EXPECT_EQ(records.size(), text == &mixed ? 200u : 0u);
  }
}

// Fields that could not be written back as they are (only a file the program did not write
// holds them) make no record, so a load, a save and a load give the same list.
TEST_F(ReminderFileTest, RecordsThatWouldNotReadBackAreLeftOut) {
  struct Case { std::string bytes, records; };
  const Case cases[] = {
      {"p#$#w#$#a#$#*#q#$#v#$#d#$##*#", "[q|v|d]"},  // piece "p#$#w#$#a#$": content "a#$"
      {"p#$#w#$#c\xB0", ""},                         // a lone lead byte ends the file
      {"p#$#w#$#c#$##*#p#$#w#$#c\xB0", "[p|w|c]"},
  };
  for (const Case& c : cases) {
    const std::vector<ReminderRecord> records = ParseReminderFile(c.bytes);
    EXPECT_EQ(Show(records), c.records) << c.bytes;
    EXPECT_EQ(ParseReminderFile(ReminderFileText(records)), records) << c.bytes;
  }
}

TEST_F(ReminderFileTest, FailedSaveReportsFailureAndNeverReplacesAnUnreadFile) {
  list_.records = {{kAt0830, "", kMeeting}};
  ReminderList elsewhere{root_ + "/no-such-folder/timedata.s", list_.records, false};
  EXPECT_FALSE(SaveReminders(elsewhere));

  // A file too large to read loads as an empty list; saving then leaves it whole.
  ASSERT_TRUE(SaveReminders(list_));
  const std::string saved = FileBytes();
  std::filesystem::resize_file(list_.filePath, file_io::kMaxWholeFileBytes + 1);  // sparse
  LoadReminders(list_);
  EXPECT_TRUE(list_.records.empty());
  EXPECT_TRUE(list_.fileUnreadable);
  AppendReminder(list_, kChristmas, "", "x");
  EXPECT_FALSE(SaveReminders(list_));
  EXPECT_EQ(std::filesystem::file_size(list_.filePath), file_io::kMaxWholeFileBytes + 1);

  // Once it reads again, the list is the file's and saves go through.
  std::filesystem::resize_file(list_.filePath, saved.size());
  LoadReminders(list_);
  EXPECT_FALSE(list_.fileUnreadable);
  EXPECT_EQ(Show(list_.records), "[" + kAt0830 + "||" + kMeeting + "]");
  EXPECT_TRUE(SaveReminders(list_));
}

// Every text of up to four bytes from the bytes that matter: whatever may be stored reads back
// unchanged as content and inside a pattern, next to other records; whatever would not read back
// is refused.
TEST_F(ReminderFileTest, StorableTextsReadBackUnchangedAndOthersAreRefused) {
  const std::string alphabet[] = {"#", "$", "*", "x", "\xB0", "\xB0\xA1"};
  std::vector<std::string> texts = {""};
  for (size_t from = 0, length = 1; length <= 4; ++length) {
    const size_t to = texts.size();
    for (size_t i = from; i < to; ++i)
      for (const std::string& b : alphabet) texts.push_back(texts[i] + b);
    from = to;
  }
  const ReminderRecord before{"a", "2 ", "b"}, after{"c", "", "d"};
  for (const std::string& t : texts) {
    const std::vector<ReminderRecord> asContent{before, {kAt0830, "", "x" + t}, after};
    const std::vector<ReminderRecord> asWholeContent{before, {kAt0830, "", t}, after};
    const std::vector<ReminderRecord> inPattern{before, {"2024\xC4\xEA" + t + "\xD4\xC2", "", "x"}, after};
    const bool readsBack = ParseReminderFile(ReminderFileText(asContent)) == asContent &&
                           ParseReminderFile(ReminderFileText(asWholeContent)) == asWholeContent &&
                           ParseReminderFile(ReminderFileText(inPattern)) == inPattern;
    if (MayStoreInReminderFile(t)) {
      EXPECT_TRUE(readsBack) << "stored but changed: " << t;
    } else if (readsBack && t.find('\xB0') == std::string::npos) {
      // Among ASCII texts the rule ("#" + text + "#" holds no separator) refuses only these
      // harmless ones too: "$" and texts starting "$#" (the separator before them is found first).
      EXPECT_TRUE(t == "$" || t.rfind("$#", 0) == 0) << "refused but harmless: " << t;
    }
  }
  for (const char* t : {"#$#", "#*#", "a#$#b", "*#a", "a#*", "a#$", "*", "$", "\xB0", "a\xB0#"})
    EXPECT_FALSE(MayStoreInReminderFile(t)) << t;
  for (const char* t : {"", "#", "##", "a#", "#a", "a$#", "$*", "\xB0\xA1#", "100%", "2024"})
    EXPECT_TRUE(MayStoreInReminderFile(t)) << t;
}

TEST_F(ReminderFileTest, EditsByPosition) {
  for (const char* name : {"1", "2", "3", "4", "5"}) AppendReminder(list_, kAt0830, "", name);
  RemoveReminderAt(list_, 0);
  RemoveReminderAt(list_, 6);
  ASSERT_EQ(list_.records.size(), 5u);
  RemoveReminderAt(list_, 5);
  RemoveReminderAt(list_, 1);
  std::string left;
  for (const ReminderRecord& r : list_.records) left += r.content;
  EXPECT_EQ(left, "234");
}

TEST_F(ReminderFileTest, RemoveExpiredTakesPositionsTwoThreeAndFive) {
  const std::string every = "\xC3\xBF\xC4\xEA" "5\xD4\xC2" "20\xC8\xD5" "8\xCA\xB1" "30\xB7\xD6";  // 每年5月20日8时30分
  const std::string later = "2024\xC4\xEA" "5\xD4\xC2" "20\xC8\xD5" "9\xCA\xB1" "0\xB7\xD6";        // 2024年5月20日9时0分
  const std::string bad = "2024\xC4\xEA" "2\xD4\xC2" "30\xC8\xD5" "8\xCA\xB1" "0\xB7\xD6";          // 2024年2月30日8时0分
  AppendReminder(list_, every, "", "1");
  AppendReminder(list_, kAt0830, "", "2");
  AppendReminder(list_, bad, "", "3");
  AppendReminder(list_, later, "", "4");
  AppendReminder(list_, kAt0830, "2 ", "5");
  EXPECT_EQ(RemoveExpired(list_, MakeClockTime(2024, 5, 20, 8, 31)), 3u);
  ASSERT_EQ(list_.records.size(), 2u);
  EXPECT_EQ(list_.records[0].content, "1");
  EXPECT_EQ(list_.records[1].content, "4");
  EXPECT_EQ(RemoveExpired(list_, MakeClockTime(2024, 5, 20, 8, 31)), 0u);
}

}  // namespace

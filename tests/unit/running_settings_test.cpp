/*
 * Reads stored preference texts through a lookup function and fills both the running settings and
 * the menu check marks from them. The tests pass a map as the store, and a missing key reads as
 * empty text, which each setting treats as "use the default". Marks are checked by group so that a
 * stored number with no matching preset leaves that group empty or unchanged.
 */
#include "store/running_settings.h"

#include <gtest/gtest.h>

#include <map>

#include "store/settings_file.h"

namespace {

// Both outputs of one load, kept together so each test can check values and marks side by side.
struct Loaded {
  RunningSettings running;
  MemoryCheckMarks marks;
};

// An absent key returns empty text, the same as a key stored empty, so both give defaults.
Loaded Load(const std::map<std::string, std::string>& stored) {
  Loaded loaded;
  ApplyStoredPreferences(
      [&](std::string_view key) {
        auto it = stored.find(std::string(key));
        return it == stored.end() ? GbkText() : it->second;
      },
      loaded.running, loaded.marks);
  return loaded;
}

// Menu groups in which the stored number selects a single mark.
const Command kSizes[] = {Command::kIconSize64, Command::kIconSize48, Command::kIconSize32, Command::kIconSize28,
                          Command::kIconSize22};
const Command kColumns[] = {Command::kOneColumn, Command::kTwoColumns, Command::kThreeColumns,
                            Command::kFourColumns, Command::kCustomColumns};

// The checked commands of a group, in the group's order, so an empty vector means no mark in that
// group.
std::vector<Command> Checked(const Loaded& l, std::span<const Command> group) {
  std::vector<Command> on;
  for (Command c : group)
    if (l.marks.isChecked(c)) on.push_back(c);
  return on;
}

}  // namespace

TEST(StoredPreferences, NoSettingsGiveTheDefaults) {
  Loaded l = Load({});
  EXPECT_EQ(l.running.iconSize, 64);
  // A stored column count of 0 still shows the two-column mark.
  EXPECT_EQ(l.running.columns, 0);
  EXPECT_EQ(l.running.nameLength, 16);
  EXPECT_EQ(l.running.caption, "TovenkV3.16");
  EXPECT_EQ(l.running.ringTone, 0);
  // Only empty text gives this default colour value.
  EXPECT_EQ(l.running.background, 13796652u);
  EXPECT_EQ(Checked(l, kSizes), std::vector<Command>{Command::kIconSize64});
  EXPECT_EQ(Checked(l, kColumns), std::vector<Command>{Command::kTwoColumns});
  EXPECT_FALSE(l.marks.isChecked(Command::kSoundsOff));
  EXPECT_FALSE(l.marks.isChecked(Command::kHideOnClose));
  EXPECT_FALSE(l.marks.isChecked(Command::kAutoHide));
  EXPECT_FALSE(l.marks.isChecked(Command::kStartWithSystem));
}

TEST(StoredPreferences, IconSizeAndColumnMarksFollowTheStoredNumbers) {
  struct Case {
    std::string size, columns;
    int32_t iconSize, columnCount;
    std::vector<Command> sizeMarks, columnMarks;
  };
  // Size 40 has no preset, so no size mark; "abc" reads as 0, not as empty, so the size is 0 with
  // no mark; 7 columns checks the custom mark; -3 keeps the two-column mark; an empty size gives
  // the default 64.
  const Case cases[] = {
      {"48", "1", 48, 1, {Command::kIconSize48}, {Command::kOneColumn}},
      {"40", "4", 40, 4, {}, {Command::kFourColumns}},           // no preset for 40
      {"abc", "7", 0, 7, {}, {Command::kCustomColumns}},         // not a number: size 0
      {"22", "-3", 22, -3, {Command::kIconSize22}, {Command::kTwoColumns}},  // negative leaves the marks
      {"", "0", 64, 0, {Command::kIconSize64}, {Command::kTwoColumns}},
  };
  for (const Case& c : cases) {
    Loaded l = Load({{settings::kIconSize, c.size}, {settings::kColumns, c.columns}});
    EXPECT_EQ(l.running.iconSize, c.iconSize) << c.size;
    EXPECT_EQ(l.running.columns, c.columnCount) << c.columns;
    EXPECT_EQ(Checked(l, kSizes), c.sizeMarks) << c.size;
    EXPECT_EQ(Checked(l, kColumns), c.columnMarks) << c.columns;
  }
}

TEST(StoredPreferences, SwitchesTitleToneAndColour) {
  // The sound key set to "T" checks the sounds-off mark.
  Loaded l = Load({{settings::kSound, "T"},
                   {settings::kHideOnClose, "t"},  // only "T" and "F" count
                   {settings::kAutoHide, "T"},
                   {settings::kTitle, "My launcher"},
                   {settings::kRingTone, "5"},
                   {settings::kBackground, "0"},
                   {settings::kNameLength, "0"}});
  EXPECT_TRUE(l.marks.isChecked(Command::kSoundsOff));
  EXPECT_FALSE(l.marks.isChecked(Command::kHideOnClose));
  EXPECT_TRUE(l.marks.isChecked(Command::kAutoHide));
  EXPECT_EQ(l.running.caption, "My launcher");
  EXPECT_EQ(l.running.ringTone, 5);
  EXPECT_EQ(l.running.background, 0u);  // black is a colour; only the empty text means default
  EXPECT_EQ(l.running.nameLength, 16);  // a stored 0 means 16

  // "F" clears a switch, an empty title falls back to the default caption, and a non-zero name
  // length is kept as stored.
  Loaded off = Load({{settings::kSound, "F"}, {settings::kTitle, ""}, {settings::kNameLength, "20"}});
  EXPECT_FALSE(off.marks.isChecked(Command::kSoundsOff));
  EXPECT_EQ(off.running.caption, "TovenkV3.16");
  EXPECT_EQ(off.running.nameLength, 20);
}

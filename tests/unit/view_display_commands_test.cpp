// tests/unit/view_display_commands_test.cpp
#include "view/display_commands.h"

#include <gtest/gtest.h>

#include "store/settings_file.h"
#include "store_test_support.h"

namespace {

// The five preset icon sizes. Checked over this group shows that at most one preset size is
// marked.
const Command kSizes[] = {Command::kIconSize64, Command::kIconSize48, Command::kIconSize32, Command::kIconSize28,
                          Command::kIconSize22};
// The column group includes its custom entry, so a custom count and a preset count clear each
// other's mark.
const Command kColumnEntries[] = {Command::kOneColumn, Command::kTwoColumns, Command::kThreeColumns,
                                  Command::kFourColumns, Command::kCustomColumns};

// Answers the input box with `answer` (nothing: Cancel) and counts what the launcher was asked.
class FakeHost : public DisplayCommandHost {
 public:
  // Records prompt, title and initial text joined by '|', so tests can check what the box opened
  // with. Returning nullopt plays Cancel.
  std::optional<GbkText> AskText(const GbkText& prompt, const GbkText& title, const GbkText& initial) override {
    asked.push_back(prompt + "|" + title + "|" + initial);
    return answer;
  }
  void ReloadItems() override { ++reloads; }
  void ShowCaption(const GbkText& caption) override { captions.push_back(caption); }

  std::optional<GbkText> answer;
  std::vector<GbkText> asked;
  std::vector<GbkText> captions;
  int reloads = 0;
};

class DisplayCommandsTest : public store_test::StoreTest {
 protected:
  // Reads a key back from the category section of the settings file, which is what a restart
  // reads.
  GbkText Stored(std::string_view key) { return settings::Read(settings::kCategorySection, key); }
  std::vector<Command> Checked(std::span<const Command> group) const {
    std::vector<Command> on;
    for (Command c : group)
      if (marks_.isChecked(c)) on.push_back(c);
    return on;
  }
  // Every command these tests run is a display command, and RunDisplayCommand reports that with
  // true. A command outside the group, such as kNewCategory, returns false.
  void Run(Command command, std::optional<GbkText> answer = std::nullopt) {
    host_.answer = std::move(answer);
    EXPECT_TRUE(RunDisplayCommand(command, running_, marks_, host_));
  }
  // What the next start makes of the stored keys.
  RunningSettings Restart(MemoryCheckMarks& marks) {
    RunningSettings restarted;
    // The stored keys reach ApplyStoredPreferences through a reader function, so the same settings
    // file serves for the restart.
    ApplyStoredPreferences([this](std::string_view key) { return Stored(key); }, restarted, marks);
    return restarted;
  }

  RunningSettings running_;
  MemoryCheckMarks marks_;
  FakeHost host_;
};

TEST_F(DisplayCommandsTest, PresetEntriesSetTheValueTheirKeyAndOneMarkOfTheirGroup) {
  Run(Command::kOneColumn);
  Run(Command::kTwoColumns);
  EXPECT_EQ(running_.columns, 2);
  EXPECT_EQ(Stored(settings::kColumns), "2");
  EXPECT_EQ(Checked(kColumnEntries), std::vector<Command>{Command::kTwoColumns});

  Run(Command::kIconSize22);
  EXPECT_EQ(running_.iconSize, 22);
  EXPECT_EQ(Stored(settings::kIconSize), "22");
  EXPECT_EQ(Checked(kSizes), std::vector<Command>{Command::kIconSize22});
  // Three preset runs, three reloads. None of them opened the input box.
  EXPECT_EQ(host_.reloads, 3);
  EXPECT_TRUE(host_.asked.empty());
  EXPECT_FALSE(RunDisplayCommand(Command::kNewCategory, running_, marks_, host_));
}

TEST_F(DisplayCommandsTest, CustomEntriesTakeTheLeadingNumberOfTheTypedText) {
  struct Case {
    Command command;
    GbkText typed;
    int32_t RunningSettings::*value;
    int32_t expected;
    const char* key;
    GbkText stored;
  };
  // The running value is the leading number, 0 when there is none; negative and very large values
  // are kept. The icon size stores that number ("40px" becomes "40", "abc" becomes "0"). Columns
  // and name length store the text as typed ("7x", "x").
  const Case cases[] = {
      {Command::kCustomIconSize, "128", &RunningSettings::iconSize, 128, settings::kIconSize, "128"},
      {Command::kCustomIconSize, "40px", &RunningSettings::iconSize, 40, settings::kIconSize, "40"},
      {Command::kCustomIconSize, "abc", &RunningSettings::iconSize, 0, settings::kIconSize, "0"},
      {Command::kCustomIconSize, "-5", &RunningSettings::iconSize, -5, settings::kIconSize, "-5"},
      {Command::kCustomIconSize, "100000", &RunningSettings::iconSize, 100000, settings::kIconSize, "100000"},
      {Command::kCustomColumns, "6", &RunningSettings::columns, 6, settings::kColumns, "6"},
      {Command::kCustomColumns, "7x", &RunningSettings::columns, 7, settings::kColumns, "7x"},
      {Command::kCustomColumns, "0", &RunningSettings::columns, 0, settings::kColumns, "0"},
      {Command::kCustomColumns, "-3", &RunningSettings::columns, -3, settings::kColumns, "-3"},
      {Command::kCustomColumns, "100000", &RunningSettings::columns, 100000, settings::kColumns, "100000"},
      {Command::kCustomNameLength, "8", &RunningSettings::nameLength, 8, settings::kNameLength, "8"},
      {Command::kCustomNameLength, "x", &RunningSettings::nameLength, 0, settings::kNameLength, "x"},
  };
  for (const Case& c : cases) {
    const int reloads = host_.reloads;
    Run(c.command, c.typed);
    EXPECT_EQ(running_.*c.value, c.expected) << c.typed;
    EXPECT_EQ(Stored(c.key), c.stored) << c.typed;
    EXPECT_EQ(host_.reloads, reloads + 1) << c.typed;
  }
  // The last icon-size case was custom, so no preset size is marked. The last column case was
  // custom too, so only the custom column entry is marked.
  EXPECT_TRUE(Checked(kSizes).empty());
  EXPECT_EQ(Checked(kColumnEntries), std::vector<Command>{Command::kCustomColumns});
  // asked holds one entry for each box opened, in order. Entry 0 is the first icon-size case,
  // entry 5 the first column case, and the last entry the final name-length case.
  EXPECT_EQ(host_.asked[0], GbkText(display_text::kSizePrompt) + "|" + display_text::kSizeTitle + "|128");
  EXPECT_EQ(host_.asked[5], GbkText(display_text::kColumnsPrompt) + "|" + display_text::kColumnsTitle + "|1");
  EXPECT_EQ(host_.asked.back(), GbkText(display_text::kLengthPrompt) + "|" + display_text::kLengthTitle + "|16");

  // Cancel changes nothing at all.
  Run(Command::kThreeColumns);
  // Three columns is set first, so Cancel has a known value, stored key and mark to leave alone.
  const int reloads = host_.reloads;
  for (Command command : {Command::kCustomIconSize, Command::kCustomColumns, Command::kCustomNameLength})
    Run(command, std::nullopt);
  EXPECT_EQ(host_.reloads, reloads);
  EXPECT_EQ(running_.columns, 3);
  EXPECT_EQ(Stored(settings::kColumns), "3");
  EXPECT_EQ(Checked(kColumnEntries), std::vector<Command>{Command::kThreeColumns});
}

TEST_F(DisplayCommandsTest, TheMarksAfterARestartFollowTheStoredKeys) {
  Run(Command::kCustomColumns, "6");
  Run(Command::kCustomIconSize, "128");
  MemoryCheckMarks marks;
  // A custom count of 6 brings back the custom mark. A size of 128 marks none of the five presets.
  RunningSettings restarted = Restart(marks);
  EXPECT_EQ(restarted.columns, 6);
  EXPECT_EQ(restarted.iconSize, 128);
  EXPECT_TRUE(marks.isChecked(Command::kCustomColumns));
  for (Command size : kSizes) EXPECT_FALSE(marks.isChecked(size));

  // A custom count of 3 comes back as "三列显示".
  Run(Command::kCustomColumns, "3");
  Run(Command::kIconSize48);
  MemoryCheckMarks again;
  Restart(again);
  // The mark follows the stored number, not the entry used: a typed 3 matches the preset entry.
  EXPECT_TRUE(again.isChecked(Command::kThreeColumns));
  EXPECT_FALSE(again.isChecked(Command::kCustomColumns));
  EXPECT_TRUE(again.isChecked(Command::kIconSize48));
}

TEST_F(DisplayCommandsTest, TheTitleIsStoredAsTypedAndCancelGoesBackToTheDefault) {
  running_.caption = "old";
  // The bytes are stored and shown exactly as typed. The box opens with the running caption,
  // "old".
  Run(Command::kCustomTitle, "\xCE\xD2\xB5\xC4");  // 我的
  EXPECT_EQ(host_.asked.back(), GbkText(display_text::kTitlePrompt) + "|" + display_text::kTitleTitle + "|old");
  EXPECT_EQ(Stored(settings::kTitle), "\xCE\xD2\xB5\xC4");
  EXPECT_EQ(host_.captions.back(), "\xCE\xD2\xB5\xC4");

  Run(Command::kCustomTitle, std::nullopt);
  // On Cancel, the caption goes back to kDefaultTitle and the stored key is emptied; no reload
  // happens. A restart reads the empty key as the default title.
  EXPECT_EQ(running_.caption, kDefaultTitle);
  EXPECT_EQ(host_.captions.back(), kDefaultTitle);
  EXPECT_EQ(Stored(settings::kTitle), "");
  EXPECT_EQ(host_.reloads, 0);
  MemoryCheckMarks marks;
  EXPECT_EQ(Restart(marks).caption, kDefaultTitle);
}

}  // namespace

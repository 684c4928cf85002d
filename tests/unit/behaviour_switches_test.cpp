// The settings menu's three switches and "设置开机启动", on check marks kept in memory and a
// stand-in for the registry's Run value.
#include "desktop/behaviour_switches.h"

#include <gtest/gtest.h>

#include "desktop/start_with_system.h"
#include "store/running_settings.h"
#include "store/settings_file.h"
#include "store_test_support.h"

namespace {

// Fixture for these tests. messages_, used below, is where the code under test reports its
// messages, and it starts each test empty.
class BehaviourSwitchesTest : public store_test::StoreTest {};

// Reads a switch's stored value from the settings file's category section, the same section
// ApplyStoredPreferences reads below. The checks therefore look at the file, not only at the
// marks.
GbkText Stored(const char* key) { return settings::Read(settings::kCategorySection, key); }

// Each switch starts from a fresh MemoryCheckMarks, unchecked. The first toggle must check the
// mark and store "T"; the second must clear it and store "F". After each toggle, a separate mark
// set rebuilt from the file must agree, so the value lasts across a restart and not just in
// memory.
TEST_F(BehaviourSwitchesTest, EachSwitchStoresItsNewMarkAndAStartReadsItBack) {
  for (const BehaviourSwitch& s : BehaviourSwitches()) {
    MemoryCheckMarks marks;
    // ASSERT, not EXPECT: a mark that starts checked would run every later step the other way.
    // Streaming the key names the switch that failed.
    ASSERT_FALSE(marks.isChecked(s.entry)) << s.key;
    ToggleSwitch(marks, s.entry);
    EXPECT_TRUE(marks.isChecked(s.entry)) << s.key;
    EXPECT_EQ(Stored(s.key), "T") << s.key;

    MemoryCheckMarks afterRestart;  // a new start applies what the file holds
    // The lambda reads straight from the settings file, so afterRestart sees only what
    // ToggleSwitch wrote there, never the marks object above.
    ApplyStoredPreferences([](std::string_view key) { return settings::Read(settings::kCategorySection, key); },
                           Running(), afterRestart);
    EXPECT_TRUE(afterRestart.isChecked(s.entry)) << s.key;

    ToggleSwitch(marks, s.entry);
    EXPECT_FALSE(marks.isChecked(s.entry)) << s.key;
    EXPECT_EQ(Stored(s.key), "F") << s.key;
    // afterRestart still holds the check from the first apply. This apply must clear the mark when
    // the file holds "F"; an apply that only ever set marks would fail the next expectation.
    ApplyStoredPreferences([](std::string_view key) { return settings::Read(settings::kCategorySection, key); },
                           Running(), afterRestart);
    EXPECT_FALSE(afterRestart.isChecked(s.entry)) << s.key;
  }
  // Each switch touched only its own key and mark.
  MemoryCheckMarks marks;
  // The loop left every switch's key at "F". Toggling only kHideOnClose must turn its own key to
  // "T" while the sound key stays "F" and the other marks stay clear.
  ToggleSwitch(marks, Command::kHideOnClose);
  EXPECT_FALSE(marks.isChecked(Command::kSoundsOff));
  EXPECT_FALSE(marks.isChecked(Command::kAutoHide));
  EXPECT_EQ(Stored(settings::kHideOnClose), "T");
  EXPECT_EQ(Stored(settings::kSound), "F");
}

// kStartWithSystem is not among BehaviourSwitches, so ToggleSwitch must neither check its mark nor
// write the settings file. The "<missing>" result shows data.s was never created.
TEST_F(BehaviourSwitchesTest, AnEntryThatIsNoSwitchIsLeftAlone) {
  MemoryCheckMarks marks;
  ToggleSwitch(marks, Command::kStartWithSystem);
  EXPECT_FALSE(marks.isChecked(Command::kStartWithSystem));
  EXPECT_EQ(ReadData("data.s"), "<missing>");
}

// The Run value as a map entry, refusing writes or deletes as told.
struct FakeRunValue : RunValue {
  // An empty optional means there is no Run value, so remove() fails as it would on a missing
  // value.
  std::optional<std::string> value;
  // When false, write and remove both fail and leave value as it was, which drives the refusal
  // path.
  bool writable = true;
  // Every call is logged in order, refused or not, e.g. "write C:\\Tovenk\\Tovenk.exe" then
  // "remove".
  std::vector<std::string> calls;
  bool write(const std::string& command) override {
    calls.push_back("write " + command);
    if (!writable) return false;
    value = command;
    return true;
  }
  // Fails both when refused and when there is nothing to remove; in either case value is
  // untouched.
  bool remove() override {
    calls.push_back("remove");
    if (!writable || !value) return false;
    value.reset();
    return true;
  }
};

// Starting unchecked, the first toggle writes the command and checks the mark, and the second
// removes the value and clears it. messages_ must hold kStartSet then kStartRemoved. calls proves
// exactly one write and one remove were made.
TEST_F(BehaviourSwitchesTest, StartWithSystemWritesOrRemovesTheValueAndSaysSo) {
  const std::string command = "C:\\Tovenk\\Tovenk.exe";
  MemoryCheckMarks marks;
  FakeRunValue run;
  ToggleStartWithSystem(run, marks, command);
  EXPECT_EQ(run.value, command);
  EXPECT_TRUE(marks.isChecked(Command::kStartWithSystem));
  ToggleStartWithSystem(run, marks, command);
  EXPECT_EQ(run.value, std::nullopt);
  EXPECT_FALSE(marks.isChecked(Command::kStartWithSystem));
  EXPECT_EQ(messages_, (std::vector<std::string>{kStartSet, kStartRemoved}));
  EXPECT_EQ(run.calls, (std::vector<std::string>{"write " + command, "remove"}));
}

// Both directions run against a refusing value that already holds the command. Unchecked asks for
// a write and checked asks for a remove. Either way the mark keeps its state and kStartFailed is
// the only message. messages_ is cleared each round so that each round is checked on its own.
TEST_F(BehaviourSwitchesTest, ARefusedRunValueSaysSoAndKeepsTheMark) {
  const std::string command = "C:\\Tovenk\\Tovenk.exe";
  for (const bool checked : {false, true}) {
    MemoryCheckMarks marks;
    marks.setChecked(Command::kStartWithSystem, checked);
    FakeRunValue run;
    run.value = command;
    run.writable = false;
    messages_.clear();
    ToggleStartWithSystem(run, marks, command);
    EXPECT_EQ(marks.isChecked(Command::kStartWithSystem), checked);
    EXPECT_EQ(messages_, std::vector<std::string>{kStartFailed});
  }
  // An unchecked entry (the stored value differs, for example in letter case) writes the value anew.
  MemoryCheckMarks marks;
  FakeRunValue run;
  run.value = "c:\\tovenk\\tovenk.exe";
  // The mark, not the stored text, decides the direction. The differing lowercase value is
  // therefore overwritten with command exactly.
  ToggleStartWithSystem(run, marks, command);
  EXPECT_EQ(run.value, command);
  EXPECT_TRUE(marks.isChecked(Command::kStartWithSystem));
}

// StartCommandFor must give the bare path when there is no blank and the double-quoted path when
// there is one. IsStartCommandOf must accept both forms for every path, so a value stored either
// way is recognised. It must reject a quote at one end only, trailing arguments, single quotes,
// doubled quotes, an empty pair of quotes and an empty string.
TEST(StartCommand, APathWithABlankIsQuotedAndBothFormsAreTheProgramsOwn) {
  struct Case { std::string path, command; };
  const Case cases[] = {
      {"C:\\Tovenk\\Tovenk.exe", "C:\\Tovenk\\Tovenk.exe"},  // as before: bare
      {"D:\\Portable Apps\\Tovenk\\Tovenk.exe", "\"D:\\Portable Apps\\Tovenk\\Tovenk.exe\""},
      {"E:\\\xB9\xA4\xBE\xDF\\T ovenk.exe", "\"E:\\\xB9\xA4\xBE\xDF\\T ovenk.exe\""},  // 工具
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartCommandFor(c.path), c.command) << c.path;
    for (const std::string& stored : {c.path, "\"" + c.path + "\""}) EXPECT_TRUE(IsStartCommandOf(stored, c.path)) << stored;
    for (const std::string& other : {"\"" + c.path, c.path + "\"", "\"" + c.path + "\" -x", "'" + c.path + "'",
                                     "\"\"" + c.path + "\"\"", std::string("\"\""), std::string()})
      EXPECT_FALSE(IsStartCommandOf(other, c.path)) << other;
  }
}

}  // namespace

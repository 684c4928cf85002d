// tests/unit/category_commands_test.cpp
#include "commands/category_commands.h"

#include <gtest/gtest.h>

#include <deque>

#include <sys/stat.h>

#include "commands/category_order_list.h"
#include "commands/input_box.h"
#include "store/category_order.h"
#include "store/settings_file.h"
#include "store/write_faults.h"
#include "store_test_support.h"

namespace {

using store_test::IconName;
using store_test::Section;
using store_test::ListedNames;
using store_test::StoredOrder;
using store_test::StoreOrder;

// Answers the input boxes in order (nothing: Cancel) and notes what each asked; every box, and
// every message box, must be counted open while it is.
class CategoryCommandsTest : public store_test::StoreTest {
 protected:
  // The input box handler first checks that exactly one box is counted open. It records
  // "prompt|title|initial" and returns the next queued answer; an empty queue answers nullopt,
  // i.e. Cancel. The message box handler records the text. It answers kOk boxes with kOk and
  // others with Yes or No according to yes_.
  void SetUp() override {
    StoreTest::SetUp();
    SetInputBoxHandler([this](std::string_view prompt, std::string_view title, std::string_view initial) {
      EXPECT_EQ(modal_.OpenCount(), 1) << "an input box that is not counted open";
      asked_.push_back(GbkText(prompt) + "|" + GbkText(title) + "|" + GbkText(initial));
      std::optional<GbkText> answer;
      if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
      }
      return answer;
    });
    SetMessageBoxHandler([this](std::string_view text, BoxButtons buttons) {
      EXPECT_EQ(modal_.OpenCount(), 1) << "a message box that is not counted open";
      messages_.emplace_back(text);
      if (buttons == BoxButtons::kOk) return BoxAnswer::kOk;
      return yes_ ? BoxAnswer::kYes : BoxAnswer::kNo;
    });
  }
  // The input box handler captures this, so it is cleared before the fixture goes away.
  void TearDown() override {
    SetInputBoxHandler(nullptr);
    StoreTest::TearDown();
  }
  // Queues exactly one answer and runs the command. Afterwards no box may still be counted open,
  // whichever path NewCategory took.
  void New(std::optional<GbkText> typed) {
    answers_ = {typed};
    NewCategory(modal_, 0);
    EXPECT_EQ(modal_.OpenCount(), 0);
  }
  void Rename(std::optional<GbkText> typed) {
    answers_ = {typed};
    RenameCategory(modal_, 0);
    EXPECT_EQ(modal_.OpenCount(), 0);
  }
  // Sorted so that listings taken before and after a command compare equal regardless of directory
  // order.
  std::vector<std::string> DataFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Counts open boxes; the handlers require it to read 1 while any box is up.
  ModalCounter modal_;
  // Answers handed out front first, one per input box.
  std::deque<std::optional<GbkText>> answers_;
  std::vector<GbkText> asked_;
  // Answer to Yes/No boxes; false means No.
  bool yes_ = false;
};

const std::string kCreated = category_text::kCreated;
const std::string kExists = category_text::kExists;

// Typing "work.ini" drops the ".ini", creates work.ini empty, opens it, appends it to the order
// and reports kCreated. "work" again finds the file and reports kExists. "ini" has no dot, so its
// file is ini.ini and its name stays "ini".
TEST_F(CategoryCommandsTest, NewCategoryCreatesAnEmptyFileAndOpensIt) {
  New("work.ini");
  EXPECT_EQ(asked_, (std::vector<GbkText>{GbkText(category_text::kNewPrompt) + "|" + category_text::kInputTitle + "|"}));
  EXPECT_EQ(ReadData("work.ini"), "");
  EXPECT_EQ(GetCurrentCategory().name, "work");
  EXPECT_EQ(StoredOrder(), "work#@#@#");
  EXPECT_EQ(messages_, std::vector<std::string>{kCreated});

  New("work");
  New("ini");  // no dot: the file is ini.ini
  EXPECT_EQ(ReadData("ini.ini"), "");
  EXPECT_EQ(GetCurrentCategory().name, "ini");
  EXPECT_EQ(ListedNames(), (std::vector<GbkText>{"work", "ini"}));
  EXPECT_EQ(messages_, (std::vector<std::string>{kCreated, kExists, kCreated}));

  // Cancel and an empty name stop without a word.
  New(std::nullopt);
  // Neither Cancel nor the empty name adds a message, so three remain.
  New("");
  EXPECT_EQ(messages_.size(), 3u);
}

// The settings file refusing the new name (a full drive, here a read-only file) is a failed
// creation: it is told as one, the new file goes again, and the same name works afterwards.
TEST_F(CategoryCommandsTest, NewCategoryTheSettingsCannotTakeFailsWithoutATrace) {
  // A read-only data.s makes storing the new order fail. The message is kCreateFailed plus the
  // read-only reason plus a full stop. The new file is removed again, and the order, list and open
  // category stay as they were. Once the file is writable, the same name succeeds.
  StoreOrder("a#@#@#");
  WriteData("a.ini", Section("item", "C:\\i.exe", IconName("i")));
  OpenCategory("a");
  const std::vector<std::string> before = DataFiles();
  const std::string settingsFile = DataPath("data.s");
  write_faults::RecordFailedWrites(nullptr);
  ASSERT_EQ(chmod(settingsFile.c_str(), 0444), 0);
  New("work");
  EXPECT_EQ(messages_, std::vector<std::string>{category_text::kCreateFailed + std::string(write_faults::kReadOnlyFile) +
                                                write_faults::kFullStop});
  EXPECT_EQ(DataFiles(), before);
  EXPECT_EQ(StoredOrder(), "a#@#@#");
  EXPECT_EQ(ListedNames(), std::vector<GbkText>{"a"});
  EXPECT_EQ(GetCurrentCategory().name, "a");
  EXPECT_FALSE(write_faults::ProgramReport().Pending()) << "the failure would be told a second time";

  ASSERT_EQ(chmod(settingsFile.c_str(), 0644), 0);
  messages_.clear();
  New("work");
  EXPECT_EQ(messages_, std::vector<std::string>{kCreated});
  EXPECT_EQ(StoredOrder(), "a#@#@#work#@#@#");
  EXPECT_EQ(GetCurrentCategory().name, "work");
  file_io::SetFailureListener(nullptr);
}

// Each refused name gives exactly one message starting with kNameRefused and writes nothing. The
// list covers path separators, a drive, wildcards, quotes, angle brackets, a pipe, a control byte,
// dot-only and blank names, and device names. It also covers the order separator, any ".ini"
// inside the name, a trailing dot and a lone lead byte.
TEST_F(CategoryCommandsTest, NamesThatCouldLeaveTheFolderOrBreakTheOrderAreRefusedAndNothingIsWritten) {
  StoreOrder("a#@#@#");
  WriteData("a.ini", "");
  const std::vector<std::string> before = DataFiles();
  const char* refused[] = {"a\\b", "a/b", "c:x", "a*", "a?", "a\"b", "<a>", "a|b", "a\x01" "b", "..", "...", " ", "\t",
                           "CON", "nul.txt", "lpt1", "x#@#@#y", "#@#@#", "x.ini.y", "x.INI", "a.", "\xB0"};
  for (const char* name : refused) {
    messages_.clear();
    New(name);
    ASSERT_EQ(messages_.size(), 1u) << name;
    // rfind with position 0 only looks at the start, so this is a starts-with test.
    EXPECT_EQ(messages_[0].rfind(category_text::kNameRefused, 0), 0u) << name;
    EXPECT_EQ(DataFiles(), before) << name;
    EXPECT_EQ(StoredOrder(), "a#@#@#") << name;
  }
  // Blanks around a name are left out; the name itself is taken.
  messages_.clear();
  New("  b  ");
  EXPECT_EQ(ReadData("b.ini"), "");
  EXPECT_EQ(StoredOrder(), "a#@#@#b#@#@#");
  EXPECT_EQ(messages_, std::vector<std::string>{kCreated});
}

// Rename replaces the whole entry "a", not the "a" inside "xa". It moves the file with its
// contents, records the new last-opened name and shows nothing. The prompt offers the current name
// as initial text.
TEST_F(CategoryCommandsTest, RenameChangesTheWholeEntryAndTheFile) {
  StoreOrder("xa#@#@#a#@#@#y#@#@#");
  for (const char* name : {"xa.ini", "a.ini", "y.ini"}) WriteData(name, "");
  WriteData("a.ini", Section("item", "C:\\i.exe", IconName("i")));
  OpenCategory("a");

  Rename("b");
  EXPECT_EQ(asked_.back(), GbkText(category_text::kRenamePrompt) + "|" + category_text::kInputTitle + "|a");
  EXPECT_EQ(StoredOrder(), "xa#@#@#b#@#@#y#@#@#");
  EXPECT_EQ(ReadData("b.ini"), Section("item", "C:\\i.exe", IconName("i")));
  EXPECT_FALSE(file_io::FileExists(DataPath("a.ini")));
  EXPECT_EQ(GetCurrentCategory().name, "b");
  EXPECT_EQ(settings::Read(settings::kCategorySection, settings::kLastOpened), "b");
  EXPECT_TRUE(messages_.empty());

  // The letter case of a stored entry does not matter, and a new case of the same name is a
  // rename of the same file.
  StoreOrder("xa#@#@#B#@#@#y#@#@#");
  Rename("Bee");
  EXPECT_EQ(StoredOrder(), "xa#@#@#Bee#@#@#y#@#@#");
  Rename("BEE");
  EXPECT_EQ(StoredOrder(), "xa#@#@#BEE#@#@#y#@#@#");
  EXPECT_EQ(GetCurrentCategory().name, "BEE");
  EXPECT_TRUE(messages_.empty());
}

// An existing file and a folder named dir.ini both give kRenameTargetExists. A name that leaves
// the folder gives the refusal message with the rules joined by CRLF. Cancel and the same name are
// silent.
TEST_F(CategoryCommandsTest, RenameThatCannotBeDoneChangesNothing) {
  StoreOrder("a#@#@#b#@#@#");
  WriteData("a.ini", "A");
  WriteData("b.ini", "B");
  std::filesystem::create_directory(DataPath("dir.ini"));
  OpenCategory("a");

  Rename("b");                 // its file exists
  Rename("dir");               // a folder of that name
  Rename("c\\..\\..\\x");      // not a name
  Rename(std::nullopt);        // cancelled
  Rename("a");                 // the same name
  EXPECT_EQ(messages_, (std::vector<std::string>{category_text::kRenameTargetExists, category_text::kRenameTargetExists,
                                                 category_text::kNameRefused + GbkText("c\\..\\..\\x") + "\r\n" +
                                                     store_text::kFileNameRules + "\r\n" + category_text::kNameRulesMore}));
  // The file went away behind the program's back: the rename of the file fails.
  std::filesystem::remove(DataPath("a.ini"));
  Rename("c");
  EXPECT_EQ(messages_.back(), category_text::kRenameFailed);
  EXPECT_EQ(StoredOrder(), "a#@#@#b#@#@#");
  EXPECT_EQ(ReadData("b.ini"), "B");
  EXPECT_FALSE(file_io::FileExists(DataPath("c.ini")));

  // After closing, Rename shows kSelectFirst without asking, so the queued answer stays unused.
  CloseCurrentCategory();
  Rename("d");
  EXPECT_EQ(messages_.back(), category_text::kSelectFirst);
  EXPECT_TRUE(answers_.size() == 1) << "no name is asked for without an open category";
}

// Items name several data-folder files, but only those in the cached-icon form made by IconName
// are deleted with the category. That includes the one in the hand-written [late] section. data.s,
// other .ini files, a parent path, a short-style name and photo.png are kept. The first delete is
// answered No and removes nothing.
TEST_F(CategoryCommandsTest, DeleteAfterYesRemovesTheFileThenItsIconsAndEmptiesTheGrid) {
  const GbkText hash = store_text::kIconHashKey;
  StoreOrder("a#@#@#gone#@#@#");
  WriteData("gone.ini", Section("x", "C:\\x.exe", IconName("x")) + Section("data", "C:\\d.exe", "data.s") +
                            Section("other", "C:\\o.exe", "other.ini") + Section("up", "C:\\u.exe", "..\\a.ico") +
                            Section("short", "C:\\s.exe", "5D4140~1.ICO") + Section("mine", "C:\\m.exe", "photo.png") +
                            "[late]\r\n" + hash + "=" + IconName("late") + "\r\n" + GbkText(store_text::kIconSourceKey) + "=\r\n");
  // Files of the data folder that items name: only those named as cached icons go.
  const std::string kept[] = {"other.ini", "a.ini", "5D4140~1.ICO", "photo.png"};
  for (const std::string& file : {IconName("x"), IconName("late")}) WriteData(file, "icon");
  for (const std::string& file : kept) WriteData(file, "keep?");
  OpenCategory("gone");
  ASSERT_FALSE(GetItemTable().empty());

  DeleteCategory(modal_);  // No
  EXPECT_EQ(messages_, std::vector<std::string>{category_text::kDeleteQuestion + GbkText("gone")});
  EXPECT_TRUE(file_io::FileExists(DataPath("gone.ini")));

  yes_ = true;
  const int paints = ui_.paints;
  DeleteCategory(modal_);
  EXPECT_EQ(modal_.OpenCount(), 0);
  EXPECT_FALSE(file_io::FileExists(DataPath("gone.ini")));
  EXPECT_FALSE(file_io::FileExists(DataPath(IconName("x"))));
  EXPECT_FALSE(file_io::FileExists(DataPath(IconName("late"))));
  for (const std::string& file : kept) EXPECT_EQ(ReadData(file), "keep?") << file;
  EXPECT_TRUE(file_io::FileExists(CurrentAppDirs().settingsFile));
  EXPECT_TRUE(GetCurrentCategory().path.empty());
  // The list is rebuilt from the files, so the kept other.ini now appears as a category.
  EXPECT_EQ(ListedNames(), (std::vector<GbkText>{"a", "other"}));
  EXPECT_TRUE(GetItemTable().empty());
  EXPECT_GT(ui_.paints, paints);

  messages_.clear();
  // With nothing open, a further delete only shows kSelectFirst.
  DeleteCategory(modal_);
  EXPECT_EQ(messages_, std::vector<std::string>{category_text::kSelectFirst});
}

// PressOrderButton returns the selection after the move. A move that would go past either edge
// leaves the names alone and returns -1. A selection outside the list, or an empty list, comes
// back unchanged.
TEST(CategoryOrderList, ButtonsMoveTheSelectedName) {
  using Names = std::vector<GbkText>;
  struct Case { Names names; int selected; OrderButton button; Names after; int selectedAfter; };
  const Names abc{"A", "B", "C"};
  const Case cases[] = {
      {abc, 1, OrderButton::kUp, {"B", "A", "C"}, 0},
      {abc, 0, OrderButton::kUp, abc, -1},
      {abc, 1, OrderButton::kDown, {"A", "C", "B"}, 2},
      {abc, 2, OrderButton::kDown, abc, -1},
      {abc, 2, OrderButton::kToFirst, {"C", "A", "B"}, 0},
      {abc, 0, OrderButton::kToLast, {"B", "C", "A"}, 2},
      {abc, 1, OrderButton::kToLast, {"A", "C", "B"}, 2},
      {abc, -1, OrderButton::kToFirst, abc, -1},
      {abc, 3, OrderButton::kUp, abc, 3},
      {{}, 0, OrderButton::kDown, {}, 0},
  };
  for (const Case& c : cases) {
    Names names = c.names;
    EXPECT_EQ(PressOrderButton(names, c.selected, c.button), c.selectedAfter) << c.selected << " " << int(c.button);
    EXPECT_EQ(names, c.after) << c.selected << " " << int(c.button);
  }
  // The order of presses in a session: B up, then to the end, then up on the first line.
  Names names = abc;
  int selected = PressOrderButton(names, 1, OrderButton::kUp);
  selected = PressOrderButton(names, selected, OrderButton::kToLast);
  EXPECT_EQ(names, (Names{"A", "C", "B"}));
  EXPECT_EQ(selected, 2);
}

}  // namespace

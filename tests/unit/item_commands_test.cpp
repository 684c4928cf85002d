// tests/unit/item_commands_test.cpp
// The item menu's commands on a real category file: what each reads from the item's section,
// what it starts, asks, writes and reloads, and the folder preview's list geometry. The shell,
// the boxes and the item store's reload are a recorder.
#include "commands/item_commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "commands/drop_intake.h"
#include "store/category_file.h"
#include "store_test_support.h"

namespace {

using store_test::IconName;
using store_test::Section;

// These key and title texts come from the store and item text tables. They are held as GbkText so
// the expected log lines below can be built by plain concatenation.
const GbkText kArgs = store_text::kArgumentsKey;
const GbkText kIconSource = store_text::kIconSourceKey;
const GbkText kTarget = store_text::kTargetKey;
const GbkText kErrorTitle = item_text::kItemErrorTitle;

// Each overridden call either appends one line to log or answers from a public field the test
// sets. A test can then check what a command read, asked, started, wrote and reloaded as one
// ordered list of strings.
class Recorder : public ItemCommandSystem {
 public:
  std::vector<std::string> log;
  std::map<GbkText, bool> existing;            // paths that a find-first finds
  std::deque<std::optional<GbkText>> answers;  // input box answers; cancel when used up
  std::vector<GbkText> files;                  // what FilesOf lists
  bool shortcutSaved = true;
  bool removeSucceeds = true;
  GbkText temp = "T:\\tmp\\";  // what TempFolder answers
  ModalCounter modal;

  // Only the key's presence counts, so an entry mapped to false would still be found.
  bool PathExists(const GbkText& path) override { return existing.count(path) != 0; }
  void ShellOpen(const GbkText& file, const GbkText& parameters) override {
    log.push_back("open " + file + " | " + parameters);
  }
  void SelectInExplorer(const GbkText& location) override { log.push_back("explorer " + location); }
  void ShowMessage(const GbkText& text, const GbkText& title) override {
    // Both box calls expect exactly one box counted open while they run. The commands must
    // therefore mark the ModalCounter around every box, and the tests later check that AnyOpen is
    // false again.
    EXPECT_EQ(modal.OpenCount(), 1) << "the box is marked open while it is";
    log.push_back("box " + title + " | " + text);
  }
  std::optional<GbkText> AskText(const GbkText& prompt, const GbkText& title, const GbkText& initial) override {
    EXPECT_EQ(modal.OpenCount(), 1) << "the box is marked open while it is";
    log.push_back("ask " + title + " | " + prompt + " | " + initial);
    std::optional<GbkText> answer;
    // When the queue is used up, answer stays empty, so any further ask behaves as a cancelled
    // box.
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    return answer;
  }
  ModalCounter& ModalBoxes() override { return modal; }
  GbkText TempFolder() override { return temp; }
  // The path comes by non-const reference but is left as given, so the open and remove lines that
  // follow show the same path.
  bool WriteShortcut(GbkText& path, const GbkText& target, const GbkText& arguments,
                     const GbkText& icon) override {
    log.push_back("shortcut " + path + " | " + target + " | " + arguments + " | " + icon);
    return shortcutSaved;
  }
  // Only logs the removal. The tests check that the temporary shortcut is always removed after an
  // attempt to write it, even a failed one.
  void RemoveFile(const GbkText& path) override { log.push_back("remove " + path); }
  void ReloadItems() override { log.push_back("reload"); }
  // A false return is what makes DeleteItem show the delete-failed box in the deletion test.
  bool RemoveItem(const ItemRef& item) override {
    log.push_back("remove item " + item.name + " from " + item.categoryFile);
    return removeSucceeds;
  }
  std::vector<GbkText> FilesOf(const GbkText& folder) override {
    log.push_back("list " + folder);
    return files;
  }
};

class ItemCommandsTest : public store_test::StoreTest {
 protected:
  // The category "cat" with the given sections, opened; every section's icon is cached, so
  // every section is an item of the grid.
  void Open(const std::string& text) {
    // Each call rewrites cat.ini from scratch, so a loop can reopen the category with a new
    // section.
    WriteData("cat.ini", text);
    ASSERT_TRUE(OpenCategoryFile("cat"));
  }
  // The icon file named by IconName(name) is written before the section text is returned, so the
  // item's icon is in the cache when the file is opened.
  GbkText Item(const GbkText& name, const GbkText& target, const GbkText& arguments = "") {
    WriteData(IconName(name), "icon");
    return Section(name, target, IconName(name), arguments);
  }
  // Builds the reference from the open category's path, so a category must already be open.
  ItemRef Ref(const GbkText& name) const { return {name, GetCurrentCategory().path}; }
  std::string FileText() { return ReadData("cat.ini"); }

  // One recorder serves the whole test; tests that run several commands clear log themselves where
  // needed.
  Recorder system_;
};

// Positions are counted from 1: with two items, position 2 is "b", while 0, 3 and negative numbers
// give nothing.
TEST_F(ItemCommandsTest, TheSelectionIsAPositionOfTheGridAndNothingOutsideIt) {
  Open(Item("a", "C:\\a.exe") + Item("b", "C:\\b.exe"));
  ASSERT_TRUE(SelectedItem(2));
  EXPECT_EQ(SelectedItem(2)->name, "b");
  EXPECT_EQ(SelectedItem(2)->categoryFile, DataPath("cat.ini"));
  for (int none : {-1, 0, 3, 1000}) EXPECT_FALSE(SelectedItem(none)) << none;
  CloseCurrentCategory();
  EXPECT_FALSE(SelectedItem(1)) << "no category open";
}

// ##APP## in a target is resolved to the run folder plus a backslash, while the same token in the
// arguments is passed on unchanged. The argument value "null", and a missing one, give an empty
// parameter string.
TEST_F(ItemCommandsTest, OpenStartsTheResolvedLocationWithItsArguments) {
  const GbkText run = CurrentAppDirs().runDir + "\\";
  Open(Item("tool", "##APP##tools\\x.exe", "-n ##APP##") + Item("plain", "C:\\p.exe", "null") +
       Item("doc", "C:\\d.txt"));
  // The existing paths are the resolved targets; without them the commands would show the
  // missing-target box instead.
  system_.existing = {{run + "tools\\x.exe", true}, {"C:\\p.exe", true}, {"C:\\d.txt", true}};
  OpenItem(system_, Ref("tool"));
  OpenItem(system_, Ref("plain"));
  OpenItem(system_, Ref("doc"));
  EXPECT_EQ(system_.log, (std::vector<std::string>{"open " + run + "tools\\x.exe | -n ##APP##", "open C:\\p.exe | ",
                                                   "open C:\\d.txt | "}));
}

// Nothing is marked existing, so both commands show the same box: the item name, kTargetMissing,
// then the stored target. No box is left counted open afterwards.
TEST_F(ItemCommandsTest, AMissingTargetIsReportedAsAnItemErrorByOpenAndShowInFolder) {
  Open(Item("gone", "C:\\gone\\g.exe", "null"));
  OpenItem(system_, Ref("gone"));
  ShowItemInFolder(system_, Ref("gone"));
  const std::string box = "box " + kErrorTitle + " | gone" + item_text::kTargetMissing + "C:\\gone\\g.exe";
  EXPECT_EQ(system_.log, (std::vector<std::string>{box, box}));
  EXPECT_FALSE(system_.modal.AnyOpen());
}

TEST_F(ItemCommandsTest, ShowInFolderHasExplorerSelectTheWholeLocation) {
  // Spaces, commas and double-byte characters must all reach Explorer as one location, not cut at
  // a comma.
  const GbkText locations[] = {"C:\\Tools\\a b.exe", "C:\\a,b\\x.exe", "D:\\\xB9\xA4\xBE\xDF,1\\y.txt"};  // 工具
  for (const GbkText& location : locations) {
    Open(Item("a", location));
    system_.existing = {{location, true}};
    system_.log.clear();
    ShowItemInFolder(system_, Ref("a"));
    EXPECT_EQ(system_.log, (std::vector<std::string>{"explorer " + location}));
  }
}

// The run writes a shortcut with a fixed name in TempFolder, opens it without parameters, then
// removes it. A target or icon source under ##APP## is resolved, and "null" becomes an empty
// field.
TEST_F(ItemCommandsTest, SimulatedRunStartsATemporaryShortcutAndRemovesIt) {
  const GbkText run = CurrentAppDirs().runDir + "\\";
  Open(Item("a", "##APP##a.exe", "null") + Item("b", "C:\\b.exe", "-x"));
  // These values are written into the open category file after Open, so the shortcut's icon field
  // can be checked.
  category_file::Write("a", kIconSource, "null");
  category_file::Write("b", kIconSource, "##APP##i.dll,3");
  SimulatedRun(system_, Ref("a"));
  SimulatedRun(system_, Ref("b"));
  EXPECT_EQ(system_.log, (std::vector<std::string>{
                             "shortcut T:\\tmp\\TVKRN.lnk | " + run + "a.exe |  | ", "open T:\\tmp\\TVKRN.lnk | ",
                             "remove T:\\tmp\\TVKRN.lnk",
                             "shortcut T:\\tmp\\TVKRN.lnk | C:\\b.exe | -x | " + run + "i.dll,3",
                             "open T:\\tmp\\TVKRN.lnk | ", "remove T:\\tmp\\TVKRN.lnk"}));

  system_.log.clear();
  // When the shortcut cannot be saved, nothing is opened, but the remove still follows.
  system_.shortcutSaved = false;
  SimulatedRun(system_, Ref("b"));
  EXPECT_EQ(system_.log, (std::vector<std::string>{"shortcut T:\\tmp\\TVKRN.lnk | C:\\b.exe | -x | " + run + "i.dll,3",
                                                   "remove T:\\tmp\\TVKRN.lnk"}))
      << "nothing is opened without a fresh shortcut";

  system_.log.clear();
  // With an empty temporary folder, not even a shortcut write is attempted.
  system_.temp = "";
  SimulatedRun(system_, Ref("b"));
  EXPECT_EQ(system_.log, std::vector<std::string>{}) << "nothing is written without a private folder";
}

// The ask shows the stored value as its initial text, with "null" shown as empty. The first
// answer, quotes included, is written as typed; the second is a cancel.
TEST_F(ItemCommandsTest, CommandLineIsAskedWithNullShownEmptyAndWrittenAsTyped) {
  Open(Item("app", "C:\\app.exe", "null") + Item("b", "C:\\b.exe", "-old"));
  system_.answers = {GbkText("-a \"x y\""), std::nullopt};
  ChangeItemArguments(system_, Ref("app"));
  ChangeItemArguments(system_, Ref("b"));
  const GbkText title = item_text::kArgumentsTitle;
  EXPECT_EQ(system_.log, (std::vector<std::string>{"ask " + title + " | app" + item_text::kArgumentsPrompt + " | ",
                                                   "ask " + title + " | b" + item_text::kArgumentsPrompt + " | -old"}));
  EXPECT_EQ(category_file::Read("app", kArgs), "-a \"x y\"");
  EXPECT_EQ(category_file::Read("b", kArgs), "-old") << "a cancelled box changes nothing";
}

// After an empty answer is stored, a second change gets no ask at all, only the cannot-change box
// with an empty title. So the log holds two lines: the first ask and that box.
TEST_F(ItemCommandsTest, AnEmptyCommandLineIsStoredEmptyAndEndsFurtherChanges) {
  Open(Item("app", "C:\\app.exe", "-v"));
  system_.answers = {GbkText(""), GbkText("-w")};
  ChangeItemArguments(system_, Ref("app"));
  EXPECT_EQ(category_file::Read("app", kArgs), "");
  ChangeItemArguments(system_, Ref("app"));
  EXPECT_EQ(category_file::Read("app", kArgs), "") << "an item without a command line keeps none";
  ASSERT_EQ(system_.log.size(), 2u);
  EXPECT_EQ(system_.log[1], "box  | " + GbkText(item_text::kCannotChangeArguments));
}

TEST_F(ItemCommandsTest, ItemsWithoutRunArgumentsCannotHaveTheirCommandLineChanged) {
  // Neither the item without arguments nor the one whose arguments are empty gets an ask; each
  // gets the same cannot-change box.
  Open(Item("doc", "C:\\d.txt") + Section("empty", "C:\\e.exe", "", "") + "\xD4\xCB\xD0\xD0\xB2\xCE\xCA\xFD=\r\n");
  ChangeItemArguments(system_, Ref("doc"));
  ChangeItemArguments(system_, Ref("empty"));
  const std::string box = "box  | " + GbkText(item_text::kCannotChangeArguments);
  EXPECT_EQ(system_.log, (std::vector<std::string>{box, box}));
}

// Only the header changes. The cached icon name stays IconName("a") under the new name, and the
// value line that ends in "[a]" is left as it was.
TEST_F(ItemCommandsTest, RenameChangesOnlyTheHeaderLineAndReloads) {
  // A value line that ends in "[a]" is not a header.
  const std::string before = Item("a", "C:\\x\\[a]") + Item("b", "C:\\b.exe", "null");
  Open(before);
  system_.answers = {GbkText("\xD0\xC2 a")};  // 新 a
  RenameItem(system_, Ref("a"));
  EXPECT_EQ(FileText(), Section("\xD0\xC2 a", "C:\\x\\[a]", IconName("a")) + Section("b", "C:\\b.exe", IconName("b"), "null"));
  EXPECT_EQ(system_.log, (std::vector<std::string>{"ask  | " + GbkText(item_text::kNewNamePrompt) + " | a", "reload"}));
}

TEST_F(ItemCommandsTest, RenameThatChangesNothingNeitherWritesNorReloads) {
  Open(Item("a", "C:\\a.exe"));
  system_.answers = {GbkText("a"), std::nullopt};
  RenameItem(system_, Ref("a"));
  RenameItem(system_, Ref("a"));
  // With no item there is no ask, only the reload.
  RenameItem(system_, std::nullopt);
  EXPECT_EQ(system_.log, (std::vector<std::string>{"ask  | " + GbkText(item_text::kNewNamePrompt) + " | a",
                                                   "ask  | " + GbkText(item_text::kNewNamePrompt) + " | a",
                                                   "reload", "reload"}))
      << "same name: nothing; cancel: reload; no item: reload";
  EXPECT_EQ(FileText(), Item("a", "C:\\a.exe"));
}

TEST_F(ItemCommandsTest, RenameRefusesNamesThatWouldBreakOrDoubleASection) {
  const std::string before = Item("a", "C:\\a.exe") + Item("Beta", "C:\\b.exe");
  Open(before);
  // Blanks around a name are not part of it; a last lead byte would take the header's "]".
  system_.answers = {GbkText("BETA"), GbkText("  "), GbkText(""), GbkText(" BETA "), GbkText("b\x81")};
  for (int i = 0; i < 5; ++i) RenameItem(system_, Ref("a"));
  EXPECT_EQ(FileText(), before);
  const std::string ask = "ask  | " + GbkText(item_text::kNewNamePrompt) + " | a";
  const std::string conflict = "box  | BETA" + GbkText(drop_text::kNameConflict);
  const std::string notAFileName =
      "box  | " + GbkText(item_text::kNewNameNotAFileName) + "b\x81\r\n" + store_text::kFileNameRules;
  EXPECT_EQ(system_.log, (std::vector<std::string>{ask, conflict, "reload", ask, "reload", ask, "reload", ask, conflict,
                                                   "reload", ask, notAFileName, "reload"}));

  system_.log.clear();
  // A name in square brackets is not refused; the expected section name below shows the brackets
  // stored as other characters.
  system_.answers = {GbkText("[x]"), GbkText("beta")};
  RenameItem(system_, Ref("a"));
  EXPECT_EQ(category_file::SectionNames(), (std::vector<GbkText>{"\xA1\xBEx\xA1\xBF", "Beta"}));  // 【x】
  RenameItem(system_, Ref("Beta"));
  EXPECT_EQ(category_file::SectionNames(), (std::vector<GbkText>{"\xA1\xBEx\xA1\xBF", "beta"}))
      << "an item may change the letter case of its own name";
}

TEST_F(ItemCommandsTest, RenameRefusesNamesThatCannotBeFileNames) {
  const std::string before = Item("a", "C:\\a.exe");
  Open(before);
  // (Blanks at the ends are not part of a name: "a " is "a" again.)
  const GbkText refused[] = {"..\\..\\x", "sub/x", "CON", "nul.txt", "a.", "b..", "x:y", "a*", "a\tb"};
  for (const GbkText& name : refused) {
    system_.log.clear();
    system_.answers = {name};
    RenameItem(system_, Ref("a"));
    EXPECT_EQ(system_.log, (std::vector<std::string>{
                               "ask  | " + GbkText(item_text::kNewNamePrompt) + " | a",
                               "box  | " + GbkText(item_text::kNewNameNotAFileName) + name + "\r\n" +
                                   store_text::kFileNameRules,
                               "reload"}))
        << name;
    EXPECT_EQ(FileText(), before) << name;
  }
  // A double-byte character whose trail byte is 0x5C or 0x7C is no separator.
  const GbkText withTrails = "\x81\x5C\x81\x7C";  // 乗亅
  // These trail bytes are accepted whole as a new name.
  system_.answers = {withTrails};
  RenameItem(system_, Ref("a"));
  EXPECT_EQ(category_file::SectionNames(), std::vector<GbkText>{withTrails});
}

TEST_F(ItemCommandsTest, RenameOfAFileThatCannotBeReadSaysSoAndLeavesItAlone) {
  Open(Item("a", "C:\\a.exe"));
  system_.answers = {GbkText("b")};
  // The reference names a file that does not exist. The failure box follows the ask, a reload
  // still ends the command, and the missing file is not created.
  RenameItem(system_, ItemRef{"a", DataPath("gone.ini")});
  EXPECT_EQ(system_.log.back(), "reload");
  EXPECT_EQ(system_.log[1], "box  | " + GbkText(item_text::kRenameFailed));
  EXPECT_FALSE(file_io::FileExists(DataPath("gone.ini")));
}

TEST_F(ItemCommandsTest, DeleteRemovesTheItemFromItsOwnFileWithoutAskingAndAlwaysReloads) {
  Open(Item("a", "C:\\a.exe"));
  // A delete that succeeds logs the removal from cat.ini and then a reload, with no ask.
  DeleteItem(system_, Ref("a"));
  // With no item there is only a reload.
  DeleteItem(system_, std::nullopt);
  system_.removeSucceeds = false;
  // The file the command took the item from, whatever category is open meanwhile.
  DeleteItem(system_, ItemRef{"a", DataPath("taken.ini")});
  const std::string removeFromCat = "remove item a from " + DataPath("cat.ini");
  EXPECT_EQ(system_.log, (std::vector<std::string>{removeFromCat, "reload", "reload",
                                                   "remove item a from " + DataPath("taken.ini"),
                                                   "box  | " + GbkText(item_text::kDeleteFailed), "reload"}));
  EXPECT_FALSE(system_.modal.AnyOpen());
}

// The expected widths fit 6.2 × bytes + 2, cut down and held between 120 and 300. For example, 45
// bytes gives 281, 48 gives 299.6 → 299, and 49 already reaches the upper bound.
TEST(PreviewList, WidthIsSixPointTwoPixelsPerByteWithinItsBounds) {
  const std::pair<size_t, int> cases[] = {{0, 120}, {19, 120}, {20, 126}, {40, 250}, {45, 281},
                                          {48, 299}, {49, 300}, {60, 300}, {100000, 300}};
  for (const auto& [bytes, width] : cases) EXPECT_EQ(PreviewListWidth(bytes), width) << bytes;
}

// The Left results fit the first argument minus the second minus half the width, cut toward zero:
// 500 − 100 − 60.5 = 339.5 gives 339, and 100 − 100 − 60.5 gives −60.
TEST(PreviewList, SitsCentredUnderThePointerCuttingTowardZero) {
  EXPECT_EQ(PreviewListLeft(500, 100, 121), 339);
  EXPECT_EQ(PreviewListLeft(500, 100, 120), 340);
  EXPECT_EQ(PreviewListLeft(100, 100, 121), -60);
  EXPECT_EQ(PreviewListTop(300, 100), 175);
}

// The names come back in the listed order. The width follows the longest name, so 40 bytes gives
// 250 as in the width test, and an empty folder gives the lower bound of 120. The folder is listed
// exactly once.
TEST(PreviewList, ListsTheFolderAndSizesForTheLongestName) {
  Recorder system;
  system.files = {"a.txt", std::string(40, 'n'), "b"};
  const PreviewContent content = ListPreviewFolder(system, "C:\\f\\");
  EXPECT_EQ(content.names, system.files);
  EXPECT_EQ(content.width, 250);
  EXPECT_EQ(system.log, (std::vector<std::string>{"list C:\\f\\"}));
  system.files.clear();
  EXPECT_EQ(ListPreviewFolder(system, "C:\\empty\\").width, 120);
}

}  // namespace

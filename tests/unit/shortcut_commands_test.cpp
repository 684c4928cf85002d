// tests/unit/shortcut_commands_test.cpp
// The menu commands "生成快捷方式" and "批量生成快捷方式": what they read from the open category,
// where they write, and when they stop. The shell object is a recorder; the folder chooser is
// answered by the test.
#include "commands/shortcut_commands.h"

#include <gtest/gtest.h>

#include "commands/folder_chooser.h"
#include "commands/shortcut_writer.h"
#include "store/settings_file.h"
#include "store_test_support.h"

namespace {

using store_test::IconName;
using store_test::Section;

// Each shortcut as "path | target | working directory | icon | arguments".
class ShortcutRecorder : public ShortcutShell {
 public:
  // Filled only by Save, so a shortcut object that is never saved leaves no line here.
  std::vector<std::string> shortcuts;

  class Object : public ShortcutObject {
   public:
    // The path given to CreateShortcut starts the line, and the reference back to the recorder
    // lets Save append to the list of the recorder that made the object.
    Object(ShortcutRecorder& shell, std::string path) : shell_(shell), line_(std::move(path)) {}
    // Only the four properties of the line format are recorded; Description and Hotkey are
    // accepted but leave no trace, so each expected line holds exactly four separators. An empty
    // value still adds " | ", which is why the expected Ed lines end in " |  | ".
    bool PutText(std::string_view property, const GbkText& value) override {
      if (property == "TargetPath" || property == "WorkingDirectory" || property == "IconLocation" ||
          property == "Arguments")
        line_ += " | " + value;
      return true;
    }
    // Numbers such as the window style are accepted and not recorded.
    bool PutNumber(std::string_view, int32_t) override { return true; }
    // Recording on save rather than on creation means only shortcuts that reach the save step
    // appear in the expectations.
    bool Save(ShortcutUse use) override {
      EXPECT_EQ(use, ShortcutUse::kKept);  // the user's shortcuts are kept
      shell_.shortcuts.push_back(line_);
      return true;
    }

   private:
    ShortcutRecorder& shell_;
    std::string line_;
  };
  // Each object keeps a reference to this recorder, so the recorder must outlive it; as a fixture
  // member it lasts the whole test.
  std::unique_ptr<ShortcutObject> CreateShortcut(const GbkText& path) override {
    return std::make_unique<Object>(*this, path);
  }
};

class ShortcutCommandsTest : public store_test::StoreTest {
 protected:
  // The chooser answers with chosen_ and logs each prompt; an empty chosen_ makes both commands
  // stop without a shortcut or a message.
  void SetUp() override {
    StoreTest::SetUp();
    SetShortcutShell(&shell_);
    SetFolderChooserHandler([this](std::string_view prompt) {
      // Checking the count inside the handler shows the command raises the modal count around the
      // chooser call itself, not only before or after it.
      EXPECT_EQ(modal_.OpenCount(), 1) << "the chooser is marked open while it is";
      prompts_.emplace_back(prompt);
      return chosen_;
    });
  }
  // Both handlers are cleared before the base teardown, so no later test reaches this fixture's
  // destroyed recorder or lambda.
  void TearDown() override {
    SetFolderChooserHandler(nullptr);
    SetShortcutShell(nullptr);
    StoreTest::TearDown();
  }
  // The category "cat" with two items whose icons are cached, opened and selected.
  void OpenTwoItems() {
    WriteData(IconName("a"), "icon");
    WriteData(IconName("b"), "icon");
    // Ed's arguments text "null" becomes empty Arguments in the expected shortcut, and "##APP##"
    // in targets and icon sources becomes the run folder, as RunDir in the expectations shows; Web
    // is written by hand because Section writes no icon source line.
    WriteData("cat.ini", Section("Ed", "##APP##tools\\ed.exe", IconName("a"), "null") +
                             "[Web]\r\n" + store_text::kTargetKey + "=D:\\net\\web.exe\r\n" +
                             store_text::kArgumentsKey + "=-x url\r\n" + store_text::kIconSourceKey +
                             "=##APP##i.dll,-3\r\n" + store_text::kIconHashKey + "=" + IconName("b") + "\r\n");
    OpenCategory("cat");
    // ASSERT stops the test here if the two items did not load in file order, since every later
    // index depends on it.
    ASSERT_EQ(ItemNames(), (std::vector<GbkText>{"Ed", "Web"}));
  }
  // The run folder with its trailing backslash, the form that "##APP##" turns into in the expected
  // paths.
  std::string RunDir() const { return CurrentAppDirs().runDir + "\\"; }
  // The expected refusal for a name that cannot be a file name: the lead text, the name, CR LF,
  // then the rules text.
  static std::string NotAFileName(const GbkText& lead, const GbkText& name) {
    return lead + name + "\r\n" + store_text::kFileNameRules;
  }

  ShortcutRecorder shell_;
  ModalCounter modal_;
  // What the chooser answers; empty means no folder was chosen.
  GbkText chosen_;
  // Every prompt the chooser received, so its size counts how often a folder was asked for.
  std::vector<std::string> prompts_;
};

// Item indexes start at 1: 1 is Ed and 2 is Web. The shortcut file is the item name plus ".lnk",
// joined to the folder with a backslash, and the working directory is the target's folder with its
// trailing backslash.
TEST_F(ShortcutCommandsTest, OneItemGoesIntoTheChosenFolder) {
  OpenTwoItems();
  chosen_ = root_ + "/links";
  RunItemShortcutCommand(modal_, 1);
  RunItemShortcutCommand(modal_, 2);
  chosen_ = root_ + "/root\\";  // a drive root comes with its backslash
  RunItemShortcutCommand(modal_, 1);
  // Each run asks exactly once, always with the same prompt.
  EXPECT_EQ(prompts_, std::vector<std::string>(3, shortcut_text::kChooseFolderPrompt));
  EXPECT_EQ(shell_.shortcuts, (std::vector<std::string>{
      root_ + "/links\\Ed.lnk | " + RunDir() + "tools\\ed.exe | " + RunDir() + "tools\\ | " + " | ",
      root_ + "/links\\Web.lnk | D:\\net\\web.exe | D:\\net\\ | " + RunDir() + "i.dll,-3 | -x url",
      root_ + "/root\\Ed.lnk | " + RunDir() + "tools\\ed.exe | " + RunDir() + "tools\\ | " + " | ",
  }));
}

TEST_F(ShortcutCommandsTest, NothingHappensWithoutAnItemOrAFolder) {
  OpenTwoItems();
  chosen_ = root_ + "/links";
  // Indexes -1, 0 and 3 lie outside the two items, so the command returns before asking for a
  // folder.
  for (int index : {-1, 0, 3}) RunItemShortcutCommand(modal_, index);
  EXPECT_TRUE(prompts_.empty());
  // With an empty answer both commands still ask, which the two prompts show, and then stop.
  chosen_ = "";
  RunItemShortcutCommand(modal_, 1);
  RunBatchShortcutsCommand(modal_);
  EXPECT_EQ(prompts_.size(), 2u);
  EXPECT_TRUE(shell_.shortcuts.empty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ShortcutCommandsTest, BatchWritesEveryItemIntoANewFolderOnce) {
  OpenTwoItems();
  chosen_ = root_;
  RunBatchShortcutsCommand(modal_);
  // The batch folder is the category's name inside the chosen folder.
  const std::string folder = root_ + "\\cat";
  EXPECT_TRUE(file_io::DirectoryExists(folder));
  EXPECT_EQ(shell_.shortcuts, (std::vector<std::string>{
      folder + "\\Ed.lnk | " + RunDir() + "tools\\ed.exe | " + RunDir() + "tools\\ | " + " | ",
      folder + "\\Web.lnk | D:\\net\\web.exe | D:\\net\\ | " + RunDir() + "i.dll,-3 | -x url",
  }));
  EXPECT_TRUE(messages_.empty());

  // A second run into the same folder stops with the message, and so does a file of that name.
  shell_.shortcuts.clear();
  // The folder "cat" now exists, so this run cannot create it and writes nothing.
  RunBatchShortcutsCommand(modal_);
  // A plain file with the folder's name blocks creation the same way.
  ASSERT_TRUE(file_io::WriteWholeFile(root_ + "/elsewhere\\cat", "a file"));
  chosen_ = root_ + "/elsewhere";
  RunBatchShortcutsCommand(modal_);
  // The message is the category's path followed by the fixed text, once for each run that stopped.
  const std::string message = GetCurrentCategory().path + shortcut_text::kFolderNotCreated;
  EXPECT_EQ(messages_, (std::vector<std::string>{message, message}));
  EXPECT_TRUE(shell_.shortcuts.empty());
}

TEST_F(ShortcutCommandsTest, AnItemWhoseNameCannotBeAFileNameGetsAMessageInsteadOfAShortcut) {
  WriteData(IconName("a"), "icon");
  WriteData("cat.ini", Section("..\\..\\x", "C:\\x.exe", IconName("a")) + Section("CON", "C:\\c.exe", IconName("a")));
  OpenCategory("cat");
  ASSERT_EQ(ItemNames(), (std::vector<GbkText>{"..\\..\\x", "CON"})) << "such items still show";
  chosen_ = root_ + "/links";
  RunItemShortcutCommand(modal_, 1);
  RunItemShortcutCommand(modal_, 2);
  // Names are checked before the chooser is shown, so a bad name never reaches a prompt.
  EXPECT_TRUE(prompts_.empty()) << "no folder is asked for";
  EXPECT_TRUE(shell_.shortcuts.empty());
  // One message per refused item, each naming that item.
  EXPECT_EQ(messages_, (std::vector<std::string>{NotAFileName(store_text::kNoShortcutForName, "..\\..\\x"),
                                                 NotAFileName(store_text::kNoShortcutForName, "CON")}));
}

TEST_F(ShortcutCommandsTest, BatchLeavesOutItemsWhoseNamesCannotBeFileNamesAndNamesThem) {
  WriteData(IconName("a"), "icon");
  const GbkText withTrail = "\x95\x5C";  // 昞: its trail byte 0x5C is no separator
  // Of the four names, "a/b" and "nul.txt" are listed as left out, the empty name gets neither a
  // shortcut nor a line in the list, and only withTrail is written.
  WriteData("cat.ini", Section("a/b", "C:\\x.exe", IconName("a")) + Section(withTrail, "C:\\t.exe", IconName("a")) +
                           Section("", "C:\\e.exe", IconName("a")) + Section("nul.txt", "C:\\n.exe", IconName("a")));
  OpenCategory("cat");
  chosen_ = root_;
  RunBatchShortcutsCommand(modal_);
  EXPECT_EQ(shell_.shortcuts,
            std::vector<std::string>{root_ + "\\cat\\" + withTrail + ".lnk | C:\\t.exe | C:\\ |  | "});
  // One message lists the left-out names, each on its own line after the lead text, followed by
  // the rules text.
  EXPECT_EQ(messages_, std::vector<std::string>{shortcut_text::kItemsLeftOut + GbkText("\r\na/b\r\nnul.txt\r\n") +
                                                store_text::kFileNameRules});
}

TEST_F(ShortcutCommandsTest, BatchNeverReachesACategoryThatASettingsFileNamesByAPath) {
  // A settings file from elsewhere names the category "..\\x", and a file is there: the name is
  // no category's, so nothing is selected or opened and no item of that file gets a shortcut.
  WriteData("..\\x.ini", Section("Ed", "C:\\ed.exe", ""));
  settings::Write(settings::kCategorySection, settings::kCategories, "..\\x#@#@#");
  OpenCategory("..\\x");
  // The path-like name matches no category, so nothing is selected and no items load.
  EXPECT_EQ(SelectedCategoryName(), "");
  EXPECT_TRUE(ItemNames().empty());
  chosen_ = "";
  // With no category open and an empty answer, the batch writes nothing and shows no message.
  RunBatchShortcutsCommand(modal_);
  EXPECT_TRUE(shell_.shortcuts.empty());
  EXPECT_TRUE(messages_.empty());
}

}  // namespace

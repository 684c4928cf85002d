// tests/unit/icon_change_test.cpp
// "更改/自定义图标" on a real category file; the dialog, the shortcut writer and the item maker
// are fakes (the maker writes the keys a dropped shortcut would give the item).
#include "commands/icon_change.h"

#include <gtest/gtest.h>

#include "commands/open_file_dialog.h"
#include "store/profile_file.h"
#include "store_test_support.h"

namespace {

using store_test::IconName;
using store_test::Section;

// The open-file handler records each request and returns chosen_, empty standing for a cancel; the
// add-item fake rewrites section A as a freshly dropped shortcut would, with hash "new", arguments
// (kNull when the shortcut has none), the shortcut's icon location as icon source, and the new
// cache file.
class IconChangeTest : public store_test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetOpenFileHandler([this](const OpenFileRequest& request) {
      EXPECT_EQ(modal_.OpenCount(), 1) << "the dialog is counted open while it is";
      requests_.push_back(request);
      return chosen_;
    });
    ui_.onAddItem = [this](const GbkText&) {
      const ShortcutRequest& shortcut = ui_.shortcuts.back();
      const std::string file = DataPath("cat.ini");
      profile::Write(file, "A", store_text::kIconHashKey, IconName("new"));
      profile::Write(file, "A", store_text::kArgumentsKey, shortcut.arguments.empty() ? GbkText(store_text::kNull)
                                                                                     : shortcut.arguments);
      profile::Write(file, "A", store_text::kIconSourceKey, shortcut.iconLocation);
      WriteData(IconName("new"), "icon");
    };
  }
  void TearDown() override {
    // The handler captures this, so it is removed before the fixture is destroyed.
    SetOpenFileHandler(nullptr);
    StoreTest::TearDown();
  }
  GbkText Key(const char* key) { return profile::Read(DataPath("cat.ini"), "A", key); }
  void Change() { ChangeItemIcon(modal_, 0, SelectedItem(1)); }

  ModalCounter modal_;
  GbkText chosen_ = "C:\\icons\\mine.ico";
  std::vector<OpenFileRequest> requests_;
};

// The ##APP## prefix expands to the run directory, the chosen file gets ",0" as its icon index,
// and the icon source key ends up empty even though the maker has just written it.
TEST_F(IconChangeTest, TheItemIsRebuiltWithItsOwnArgumentsAndItsIconSourceIsEmptied) {
  WriteData(IconName("old"), "icon");
  WriteData("cat.ini", Section("A", "##APP##tools\\a.exe", IconName("old"), "-x \"y\""));
  ASSERT_TRUE(OpenCategoryFile("cat"));

  Change();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].title, kIconDialogTitle);
  EXPECT_EQ(requests_[0].filter, kIconDialogFilter);
  EXPECT_FALSE(requests_[0].keepDialogDirectory);
  ASSERT_EQ(ui_.shortcuts.size(), 1u);
  EXPECT_EQ(ui_.shortcuts[0].target, CurrentAppDirs().runDir + "\\tools\\a.exe");
  EXPECT_EQ(ui_.shortcuts[0].arguments, "-x \"y\"");
  EXPECT_EQ(ui_.shortcuts[0].iconLocation, chosen_ + ",0");
  EXPECT_EQ(Key(store_text::kArgumentsKey), "-x \"y\"");
  EXPECT_EQ(Key(store_text::kIconHashKey), IconName("new"));
  EXPECT_EQ(Key(store_text::kIconSourceKey), "");
  EXPECT_TRUE(file_io::FileExists(DataPath(IconName("old"))));  // the previous cache file stays
  EXPECT_EQ(modal_.OpenCount(), 0);

  // "null" stands for no arguments: the shortcut carries none.
  profile::Write(DataPath("cat.ini"), "A", store_text::kArgumentsKey, store_text::kNull);
  Change();
  ASSERT_EQ(ui_.shortcuts.size(), 2u);
  EXPECT_EQ(ui_.shortcuts[1].arguments, "");
}

// An empty choice cancels; an item taken from cat no longer applies once two is open; no selection
// opens no dialog. Hence two requests, no shortcut, and cat.ini unchanged byte for byte.
TEST_F(IconChangeTest, CancelAnotherCategoryOrNoItemChangesNothing) {
  const std::string text = Section("A", "C:\\a.exe", IconName("old"));
  WriteData(IconName("old"), "icon");
  WriteData("cat.ini", text);
  WriteData("two.ini", "");
  ASSERT_TRUE(OpenCategoryFile("cat"));
  const std::optional<ItemRef> item = SelectedItem(1);

  chosen_.clear();
  ChangeItemIcon(modal_, 0, item);
  chosen_ = "C:\\x.ico";
  ASSERT_TRUE(OpenCategoryFile("two"));  // the dialog was open while the category changed
  ChangeItemIcon(modal_, 0, item);
  ChangeItemIcon(modal_, 0, std::nullopt);
  EXPECT_EQ(requests_.size(), 2u);
  EXPECT_TRUE(ui_.shortcuts.empty());
  EXPECT_EQ(ReadData("cat.ini"), text);
}

// Each '|' becomes a NUL and a second NUL ends the list; 0x81 is a lead byte, so the 0x7C after it
// is no split point.
TEST(OpenFileFilterList, SplitsAtBarsIntoNulEndedParts) {
  using namespace std::string_literals;
  EXPECT_EQ(OpenFileFilterList(kIconDialogFilter),
            "\xCD\xBC\xCF\xF1\xCE\xC4\xBC\xFE(*.bmp;*.jpg;*.jpeg;*.ico)\0*.bmp;*.jpg;*.jpeg;*.ico\0\0"s);
  // A trail byte 0x7C belongs to its double-byte character.
  EXPECT_EQ(OpenFileFilterList("\x81\x7C|*.x"), "\x81\x7C\0*.x\0\0"s);
}

}  // namespace

// tests/wine/store_catalogue_test.cpp
// The category catalogue and the item store on a real Windows file system: find-first/find-next
// over the data folder, case-insensitive file names, Chinese names in code page 936, the special
// folders, and an item removal through the Windows file layer.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/message_box.h"
#include "store/app_dirs.h"
#include "store/folder_listing.h"
#include "store/item_store.h"
#include "store/settings_file.h"
#include "store/store_texts.h"

namespace {

// A category name in code page 936 bytes, used both as a category file name and as an item section
// name, so the listing and the item table are checked with non-ASCII names.
const std::string kGongJu = "\xB9\xA4\xBE\xDF";  // 工具

// Each test gets its own folder under the temp directory, named by process id and test name, so
// runs never share files.
class StoreOnWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = {};
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    runDir_ = std::string(temp) + "tvk-store-" + std::to_string(GetCurrentProcessId()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(file_io::MakeDirectory(runDir_));
    // The app dirs are set before the data folder is made because every data path below, including
    // WriteData's, comes from CurrentAppDirs().dataDir.
    SetCurrentAppDirs(MakeAppDirs(runDir_, "Tovenk.exe"));
    ASSERT_TRUE(file_io::MakeDirectory(runDir_ + "\\data"));
    ResetCategoryCatalogue();
    StoreSeams seams;
    // Fixed grid values make item cells predictable, and the cell expected for the second item is
    // built from the 48 given here.
    seams.gridValues = [] { return GridValues{48, 10, 3}; };
    SetStoreSeams(seams);
    // Message boxes are recorded instead of shown and always answered OK, so a test can check that
    // no message was raised.
    SetMessageBoxHandler([this](std::string_view text, BoxButtons) {
      messages_.emplace_back(text);
      return BoxAnswer::kOk;
    });
  }
  // Clears the open category, items, seams and message handler before deleting the folder, so the
  // next test starts from the defaults.
  void TearDown() override {
    CloseCurrentCategory();
    ReloadItems();
    SetStoreSeams({});
    SetMessageBoxHandler(nullptr);
    RemoveTree(runDir_);
  }
  // Deletes depth first, because RemoveDirectoryA removes only an empty folder; failures are
  // ignored.
  static void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        std::string name = found.cFileName;
        // The search returns "." and "..", and recursing into them would never end.
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(folder + "\\" + name);
        else DeleteFileA((folder + "\\" + name).c_str());
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
  }
  // A failed ASSERT here returns only from this helper, and the test goes on.
  void WriteData(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(file_io::WriteWholeFile(CurrentAppDirs().dataDir + name, bytes)) << name;
  }

  std::string runDir_;
  std::vector<std::string> messages_;
};

TEST_F(StoreOnWindowsTest, ListingFindsCategoryFilesOnlyWhateverTheirCase) {
  WriteData(kGongJu + ".ini", "");
  WriteData("Notes.INI", "");
  WriteData("readme.txt", "");
  // A folder whose name matches the pattern must not be listed, and matching ignores case, so
  // Notes.INI is found and readme.txt is not.
  ASSERT_TRUE(file_io::MakeDirectory(CurrentAppDirs().dataDir + "folder.ini"));
  std::vector<std::string> names = folder_listing::FilesMatching(CurrentAppDirs().dataDir + "*.ini");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Notes.INI", kGongJu + ".ini"}));
  // A missing folder gives an empty list, not an error.
  EXPECT_TRUE(folder_listing::FilesMatching(runDir_ + "\\missing\\*.ini").empty());
}

TEST_F(StoreOnWindowsTest, CategoryOpensAndItsItemsLoadFromWindowsPaths) {
  const std::string kIconA = std::string(32, 'a') + ".ico", kIconB = std::string(32, 'B') + ".ico";  // cached icons
  const std::string target = std::string(store_text::kTargetKey) + "=";
  const std::string hash = std::string(store_text::kIconHashKey) + "=";
  WriteData(kIconA, "icon");
  WriteData(kIconB, "icon");
  // Items follow section order, so index 0 is "a" and index 1 is the code page 936 name.
  WriteData("Notes.INI", "[a]\r\n" + target + "##APP##a.exe\r\n" + hash + kIconA + "\r\n" +
                             "[" + kGongJu + "]\r\n" + target + "C:\\b.exe\r\n" + hash + kIconB + "\r\n");
  // The setting names "Notes" with no extension, and opening it still finds Notes.INI because the
  // file system ignores case.
  settings::Write(settings::kCategorySection, settings::kLastOpened, "Notes");
  ReopenLastCategory();

  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(SelectedCategoryName(), "Notes");
  EXPECT_EQ(GetCurrentCategory().path, CurrentAppDirs().dataDir + "Notes.ini");  // the file system ignores case
  ASSERT_EQ(GetItemTable().size(), 2u);
  EXPECT_EQ(GetItemTable()[1].name, kGongJu);
  EXPECT_EQ(GetItemTable()[1].cell, (ItemCell{48 + 70 + 6, 0, 48 + 70 + 6, 56}));
  EXPECT_EQ(GetItemTable()[0].iconFile, CurrentAppDirs().dataDir + kIconA);
  EXPECT_EQ(GetItemTable()[1].iconFile, CurrentAppDirs().dataDir + kIconB);

  std::string before = file_io::ReadWholeFile(GetCurrentCategory().path).value_or("");
  // Removing "a" must delete its cached icon and its section, leaving the file as it was from the
  // second section's header on.
  ASSERT_TRUE(RemoveItem(GetCurrentCategory().path, "a"));
  EXPECT_FALSE(file_io::FileExists(CurrentAppDirs().dataDir + kIconA));
  EXPECT_EQ(file_io::ReadWholeFile(GetCurrentCategory().path).value_or(""), before.substr(before.find("[" + kGongJu)));
}

TEST_F(StoreOnWindowsTest, SpecialFoldersEndInABackslash) {
  const GbkText temp = SpecialFolderPath(kTempFolder);
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '\\');
  EXPECT_TRUE(file_io::DirectoryExists(temp));
  const GbkText appData = SpecialFolderPath(CSIDL_APPDATA);
  ASSERT_FALSE(appData.empty());
  EXPECT_EQ(appData.back(), '\\');
  // An unknown folder id gives an empty path.
  EXPECT_EQ(SpecialFolderPath(0x7F7F), "");
}

}  // namespace

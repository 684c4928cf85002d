// tests/wine/category_edits_test.cpp
// The category order window as Windows lays it out and runs its buttons, and the file edits of
// the order and category commands on a real Windows file system: a read-only category file keeps
// its bytes, a rename never replaces a file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/category_order_window_win.h"
#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/item_order.h"
#include "store/settings_file.h"
#include "store/store_texts.h"
#include "wine_test_support.h"

namespace {

// Each test starts with a fresh scratch folder, its data subfolder and a reset category catalogue,
// so settings and catalogue state from an earlier test do not carry over.
class CategoryEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runDir_ = wine_test::ScratchFolder("tvk-categories");
    SetCurrentAppDirs(MakeAppDirs(runDir_, "Tovenk.exe"));
    ASSERT_TRUE(file_io::MakeDirectory(runDir_ + "\\data"));
    ResetCategoryCatalogue();
  }
  // Clears the read-only attribute before each delete; otherwise a read-only file would stay
  // behind. RemoveDirectoryA removes only empty folders.
  void TearDown() override {
    WIN32_FIND_DATAA found{};
    HANDLE find = FindFirstFileA((Data("*")).c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        SetFileAttributesA(Data(found.cFileName).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(Data(found.cFileName).c_str());
      } while (FindNextFileA(find, &found));
      FindClose(find);
    }
    RemoveDirectoryA((runDir_ + "\\data").c_str());
    RemoveDirectoryA(runDir_.c_str());
  }
  // The name is appended straight to dataDir, so this relies on dataDir ending in a separator.
  // Data("*") is the wildcard that TearDown enumerates.
  static std::string Data(const std::string& name) { return CurrentAppDirs().dataDir + name; }
  static GbkText StoredOrder() { return settings::Read(settings::kCategorySection, settings::kCategories); }

  std::string runDir_;
};

// Converts a control's screen rectangle to its parent's client coordinates. With a count of 2,
// MapWindowPoints treats the RECT as its top-left and bottom-right POINTs.
RECT ClientRectOf(HWND control, HWND parent) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Sends the WM_COMMAND a button click would produce, synchronously, so the stored order can be
// checked right after.
void Press(HWND window, int id) { SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

TEST_F(CategoryEditsTest, OrderWindowHasItsPlacesAndStoresEveryPress) {
  // Three category names, each followed by "#@#@#", which the list shows as A, B, C.
  settings::Write(settings::kCategorySection, settings::kCategories, "A#@#@#B#@#@#C#@#@#");
  HWND window = CreateCategoryOrderWindow(nullptr);
  ASSERT_NE(window, nullptr);
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 232);
  EXPECT_EQ(client.bottom, 285);
  char caption[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, "\xC5\xC5\xC1\xD0\xC0\xE0\xB1\xF0\xD0\xF2\xC1\xD0");  // 排列类别序列

  struct Place { int id, left, top, width, height; };
  // Each entry is a control id followed by its left, top, width and height in the window's client
  // pixels.
  const Place places[] = {{kOrderListId, 8, 16, 136, 232}, {kOrderUpId, 152, 16, 64, 24},
                          {kOrderDownId, 152, 48, 64, 24}, {kOrderFirstId, 152, 96, 64, 24},
                          {kOrderLastId, 152, 128, 64, 24}};
  for (const Place& p : places) {
    const RECT r = ClientRectOf(GetDlgItem(window, p.id), window);
    EXPECT_EQ((std::vector<long>{r.left, r.top, r.right - r.left, r.bottom - r.top}),
              (std::vector<long>{p.left, p.top, p.width, p.height}))
        << p.id;
  }
  // Only the label's left edge is checked.
  EXPECT_EQ(ClientRectOf(GetDlgItem(window, kOrderLabelId), window).left, 9);

  HWND list = GetDlgItem(window, kOrderListId);
  auto names = [&] {
    std::vector<std::string> shown;
    for (LRESULT i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
      char text[64] = {};
      SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      shown.push_back(text);
    }
    return shown;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));

  // With nothing selected, Up changes nothing and the stored text stays byte for byte the same.
  Press(window, kOrderUpId);  // nothing selected
  EXPECT_EQ(StoredOrder(), "A#@#@#B#@#@#C#@#@#");
  SendMessageA(list, LB_SETCURSEL, 1, 0);
  // B moves from index 1 to 0, giving B, A, C; the selection follows it to index 0.
  Press(window, kOrderUpId);
  EXPECT_EQ(StoredOrder(), "B#@#@#A#@#@#C#@#@#");
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
  // The selected B moves from the top to the end, giving A, C, B with the selection at index 2.
  Press(window, kOrderLastId);
  EXPECT_EQ(StoredOrder(), "A#@#@#C#@#@#B#@#@#");
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
  // Down on the last line moves nothing and leaves the stored order unchanged, but the selection
  // is cleared.
  Press(window, kOrderDownId);  // the last line: no line stays selected
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(StoredOrder(), "A#@#@#C#@#@#B#@#@#");

  // WM_CLOSE destroys the window rather than hiding it, so IsWindow turns false.
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(CategoryEditsTest, AReadOnlyCategoryFileKeepsItsBytesAndARenameNeverReplaces) {
  // Two sections, [A] and [B], each with one icon-hash line, using CRLF line ends.
  const std::string hash = std::string(store_text::kIconHashKey) + "=";
  const std::string text = "[A]\r\n" + hash + "a\r\n[B]\r\n" + hash + "b\r\n";
  ASSERT_TRUE(file_io::WriteWholeFile(Data("cat.ini"), text));
  ASSERT_TRUE(SetFileAttributesA(Data("cat.ini").c_str(), FILE_ATTRIBUTE_READONLY));
  // Moving B up would reorder the file, but the read-only file refuses the write. The result is
  // kFailed, and the next check shows the bytes are untouched.
  EXPECT_EQ(MoveItemInFile(Data("cat.ini"), "B", ItemMove::kUp), OrderEditResult::kFailed);
  EXPECT_EQ(wine_test::ReadAll(Data("cat.ini")), text);
  ASSERT_TRUE(SetFileAttributesA(Data("cat.ini").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(MoveItemInFile(Data("cat.ini"), "B", ItemMove::kUp), OrderEditResult::kWritten);

  ASSERT_TRUE(file_io::WriteWholeFile(Data("x.ini"), "x"));
  // Renaming onto an existing name fails and leaves the source file as it was, so RenameFile never
  // overwrites.
  EXPECT_FALSE(file_io::RenameFile(Data("x.ini"), Data("cat.ini")));
  EXPECT_EQ(wine_test::ReadAll(Data("x.ini")), "x");
  // A double-byte target name is accepted as given by the narrow rename.
  EXPECT_TRUE(file_io::RenameFile(Data("x.ini"), Data("\xB9\xA4\xBE\xDF.ini")));  // 工具
  EXPECT_EQ(wine_test::ReadAll(Data("\xB9\xA4\xBE\xDF.ini")), "x");
}

}  // namespace

// tests/wine/shortcut_commands_test.cpp
// "生成快捷方式" and "批量生成快捷方式" writing real shortcut files, with the folder chooser answered
// by the test, and the system's folder browser itself driven from a second thread.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "commands/folder_chooser.h"
#include "commands/shortcut_commands.h"
#include "items_wine_support.h"
#include "platform/message_box.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/store_seams.h"
#include "store/store_texts.h"

using namespace items_wine;

namespace {

// Each test starts from a fresh run folder whose category "Work" holds two items, Ed and Web, and
// records every message box text while answering OK. Choose must be called before a command that
// asks for a folder, because the chooser handler it installs is what answers.
class ShortcutCommandsWine : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = ScratchFolder("run");
    SetCurrentAppDirs(MakeAppDirs(run_, "Tovenk.exe"));
    const std::string data = CurrentAppDirs().dataDir;
    // The data folder is asserted to be newly created, so a data folder left from an earlier run
    // fails the test here.
    ASSERT_TRUE(CreateDirectoryA(data.c_str(), nullptr));
    ResetCategoryCatalogue();
    SetStoreSeams(StoreSeams{});
    // Two cached icon files are named by 32 repeated characters plus ".ico". They are joined to
    // dataDir without a separator, as Work.ini is below, and each item's hash entry names one of
    // them.
    const std::string kIconA = std::string(32, 'a') + ".ico", kIconB = std::string(32, 'b') + ".ico";  // cached icons
    ASSERT_TRUE(file_io::WriteWholeFile(data + kIconA, "icon"));
    ASSERT_TRUE(file_io::WriteWholeFile(data + kIconB, "icon"));
    const std::string target = store_text::kTargetKey, args = store_text::kArgumentsKey,
                      icon = store_text::kIconSourceKey, hash = store_text::kIconHashKey;
    // Ed's target uses the ##APP## placeholder and has "null" arguments and icon source. ExpectEd
    // reads these back as run_ + "\tools\ed.exe", empty arguments and an empty icon path. Web has
    // a fixed target, the arguments "-x url", and the icon source "##APP##i.dll,3", which reads
    // back as run_ + "\i.dll" with index 3.
    ASSERT_TRUE(file_io::WriteWholeFile(
        data + "Work.ini", "[Ed]\r\n" + target + "=##APP##tools\\ed.exe\r\n" + args + "=null\r\n" + icon +
                               "=null\r\n" + hash + "=" + kIconA + "\r\n[Web]\r\n" + target + "=D:\\net\\web.exe\r\n" +
                               args + "=-x url\r\n" + icon + "=##APP##i.dll,3\r\n" + hash + "=" + kIconB + "\r\n"));
    OpenCategory("Work");
    ASSERT_EQ(GetItemTable().size(), 2u);
    SetMessageBoxHandler([this](std::string_view text, BoxButtons) {
      messages_.emplace_back(text);
      return BoxAnswer::kOk;
    });
    out_ = ScratchFolder("out");
  }
  void TearDown() override {
    SetMessageBoxHandler(nullptr);
    SetFolderChooserHandler(nullptr);
  }
  void Choose(const std::string& folder) {
    // The handler checks that the prompt is the shortcut prompt and that exactly one modal is
    // counted as open while it asks. It counts each call and returns the folder that was captured
    // when Choose ran.
    SetFolderChooserHandler([this, folder](std::string_view prompt) {
      EXPECT_EQ(prompt, shortcut_text::kChooseFolderPrompt);
      EXPECT_EQ(modal_.OpenCount(), 1);
      ++choices_;
      return folder;
    });
  }
  // The expected working directory is the target's folder with a trailing backslash. The icon path
  // is empty because the icon source was "null".
  void ExpectEd(const std::string& path) {
    ShellReading ed = ReadWithShell(path);
    ASSERT_TRUE(ed.loaded) << path;
    EXPECT_EQ(ed.target, run_ + "\\tools\\ed.exe");
    EXPECT_EQ(ed.workingDirectory, run_ + "\\tools\\");
    EXPECT_EQ(ed.arguments, "");
    EXPECT_EQ(ed.iconPath, "");
    EXPECT_EQ(ed.showCommandInFile, 0);
  }

  std::string run_, out_;
  ModalCounter modal_;
  int choices_ = 0;
  std::vector<std::string> messages_;
};

// Items 1 and 2 each ask for a folder, but index -1 never reaches the chooser, so three calls give
// two choices.
TEST_F(ShortcutCommandsWine, OneItemIntoTheChosenFolder) {
  Choose(out_);
  RunItemShortcutCommand(modal_, 1);
  RunItemShortcutCommand(modal_, 2);
  RunItemShortcutCommand(modal_, -1);
  EXPECT_EQ(choices_, 2);
  EXPECT_FALSE(modal_.AnyOpen());
  ExpectEd(out_ + "\\Ed.lnk");
  ShellReading web = ReadWithShell(out_ + "\\Web.lnk");
  EXPECT_EQ(web.target, "D:\\net\\web.exe");
  EXPECT_EQ(web.workingDirectory, "D:\\net\\");
  EXPECT_EQ(web.arguments, "-x url");
  EXPECT_EQ(web.iconPath, run_ + "\\i.dll");
  EXPECT_EQ(web.iconIndex, 3);
  EXPECT_TRUE(messages_.empty());
}

// The chosen folder is never created, so the write fails, and the failure brings no message box.
TEST_F(ShortcutCommandsWine, AShortcutThatCannotBeWrittenIsNotTold) {
  const std::string gone = out_ + "\\gone";  // chosen, then removed before the write
  Choose(gone);
  RunItemShortcutCommand(modal_, 1);
  EXPECT_EQ(choices_, 1);
  EXPECT_FALSE(file_io::FileExists(gone + "\\Ed.lnk"));
  EXPECT_TRUE(messages_.empty());
}

// A batch run writes into a new folder named after the category. A second run finds that folder
// already there and reports the category path with kFolderNotCreated. Ed.lnk is deleted first, so
// its absence shows that nothing was written.
TEST_F(ShortcutCommandsWine, BatchIntoANewFolderOnlyOnce) {
  Choose(out_);
  RunBatchShortcutsCommand(modal_);
  ExpectEd(out_ + "\\Work\\Ed.lnk");
  EXPECT_EQ(ReadWithShell(out_ + "\\Work\\Web.lnk").arguments, "-x url");
  EXPECT_TRUE(messages_.empty());

  ASSERT_TRUE(DeleteFileA((out_ + "\\Work\\Ed.lnk").c_str()));
  RunBatchShortcutsCommand(modal_);
  EXPECT_EQ(messages_, std::vector<std::string>{GetCurrentCategory().path + shortcut_text::kFolderNotCreated});
  EXPECT_FALSE(file_io::FileExists(out_ + "\\Work\\Ed.lnk"));  // nothing written into the old folder
}

// Enumeration callbacks are stdcall on 32-bit Windows, which a plain lambda is not.
BOOL CALLBACK MatchOwnDialog(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char name[32] = {};
  GetClassNameA(window, name, sizeof name);
  // The match must be a visible dialog of class "#32770" owned by this process. Returning FALSE
  // stops the enumeration at the first match.
  if (process == GetCurrentProcessId() && std::string(name) == "#32770" && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The browser of the process, once it shows.
HWND FindBrowser() {
  HWND found = nullptr;
  EnumWindows(MatchOwnDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

struct TextSearch {
  std::string text;
  bool found = false;
};

BOOL CALLBACK MatchChildText(HWND child, LPARAM context) {
  auto* search = reinterpret_cast<TextSearch*>(context);
  char buffer[256] = {};
  GetWindowTextA(child, buffer, sizeof buffer);
  if (search->text == buffer) search->found = true;
  // Returning FALSE once the text has matched ends the enumeration early.
  return !search->found;
}

bool HasTextChild(HWND dialog, const std::string& text) {
  TextSearch search{text};
  EnumChildWindows(dialog, MatchChildText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of the browser tree's selected entry.
std::string SelectedEntry(HWND browser) {
  // The result is empty when the browser has no tree or the tree has no selection, and
  // SelectInBrowser treats either case as not yet selected.
  HWND tree = FindWindowExA(browser, nullptr, "SysTreeView32", nullptr);
  HTREEITEM item = tree ? TreeView_GetSelection(tree) : nullptr;
  if (!item) return "";
  char text[MAX_PATH] = {};
  TVITEMA entry{};
  entry.mask = TVIF_TEXT;
  entry.hItem = item;
  entry.pszText = text;
  entry.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&entry));
  return text;
}

// The browser fills its tree after it shows, and a selection made before that is lost: select
// until the tree shows it.
void SelectInBrowser(HWND browser, const std::string& folder) {
  const std::string name = folder.substr(folder.rfind('\\') + 1);
  // The loop compares only the folder's last path component with the entry's text, and resends the
  // selection up to 50 times at 200 ms apart, about 10 s in all.
  for (int i = 0; i < 50 && SelectedEntry(browser) != name; ++i) {
    SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
    Sleep(200);
  }
}

TEST_F(ShortcutCommandsWine, TheSystemFolderBrowserChoosesTheFolder) {
  // Two windows of the program: the active one owns the browser, the other is disabled meanwhile.
  HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 10, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
  SetActiveWindow(owner);

  // These fields are atomics because the user thread writes them while the test thread waits, and
  // the test thread reads them after join.
  struct Seen { std::atomic<bool> shown{false}, prompt{false}, otherDisabled{false}, flag{false}; };
  // The cancel pass runs first, so Ed.lnk is missing after it and present only after the accept
  // pass, which ExpectEd then checks.
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept ? "chosen" : "cancelled");
    Seen seen;
    std::thread user([&] {
      HWND browser = nullptr;
      // The thread polls for the browser for about 10 s (200 tries of 50 ms). If it never shows,
      // the thread returns without clicking and seen.shown stays false.
      for (int i = 0; i < 200 && !browser; ++i) {
        Sleep(50);
        browser = FindBrowser();
      }
      if (!browser) return;
      seen.shown = true;
      seen.prompt = HasTextChild(browser, shortcut_text::kChooseFolderPrompt);
      seen.otherDisabled = !IsWindowEnabled(other);
      seen.flag = modal_.AnyOpen();
      if (accept) SelectInBrowser(browser, out_);
      // PostMessageA lets this thread return without waiting for the browser, which runs in
      // RunItemShortcutCommand on the test thread.
      PostMessageA(GetDlgItem(browser, accept ? IDOK : IDCANCEL), BM_CLICK, 0, 0);
    });
    RunItemShortcutCommand(modal_, 1);
    user.join();
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.prompt);
    EXPECT_TRUE(seen.otherDisabled);
    EXPECT_TRUE(seen.flag);
    EXPECT_FALSE(modal_.AnyOpen());
    EXPECT_TRUE(IsWindowEnabled(other));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(file_io::FileExists(out_ + "\\Ed.lnk"), accept);
  }
  ExpectEd(out_ + "\\Ed.lnk");
  DestroyWindow(owner);
  DestroyWindow(other);
}

}  // namespace

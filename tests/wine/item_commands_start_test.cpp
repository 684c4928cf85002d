// tests/wine/item_commands_start_test.cpp
// Starting items for real: the shell opens a recording test program with the item's run
// arguments, on the window's thread and on the double click's worker thread; the simulated run
// goes through a real temporary shortcut in a private folder; a missing target gives the titled
// "项目错误" box, marked open in the launcher window's modal count for as long as it is, also when
// two are open at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "commands/item_commands_win.h"
#include "platform/worker_threads_win.h"
#include "item_commands_wine_support.h"
#include "store/store_texts.h"

namespace {

const std::string kTarget = store_text::kTargetKey;
const std::string kArgs = store_text::kArgumentsKey;
const std::string kHash = store_text::kIconHashKey;

class ItemStartTest : public items_test::RunFolderTest {
 protected:
  // One item's section; its icon is cached so that it is in the grid.
  std::string Item(const std::string& name, const std::string& target, const std::string& arguments = "") {
    MakeFile("data\\" + items_test::IconNameOf(name), "icon");
    std::string text = "[" + name + "]\r\n" + kTarget + "=" + target + "\r\n";
    if (!arguments.empty()) text += kArgs + "=" + arguments + "\r\n";
    return text + kHash + "=" + items_test::IconNameOf(name) + "\r\n";
  }
  ItemRef Ref(const std::string& name) const { return {name, CategoryFile()}; }
};

TEST_F(ItemStartTest, OpenPassesTheRunArgumentsAndNullGivesNone) {
  const std::string withArgs = MakeRecorder("tools\\rec.exe");
  const std::string plain = MakeRecorder("plain\\rec.exe");
  Open(Item("rec", "##APP##tools\\rec.exe", "-n \"a b\" \xB9\xA4") + Item("plain", plain, "null"));
  ProgramItemCommands system(window_);
  OpenItem(system, Ref("rec"));
  OpenItem(system, Ref("plain"));
  EXPECT_EQ(Recorded(withArgs).at(0), "-n \"a b\" \xB9\xA4");
  EXPECT_EQ(Recorded(plain).at(0), "");
}

TEST_F(ItemStartTest, DoubleClickStartsTheItemFromAWorkerThread) {
  Open(Item("first", "C:\\nowhere\\x.exe") + Item("rec", "##APP##rec.exe", "--from-worker"));
  const std::string recorder = MakeRecorder("rec.exe");
  ASSERT_EQ(ItemNames().size(), 2u);
  OpenItemOnWorker(window_, 2);
  EXPECT_EQ(Recorded(recorder).at(0), "--from-worker");
  OpenItemOnWorker(window_, -1);
  OpenItemOnWorker(window_, 3);  // past the grid: nothing
}

BOOL CALLBACK AddItemErrorBox(HWND window, LPARAM boxes) {
  char cls[64] = {}, caption[64] = {}, text[512] = {};
  GetClassNameA(window, cls, sizeof cls);
  GetWindowTextA(window, caption, sizeof caption);
  if (std::string(cls) != "#32770" || std::string(caption) != item_text::kItemErrorTitle || !IsWindowVisible(window))
    return TRUE;
  GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
  (*reinterpret_cast<std::map<std::string, HWND>*>(boxes))[text] = window;
  return TRUE;
}

// The "项目错误" boxes on screen, by the text they show. EnumWindows goes through a list taken
// first: a box raised meanwhile is neither skipped nor met twice, as with FindWindowEx.
std::map<std::string, HWND> ItemErrorBoxes() {
  std::map<std::string, HWND> boxes;
  EnumWindows(AddItemErrorBox, reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

TEST_F(ItemStartTest, TwoMissingTargetsOnWorkersKeepTheModalMarkUntilBothBoxesAreClosed) {
  Open(Item("gone", "##APP##gone\\g.exe", "null") + Item("lost", "##APP##lost.exe", "null"));
  OpenItemOnWorker(window_, 1);
  OpenItemOnWorker(window_, 2);
  const std::string gone = "gone" + std::string(item_text::kTargetMissing) + runDir_ + "\\gone\\g.exe";
  const std::string lost = "lost" + std::string(item_text::kTargetMissing) + runDir_ + "\\lost.exe";
  std::map<std::string, HWND> boxes;
  ASSERT_TRUE(items_test::WaitFor([&] {
    boxes = ItemErrorBoxes();
    return boxes.size() == 2 && boxes.count(gone) && boxes.count(lost);
  }));
  EXPECT_EQ(window_.modal.OpenCount(), 2);

  // The first box closed: the other one still counts.
  PostMessageA(GetDlgItem(boxes.at(gone), IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(items_test::WaitFor([&] { return ItemErrorBoxes().size() == 1; }));
  EXPECT_TRUE(items_test::WaitFor([&] { return window_.modal.OpenCount() == 1; }));
  EXPECT_TRUE(window_.modal.AnyOpen());

  PostMessageA(GetDlgItem(boxes.at(lost), IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(items_test::WaitFor([&] { return !window_.modal.AnyOpen(); }));
  EXPECT_TRUE(items_test::WaitFor([] { return ItemErrorBoxes().empty(); }));
  EXPECT_TRUE(items_test::WaitFor([] { return ProgramWorkers().Running() == 0; }));
}

TEST_F(ItemStartTest, SimulatedRunStartsTheProgramInItsOwnFolderThroughAShortcutItRemoves) {
  const std::string recorder = MakeRecorder("tools\\rec.exe");
  Open(Item("rec", "##APP##tools\\rec.exe", "-sim"));
  {
    ProgramItemCommands system(window_);  // the command's private folder lives as long as it
    SimulatedRun(system, Ref("rec"));
  }
  const std::vector<std::string> lines = Recorded(recorder);
  ASSERT_EQ(lines.size(), 3u);  // arguments, folder, arguments in UTF-8
  EXPECT_EQ(lines[0], "-sim");
  EXPECT_EQ(lines[1], runDir_ + "\\tools");
  // The shortcut lay in a private folder, which is gone with it.
  const std::string folders = SpecialFolderPath(kTempFolder) + "Tovenk-" + std::to_string(GetCurrentProcessId()) + "-*";
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(folders.c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  EXPECT_FALSE(file_io::FileExists(SpecialFolderPath(kTempFolder) + item_text::kSimulatedRunShortcut));
}

TEST_F(ItemStartTest, TheItemMenusStartWithSystemEntrySaysItIsNotThereYet) {
  SetMessageBoxHandler([this](std::string_view text, BoxButtons) {
    EXPECT_TRUE(window_.modal.AnyOpen());
    messages_.emplace_back(text);
    return BoxAnswer::kOk;
  });
  RunItemStartWithSystemCommand(window_);
  EXPECT_EQ(messages_, (std::vector<std::string>{item_text::kNoCodeYet}));
  EXPECT_FALSE(window_.modal.AnyOpen());
}

}  // namespace

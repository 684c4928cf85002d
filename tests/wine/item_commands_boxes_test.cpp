// tests/wine/item_commands_boxes_test.cpp
// The one-line input box as a real dialog, answered from another thread the way a user (or a
// test driving the program from outside) would through its control identifiers, and the rename
// and command-line commands running through it on a real category file.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "commands/input_box.h"
#include "commands/item_commands_win.h"
#include "item_commands_wine_support.h"
#include "platform/message_box.h"
#include "store/category_file.h"
#include "store/store_texts.h"

namespace {

// What the answering thread read from the box before answering; open stays -1 when no ModalCounter
// was given.
struct SeenBox {
  std::string caption, prompt, text;
  int open = -1;         // marked modal boxes while the box was open
  HWND owner = nullptr;  // and the box's owner, with whether it was disabled
  bool ownerDisabled = false;
};

// Enumeration callbacks are stdcall on 32-bit Windows, which a plain lambda is not.
BOOL CALLBACK MatchInputBox(HWND window, LPARAM found) {
  // "#32770" is the standard dialog class. Requiring visibility and the edit control as well
  // singles out the input box from other dialogs, such as message boxes. Returning FALSE stops
  // EnumWindows at the first match.
  char cls[32] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(cls) == "#32770" && IsWindowVisible(window) && GetDlgItem(window, kInputBoxEditId)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// Returns nullptr while no matching box is showing.
HWND FindInputBox() {
  HWND found = nullptr;
  EnumWindows(MatchInputBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string TextOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Answers the next input box from another thread: reads it, types `answer` (unless nullptr)
// and presses OK, or Cancel when `answer` is nullptr.
class BoxAnswerer {
 public:
  // The thread starts at once, so the answerer must be built before the blocking call on this
  // thread; it then searches for the box while that call runs the box.
  explicit BoxAnswerer(const char* answer, const ModalCounter* modal = nullptr)
      : answer_(answer ? answer : ""), cancel_(answer == nullptr), modal_(modal) {
    thread_ = std::thread([this] { Run(); });
  }
  // The join means the answering thread has finished by the end of each test's inner block.
  ~BoxAnswerer() { thread_.join(); }
  SeenBox seen;

 private:
  void Run() {
    HWND box = nullptr;
    // Polls up to 500 times at 20 ms, about ten seconds. Without a box, seen keeps its defaults
    // and nothing answers the call.
    for (int i = 0; i < 500 && !(box = FindInputBox()); ++i) Sleep(20);
    if (!box) return;
    seen.caption = TextOf(box);
    seen.prompt = TextOf(GetDlgItem(box, kInputBoxPromptId));
    seen.text = TextOf(GetDlgItem(box, kInputBoxEditId));
    // The count is read while the box is still open, so it shows whether the command marked the
    // box in its modal count for that time.
    if (modal_) seen.open = modal_->OpenCount();
    seen.owner = GetWindow(box, GW_OWNER);
    seen.ownerDisabled = seen.owner && !IsWindowEnabled(seen.owner);
    if (cancel_) {
      // Posted, so this thread does not wait on the box's thread to handle the click.
      PostMessageA(GetDlgItem(box, kInputBoxCancelId), BM_CLICK, 0, 0);
      return;
    }
    // Sent, not posted, so the typed text is in the field before the OK click is queued behind it.
    SendMessageA(GetDlgItem(box, kInputBoxEditId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer_.c_str()));
    PostMessageA(GetDlgItem(box, kInputBoxOkId), BM_CLICK, 0, 0);
  }
  std::string answer_;
  bool cancel_;
  const ModalCounter* modal_;
  std::thread thread_;
};

TEST(InputBox, ShowsPromptTitleAndInitialTextAndAnswersWhatWasTyped) {
  const std::string prompt = "\xD0\xC2\xCF\xEE\xC4\xBF\xC3\xFB\xB3\xC6\xA3\xBA";  // 新项目名称：
  std::optional<GbkText> answer;
  SeenBox seen;
  {
    BoxAnswerer answerer("\xB9\xA4\xBE\xDF -x");  // 工具 -x
    answer = AskForText(0, prompt, "Title", "old text");
    seen = answerer.seen;
  }
  EXPECT_EQ(answer, std::optional<GbkText>("\xB9\xA4\xBE\xDF -x"));
  EXPECT_EQ(seen.caption, "Title");
  EXPECT_EQ(seen.prompt, prompt);
  EXPECT_EQ(seen.text, "old text");
  {
    BoxAnswerer answerer(nullptr);
    // An empty title makes the box fall back to kMessageCaption, as checked below.
    answer = AskForText(0, "p", "", "");
    seen = answerer.seen;
  }
  EXPECT_FALSE(answer) << "Cancel";
  EXPECT_EQ(seen.caption, kMessageCaption) << "no title of its own";
  {
    BoxAnswerer answerer("");
    // The field starts as "was here" and is set to "", so the answer is an empty text rather than
    // nullopt.
    answer = AskForText(0, "p", "", "was here");
  }
  EXPECT_EQ(answer, std::optional<GbkText>("")) << "an emptied field is an answer, not a cancel";
}

class ItemBoxesTest : public items_test::RunFolderTest {
 protected:
  // Builds one section, e.g. Item("a", "C:\\a.exe") gives "[a]", a target line and an icon hash
  // line naming IconNameOf("a"). The icon file is written under data so the item shows in the
  // grid; the arguments line is left out when arguments is empty.
  std::string Item(const std::string& name, const std::string& target, const std::string& arguments = "") {
    MakeFile("data\\" + items_test::IconNameOf(name), "icon");
    std::string text = "[" + name + "]\r\n" + store_text::kTargetKey + "=" + target + "\r\n";
    if (!arguments.empty()) text += std::string(store_text::kArgumentsKey) + "=" + arguments + "\r\n";
    return text + store_text::kIconHashKey + "=" + items_test::IconNameOf(name) + "\r\n";
  }
};

TEST_F(ItemBoxesTest, RenameThroughTheBoxRewritesTheHeaderAndReloads) {
  // Item indices here start at 1, so 1 is "a".
  Open(Item("a", "C:\\a.exe") + Item("b", "C:\\b.exe"));
  // A hidden popup window stands in as the launcher's frame, so the box has an owner to disable
  // while it is open.
  window_.frame = CreateWindowExA(0, "STATIC", "frame", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  SeenBox seen;
  {
    BoxAnswerer answerer("\xB9\xA4\xBE\xDF", &window_.modal);  // 工具
    RunRenameItemCommand(window_, 1);
    seen = answerer.seen;
  }
  EXPECT_EQ(seen.prompt, item_text::kNewNamePrompt);
  EXPECT_EQ(seen.text, "a");
  EXPECT_EQ(seen.open, 1);
  EXPECT_EQ(seen.owner, window_.frame) << "owned by the launcher's frame";
  EXPECT_TRUE(seen.ownerDisabled);
  // Once the box closes, the modal mark is gone and the frame is enabled again.
  EXPECT_FALSE(window_.modal.AnyOpen());
  EXPECT_TRUE(IsWindowEnabled(window_.frame));
  DestroyWindow(window_.frame);
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"\xB9\xA4\xBE\xDF", "b"}));
  EXPECT_EQ(category_file::Read("\xB9\xA4\xBE\xDF", store_text::kTargetKey), "C:\\a.exe");
  EXPECT_EQ(reloads_, 1);
}

TEST_F(ItemBoxesTest, CommandLineThroughTheBoxIsStoredAsTyped) {
  // A stored "null" shows as an empty field, as checked below.
  Open(Item("app", "C:\\app.exe", "null"));
  SeenBox seen;
  {
    BoxAnswerer answerer("--port 80");
    RunChangeItemArgumentsCommand(window_, 1);
    seen = answerer.seen;
  }
  EXPECT_EQ(seen.caption, item_text::kArgumentsTitle);
  EXPECT_EQ(seen.prompt, "app" + std::string(item_text::kArgumentsPrompt));
  EXPECT_EQ(seen.text, "");
  EXPECT_EQ(category_file::Read("app", store_text::kArgumentsKey), "--port 80");
  // Changing arguments writes the file without a reload, unlike a rename.
  EXPECT_EQ(reloads_, 0);
}

TEST_F(ItemBoxesTest, DeleteTakesTheItemAndItsIconAway) {
  Open(Item("a", "C:\\a.exe") + Item("b", "C:\\b.exe"));
  RunDeleteItemCommand(window_, 1);
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"b"}));
  EXPECT_FALSE(file_io::FileExists(CurrentAppDirs().dataDir + items_test::IconNameOf("a")));
  // Only one item remains, so 5 names no item.
  RunDeleteItemCommand(window_, 5);  // past the grid: only a reload
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"b"}));
  // Neither deletion raised a message box.
  EXPECT_TRUE(messages_.empty());
}

}  // namespace

// tests/wine/drop_hook_test.cpp
// The drop target on a real window: the hook in front of the window's own procedure, the
// extended style, WM_DROPFILES built from a real DROPFILES block, the undo and the repair.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/drop_target_win.h"

namespace {

constexpr char kClass[] = "TovenkDropHookTest";
// This extended style lacks WS_EX_ACCEPTFILES, so the test can see the hook add the flag and the
// undo take it away.
constexpr DWORD kOwnExStyle = WS_EX_TOOLWINDOW;
// Only OwnProc answers kPing with 4242, so getting 4242 through the hooked window proves that
// unknown messages are forwarded.
constexpr UINT kPing = WM_APP + 1;
int g_ownDrops = 0;  // WM_DROPFILES that reached the window's own procedure

// Counts every drop that reaches the window's own procedure and frees the drop handle with
// DragFinish.
LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPing) return 4242;
  if (message == WM_DROPFILES) {
    ++g_ownDrops;
    DragFinish(reinterpret_cast<HDROP>(wParam));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// One callback call: the file count, the 1-based position, the path and the extension. The
// defaulted == lets whole vectors of calls be compared.
struct Call {
  int32_t count, position;
  GbkText path, extension;
  bool operator==(const Call&) const = default;
};
std::vector<Call> g_calls;
// Returns 0 for the last file and the position otherwise.
int32_t Record(int32_t count, int32_t position, const DroppedFile& file, const GbkText& extension) {
  g_calls.push_back({count, position, file.path, extension});
  return position == count ? 0 : position;
}

// A drop as the shell makes it: DROPFILES, then the paths, each ending in a zero byte, then one
// more zero byte.
HGLOBAL MakeDrop(const std::vector<std::string>& paths) {
  // Header, then each path with its zero byte, then one final zero byte. For the single path
  // "C:\a.txt" that is sizeof(DROPFILES) + 9 + 1. GHND zero-fills the block, so the final zero is
  // already there.
  size_t bytes = sizeof(DROPFILES) + 1;
  for (const std::string& p : paths) bytes += p.size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  // pFiles is the offset from the start of the header, so the paths begin right after it.
  header->pFiles = sizeof(DROPFILES);
  header->pt = {20, 30};
  // FALSE marks the paths as narrow (ANSI) text.
  header->fWide = FALSE;
  char* out = reinterpret_cast<char*>(header + 1);
  for (const std::string& p : paths) {
    memcpy(out, p.c_str(), p.size() + 1);
    out += p.size() + 1;
  }
  GlobalUnlock(memory);
  return memory;
}

// Dispatches only what is already queued, without waiting, so a posted drop has been handled when
// Drop returns.
void RunPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

void Drop(HWND window, const std::vector<std::string>& paths) {
  // Posted rather than sent, so it goes through the queue as a shell drop would. Whichever
  // procedure handles it frees the memory with DragFinish.
  ASSERT_TRUE(PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0));
  RunPendingMessages();
}

class DropHookTest : public ::testing::Test {
 protected:
  // The class is registered once per suite; each test creates its own window.
  static void SetUpTestSuite() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
  }
  void SetUp() override {
    window_ = CreateWindowExA(kOwnExStyle, kClass, "drop", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(window_);
    g_calls.clear();
    g_ownDrops = 0;
  }
  void TearDown() override {
    // Called even when the test has already removed the hook or never installed one.
    DropTarget().removeDropHook(window_);
    DestroyWindow(window_);
  }
  LONG_PTR Proc() const { return GetWindowLongPtrA(window_, GWLP_WNDPROC); }
  LONG_PTR ExStyle() const { return GetWindowLongPtrA(window_, GWL_EXSTYLE); }
  HWND window_ = nullptr;
};

TEST_F(DropHookTest, HookAcceptsFilesAndPassesEveryOtherMessageToTheWindowsOwnProcedure) {
  const LONG_PTR ownProc = Proc();
  const LONG_PTR ownStyle = ExStyle();
  ASSERT_EQ(ownStyle & WS_EX_ACCEPTFILES, 0);
  DropTarget target;
  target.installDropHook(window_, Record);
  EXPECT_EQ(ExStyle(), ownStyle | WS_EX_ACCEPTFILES);
  // The window's procedure is now DropHookWindowProc, while the registry keeps the original
  // procedure and extended style for the undo.
  EXPECT_EQ(Proc(), reinterpret_cast<LONG_PTR>(&DropHookWindowProc));
  EXPECT_EQ(SendMessageA(window_, kPing, 0, 0), 4242);
  const std::optional<DropRegistration> registration = ProcessDropRegistry().Lookup(reinterpret_cast<uintptr_t>(window_));
  ASSERT_TRUE(registration);
  EXPECT_EQ(registration->savedWindowProc, static_cast<uintptr_t>(ownProc));
  EXPECT_EQ(registration->savedExStyle, static_cast<uint32_t>(ownStyle));

  // A second install on a hooked window changes nothing; the first callback stays.
  target.installDropHook(window_, nullptr);  // already hooked: left as it is
  EXPECT_EQ(ProcessDropRegistry().Lookup(reinterpret_cast<uintptr_t>(window_))->callback, &Record);

  target.removeDropHook(window_);
  EXPECT_EQ(Proc(), ownProc);
  EXPECT_EQ(ExStyle(), ownStyle);
  // Find returns 0 when the window has no entry.
  EXPECT_EQ(ProcessDropRegistry().Find(reinterpret_cast<uintptr_t>(window_)), 0u);
  Drop(window_, {"C:\\a.txt"});
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(g_ownDrops, 1) << "after the undo the window's own procedure sees drops again";
}

TEST_F(DropHookTest, ADropCallsBackOncePerFileInOrderAndIsNotPassedOn) {
  DropTarget().installDropHook(window_, Record);
  const std::string chinese = "C:\\\xB9\xA4\xBE\xDF\\\xCE\xC4\xBC\xFE.doc";  // C:\工具\文件.doc
  // 3 + 250 + 6 = 259 bytes, the longest path that still fits a 260-byte buffer with its
  // terminator.
  const std::string longest = "C:\\" + std::string(250, 'x') + "\\a.txt";    // 259 bytes
  ASSERT_EQ(longest.size(), 259u);
  Drop(window_, {"C:\\dir\\report.txt", chinese, "C:\\README", longest});
  // The extension is the text after the last dot. A path with no dot, such as C:\README, passes
  // the whole path as its extension. The count is the number of files dropped.
  EXPECT_EQ(g_calls, (std::vector<Call>{{4, 1, "C:\\dir\\report.txt", "txt"},
                                        {4, 2, chinese, "doc"},
                                        {4, 3, "C:\\README", "C:\\README"},
                                        {4, 4, longest, "txt"}}));
  EXPECT_EQ(g_ownDrops, 0);
}

TEST_F(DropHookTest, APathTooLongForItsBufferIsLeftOutRatherThanCut) {
  DropTarget().installDropHook(window_, Record);
  // 3 + 260 + 4 = 267 bytes, more than the buffer. The expected calls show that the file is
  // skipped, and the count reports only the one accepted file.
  const std::string tooLong = "C:\\" + std::string(260, 'y') + ".txt";
  Drop(window_, {"C:\\a.txt", tooLong});
  EXPECT_EQ(g_calls, (std::vector<Call>{{1, 1, "C:\\a.txt", "txt"}}));
}

TEST_F(DropHookTest, AHundredFilesArriveWhole) {
  DropTarget().installDropHook(window_, Record);
  std::vector<std::string> paths;
  for (int i = 1; i <= 100; ++i) paths.push_back("C:\\many\\file" + std::to_string(i) + ".dat");
  Drop(window_, paths);
  ASSERT_EQ(g_calls.size(), 100u);
  for (int i = 1; i <= 100; ++i) {
    EXPECT_EQ(g_calls[i - 1].position, i);
    EXPECT_EQ(g_calls[i - 1].count, 100);
    EXPECT_EQ(g_calls[i - 1].path, paths[i - 1]);
  }
}

TEST_F(DropHookTest, RepairLeavesOneHookInFrontOfTheOriginalProcedure) {
  const LONG_PTR ownProc = Proc();
  const LONG_PTR ownStyle = ExStyle();
  // Three repairs, each with a new DropTarget that removes and reinstalls the hook and then calls
  // release(). The checks below show one entry remains, and its saved procedure is still the
  // original rather than the hook.
  for (int repair = 0; repair < 3; ++repair) {
    DropTarget target;
    target.removeDropHook(window_);
    target.installDropHook(window_, Record);
    target.release();
  }
  size_t hooks = 0;
  // Counts the entries for this window directly, since Lookup would show only one of them.
  for (const DropRegistration& r : ProcessDropRegistry().Entries()) hooks += r.window == reinterpret_cast<uintptr_t>(window_);
  EXPECT_EQ(hooks, 1u);
  EXPECT_EQ(ExStyle(), ownStyle | WS_EX_ACCEPTFILES);
  EXPECT_EQ(ProcessDropRegistry().Lookup(reinterpret_cast<uintptr_t>(window_))->savedWindowProc,
            static_cast<uintptr_t>(ownProc));
  Drop(window_, {"C:\\one.txt"});
  EXPECT_EQ(g_calls.size(), 1u) << "one hook, one call";
}

TEST_F(DropHookTest, ADestroyedWindowIsForgotten) {
  HWND doomed = CreateWindowExA(0, kClass, "doomed", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(doomed);
  DropTarget().installDropHook(doomed, Record);
  ASSERT_NE(ProcessDropRegistry().Find(reinterpret_cast<uintptr_t>(doomed)), 0u);
  DestroyWindow(doomed);
  // Destroying the window drops its entry, so a later window that reuses the handle value is not
  // mistaken for one already hooked.
  EXPECT_EQ(ProcessDropRegistry().Find(reinterpret_cast<uintptr_t>(doomed)), 0u)
      << "a new window that gets the same handle must be hookable";
}

TEST_F(DropHookTest, HooksOnSeveralWindowsStayApart) {
  HWND second = CreateWindowExA(0, kClass, "second", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(second);
  DropTarget target;
  target.installDropHook(window_, Record);
  target.installDropHook(second, Record);
  target.removeDropHook(window_);
  Drop(second, {"C:\\second.txt"});
  Drop(window_, {"C:\\first.txt"});
  // Only the still-hooked second window reaches the callback; the unhooked first window's drop
  // goes to OwnProc.
  EXPECT_EQ(g_calls, (std::vector<Call>{{1, 1, "C:\\second.txt", "txt"}}));
  EXPECT_EQ(g_ownDrops, 1);
  target.removeDropHook(second);
  DestroyWindow(second);
  // A null window installs nothing, so no entry exists under 0.
  target.installDropHook(nullptr, Record);
  EXPECT_EQ(ProcessDropRegistry().Find(0), 0u) << "no window, no hook";
}

}  // namespace

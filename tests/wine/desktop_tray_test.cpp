// The notification-area icon under Wine: the record the shell gets (size, fields, texts cut to
// their fields), the one hook on the window however often the icon is installed, the events of
// the tray window procedure, and icon files with bad entries.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "desktop/tray_fields.h"
#include "desktop/tray_icon_win.h"
#include "desktop/tray_program_win.h"
#include "resources/media.h"

namespace {

// Every record handed to the shell, copied, and passed on to the real shell.
std::vector<std::pair<DWORD, NOTIFYICONDATAA>> g_calls;
BOOL RecordingNotify(DWORD message, NOTIFYICONDATAA* record) {
  g_calls.emplace_back(message, *record);
  return Shell_NotifyIconA(message, record);
}

std::vector<UINT> g_events;
void RecordEvent(UINT code) { g_events.push_back(code); }

std::vector<UINT> g_ownMessages;  // what reached the window's own procedure
LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_USER) g_ownMessages.push_back(message);
  return DefWindowProcA(window, message, wParam, lParam);
}

// The icon windows of Wine's system tray: one window per icon, in its stand-alone tray window
// (Wine 8 draws the tray in winex11; later versions in explorer).
int IconWindowsIn(HWND parent) {
  int count = 0;
  for (const char* iconClass : {"__winex11_tray_icon", "__wine_tray_icon"}) {
    HWND icon = nullptr;
    while ((icon = FindWindowExA(parent, icon, iconClass, nullptr))) ++count;
  }
  return count;
}
int WineTrayIcons() {
  int count = IconWindowsIn(nullptr);
  for (const char* trayClass : {"__winex11_standalone_tray", "Shell_TrayWnd"}) {
    HWND tray = nullptr;
    while ((tray = FindWindowExA(nullptr, tray, trayClass, nullptr))) count += IconWindowsIn(tray);
  }
  return count;
}

void PumpPending() {
  MSG msg;
  for (int i = 0; i < 20; ++i) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(10);
  }
}

// Waits (pumping) until the shell shows `expected` icons; the shell's process draws them.
bool WaitForIcons(int expected) {
  for (int i = 0; i < 200; ++i) {
    if (WineTrayIcons() == expected) return true;
    PumpPending();
  }
  return WineTrayIcons() == expected;
}

class TrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TrayTestWindow";
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, "TrayTestWindow", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    g_calls.clear();
    g_events.clear();
    g_ownMessages.clear();
    TrayIcon::setShellNotify(RecordingNotify);
  }
  void TearDown() override {
    TrayIcon::setShellNotify(nullptr);
    DestroyWindow(window_);
  }
  HWND window_ = nullptr;
};

TEST_F(TrayTest, TheRecordHasThisPlatformsBalloonSizeAndTextsCutToTheirFields) {
  EXPECT_EQ(kNotifyRecordSize, sizeof(void*) == 8 ? 504u : 488u);
  TrayIcon icon;
  EXPECT_NE(icon.taskbarCreatedMessage(), 0u);
  ASSERT_TRUE(icon.add(window_, media::TrayIcon(), true, tray::kTip));
  ASSERT_EQ(g_calls.size(), 1u);
  const NOTIFYICONDATAA& added = g_calls[0].second;
  EXPECT_EQ(g_calls[0].first, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(added.cbSize, kNotifyRecordSize);
  EXPECT_EQ(added.hWnd, window_);
  EXPECT_EQ(added.uID, 1u);
  EXPECT_EQ(added.uFlags, 7u);
  EXPECT_EQ(added.uCallbackMessage, 11685u);
  EXPECT_NE(added.hIcon, nullptr);
  EXPECT_STREQ(added.szTip, tray::kTip);
  EXPECT_TRUE(WaitForIcons(1)) << WineTrayIcons();

  // A balloon text of 300 bytes reaches the shell cut to 255; one ASCII byte before 150
  // double-byte characters moves the cut to a character boundary.
  ASSERT_TRUE(icon.showBalloon("Tovenk", std::string(300, 'a'), NIIF_INFO));
  EXPECT_EQ(g_calls.back().first, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(g_calls.back().second.uFlags, 16u);
  EXPECT_EQ(g_calls.back().second.dwInfoFlags, static_cast<DWORD>(NIIF_INFO));
  EXPECT_EQ(g_calls.back().second.uTimeout, 0u);
  EXPECT_EQ(std::string(g_calls.back().second.szInfo), std::string(255, 'a'));
  std::string han = "x";
  for (int i = 0; i < 150; ++i) han += "\xC4\xE3";  // 你
  ASSERT_TRUE(icon.showBalloon(std::string(100, 't'), han, NIIF_INFO));
  EXPECT_EQ(std::string(g_calls.back().second.szInfo), han.substr(0, 255));
  EXPECT_EQ(std::string(g_calls.back().second.szInfoTitle), std::string(63, 't'));

  // 10,000 bytes ending in a lone lead byte: cut to the field, no lead byte left alone at the end.
  const std::string huge = std::string(9999, 'b') + "\xC4";
  EXPECT_TRUE(icon.setTip(huge));
  EXPECT_EQ(std::string(g_calls.back().second.szTip), std::string(127, 'b'));
  EXPECT_EQ(g_calls.back().second.uFlags, 7u);
  EXPECT_TRUE(icon.setTip("abc\xC4"));
  EXPECT_STREQ(g_calls.back().second.szTip, "abc");

  EXPECT_TRUE(icon.remove());
  EXPECT_EQ(g_calls.back().first, static_cast<DWORD>(NIM_DELETE));
  EXPECT_EQ(g_calls.back().second.hWnd, window_);
  EXPECT_TRUE(WaitForIcons(0)) << WineTrayIcons();
}

TEST_F(TrayTest, AddOnANonWindowFailsAndRemoveWithoutAddDeletesNothing) {
  TrayIcon icon;
  EXPECT_FALSE(icon.add(reinterpret_cast<HWND>(0x1234), media::TrayIcon(), true, "x"));
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(icon.window(), nullptr);
  EXPECT_FALSE(icon.remove());  // NIM_DELETE for window 0 fails harmlessly
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].second.hWnd, nullptr);
  icon.hookWindow(RecordEvent, true);  // no window: nothing to hook
  EXPECT_EQ(icon.previousWindowProc(), nullptr);
}

TEST_F(TrayTest, TheTrayProcedureTurnsMessagesIntoEventsAndRemovePutsTheWindowBack) {
  const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC));
  TrayIcon icon;
  ASSERT_TRUE(icon.add(window_, media::TrayIcon(), true, tray::kTip));
  icon.hookWindow(RecordEvent, true);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC)), TrayIcon::trayWindowProc());
  EXPECT_EQ(icon.previousWindowProc(), own);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(window_, "WinProc")), own);
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropA(window_, "CallbackMessage")), 11685u);
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropA(window_, "TaskbarCreatedMessage")), icon.taskbarCreatedMessage());
  EXPECT_NE(GetPropA(window_, "Exec Event"), nullptr);

  EXPECT_EQ(SendMessageA(window_, 11685, 1, WM_LBUTTONDBLCLK), 0);
  SendMessageA(window_, 11685, 1, WM_RBUTTONUP);
  SendMessageA(window_, icon.taskbarCreatedMessage(), 0, 0);
  SendMessageA(window_, WM_USER + 7, 0, 0);  // anything else goes on to the window's own procedure
  EXPECT_EQ(g_events, (std::vector<UINT>{515, 517, 1120}));
  EXPECT_EQ(g_ownMessages, std::vector<UINT>{WM_USER + 7});

  EXPECT_TRUE(icon.remove());
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC)), own);
  EXPECT_EQ(icon.window(), nullptr);
  EXPECT_EQ(icon.previousWindowProc(), nullptr);
  g_events.clear();
  SendMessageA(window_, 11685, 1, WM_LBUTTONDBLCLK);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(TrayTest, WithoutAnEventRoutineTheMessagesGoOnAndDestructionIsReported) {
  TrayIcon icon;
  ASSERT_TRUE(icon.add(window_, media::TrayIcon(), false, "x"));  // the window's small icon
  icon.hookWindow(RecordEvent, false);
  SendMessageA(window_, 11685, 1, WM_LBUTTONDBLCLK);
  EXPECT_TRUE(g_events.empty());
  EXPECT_EQ(g_ownMessages, std::vector<UINT>{11685});
  icon.remove();

  icon.add(window_, media::TrayIcon(), true, "x");
  icon.hookWindow(RecordEvent, true);
  DestroyWindow(window_);
  EXPECT_EQ(g_events, std::vector<UINT>{1130});
  icon.remove();  // the icon of the window that is gone
  window_ = CreateWindowExA(0, "TrayTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(TrayTest, InstallingAgainAndAgainKeepsOneIconAndOneHook) {
  const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC));
  LauncherWindow launcher;
  launcher.frame = window_;
  InstallTrayIcon(launcher);
  const UINT taskbarCreated = ProcessTrayIcon().taskbarCreatedMessage();
  // The taskbar comes back twice, then "修复托盘异常" fifty times.
  SendMessageA(window_, taskbarCreated, 0, 0);
  SendMessageA(window_, taskbarCreated, 0, 0);
  for (int i = 0; i < 50; ++i) InstallTrayIcon(launcher);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC)), TrayIcon::trayWindowProc());
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(window_, "WinProc")), own);
  EXPECT_EQ(ProcessTrayIcon().previousWindowProc(), own);
  EXPECT_TRUE(WaitForIcons(1)) << WineTrayIcons();
  size_t adds = 0, deletes = 0;
  for (const auto& call : g_calls) {
    adds += call.first == NIM_ADD;
    deletes += call.first == NIM_DELETE;
  }
  EXPECT_EQ(adds, 53u);
  EXPECT_EQ(deletes, 53u);  // each install deletes what the one before added

  // The 1120 of a taskbar brought back reaches the window's own procedure never.
  EXPECT_TRUE(g_ownMessages.empty());
  RemoveTrayIcon();
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC)), own);
  EXPECT_TRUE(WaitForIcons(0)) << WineTrayIcons();
}

TEST(TrayIconFile, EntriesAreBoundsCheckedBeforeTheSystemSeesThem) {
  const media::FileBytes file = media::TrayIcon();
  ASSERT_EQ(file.size(), 1150u);
  const IconFromFile good = TrayIcon::iconFromIconFile(file, 0);
  ASSERT_NE(good.icon, nullptr);
  EXPECT_EQ(good.width, 16);
  EXPECT_EQ(good.height, 16);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(good.icon, &info));
  BITMAP colour{};
  GetObjectA(info.hbmColor, sizeof colour, &colour);
  EXPECT_EQ(colour.bmWidth, 16);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(good.icon);

  auto patched = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> bytes(file.begin(), file.end());
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
  };
  const std::vector<uint8_t> offsetPastEnd = patched(6 + 12, 1150);
  const std::vector<uint8_t> sizePastEnd = patched(6 + 8, 2000);
  const std::vector<uint8_t> cut(file.begin(), file.begin() + 600);
  for (const auto* bad : {&offsetPastEnd, &sizePastEnd, &cut}) {
    EXPECT_EQ(TrayIcon::iconFromIconFile(*bad, 0).icon, nullptr);
  }
  EXPECT_EQ(TrayIcon::iconFromIconFile(file, 1).icon, nullptr);  // there is one entry only
  TrayIcon icon;
  EXPECT_FALSE(icon.setIcon(cut));
}

}  // namespace

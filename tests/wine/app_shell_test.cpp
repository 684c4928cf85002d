// The Win32 side of start-up, in-process: menus from the table, the instance lock, the hotkey
// registration and its failure box, the start-with-the-system check.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/instance_lock_win.h"
#include "ui/menus_win.h"
#include "desktop/hotkey_win.h"
#include "desktop/start_with_system_win.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "store/app_dirs.h"
#include "store/settings_file.h"

namespace {

// Builds a scratch folder in the temp directory whose name ends in the process id, so separate
// test processes never share lock or settings files. For example, name "x-" in process 1234 gives
// "<temp>x-1234". A "data" subfolder is created as well, because the lock paths below live inside
// it. CreateDirectoryA failures, such as an existing folder, are ignored.
std::string TempFolder(const char* name) {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + name + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "\\data").c_str(), nullptr);
  return folder;
}

// Flattens a menu into one string per entry so a whole menu can be compared in a single EXPECT. A
// separator becomes "-". A checked entry gets a leading "*" and a grayed one a "~" after that, so
// a checked, grayed entry "X" reads "*~X". Entry texts are read into a 256-byte buffer.
std::vector<std::string> MenuTexts(HMENU menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[256] = {};
    UINT state = GetMenuState(menu, i, MF_BYPOSITION);
    if (state & MF_SEPARATOR) texts.push_back("-");
    else {
      GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
      texts.push_back(std::string((state & MF_CHECKED) ? "*" : "") + ((state & MF_GRAYED) ? "~" : "") + text);
    }
  }
  return texts;
}

}  // namespace

TEST(Menus, AreMadeFromTheTableInOrderWithTheirFirstMarks) {
  // Every MenuHandle read below sees the menus as this call builds them, with only their initial
  // check marks set.
  CreateMenus();
  EXPECT_EQ(MenuTexts(MenuHandle(MenuId::kTray)),
            (std::vector<std::string>{"\xCF\xD4\xCA\xBE\xB4\xB0\xBF\xDA(\xBD\xF6\xCF\xD4\xCA\xBE)",  // 显示窗口(仅显示)
                                      "\xCF\xD4\xCA\xBE\xB4\xB0\xBF\xDA(\xBE\xD3\xD6\xD0)",          // 显示窗口(居中)
                                      "-", "\xB9\xD8\xB1\xD5\xCF\xD4\xCA\xBE\xC6\xF7",              // 关闭显示器
                                      "\xCD\xCB\xB3\xF6\xB3\xCC\xD0\xF2"}));                        // 退出程序
  std::vector<std::string> display = MenuTexts(MenuHandle(MenuId::kDisplay));
  // ASSERT rather than EXPECT on the size, so the indexed reads that follow cannot run past the
  // end of the vector.
  ASSERT_EQ(display.size(), 14u);
  EXPECT_EQ(display[2], "*\xCD\xBC\xB1\xEA\xB4\xF3\xD0\xA1 64x64");  // checked 图标大小 64x64
  EXPECT_EQ(display[10], "*\xCB\xAB\xC1\xD0\xCF\xD4\xCA\xBE");       // checked 双列显示
  std::vector<std::string> settingsMenu = MenuTexts(MenuHandle(MenuId::kSettings));
  ASSERT_EQ(settingsMenu.size(), 15u);
  // Only the first marker is compared. A leading "~" means the entry is grayed and unchecked,
  // because a checked entry would start with "*".
  EXPECT_EQ(settingsMenu[6].substr(0, 1), "~");  // the default-hotkey line is information only
  EXPECT_EQ(MenuTexts(MenuHandle(MenuId::kCategory)).size(), 8u);

  // The folder preview entry is left out until it is shown, then takes its place at the top.
  HMENU item = MenuHandle(MenuId::kItem);
  // 14 entries without the preview and 15 with it: showing the entry inserts a real item at
  // position 0, and hiding it removes that item again.
  EXPECT_EQ(GetMenuItemCount(item), 14);
  SetMenuEntryVisible(MenuId::kItem, Command::kPreviewFolder, true);
  EXPECT_EQ(GetMenuItemCount(item), 15);
  EXPECT_EQ(GetMenuItemID(item, 0), static_cast<UINT>(Command::kPreviewFolder));
  SetMenuEntryVisible(MenuId::kItem, Command::kPreviewFolder, false);
  EXPECT_EQ(GetMenuItemCount(item), 14);

  // MenuCheckMarks returns a reference to one shared object, so the mark stays set for the rest of
  // the process; it is cleared again before the test ends.
  CheckMarks& marks = MenuCheckMarks();
  marks.setChecked(Command::kSoundsOff, true);
  EXPECT_TRUE(marks.isChecked(Command::kSoundsOff));
  marks.setChecked(Command::kSoundsOff, false);
  EXPECT_FALSE(marks.isChecked(Command::kSoundsOff));
}

TEST(InstanceLock, FirstStartWritesOneZeroByteAndASecondHolderIsRefused) {
  std::string folder = TempFolder("tovenk-lock-");
  std::string lock = folder + "\\data\\tvk.s";
  DeleteFileA(lock.c_str());
  // The file is deleted first, so this call finds no lock and reports a first start. The second
  // call in the same process finds that handle still open and is refused.
  EXPECT_EQ(AcquireInstanceLock(lock), InstanceLock::kFirstStart);
  EXPECT_EQ(AcquireInstanceLock(lock), InstanceLock::kHeldElsewhere);  // the handle above stays open

  // A lock file left behind by an instance that has ended opens normally.
  std::string stale = folder + "\\data\\stale.s";
  // A single zero byte is what a first start writes, according to the test name. With no handle
  // holding it open, the result is kHeld rather than kFirstStart.
  ASSERT_TRUE(file_io::WriteWholeFile(stale, std::string(1, '\0')));
  EXPECT_EQ(AcquireInstanceLock(stale), InstanceLock::kHeld);

  // No data folder at all: a first start that runs without a lock.
  EXPECT_EQ(AcquireInstanceLock(folder + "\\missing\\tvk.s"), InstanceLock::kFirstStart);
}

TEST(Hotkey, RegistersTheStoredCombinationOrSaysItFailed) {
  std::string folder = TempFolder("tovenk-hotkey-");
  // Points the current app dirs at the scratch folder before any settings are written or the
  // hotkey is installed.
  SetCurrentAppDirs(MakeAppDirs(folder, "Tovenk.exe"));
  // A plain popup STATIC window is enough here, because RegisterHotKey needs only a window handle.
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  std::vector<std::string> boxes;
  // Replaces the modal box, so the test never blocks; every text is recorded and answered with OK.
  // The lambda captures boxes by reference, so the handler is reset before boxes goes out of
  // scope.
  SetMessageBoxHandler([&](std::string_view text, BoxButtons) {
    boxes.emplace_back(text);
    return BoxAnswer::kOk;
  });

  settings::Write(settings::kCategorySection, settings::kHotkey, "3+65");  // Ctrl+Shift+A
  int first = InstallHotkey(window);
  // The returned id is only checked against a floor. The hotkey is unregistered straight away, so
  // the combination is free for the next install.
  EXPECT_GE(first, 33001);
  EXPECT_TRUE(boxes.empty());
  UnregisterHotKey(window, first);

  settings::Write(settings::kCategorySection, settings::kHotkey, "8");  // one piece: nothing registered
  // A value with a single piece fails: 0 is returned, HotkeyId also reads 0, and exactly one box
  // is shown.
  EXPECT_EQ(InstallHotkey(window), 0);
  EXPECT_EQ(HotkeyId(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "\xD7\xA2\xB2\xE1\xC8\xC8\xBC\xFC\xCA\xA7\xB0\xDC\xA3\xA1");  // 注册热键失败！
  SetMessageBoxHandler(nullptr);
  DestroyWindow(window);
}

TEST(StartWithSystem, OnlyTheExactPathCounts) {
  AppDirs dirs = MakeAppDirs("C:\\Tools\\Tovenk", "Tovenk.exe");
  HKEY key;
  // The assertion stops the test if the Run key cannot be opened, since every write below needs
  // this handle.
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // Stores REG_SZ text including its terminating zero, which is why the size is value.size() + 1.
  auto store = [&](const std::string& value) {
    RegSetValueExA(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
  };
  store("C:\\Tools\\Tovenk\\Tovenk.exe");
  EXPECT_TRUE(IsStartWithSystemSet(dirs));
  // Only the case of the folder part differs. The check compares exactly, so this counts as not
  // set.
  store("c:\\tools\\tovenk\\Tovenk.exe");  // another letter case is not the program's path
  EXPECT_FALSE(IsStartWithSystemSet(dirs));
  RegDeleteValueA(key, kRunValueName);
  // With the value deleted, the check reports not set instead of failing.
  EXPECT_FALSE(IsStartWithSystemSet(dirs));
  RegCloseKey(key);
}

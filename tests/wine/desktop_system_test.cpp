// Start with the system on the real registry, and the hotkey's registration with bad stored
// values.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/hotkey_win.h"
#include "desktop/start_with_system_win.h"
#include "platform/message_box.h"
#include "store/app_dirs.h"
#include "store/settings_file.h"
#include "ui/check_marks.h"
#include "wine_test_support.h"

namespace {

// For its lifetime, replaces the message box with a handler that records each text and answers OK;
// the destructor restores nullptr. Creating one per scope keeps each attempt's boxes separate.
class BoxRecorder {
 public:
  BoxRecorder() {
    SetMessageBoxHandler([this](std::string_view text, BoxButtons) {
      texts.emplace_back(text);
      return BoxAnswer::kOk;
    });
  }
  ~BoxRecorder() { SetMessageBoxHandler(nullptr); }
  std::vector<std::string> texts;
};

std::string StoredRunValue() {
  char value[1024] = {};
  // One byte less than the buffer is offered, so the buffer's final zero byte keeps the text
  // terminated.
  DWORD size = sizeof value - 1;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, kRunKey, kRunValueName, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return "<none>";
  return value;
}

TEST(StartWithSystemOnTheRegistry, SetRemoveAndTheFallbackToASubkey) {
  const AppDirs dirs = MakeAppDirs("C:\\Tools\\Tovenk", "Tovenk.exe");
  const std::string command = StartWithSystemCommand(dirs);
  // Removes any value left from an earlier run, so the first toggle starts from unset.
  RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kRunKey, kRunValueName);
  RegistryRunValue run;
  MemoryCheckMarks marks;
  BoxRecorder boxes;

  // With the mark clear, the toggle writes the exact program path, checks the mark and shows the
  // set box. The second toggle removes the value, clears the mark and shows the removed box.
  ToggleStartWithSystem(run, marks, command);
  EXPECT_EQ(StoredRunValue(), "C:\\Tools\\Tovenk\\Tovenk.exe");
  EXPECT_TRUE(IsStartWithSystemSet(dirs));
  EXPECT_TRUE(marks.isChecked(Command::kStartWithSystem));
  ToggleStartWithSystem(run, marks, command);
  EXPECT_EQ(StoredRunValue(), "<none>");
  EXPECT_FALSE(marks.isChecked(Command::kStartWithSystem));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kStartSet, kStartRemoved}));

  // Checked, but nothing to remove: the error, and the mark stays.
  boxes.texts.clear();
  // The mark is forced on while no value exists. The toggle's remove fails, so the mark stays
  // checked and only the failure box appears.
  marks.setChecked(Command::kStartWithSystem, true);
  ToggleStartWithSystem(run, marks, command);
  EXPECT_TRUE(marks.isChecked(Command::kStartWithSystem));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kStartFailed});

  // A subkey of that name goes when there is no value.
  HKEY subkey = nullptr;
  // Creates a key named like the value under Run. With no value of that name, remove() deletes
  // this key, and the later open failing shows it is gone.
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, (std::string(kRunKey) + "\\" + kRunValueName).c_str(), 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &subkey, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(subkey);
  EXPECT_TRUE(run.remove());
  EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, (std::string(kRunKey) + "\\" + kRunValueName).c_str(), 0, KEY_READ,
                          &subkey),
            ERROR_SUCCESS);

  // A value in another letter case does not count, and writing puts the program's own back.
  ASSERT_TRUE(run.write("c:\\tools\\tovenk\\tovenk.exe"));
  // write() stores the lower-case path as given, but the exact comparison does not accept it.
  EXPECT_FALSE(IsStartWithSystemSet(dirs));
  ASSERT_TRUE(run.write(command));
  EXPECT_TRUE(IsStartWithSystemSet(dirs));
  EXPECT_TRUE(run.remove());
}

// GWLP_USERDATA holds a pointer to the vector, and each WM_HOTKEY appends its id (wParam). Every
// message then still goes to DefWindowProcA.
LRESULT CALLBACK HotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY) {
    auto* seen = reinterpret_cast<std::vector<WPARAM>*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    seen->push_back(wParam);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A window that records the ids of the WM_HOTKEY messages it gets.
HWND HotkeyTestWindow(std::vector<WPARAM>& seen) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = HotkeyWindowProc;
  windowClass.lpszClassName = "HotkeyTestWindow";
  // A repeated registration of the same class in one process fails, but the failure is ignored
  // because the class already exists.
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "HotkeyTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  // The pointer is set after creation, so seen must outlive the window; WM_HOTKEY can only arrive
  // once a hotkey is registered, after this point.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen));
  return window;
}

TEST(HotkeyOnWin32, BadStoredValuesSayTheRegistrationFailedOrRegister) {
  SetCurrentAppDirs(MakeAppDirs(wine_test::ScratchFolder("tovenk-hotkey"), "Tovenk.exe"));
  std::vector<WPARAM> seen;
  HWND window = HotkeyTestWindow(seen);
  const std::string failed = "\xD7\xA2\xB2\xE1\xC8\xC8\xBC\xFC\xCA\xA7\xB0\xDC\xA3\xA1";  // 注册热键失败！
  // Malformed stored values: a non-number, three pieces, letters, huge numbers, 10,000 digits and
  // negatives. Either outcome is allowed, but it must be consistent: id 0 with exactly one failure
  // box, or a registration with no box.
  for (const std::string& stored : {std::string("*"), std::string("8+192+1"), std::string("a+b"),
                                    std::string("99999+99999"), std::string(10000, '7'), std::string("-5+-7")}) {
    // A fresh recorder for each value, so boxes from earlier values are not counted.
    BoxRecorder boxes;
    settings::Write(settings::kCategorySection, settings::kHotkey, stored);
    const int id = InstallHotkey(window);
    if (id == 0) {
      EXPECT_EQ(boxes.texts, std::vector<std::string>{failed}) << stored.substr(0, 20);
    } else {
      EXPECT_TRUE(boxes.texts.empty()) << stored.substr(0, 20);
      // Unregistered so the next value can register the same combination.
      UnregisterHotKey(window, id);
    }
  }
  DestroyWindow(window);
}

}  // namespace

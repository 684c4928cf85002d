#include "desktop/hotkey_window_win.h"

#include <string>

#include "desktop/hotkey.h"
#include "platform/exception_boundary.h"
#include "platform/message_box.h"
#include "store/settings_file.h"
#include "platform/window_class_win.h"
#include "platform/window_text_win.h"
#include "ui/display_scale.h"
#include "ui/display_scale_win.h"
#include "ui/monitors_win.h"

namespace {

constexpr int kWidth = 324;
constexpr int kHeight = 165;
constexpr char kCaption[] = "\xC9\xE8\xD6\xC3\xC8\xC8\xBC\xFC";  // 设置热键
constexpr char kSaved[] = "ok!";
// 请先在编辑框中按下热键！
constexpr char kNoKeyPressed[] = "\xC7\xEB\xCF\xC8\xD4\xDA\xB1\xE0\xBC\xAD\xBF\xF2\xD6\xD0\xB0\xB4\xCF\xC2\xC8\xC8\xBC\xFC\xA3\xA1";

struct Control {
  const char* className;
  const char* text;
  int left, top, width, height;
  int id;
  DWORD style;
};

// Client coordinates, as the window lays them out.
const Control kControls[] = {
    // 请在编辑框中按下需要修改的按键，重启软件后生效！
    {"STATIC",
     "\xC7\xEB\xD4\xDA\xB1\xE0\xBC\xAD\xBF\xF2\xD6\xD0\xB0\xB4\xCF\xC2\xD0\xE8\xD2\xAA\xD0\xDE\xB8\xC4\xB5\xC4\xB0\xB4"
     "\xBC\xFC\xA3\xAC\xD6\xD8\xC6\xF4\xC8\xED\xBC\xFE\xBA\xF3\xC9\xFA\xD0\xA7\xA3\xA1",
     8, 8, 288, 16, 0, SS_LEFT | SS_NOPREFIX},
    {"STATIC", "\xC8\xC8\xBC\xFC", 56, 44, 24, 16, 0, SS_LEFT},  // 热键
    {"EDIT", "*", 96, 40, 72, 24, kHotkeyCaptureBoxId, WS_TABSTOP | ES_AUTOHSCROLL},
    {"BUTTON", kCaption, 184, 40, 72, 24, kHotkeySetButtonId, BS_PUSHBUTTON | WS_TABSTOP},
    // 也可以通过修改目录下的配置文件进行修改热键。
    {"STATIC",
     "\xD2\xB2\xBF\xC9\xD2\xD4\xCD\xA8\xB9\xFD\xD0\xDE\xB8\xC4\xC4\xBF\xC2\xBC\xCF\xC2\xB5\xC4\xC5\xE4\xD6\xC3\xCE\xC4"
     "\xBC\xFE\xBD\xF8\xD0\xD0\xD0\xDE\xB8\xC4\xC8\xC8\xBC\xFC\xA1\xA3",
     24, 72, 264, 24, 0, SS_LEFT | SS_NOPREFIX},
    // 常用键值： Ctrl=1 Shift=2 Alt=4 Win键=8
    {"STATIC", "\xB3\xA3\xD3\xC3\xBC\xFC\xD6\xB5\xA3\xBA Ctrl=1 Shift=2 Alt=4 Win\xBC\xFC=8", 24, 104, 248, 24, 0,
     SS_LEFT | SS_NOPREFIX},
};

bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The capture box: a key going down replaces the whole text; the characters keys make, and the
// system keys that would open the window menu, never reach the box.
LRESULT CaptureBoxMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto edit = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(box, GWLP_USERDATA));
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const GbkText text = CapturedKeyText(static_cast<uint32_t>(wParam), Down(VK_CONTROL), Down(VK_SHIFT), Down(VK_MENU));
      SetWindowTextA(box, text.c_str());
      SendMessageA(box, EM_SETSEL, text.size(), text.size());
      return 0;
    }
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_SYSKEYUP:
      return 0;
    default:
      return edit ? CallWindowProcA(edit, box, message, wParam, lParam) : DefWindowProcA(box, message, wParam, lParam);
  }
}

LRESULT CALLBACK CaptureBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] { return CaptureBoxMessage(box, message, wParam, lParam); });
}

// The controls' places are 96-DPI figures, taken at the window's DPI. The stock font is the
// system's, made at its DPI.
void CreateControls(HWND window) {
  const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  const int dpi = WindowDpi(window);
  auto at = [dpi](int v) { return display_scale::Scaled(v, dpi); };
  for (const Control& c : kControls) {
    HWND control = CreateWindowExA(c.id == kHotkeyCaptureBoxId ? WS_EX_CLIENTEDGE : 0, c.className, c.text,
                                   WS_CHILD | WS_VISIBLE | c.style, at(c.left), at(c.top), at(c.left + c.width) - at(c.left),
                                   at(c.top + c.height) - at(c.top), window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
    if (!control) continue;
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (c.id == kHotkeyCaptureBoxId) {
      const LONG_PTR edit = SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CaptureBoxProc));
      SetWindowLongPtrA(control, GWLP_USERDATA, edit);
    }
  }
}

LRESULT HotkeyWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateControls(window);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kHotkeySetButtonId && HIWORD(wParam) == BN_CLICKED) {
        // Stored as the box shows it; the next start reads it. A text that names no key ("*"
        // before any key was pressed) would leave the next start without any hotkey: the one
        // stored now stays.
        const GbkText text = WindowText(GetDlgItem(window, kHotkeyCaptureBoxId));
        if (!IsSettableHotkeyText(text)) {
          ShowMessage(kNoKeyPressed);
          return 0;
        }
        settings::Write(settings::kCategorySection, settings::kHotkey, text);
        ShowMessage(kSaved);
        return 0;
      }
      break;
    case WM_CLOSE:
      // The owner comes back before the window goes, so that it is the one activated.
      EnableWindow(GetWindow(window, GW_OWNER), TRUE);
      DestroyWindow(window);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK HotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] { return HotkeyWindowMessage(window, message, wParam, lParam); });
}

bool RegisterHotkeyWindowClass(HINSTANCE instance) {
  ProgramWindowClass windowClass{kHotkeyWindowClass, HotkeyWindowProc};
  windowClass.instance = instance;
  return RegisterProgramWindowClass(windowClass);
}

}  // namespace

void OpenHotkeyWindow(LauncherWindow& launcher) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!RegisterHotkeyWindowClass(instance)) return;
  HWND owner = launcher.frame && IsWindow(launcher.frame) ? launcher.frame : nullptr;
  const int dpi = WindowDpi(owner);
  const int width = display_scale::Scaled(kWidth, dpi);
  const int height = display_scale::Scaled(kHeight, dpi);
  const monitors::Position at = CentredNear(owner, width, height);
  HWND window = CreateWindowExA(WS_EX_DLGMODALFRAME, kHotkeyWindowClass, kCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                at.left, at.top, width, height, owner, nullptr, instance, nullptr);
  if (!window) return;
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(GetDlgItem(window, kHotkeyCaptureBoxId));

  // Modal: this loop runs until the window is gone. The program's end (a quit met here) is left
  // for the message loop of the program.
  MSG msg;
  while (IsWindow(window)) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (owner && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(window)) DestroyWindow(window);
}

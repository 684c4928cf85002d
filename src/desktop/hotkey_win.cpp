// src/desktop/hotkey_win.cpp
#include "desktop/hotkey_win.h"

#include "desktop/hotkey.h"
#include "platform/message_box.h"
#include "store/settings_file.h"
#include "ui/monitors_win.h"
#include "view/launcher_view_win.h"

namespace {
// The id of the current registration, 0 when none. HotkeyPressed and HotkeyId read it.
int g_hotkeyId = 0;
// Ids only move up. Each registration attempt uses one, even one that fails.
int g_nextHotkeyId = kFirstHotkeyId;
constexpr char kHotkeyFailed[] = "\xD7\xA2\xB2\xE1\xC8\xC8\xBC\xFC\xCA\xA7\xB0\xDC\xA3\xA1";  // 注册热键失败！
}  // namespace

int InstallHotkey(HWND mainWindow) {
  std::optional<HotkeyCombination> combination =
      ParseStoredHotkey(settings::Read(settings::kCategorySection, settings::kHotkey));
  g_hotkeyId = 0;
  if (combination) {
    int id = g_nextHotkeyId++;
    if (RegisterHotKey(mainWindow, id, ToModifierFlags(combination->modifierCode),
                       static_cast<UINT>(combination->keyCode)))
      g_hotkeyId = id;
  }
  // The window is hidden while the message shows, and shown again only if it was visible before.
  if (g_hotkeyId == 0) {
    bool wasVisible = IsWindowVisible(mainWindow);
    ShowWindow(mainWindow, SW_HIDE);
    ShowMessage(kHotkeyFailed);
    if (wasVisible) ShowWindow(mainWindow, SW_SHOW);
  }
  return g_hotkeyId;
}

int HotkeyId() { return g_hotkeyId; }

void HotkeyPressed(LauncherWindow& window, WPARAM id) {
  // Only WM_HOTKEY carrying the id registered here toggles the window. With no registration (0),
  // every id is ignored.
  if (g_hotkeyId != 0 && id == static_cast<WPARAM>(g_hotkeyId)) ToggleFromHotkey(window);
}

void ToggleFromHotkey(LauncherWindow& window) {
  HWND frame = window.frame;
  if (!frame) return;
  RECT rect{};
  GetWindowRect(frame, &rect);
  // The width comes from the window rectangle, and together with left and top it decides whether
  // the window lies wholly on one monitor.
  switch (DecideHotkeyToggle(IsWindowVisible(frame) != FALSE, rect.left, rect.top, rect.right - rect.left,
                             DesktopMonitors())) {
    case HotkeyToggle::kHide:
      HideToEdge(window);
      break;
    case HotkeyToggle::kShowFromHidden:
      SetShownFromHidden();
      ShowFromEdge(window);
      break;
    case HotkeyToggle::kShow:
      ShowFromEdge(window);
      break;
  }
}

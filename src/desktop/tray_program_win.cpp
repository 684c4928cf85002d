#include "desktop/tray_program_win.h"

#include "desktop/tray_fields.h"
#include "desktop/tray_icon_win.h"
#include "resources/media.h"
#include "ui/menus_win.h"
#include "ui/monitors_win.h"
#include "view/launcher_view_win.h"

namespace {

// The launcher window the icon belongs to: the event routine gets only a code.
LauncherWindow* g_trayWindow = nullptr;

// At the pointer, right-aligned, 5 pixels up and left of it. The window comes forward first and
// gets a message afterwards, so that the menu closes when the user clicks elsewhere.
void PopUpTrayMenu(HWND owner) {
  POINT pointer{};
  GetCursorPos(&pointer);
  SetForegroundWindow(owner);
  TrackPopupMenu(MenuHandle(MenuId::kTray), TPM_RIGHTALIGN, pointer.x - 5, pointer.y - 5, 0, owner, nullptr);
  PostMessageA(owner, WM_NULL, 0, 0);
}

}  // namespace

void InstallTrayIcon(LauncherWindow& window) {
  g_trayWindow = &window;
  TrayIcon& icon = ProcessTrayIcon();
  icon.remove();
  icon.add(window.frame, media::TrayIcon(), true, tray::kTip);
  icon.hookWindow(TrayEvent, true);
}

void RemoveTrayIcon() { ProcessTrayIcon().remove(); }

void TrayEvent(UINT eventCode) {
  LauncherWindow* window = g_trayWindow;
  if (!window) return;
  switch (eventCode) {
    case tray::kTaskbarCreated:
      InstallTrayIcon(*window);
      break;
    case tray::kLeftDoubleClick:
      ShowFromEdge(*window);
      break;
    case tray::kRightButtonUp:
      PopUpTrayMenu(window->frame);
      break;
    default:
      break;
  }
}

void ShowCentred(LauncherWindow& window) {
  HWND frame = window.frame;
  if (frame && IsWindowVisible(frame)) {
    if (IsIconic(frame) || IsZoomed(frame)) ShowWindow(frame, SW_SHOWNOACTIVATE);
    RECT rect{};
    GetWindowRect(frame, &rect);
    const monitors::Position at = CentredNear(frame, rect.right - rect.left, rect.bottom - rect.top);
    SetWindowPos(frame, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetForegroundWindow(frame);  // keys typed at once go to the launcher
  }
  if (window.canvas) SetFocus(window.canvas);
}

// src/view/edge_watcher_win.cpp
// Docking at the screen edges on Win32: the 300 ms edge watcher on a thread timer, and the show
// and hide actions of the tray icon and the hotkey. The decisions are the portable watcher's;
// this file measures the window, its monitor and the pointer and carries the decisions out.
#include "commands/item_commands_win.h"
#include "desktop/timer.h"
#include "ui/display_scale_win.h"
#include "ui/menus_win.h"
#include "ui/monitors_win.h"
#include "view/edge_watcher.h"
#include "view/launcher_view_win.h"
#include "view/pointer_state_win.h"
#include "view/window_placement_win.h"

namespace {

view::EdgeWatcherState g_edge;

Timer& EdgeWatchTimer() {
  static Timer timer;
  return timer;
}

view::Box WindowBox(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// A child's place inside the main window: its offset from the window's corner and its size.
view::Box ChildBox(HWND window, HWND child) {
  RECT frame{}, r{};
  if (!child || !GetWindowRect(window, &frame) || !GetWindowRect(child, &r)) return {};
  return {r.left - frame.left, r.top - frame.top, r.right - r.left, r.bottom - r.top};
}

void MoveTo(HWND window, view::WindowPosition to) {
  SetWindowPos(window, nullptr, to.left, to.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetTopmost(HWND window, bool topmost) {
  const bool isTopmost = (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (isTopmost == topmost) return;
  SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void EdgeWatcher(LauncherWindow& launcher) {
  HWND window = launcher.frame;
  if (!window) return;
  view::EdgeWatcherInput input;
  POINT pointer{};
  GetCursorPos(&pointer);
  input.pointer = {pointer.x, pointer.y};
  input.window = WindowBox(window);
  input.dock = DockAreaOfWindow(window);
  input.dpi = WindowDpi(window);
  input.visible = IsWindowVisible(window) != FALSE;
  input.dialogOpen = launcher.modal.AnyOpen();
  input.autoHide = MenuCheckMarks().isChecked(Command::kAutoHide);
  input.canvas = ChildBox(window, launcher.canvas);
  HWND previewList = PreviewListHandle();
  input.previewListVisible = previewList && IsWindowVisible(previewList);
  input.previewList = ChildBox(window, previewList);

  const view::EdgeWatcherActions actions = view::EdgeWatcherStep(g_edge, input);
  if (actions.move) MoveTo(window, actions.position);
  if (actions.topmost != view::TopmostChange::Unchanged) {
    SetTopmost(window, actions.topmost == view::TopmostChange::MakeTopmost);
  }
  if (actions.hide) ShowWindow(window, SW_HIDE);
  if (actions.hideSwapHint) HideSwapHint();
  if (actions.previewListFocusLoss) ClosePreviewList(launcher);
}

}  // namespace

void ClearEdgeHidingState() { g_edge = view::EdgeWatcherState{}; }

void StartEdgeWatcher(LauncherWindow& window) {
  StartSavingGeometry(window.frame);
  EdgeWatchTimer().start(view::kEdgeWatchPeriodMs, [&window] { EdgeWatcher(window); });
}

void StopEdgeWatcher() { EdgeWatchTimer().stop(); }

void ShowFromEdge(LauncherWindow& launcher) {
  HWND window = launcher.frame;
  if (!window) return;
  MoveTo(window, view::ShowFromEdge(g_edge, WindowBox(window), DockAreaOfWindow(window), WindowDpi(window)));
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);  // keys typed at once go to the launcher
  if (launcher.canvas) SetFocus(launcher.canvas);
  SetTopmost(window, true);
}

void HideToEdge(LauncherWindow& launcher) {
  HWND window = launcher.frame;
  if (!window) return;
  MoveTo(window, view::HideToEdge(WindowBox(window), DockAreaOfWindow(window), WindowDpi(window)));
  SetTopmost(window, false);
  ShowWindow(window, SW_HIDE);
}

void SetShownFromHidden() { g_edge.shownFromHidden = true; }

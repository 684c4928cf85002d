// src/view/window_placement_win.cpp
#include "view/window_placement_win.h"

#include "store/gbk_text.h"
#include "store/settings_file.h"
#include "ui/display_scale_win.h"
#include "view/launcher_paint_win.h"
#include "view/pointer_state_win.h"
#include "view/window_geometry.h"
#include "platform/gui_objects_win.h"

namespace {

view::GeometrySaveSchedule& SaveSchedule() {
  static view::GeometrySaveSchedule schedule;
  return schedule;
}

}  // namespace

void SaveGeometry(HWND frame) {
  RECT rect;
  if (!frame || !GetWindowRect(frame, &rect)) return;
  const GbkText left = gbk::FromInteger(rect.left);
  const GbkText top = gbk::FromInteger(rect.top);
  const GbkText width = gbk::FromInteger(rect.right - rect.left);
  const GbkText height = gbk::FromInteger(rect.bottom - rect.top);
  const profile::KeyValue keys[] = {
      {settings::kLeft, left}, {settings::kTop, top}, {settings::kWidth, width}, {settings::kHeight, height}};
  settings::WriteKeys(settings::kWindowSection, keys);
}

void MainWindowSized(LauncherWindow& launcher) {
  HWND window = launcher.frame;
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int dpi = WindowDpi(window);
  const view::WindowSize allowed = view::EnforceMinimumSize(width, height, dpi);
  if (allowed.width != width || allowed.height != height) {
    // The nested size change fits everything to the allowed size.
    SetWindowPos(window, nullptr, 0, 0, allowed.width, allowed.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  RECT client{};
  GetClientRect(window, &client);
  if (launcher.canvas) {
    MoveWindow(launcher.canvas, 0, 0, client.right, client.bottom, TRUE);
    launcher.FitSurfaces();
  }
  const view::RoundRegion outline = view::RoundedOutline(client.right, client.bottom, dpi);
  GdiObject<HRGN> region = NewRoundRectRegion(outline.left, outline.top, outline.right, outline.bottom,
                                               outline.ellipseWidth, outline.ellipseHeight);
  // The window owns the region once it has taken it; a refused region is freed here.
  if (region && SetWindowRgn(window, region.Get(), TRUE)) region.Release();

  if (LauncherPointer().userResized) PaintLauncher(launcher, -1);
  SaveSchedule().NoteChange();
}

void MainWindowDpiChanged(LauncherWindow& launcher, int dpi, const RECT* suggested) {
  NoteWindowDpi(launcher.frame, dpi);
  if (suggested) {
    // The size change that follows fits the canvas and the outline at the new DPI.
    SetWindowPos(launcher.frame, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Everything is laid out afresh at the new DPI; the pictures of the cells in view are made at
  // their new size by this paint (and the ones it leaves), the others when they come into view.
  HideSwapHint();
  PaintLauncher(launcher, LastPaintedHighlight());
}

void MainWindowMoved() { SaveSchedule().NoteChange(); }

void MainWindowClosing() { SaveSchedule().Stop(); }

void StartSavingGeometry(HWND frame) {
  SaveSchedule().Start([frame] { SaveGeometry(frame); });
}

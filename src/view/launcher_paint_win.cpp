// src/view/launcher_paint_win.cpp
#include "view/launcher_paint_win.h"

#include <atomic>

#include "view/gdi_replay_win.h"
#include "view/launcher_paint.h"
#include "view/launcher_view_win.h"
#include "view/view_state_win.h"

namespace {
std::atomic<std::uint64_t> g_paints{0};
}  // namespace

void PaintLauncherOn(const LauncherWindow& window, int highlight) {
  HDC back = window.backBuffer.Dc();
  if (!window.canvas || !back) return;
  const view::DisplayList picture = view::BuildLauncherPaint(CurrentViewState(window, highlight));
  ReplayDisplayList(back, picture);
  WindowDc canvas(window.canvas);
  if (canvas) BitBlt(canvas.Get(), 0, 0, picture.width, picture.height, back, 0, 0, SRCCOPY);
}

void PaintLauncher(LauncherWindow& window, int highlight) {
  g_paints.fetch_add(1);
  if (!window.canvas) return;
  // The back buffer follows the canvas's size.
  window.FitSurfaces();
  PaintLauncherOn(window, highlight);
}

std::uint64_t LauncherPaintCount() { return g_paints.load(); }

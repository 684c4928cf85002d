// src/view/launcher_paint_win.cpp
#include "view/launcher_paint_win.h"

#include <atomic>
#include <chrono>
#include <vector>

#include "store/item_store.h"
#include "view/access_events_win.h"
#include "view/gdi_replay_win.h"
#include "view/item_pictures_win.h"
#include "view/launcher_paint.h"
#include "view/view_state_win.h"

namespace {
std::atomic<std::uint64_t> g_paints{0};

// Pictures still to be made for the cells in view are made by further paints, each after the
// messages that came meanwhile, with the highlight of the paint that left them.
constexpr UINT_PTR kMorePicturesTimer = 0x7E1C;
LauncherWindow* g_pendingWindow = nullptr;  // the window the application handed to PaintLauncher
int g_pendingHighlight = -1;
int g_lastHighlight = -1;

void CALLBACK PaintForMorePictures(HWND canvas, UINT, UINT_PTR id, DWORD) {
  KillTimer(canvas, id);
  if (g_pendingWindow && g_pendingWindow->canvas == canvas) PaintLauncher(*g_pendingWindow, g_pendingHighlight);
}
}  // namespace

bool PaintLauncherOn(const LauncherWindow& window, int highlight) {
  HDC back = window.backBuffer.Dc();
  if (!window.canvas || !back) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPictureSliceMs);
  view::ViewState state = CurrentViewState(window, highlight);
  std::vector<PictureRef> held;  // the pictures drawn, alive until the paint is done
  const bool pending = AttachPicturesInView(state, ShownItemsForPictures(state), held, deadline);
  const view::DisplayList picture = view::BuildLauncherPaint(state);
  ReplayDisplayList(back, picture);
  WindowDc canvas(window.canvas);
  if (canvas) BitBlt(canvas.Get(), 0, 0, picture.width, picture.height, back, 0, 0, SRCCOPY);
  // Readers hear of a change once it shows.
  AnnounceAccessChanges(window, state);
  return pending;
}

void PaintLauncher(LauncherWindow& window, int highlight) {
  g_paints.fetch_add(1);
  g_lastHighlight = highlight;
  if (!window.canvas) return;
  // The back buffer follows the canvas's size.
  window.FitSurfaces();
  if (PaintLauncherOn(window, highlight)) {
    g_pendingWindow = &window;
    g_pendingHighlight = highlight;
    SetTimer(window.canvas, kMorePicturesTimer, USER_TIMER_MINIMUM, PaintForMorePictures);
  }
}

std::uint64_t LauncherPaintCount() { return g_paints.load(); }

int LastPaintedHighlight() { return g_lastHighlight; }

// src/view/launcher_paint_win.cpp
#include "view/launcher_paint_win.h"

#include <atomic>
#include <chrono>
#include <vector>

#include "app/creation_sequence_win.h"
#include "app/main_window_win.h"
#include "store/item_store.h"
#include "view/gdi_replay_win.h"
#include "view/item_pictures_win.h"
#include "view/launcher_paint.h"
#include "view/launcher_view_win.h"
#include "view/view_state_win.h"

namespace {
std::atomic<std::uint64_t> g_paints{0};

// Pictures still to be made for the cells in view are made by further paints, each after the
// messages that came meanwhile, with the highlight of the paint that left them.
constexpr UINT_PTR kMorePicturesTimer = 0x7E1C;
int g_pendingHighlight = -1;

void CALLBACK PaintForMorePictures(HWND canvas, UINT, UINT_PTR id, DWORD) {
  KillTimer(canvas, id);
  PaintLauncher(g_pendingHighlight);
}
}  // namespace

bool PaintLauncherOn(const LauncherSurface& surface, int highlight) {
  if (!surface.canvas || !surface.backBuffer) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPictureSliceMs);
  view::ViewState state = CurrentViewState(surface.canvas, highlight);
  std::vector<PictureRef> held;  // the pictures drawn, alive until the paint is done
  const bool pending = AttachPicturesInView(state, GetItemTable(), held, deadline);
  const view::DisplayList picture = view::BuildLauncherPaint(state);
  ReplayDisplayList(surface.backBuffer, picture);
  if (HDC dc = GetDC(surface.canvas)) {
    BitBlt(dc, 0, 0, picture.width, picture.height, surface.backBuffer, 0, 0, SRCCOPY);
    ReleaseDC(surface.canvas, dc);
  }
  return pending;
}

void PaintLauncher(int highlight) {
  g_paints.fetch_add(1);
  HWND canvas = CanvasHandle();
  if (!canvas) return;
  // The back buffer follows the canvas's size.
  CreateCanvasBuffers();
  if (PaintLauncherOn({canvas, BackBuffer()}, highlight)) {
    g_pendingHighlight = highlight;
    SetTimer(canvas, kMorePicturesTimer, USER_TIMER_MINIMUM, PaintForMorePictures);
  }
}

std::uint64_t LauncherPaintCount() { return g_paints.load(); }

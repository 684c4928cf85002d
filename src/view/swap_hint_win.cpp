// src/view/swap_hint_win.cpp
// The swap hint "标签1": a small label of the main window floating above the pointer while Ctrl
// is held over the grid. It is made on first use and lies above the canvas.
#include <string>

#include "view/gdi_replay_win.h"
#include "view/pointer_state_win.h"
#include "view/view_texts.h"
#include "platform/gui_objects_win.h"

namespace {

HWND g_label = nullptr;

HWND SwapLabel(const LauncherWindow& launcher) {
  HWND window = launcher.frame;
  if (g_label || !window) return g_label;
  // The canvas must not paint over its sibling.
  if (HWND canvas = launcher.canvas) {
    SetWindowLongPtrA(canvas, GWL_STYLE, GetWindowLongPtrA(canvas, GWL_STYLE) | WS_CLIPSIBLINGS);
  }
  g_label = CreateWindowExA(0, "STATIC", "", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, view::kSwapLabelHeight,
                            window, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (g_label) {
    const int height = -MulDiv(kCanvasFontPoints, GetDeviceCaps(WindowDc(g_label).Get(), LOGPIXELSY), 72);
    static const GdiObject<HFONT> font = NewFont(height, FW_NORMAL, view::text::kSongTi);
    if (font) SendMessageA(g_label, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  }
  return g_label;
}

}  // namespace

void ShowSwapLabel(const LauncherWindow& window, const GbkText& caption, const view::Box& place) {
  HWND label = SwapLabel(window);
  if (!label) return;
  SetWindowTextA(label, caption.c_str());
  SetWindowPos(label, HWND_TOP, place.left, place.top, place.width, place.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void HideSwapLabel() {
  if (g_label && IsWindowVisible(g_label)) ShowWindow(g_label, SW_HIDE);
}

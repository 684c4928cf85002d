// src/view/swap_hint_win.cpp
// The swap hint "标签1": a small label of the main window floating above the pointer while Ctrl
// is held over the grid. It is made on first use and lies above the canvas.
#include <string>
#include <utility>
#include <vector>

#include "ui/display_scale_win.h"
#include "view/gdi_replay_win.h"
#include "view/pointer_state_win.h"
#include "view/view_texts.h"
#include "platform/gui_objects_win.h"

namespace {

HWND g_label = nullptr;

// The label's font at the window's DPI: made once for each height met, and kept.
HFONT SwapLabelFont(int dpi) {
  static std::vector<std::pair<int, GdiObject<HFONT>>> fonts;
  const int height = CanvasFontHeight(dpi);
  for (const auto& [kept, font] : fonts) {
    if (kept == height) return font.Get();
  }
  GdiObject<HFONT> font = NewFont(height, FW_NORMAL, view::text::kSongTi);
  if (!font) return nullptr;
  fonts.emplace_back(height, std::move(font));
  return fonts.back().second.Get();
}

HWND SwapLabel(const LauncherWindow& launcher) {
  HWND window = launcher.frame;
  if (g_label || !window) return g_label;
  // The canvas must not paint over its sibling.
  if (HWND canvas = launcher.canvas) {
    SetWindowLongPtrA(canvas, GWL_STYLE, GetWindowLongPtrA(canvas, GWL_STYLE) | WS_CLIPSIBLINGS);
  }
  g_label = CreateWindowExA(0, "STATIC", "", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, view::kSwapLabelHeight,
                            window, nullptr, GetModuleHandleA(nullptr), nullptr);
  return g_label;
}

}  // namespace

void ShowSwapLabel(const LauncherWindow& window, const GbkText& caption, const view::Box& place) {
  HWND label = SwapLabel(window);
  if (!label) return;
  // The window's DPI may have changed since the last hint.
  HFONT font = SwapLabelFont(WindowDpi(window.frame));
  if (font && reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)) != font) {
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  SetWindowTextA(label, caption.c_str());
  SetWindowPos(label, HWND_TOP, place.left, place.top, place.width, place.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void HideSwapLabel() {
  if (g_label && IsWindowVisible(g_label)) ShowWindow(g_label, SW_HIDE);
}

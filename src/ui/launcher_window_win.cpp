// src/ui/launcher_window_win.cpp
#include "ui/launcher_window_win.h"

#include <utility>
#include "platform/gui_objects_win.h"

void CanvasSurface::Fit(HWND window, int width, int height) {
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  if (dc_ && width_ == width && height_ == height) return;
  WindowDc windowDc(window);
  if (!dc_) dc_ = MemoryDc(windowDc.Get());
  GdiObject<HBITMAP> bitmap = NewCompatibleBitmap(windowDc.Get(), width, height);
  if (!dc_ || !bitmap) return;
  // The first selection keeps the bitmap the DC was born with, to be put back when the surface
  // ends; later bitmaps simply replace each other.
  if (!selection_) {
    selection_ = ObjectSelection(dc_.Get(), bitmap.Get());
    if (!selection_) return;
  } else if (!SelectObject(dc_.Get(), bitmap.Get())) {
    return;
  }
  bitmap_ = std::move(bitmap);  // the old one, no longer selected, is deleted
  width_ = width;
  height_ = height;
}

void LauncherWindow::FitSurfaces() {
  RECT client{};
  if (canvas) GetClientRect(canvas, &client);
  backBuffer.Fit(canvas, client.right, client.bottom);
  iconBuffer.Fit(canvas, client.right, client.bottom);
}

// src/ui/launcher_window_win.h
// The launcher window as the view and the commands work on it: the main window (the frame),
// its canvas "画板2", the canvas's two drawing surfaces and the count of marked modal boxes.
// The application makes one and hands it down; nothing below it reaches for the window by
// itself.
#pragma once
#include <windows.h>

#include "platform/handle_win.h"
#include "platform/modal_scope.h"

// A memory surface of a window's kind and of a given size: a bitmap selected into a memory DC.
class CanvasSurface {
 public:
  HDC Dc() const { return dc_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Remakes the bitmap at the size (at least 1 x 1) when it differs; the DC stays. A failed
  // remake keeps the old bitmap.
  void Fit(HWND window, int width, int height);

 private:
  MemoryDc dc_;
  GdiObject<HBITMAP> bitmap_;
  ObjectSelection selection_;  // put back before the bitmap is deleted
  int width_ = 0;
  int height_ = 0;
};

struct LauncherWindow {
  HWND frame = nullptr;   // MainWindow: its caption is painted in the title bar
  HWND canvas = nullptr;  // covers the frame's client area
  // The launcher is composed in backBuffer and copied to the canvas in one go; the item loader
  // composes icons in iconBuffer. Both follow the canvas's client size (FitSurfaces).
  CanvasSurface backBuffer;
  CanvasSurface iconBuffer;
  // Set while a marked modal box of the launcher is open (read by the edge watcher).
  ModalCounter modal;

  void FitSurfaces();
};

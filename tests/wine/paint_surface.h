// tests/wine/paint_surface.h
// A 32-bit top-down memory surface for the paint tests under Wine, whose pixels are read straight
// from memory in COLORREF layout.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>

#include "platform/dib_win.h"
#include "view/view_model.h"

class PaintSurface {
 public:
  PaintSurface(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = TopDownBitmapInfo(width, height, 32);
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~PaintSurface() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  PaintSurface(const PaintSurface&) = delete;
  PaintSurface& operator=(const PaintSurface&) = delete;

  HDC dc() const { return dc_; }
  // COLORREF layout, 0x00BBGGRR.
  view::Colour At(int x, int y) const {
    GdiFlush();
    const std::uint32_t p = bits_[static_cast<size_t>(y) * width_ + x];  // 0x00RRGGBB in memory order
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
  }
  // How many pixels of the box [left, right) x [top, bottom) have this colour.
  int Count(view::Colour colour, int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) == colour;
    return n;
  }
  // How many pixels of the box are letters of colour `ink` drawn on `ground`: smoothed letters
  // blend the two, so a pixel counts when each of its channels lies between theirs and it is
  // nearer to the ink than to the ground.
  int CountInk(view::Colour ink, view::Colour ground, int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += IsInk(At(x, y), ink, ground);
    return n;
  }
  static bool IsInk(view::Colour pixel, view::Colour ink, view::Colour ground) {
    int toInk = 0, toGround = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const int p = (pixel >> shift) & 0xFF, i = (ink >> shift) & 0xFF, g = (ground >> shift) & 0xFF;
      if (p < std::min(i, g) - 1 || p > std::max(i, g) + 1) return false;
      toInk += std::abs(p - i);
      toGround += std::abs(p - g);
    }
    return toInk < toGround;
  }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

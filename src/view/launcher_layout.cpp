// src/view/launcher_layout.cpp
#include "view/launcher_layout.h"

#include <algorithm>

#include "view/pixel_math.h"

namespace view {
namespace {

// Adds in long long and clamps to int, so large panel widths or cell offsets saturate instead of
// wrapping.
int Sum(long long a, long long b, long long c = 0) { return ClampToInt(a + b + c); }

}  // namespace

Point CaptionPosition(int dpi) { return {At(kCaptionPosition.x, dpi), At(kCaptionPosition.y, dpi)}; }

Corners CategoryColumnBox(int panelWidth, int canvasHeight, int dpi) {
  return {0, 0, Sum(panelWidth, At(kGridLeftOffset, dpi)), canvasHeight};
}

Corners CategoryLabelBox(const Box& rect, int dpi) {
  const int bar = TitleBarHeight(dpi);
  return {Sum(rect.left, At(2, dpi)), Sum(rect.top, bar), Sum(rect.left, rect.width, At(10, dpi)),
          Sum(rect.top, rect.height, bar)};
}

Point CategoryNamePosition(const Box& rect, int panelWidth, size_t nameBytes, int dpi) {
  // The 2 and the 3.25 pixels per byte are scaled as fractions by UsableDpi / 96, not rounded
  // through At. For a 5-byte name at 96 DPI, the shift is 2 - 16.25 = -14.25.
  const double shift = (2.0 - 3.25 * static_cast<double>(nameBytes)) * display_scale::UsableDpi(dpi) / kBaseDpi;
  const double x = static_cast<double>(rect.left) + panelWidth / 2.0 + shift;
  // For example, l 0, P 100 and 5 bytes give x = 50 - 14.25 = 35.75, which is cut to 35.
  return {CutToInt(x), Sum(rect.top, At(28, dpi))};
}

Point ItemOrigin(const Box& cell, int panelWidth, int dpi) {
  return {Sum(panelWidth, cell.left, At(kGridLeftOffset, dpi)), Sum(cell.top, TitleBarHeight(dpi))};
}

bool ItemMeetsCanvas(const Box& cell, int panelWidth, int width, int height, int dpi) {
  const Point origin = ItemOrigin(cell, panelWidth, dpi);
  // Only the right and bottom edges are tested, since an item never draws left of or above its
  // origin.
  return origin.x < width && origin.y < height;
}

Corners ItemHighlightBox(const Box& cell, int panelWidth, int dpi) {
  const long long left = static_cast<long long>(panelWidth) + cell.left;
  const int bar = TitleBarHeight(dpi);
  return {Sum(left, At(13, dpi)), Sum(cell.top, bar), Sum(left, cell.width, At(12, dpi)),
          Sum(cell.top, cell.height, bar)};
}

Point ItemIconPosition(const Box& cell, int panelWidth, int dpi) {
  return {Sum(panelWidth, cell.left, At(16, dpi)), Sum(cell.top, At(30, dpi))};
}

Point ItemNamePosition(const Box& cell, int panelWidth, int iconSize, int dpi) {
  const int size = std::max(iconSize, 0);
  const long long left = static_cast<long long>(panelWidth) + cell.left;
  // The half icon size keeps its half pixel until the cut: an icon size of 33 gives top + 16.5 +
  // 24, which is cut to top + 40.
  return {Sum(left, size, At(18, dpi)), CutToInt(static_cast<double>(cell.top) + size / 2.0 + At(24, dpi))};
}

}  // namespace view

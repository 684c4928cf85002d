// src/view/title_bar.cpp
#include "view/title_bar.h"

#include "view/pixel_math.h"
#include "view/view_texts.h"

namespace view {
namespace {

// Every offset is a 96-DPI figure, counted leftwards from the canvas's right edge W.
struct ButtonGeometry {
  const char* label;
  int textFromRight;   // text x = W - this
  int boxLeftFromRight;
  int boxRightFromRight;
  int bandFromRight;   // the button owns x >= W - this, up to the next band on its right
};

// Indexed by button number - 1: "×", "－", "设置", "显示", "类别".
constexpr ButtonGeometry kButtons[kTitleButtonCount] = {
    {text::kCloseGlyph, 18, 24, 0, 25},
    {text::kHideGlyph, 42, 48, 24, 49},
    {text::kSettingsTab, 80, 80, 54, 81},
    {text::kDisplayTab, 108, 108, 82, 109},
    {text::kCategoryTab, 136, 136, 110, 137},
};

constexpr int kButtonTextTop = 6;
constexpr int kHoverBoxBottom = 25;
constexpr int kLowestButtonY = 25;

bool IsButton(int button) { return button >= 1 && button <= kTitleButtonCount; }

// W minus the scaled offset, worked in long long and clamped into int, so a huge W or offset
// cannot overflow.
int FromRight(int canvasWidth, int offset) { return ClampToInt(static_cast<long long>(canvasWidth) - offset); }

}  // namespace

// A number outside 1..5 gives an empty label here, a zero point and zero corners below.
const char* TitleButtonLabel(int button) { return IsButton(button) ? kButtons[button - 1].label : ""; }

Point TitleButtonTextPosition(int button, int canvasWidth, int dpi) {
  if (!IsButton(button)) return {};
  return {FromRight(canvasWidth, At(kButtons[button - 1].textFromRight, dpi)), At(kButtonTextTop, dpi)};
}

Corners TitleButtonHoverBox(int button, int canvasWidth, int dpi) {
  if (!IsButton(button)) return {};
  const ButtonGeometry& g = kButtons[button - 1];
  return {FromRight(canvasWidth, At(g.boxLeftFromRight, dpi)), 0, FromRight(canvasWidth, At(g.boxRightFromRight, dpi)),
          At(kHoverBoxBottom, dpi)};
}

int TitleButtonAt(int x, int y, int canvasWidth, int dpi) {
  // The bound is inclusive: a point at y equal to the scaled 25 still hits a button.
  if (y > At(kLowestButtonY, dpi)) return kNoButton;
  // The bands are nested, so trying the narrowest first decides the owner. For W = 300 at 96 DPI,
  // x = 260 fails 260 >= 275 (close) but passes 260 >= 251, giving the hide button, 2.
  for (int button = 1; button <= kTitleButtonCount; ++button) {
    if (static_cast<long long>(x) >= static_cast<long long>(canvasWidth) - At(kButtons[button - 1].bandFromRight, dpi)) {
      return button;
    }
  }
  return kNoButton;
}

}  // namespace view

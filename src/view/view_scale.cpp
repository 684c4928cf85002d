// src/view/view_scale.cpp
#include "view/view_scale.h"

#include "view/pixel_math.h"

namespace view {

// Right and bottom are summed unscaled, then scaled as edges; the size is taken from the scaled
// edges, so neighbouring boxes still meet.
Box ScaledBox(const Box& at96, int dpi) {
  const int left = At(at96.left, dpi);
  const int top = At(at96.top, dpi);
  const int right = At(ClampToInt(static_cast<long long>(at96.left) + at96.width), dpi);
  const int bottom = At(ClampToInt(static_cast<long long>(at96.top) + at96.height), dpi);
  return {left, top, ClampToInt(static_cast<long long>(right) - left), ClampToInt(static_cast<long long>(bottom) - top)};
}

void ScaleViewToDpi(ViewState& state, int dpi) {
  state.dpi = display_scale::UsableDpi(dpi);
  state.categoryPanelWidth = At(state.categoryPanelWidth, dpi);
  for (CategoryLabel& label : state.categories) label.rect = ScaledBox(label.rect, dpi);
  for (ItemView& item : state.items) item.cell = ScaledBox(item.cell, dpi);
  // The name length and the canvas size are left unscaled.
  state.iconSize = At(state.iconSize, dpi);
}

int ThinPenWidth(int dpi) {
  // Whole multiples of 96 at the usable DPI: anything under 192 gives 0, GDI's one-pixel pen, and
  // 288 gives 3.
  const int whole = display_scale::UsableDpi(dpi) / kBaseDpi;
  return whole < 2 ? 0 : whole;
}

}  // namespace view

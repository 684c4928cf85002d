// src/view/view_scale.h
// The launcher's sizes are 96-DPI figures; these take them, and the boxes of the catalogue and
// the item table, to the pixels of a window at its DPI. At 96 every figure is itself.
#pragma once

#include "ui/display_scale.h"
#include "view/view_model.h"

namespace view {

using display_scale::kBaseDpi;

// A 96-DPI length or offset at `dpi`.
inline int At(int at96, int dpi) { return display_scale::Scaled(at96, dpi); }

// A box of 96-DPI figures at `dpi`: its edges are scaled, not its size, so that boxes that meet
// at 96 DPI (cells of one row, labels of the column) still meet.
Box ScaledBox(const Box& at96, int dpi);

// Takes a view gathered in 96-DPI figures (panel width, labels, cells, icon size) to `dpi`, and
// sets its DPI. The canvas's size is pixels already and stays; so do the name length and the
// scroll mark (which is measured afterwards, from the scaled cells).
void ScaleViewToDpi(ViewState& state, int dpi);

// GDI pen widths: a one-pixel line (width 0) stays one pixel up to 191 DPI and then grows by
// whole pixels; a thicker pen grows with the scale.
int ThinPenWidth(int dpi);
inline int ThickPenWidth(int dpi) { return At(2, dpi); }

}  // namespace view

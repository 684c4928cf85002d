// src/view/grid_scroll.h
// The item grid by wheel and keys: how many rows lie above the canvas, the wheel's and the keys'
// moves through it, and the thin scroll mark at the right edge. Rows are measured from the items'
// cells (grid coordinates), so every part that reads the view state (painting, hit tests, the
// swap hint) sees the grid moved up by the same whole rows.
#pragma once
#include <vector>

#include "view/title_bar.h"
#include "view/view_model.h"
#include "view/view_scale.h"

namespace view {

// The grid's rows as the canvas shows them.
struct GridRows {
  int rowHeight = 0;    // the cells' height; 0 or less: the grid has no rows to scroll by
  int rowCount = 0;     // rows down to the lowest item
  int visibleRows = 0;  // whole rows between the title bar and the canvas's bottom, at least 1
  int canvasHeight = 0;
  int top = kTitleBarHeight;  // the title bar's height: where the grid starts on the canvas
};
// `items` hold cells at `dpi` (view/view_scale.h); the title bar above them is taken at it too.
GridRows MeasureGrid(const std::vector<ItemView>& items, int canvasHeight, int dpi = kBaseDpi);

// True when the lowest item reaches below the canvas.
bool GridTallerThanCanvas(const GridRows& rows);
// The largest first row: the last row then stands whole at the bottom (or at the top of a canvas
// too low for one whole row).
int LastFirstRow(const GridRows& rows);

struct GridScroll {
  int firstRow = 0;        // rows above the canvas
  int wheelRemainder = 0;  // part of a notch left over (fine-grained wheels)
  bool markShown = false;  // the mark shows once the wheel or a key has moved the view
};

inline constexpr int kWheelNotch = 120;
inline constexpr unsigned kWheelPage = 0xFFFFFFFFu;  // the system setting "one screen per notch"

// A wheel turn of `delta` (positive away from the user: up) with `linesPerNotch` rows per notch.
// Only a grid taller than the canvas scrolls. True when the view changed (repaint).
bool WheelScroll(GridScroll& scroll, const GridRows& rows, int delta, unsigned linesPerNotch);
// Brings `row` whole into view, moving as little as possible. True when the view changed.
bool ScrollRowIntoView(GridScroll& scroll, const GridRows& rows, int row);
// Keeps the first row within 0..LastFirstRow (the canvas may have grown).
void ClampScroll(GridScroll& scroll, const GridRows& rows);

// The row of a cell, or 0 for a grid without row height.
int RowOfCell(const Box& cell, int rowHeight);

// Moves the items of the state up by the scroll's rows: rows above the canvas are hidden, the
// others stand where they now show. Sets the scroll mark when it is shown. A first row of 0 and
// no mark leave the state as it is.
void ApplyGridScroll(ViewState& state, GridScroll& scroll);

// The mark (left, top, width, height): a bar 3 pixels wide just inside the right frame line, as
// long as the share of rows shown and as far down as the first row; its track runs from the title
// bar to the bottom frame line. Its 96-DPI figures are taken at `dpi`.
Box ScrollMarkBox(const GridRows& rows, int firstRow, int canvasWidth, int canvasHeight, int dpi = kBaseDpi);

// --- Keys ---------------------------------------------------------------------------------------
enum class GridKey { Left, Right, Up, Down, Home, End, PageUp, PageDown };

// The selection after `key`: 1-based item position, or -1 for an empty grid. With no selection
// (not a position of `items`) any key picks the first item. Left and Right go one item in table
// order, Up and Down one row, Page Up and Page Down `pageRows` rows (at least 1), to the item of
// the nearest row in that direction whose column is nearest; past the first or last row the
// selection stays in it.
int MoveSelection(const std::vector<ItemView>& items, int selected, GridKey key, int pageRows);

}  // namespace view

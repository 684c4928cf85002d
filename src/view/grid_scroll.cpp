// src/view/grid_scroll.cpp
#include "view/grid_scroll.h"

#include <algorithm>
#include <cstdlib>

#include "view/pixel_math.h"
#include "view/title_bar.h"

namespace view {
namespace {

// Figures of the scroll mark at 96 DPI, taken at the window's DPI through At in ScrollMarkBox.
constexpr int kMarkWidth = 3;
constexpr int kMarkInset = 6;      // from the canvas's right edge: clear of the 2-pixel frame line
constexpr int kMarkMinLength = 6;
constexpr int kFrameLine = 2;      // the bottom frame line the track stops above
// Caps the system's rows-per-notch setting; whatever the product with the notch count, SetFirstRow
// still clamps it to 0..LastFirstRow.
constexpr unsigned kMostRowsPerNotch = 1000;

// Clamps in long long, so a far-off target from the wheel or the page keys lands on row 0 or the
// last first row. It also reports a change when only the mark was hidden: a first wheel turn
// upward at row 0 moves nothing but still asks for the repaint that shows the mark.
bool SetFirstRow(GridScroll& scroll, const GridRows& rows, long long firstRow) {
  const int next = static_cast<int>(std::clamp<long long>(firstRow, 0, LastFirstRow(rows)));
  const bool changed = next != scroll.firstRow || !scroll.markShown;
  scroll.firstRow = next;
  scroll.markShown = true;
  return changed;
}

}  // namespace

// Negative tops count as row 0; for example, a cell top of 130 with rows 60 high gives row 2.
int RowOfCell(const Box& cell, int rowHeight) { return rowHeight > 0 ? std::max(cell.top, 0) / rowHeight : 0; }

GridRows MeasureGrid(const std::vector<ItemView>& items, int canvasHeight, int dpi) {
  GridRows rows;
  rows.top = TitleBarHeight(dpi);
  // The row height is taken from the first item's cell alone. An empty grid or a zero height
  // leaves rowHeight 0, and then GridTallerThanCanvas is false, so nothing scrolls.
  if (items.empty() || items.front().cell.height <= 0) return rows;
  rows.rowHeight = items.front().cell.height;
  for (const ItemView& item : items) rows.rowCount = std::max(rows.rowCount, RowOfCell(item.cell, rows.rowHeight) + 1);
  const long long room = static_cast<long long>(canvasHeight) - rows.top;
  // For example, a canvas 200 high with top 26 and rows 60 high leaves room 174, so 2 whole rows.
  // A canvas with less room than one row still counts 1.
  rows.visibleRows = static_cast<int>(std::max<long long>(1, room / rows.rowHeight));
  rows.canvasHeight = canvasHeight;
  return rows;
}

bool GridTallerThanCanvas(const GridRows& rows) {
  return rows.rowHeight > 0 &&
         rows.top + static_cast<long long>(rows.rowCount) * rows.rowHeight > rows.canvasHeight;
}

int LastFirstRow(const GridRows& rows) {
  // For example, with 10 rows and 3 visible, the last first row is 7, and rows 7 to 9 fill the
  // canvas.
  return GridTallerThanCanvas(rows) ? std::max(0, rows.rowCount - rows.visibleRows) : 0;
}

void ClampScroll(GridScroll& scroll, const GridRows& rows) {
  scroll.firstRow = std::clamp(scroll.firstRow, 0, LastFirstRow(rows));
  if (!GridTallerThanCanvas(rows)) scroll.markShown = false;
}

bool WheelScroll(GridScroll& scroll, const GridRows& rows, int delta, unsigned linesPerNotch) {
  if (!GridTallerThanCanvas(rows)) return false;
  // The remainder keeps the part of a notch that fine-grained wheels send. Two turns of 60 give
  // notches 0 with remainder 60, then 120, which is one notch with remainder 0. Division truncates
  // toward zero, so the remainder keeps the sign of the turn.
  const long long turned = static_cast<long long>(scroll.wheelRemainder) + delta;
  const long long notches = turned / kWheelNotch;
  scroll.wheelRemainder = static_cast<int>(turned % kWheelNotch);
  const long long perNotch = linesPerNotch == kWheelPage ? rows.visibleRows
                                                          : std::min(linesPerNotch, kMostRowsPerNotch);
  if (notches == 0 || perNotch == 0) return false;
  // A positive delta (up) lowers the first row. With kWheelPage, one notch moves a full page of
  // visible rows.
  return SetFirstRow(scroll, rows, scroll.firstRow - notches * perNotch);
}

bool ScrollRowIntoView(GridScroll& scroll, const GridRows& rows, int row) {
  if (!GridTallerThanCanvas(rows)) return false;
  // A row above the view becomes the first row. A row below it becomes the last one shown: row 9
  // with 3 visible rows gives first row 7.
  if (row < scroll.firstRow) return SetFirstRow(scroll, rows, row);
  if (row >= scroll.firstRow + rows.visibleRows) {
    return SetFirstRow(scroll, rows, static_cast<long long>(row) - rows.visibleRows + 1);
  }
  return false;
}

void ApplyGridScroll(ViewState& state, GridScroll& scroll) {
  // An unscrolled state is left exactly as built. Otherwise the rows are measured from the
  // unshifted cells, and cell.top is shifted in place, so the scroll is applied once to each
  // freshly built state.
  if (scroll.firstRow == 0 && !scroll.markShown) return;
  const GridRows rows = MeasureGrid(state.items, state.height, state.dpi);
  ClampScroll(scroll, rows);
  const long long offset = static_cast<long long>(scroll.firstRow) * rows.rowHeight;
  for (ItemView& item : state.items) {
    // Only the rows above are hidden; items below the canvas stay unhidden, and ItemMeetsCanvas
    // drops them at paint time.
    item.hidden = RowOfCell(item.cell, rows.rowHeight) < scroll.firstRow;
    item.cell.top = ClampToInt(item.cell.top - offset);
  }
  if (scroll.markShown) state.scrollMark = ScrollMarkBox(rows, scroll.firstRow, state.width, state.height, state.dpi);
}

Box ScrollMarkBox(const GridRows& rows, int firstRow, int canvasWidth, int canvasHeight, int dpi) {
  const int bar = TitleBarHeight(dpi);
  const long long track = std::max<long long>(0, static_cast<long long>(canvasHeight) - At(kFrameLine, dpi) - bar);
  if (rows.rowCount <= 0 || track == 0) return {};
  const long long shown = std::min(rows.visibleRows, rows.rowCount);
  // The length is the shown share of the track, at least the minimum length and at most the whole
  // track. For example, a track of 300 with 3 of 12 rows shown gives 75; at first row 9 of a last
  // of 9, the top is (300 - 75) * 9 / 9 = 225, so the mark ends at the track's bottom.
  const long long length = std::min(track, std::max<long long>(At(kMarkMinLength, dpi), track * shown / rows.rowCount));
  const int last = LastFirstRow(rows);
  const long long top = last > 0 ? (track - length) * std::clamp(firstRow, 0, last) / last : 0;
  return {ClampToInt(static_cast<long long>(canvasWidth) - At(kMarkInset, dpi)), ClampToInt(bar + top),
          At(kMarkWidth, dpi), ClampToInt(length)};
}

// --- Keys ---------------------------------------------------------------------------------------

namespace {

int RowStep(GridKey key, int pageRows) {
  // A page is at least one row, so the page keys always move toward a row.
  const int page = std::max(pageRows, 1);
  switch (key) {
    case GridKey::Up:
      return -1;
    case GridKey::Down:
      return 1;
    case GridKey::PageUp:
      return -page;
    case GridKey::PageDown:
      return page;
    default:
      return 0;
  }
}

// The item of the row nearest `targetRow`, not before `fromRow` going down (not after it going
// up), whose left edge is nearest `left`; the first such in table order.
int NearestInRows(const std::vector<ItemView>& items, int rowHeight, int fromRow, long long targetRow, int left) {
  const bool down = targetRow > fromRow;
  int best = -1;
  long long bestRowGap = 0;
  long long bestColumnGap = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const int row = RowOfCell(items[i].cell, rowHeight);
    // Skips the item's own row and every row on the far side. When no row lies in that direction,
    // it returns -1. A strict < keeps the first item in table order on ties.
    if (down ? row <= fromRow : row >= fromRow) continue;
    const long long rowGap = std::llabs(row - targetRow);
    const long long columnGap = std::llabs(static_cast<long long>(items[i].cell.left) - left);
    if (best == -1 || rowGap < bestRowGap || (rowGap == bestRowGap && columnGap < bestColumnGap)) {
      best = static_cast<int>(i) + 1;
      bestRowGap = rowGap;
      bestColumnGap = columnGap;
    }
  }
  return best;
}

}  // namespace

int MoveSelection(const std::vector<ItemView>& items, int selected, GridKey key, int pageRows) {
  const int count = ClampToInt(static_cast<long long>(items.size()));
  if (count == 0) return -1;
  // A selection that is not a position of `items` (-1, or one past a shrunk table) picks item 1
  // for any key.
  if (selected < 1 || selected > count) return 1;
  switch (key) {
    case GridKey::Left:
      return std::max(selected - 1, 1);
    case GridKey::Right:
      return std::min(selected + 1, count);
    case GridKey::Home:
      return 1;
    case GridKey::End:
      return count;
    default:
      break;
  }
  const Box& cell = items[static_cast<size_t>(selected - 1)].cell;
  // The row height comes from the selected cell itself; a cell without height leaves the selection
  // where it is.
  const int rowHeight = cell.height;
  if (rowHeight <= 0) return selected;
  const int row = RowOfCell(cell, rowHeight);
  // A Page Down past the last row targets a row that does not exist; the nearest existing row
  // below is then the last row, so the selection moves there.
  const int found = NearestInRows(items, rowHeight, row, static_cast<long long>(row) + RowStep(key, pageRows), cell.left);
  return found == -1 ? selected : found;
}

}  // namespace view

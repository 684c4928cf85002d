// src/view/pointer_hit.cpp
#include "view/pointer_hit.h"

#include "view/pixel_math.h"
#include "view/title_bar.h"
#include "view/view_texts.h"

namespace view {
namespace {

// The system's cursor ids and hit-test codes as plain numbers; the window layer hands them to
// SetCursor and to WM_NCLBUTTONDOWN.
constexpr int kSizeWeCursor = 32644;  // IDC_SIZEWE
constexpr int kSizeNsCursor = 32645;  // IDC_SIZENS
constexpr int kHtCaption = 2;
constexpr int kHtLeft = 10;
constexpr int kHtRight = 11;
constexpr int kHtTop = 12;
constexpr int kHtBottom = 15;

}  // namespace

// Widened to long long so that left + width cannot overflow int. Both ends count, plus one pixel
// before left and top: the box (10, 20, 5, 5) holds x from 9 to 15.
bool BoxHit(const Box& box, int x, int y) {
  const long long left = box.left;
  const long long top = box.top;
  return left - 1 <= x && x <= left + box.width && top - 1 <= y && y <= top + box.height;
}

// -1 and 0 are never positions; 3 with 2 items is none either.
bool IsItemPosition(int selected, size_t itemCount) {
  return selected >= 1 && static_cast<size_t>(selected) <= itemCount;
}

// Zones are tried in order, so near the corners the sides give way. Worked at 96 DPI, W 400 and H
// 300: (397, 5) fails besideSides and the top test (x < 390), giving kNoZone; (3, 3) fails left
// but is top.
int ResizeZoneAt(int x, int y, int windowWidth, int windowHeight, int dpi) {
  const long long w = windowWidth;
  const long long h = windowHeight;
  const int edge = At(6, dpi);
  const int corner = At(10, dpi);
  const bool besideSides = corner < y && y < h - corner;
  if (w - edge < x && x < w && besideSides) return kRightZone;
  if (x < edge && besideSides) return kLeftZone;
  if (x < w - corner && y < edge) return kTopZone;
  if (x < w - corner && h - edge < y && y < h) return kBottomZone;
  return kNoZone;
}

// 0 makes ShowZoneCursor leave the cursor alone.
int CursorForZone(int zone) {
  switch (zone) {
    case kRightZone:
    case kLeftZone:
      return kSizeWeCursor;
    case kTopZone:
    case kBottomZone:
      return kSizeNsCursor;
    default:
      return 0;
  }
}

// With no zone a left press becomes a caption press, so a drag anywhere else on the frame moves
// the window.
int EdgeCodeForZone(int zone) {
  switch (zone) {
    case kRightZone:
      return kHtRight;
    case kLeftZone:
      return kHtLeft;
    case kTopZone:
      return kHtTop;
    case kBottomZone:
      return kHtBottom;
    default:
      return kHtCaption;
  }
}

// Label rects are in column coordinates. A left press shifts them by 2 and the title bar; a right
// press starts every box at x 2, 10 wider, and extends it up by the bar's height. Overlaps go to
// the earliest label.
int CategoryLabelAt(const std::vector<CategoryLabel>& labels, int x, int y, PressButton button, int dpi) {
  const long long two = At(2, dpi);
  const long long bar = TitleBarHeight(dpi);
  for (size_t k = 0; k < labels.size(); ++k) {
    const Box& r = labels[k].rect;
    const Box box = button == PressButton::Left
                        ? Box{ClampToInt(r.left + two), ClampToInt(r.top + bar), r.width, r.height}
                        : Box{static_cast<int>(two), r.top, ClampToInt(r.width + static_cast<long long>(At(10, dpi))),
                              ClampToInt(r.height + bar)};
    if (BoxHit(box, x, y)) return static_cast<int>(k);
  }
  return -1;
}

// A right press is in the grid only to the right of the column plus its gap and below the title
// bar.
bool InItemGridArea(int x, int y, int panelWidth, int dpi) {
  return x >= panelWidth + static_cast<long long>(At(11, dpi)) && y >= At(25, dpi);
}

// Cells are grid-relative, so each is shifted by the panel width, 12 and the title bar before
// BoxHit.
int ItemAt(const std::vector<ItemView>& items, int panelWidth, int x, int y, int dpi) {
  const long long offset = At(12, dpi);
  const long long bar = TitleBarHeight(dpi);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].hidden) continue;
    const Box& c = items[i].cell;
    const Box box{ClampToInt(static_cast<long long>(panelWidth) + c.left + offset), ClampToInt(c.top + bar), c.width,
                  c.height};
    if (BoxHit(box, x, y)) return ClampToInt(static_cast<long long>(i) + 1);
  }
  return -1;
}

// Over a button, repaint only when it differs from the hovered one; off every button, repaint only
// if one was hovered, as the hover is cleared.
HoverUpdate UpdateHoveredButton(int hoveredButton, int x, int y, int canvasWidth, int dpi) {
  const int button = TitleButtonAt(x, y, canvasWidth, dpi);
  if (button != kNoButton) return {button, button != hoveredButton, true};
  return {kNoButton, hoveredButton != kNoButton, false};
}

SwapHint ComputeSwapHint(const std::vector<ItemView>& items, int panelWidth, int selectedItemIndex, int x, int y,
                         int dpi) {
  SwapHint hint;
  hint.target = ItemAt(items, panelWidth, x, y, dpi);
  if (!IsItemPosition(selectedItemIndex, items.size())) {
    hint.caption = text::kSelectFirst;
  } else if (hint.target == -1) {
    // Nothing under the pointer: an empty hint, the partner stays as it was.
  } else if (hint.target != selectedItemIndex) {
    const GbkText& name = items[static_cast<size_t>(hint.target - 1)].name;
    hint.caption = GbkText(text::kSwapPrefix) + name;
    hint.setsPartner = true;
    hint.partnerName = name;
  } else {
    hint.caption = items[static_cast<size_t>(selectedItemIndex - 1)].name;
    hint.setsPartner = true;
  }
  // Six scaled pixels per byte, centred on x: a 10-byte caption at 96 DPI is 60 wide from x - 30,
  // its top at y - 15.
  const long long width = static_cast<long long>(At(6, dpi)) * static_cast<long long>(hint.caption.size());
  const int height = At(kSwapLabelHeight, dpi);
  hint.label = {ClampToInt(x - width / 2), ClampToInt(static_cast<long long>(y) - height - At(2, dpi)),
                ClampToInt(width), height};
  return hint;
}

// Title-bar buttons win over any label or item they overlap.
PressHit LeftPressTarget(const ViewState& view, int x, int y) {
  const int button = TitleButtonAt(x, y, view.width, view.dpi);
  if (button != kNoButton) return {PressTarget::TitleButton, button};
  const int label = CategoryLabelAt(view.categories, x, y, PressButton::Left, view.dpi);
  if (label != -1) return {PressTarget::CategoryLabel, label};
  const int item = ItemAt(view, x, y);
  if (item != -1) return {PressTarget::Item, item};
  return {};
}

RightPressPlan PlanRightPress(const ViewState& view, int x, int y) {
  // The label's right-press box is tried first, so a press there opens the category menu even
  // where it also lies in the grid area.
  if (CategoryLabelAt(view.categories, x, y, PressButton::Right, view.dpi) != -1) return RightPressPlan::CategoryMenu;
  if (InItemGridArea(x, y, view.categoryPanelWidth, view.dpi)) return RightPressPlan::ItemGrid;
  return RightPressPlan::Nothing;
}

}  // namespace view

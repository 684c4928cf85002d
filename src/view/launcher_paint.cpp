// src/view/launcher_paint.cpp
#include "view/launcher_paint.h"

#include <algorithm>

#include "view/fit_name.h"
#include "view/launcher_layout.h"
#include "view/launcher_palette.h"
#include "view/pixel_math.h"
#include "view/title_bar.h"
#include "view/view_texts.h"

namespace view {
namespace {

// GDI centres a pen on the rectangle's last column and row, so a pen wider than 2 reaches past
// them by this much; the right and bottom sides are drawn that much further in, so that the outer
// edge of a scaled rectangle stays where the scale puts it (nothing changes for pens up to 2).
int PenOverhang(int penWidth) { return penWidth <= 2 ? 0 : (penWidth + 1) / 2 - 1; }

// The right and bottom corners are pulled in by the pen overhang; for example, a pen 5 wide pulls
// them in by (5 + 1) / 2 - 1 = 2, and a pen 3 wide by 1.
void AddRectangle(DisplayList& list, const Corners& box, int penWidth, Colour pen, Colour brush) {
  const int in = PenOverhang(penWidth);
  list.commands.push_back(RectangleCommand(box.left, box.top, ClampToInt(static_cast<long long>(box.right) - in),
                                           ClampToInt(static_cast<long long>(box.bottom) - in), penWidth, pen, brush));
}

// An empty text adds no command at all.
void AddText(DisplayList& list, Point at, GbkText text, const char* font, bool bold, Colour colour) {
  if (text.empty()) return;
  list.commands.push_back(TextCommand(at.x, at.y, std::move(text), font, bold, colour));
}

void AddTitleBar(DisplayList& list, const ViewState& s, const LauncherPalette& colours, int width) {
  const int dpi = s.dpi;
  const int thick = ThickPenWidth(dpi);
  AddRectangle(list, {0, 0, width, TitleBarHeight(dpi)}, thick, colours.titleBar, colours.titleBar);
  AddText(list, CaptionPosition(dpi), s.caption, text::kSongTi, true, colours.titleText);
  // The close button gets its own hover colour; hovered values outside kHideButton..kCategoryTab
  // get no hover box. The hover box is pushed before the button labels.
  if (s.hoveredButton == kCloseButton) {
    AddRectangle(list, TitleButtonHoverBox(kCloseButton, width, dpi), thick, colours.closeHover, colours.closeHover);
  } else if (s.hoveredButton >= kHideButton && s.hoveredButton <= kCategoryTab) {
    AddRectangle(list, TitleButtonHoverBox(s.hoveredButton, width, dpi), thick, colours.buttonHover,
                 colours.buttonHover);
  }
  for (int button = 1; button <= kTitleButtonCount; ++button) {
    // Every title button label is pushed, the hovered one in its own text colour.
    const Colour text = button == s.hoveredButton ? colours.hoveredTitleText : colours.titleText;
    AddText(list, TitleButtonTextPosition(button, width, dpi), TitleButtonLabel(button), text::kSongTi, true, text);
  }
}

void AddItems(DisplayList& list, const ViewState& s, const LauncherPalette& colours, int width, int height,
              int panelWidth) {
  const int dpi = s.dpi;
  const int iconSize = std::max(s.iconSize, 0);
  const int count = ClampToInt(static_cast<long long>(s.items.size()));
  // The loop counts from 1, so that `i` compares directly with the 1-based highlight and goes into
  // PictureCommand.
  for (int i = 1; i <= count; ++i) {
    const ItemView& item = s.items[static_cast<size_t>(i - 1)];
    // Rows scrolled above the canvas are skipped, as are items whose origin lies past the right or
    // bottom edge.
    if (item.hidden || !ItemMeetsCanvas(item.cell, panelWidth, width, height, dpi)) continue;
    // The frame and its fill are pushed before the icon and the name of the same item.
    if (i == s.highlight) {
      AddRectangle(list, ItemHighlightBox(item.cell, panelWidth, dpi), ThickPenWidth(dpi), colours.selectionFrame,
                   colours.selectionGround);
    }
    const Point icon = ItemIconPosition(item.cell, panelWidth, dpi);
    if (item.picture != 0) {
      list.commands.push_back(PictureCommand(icon.x, icon.y, item.picture, i));
    } else if (iconSize > 0) {
      // No picture: a box of the icon's size keeps the item visible where its icon belongs.
      const Corners box{icon.x, icon.y, ClampToInt(static_cast<long long>(icon.x) + iconSize),
                        ClampToInt(static_cast<long long>(icon.y) + iconSize)};
      AddRectangle(list, box, ThinPenWidth(dpi), colours.placeholderFrame, colours.placeholderGround);
    }
    // The name position uses the icon size clamped to 0, and the name is cut by FitName to the
    // state's name length.
    AddText(list, ItemNamePosition(item.cell, panelWidth, iconSize, dpi), FitName(item.name, s.nameLength), text::kYaHei,
            false, colours.nameText);
  }
}

void AddCategoryLabels(DisplayList& list, const ViewState& s, const LauncherPalette& colours, int panelWidth) {
  for (const CategoryLabel& label : s.categories) {
    // Each label is a rectangle filled in its ground colour, followed by its name in the text
    // colour picked by LabelColoursFor.
    const LabelColours c = LabelColoursFor(colours, label);
    AddRectangle(list, CategoryLabelBox(label.rect, s.dpi), ThinPenWidth(s.dpi), c.ground, c.ground);
    AddText(list, CategoryNamePosition(label.rect, panelWidth, label.name.size(), s.dpi), label.name, text::kYaHei, false,
            c.text);
  }
}

}  // namespace

DisplayList BuildLauncherPaint(const ViewState& s) {
  const int width = std::max(s.width, 0);
  // Negative sizes are taken as 0, so the ground and the frame lines never get inverted corners.
  const int height = std::max(s.height, 0);
  const int panelWidth = std::max(s.categoryPanelWidth, 0);

  const int dpi = s.dpi;
  const int thin = ThinPenWidth(dpi);
  const LauncherPalette colours = PaletteFor(s);
  const int thick = ThickPenWidth(dpi);
  DisplayList list;
  list.width = width;
  list.height = height;
  list.dpi = dpi;
  // Reserves 16 fixed commands plus up to 3 per item (frame, picture or placeholder, name) and 2
  // per label. Reserving sets capacity only; more commands still fit.
  list.commands.reserve(16 + 3 * s.items.size() + 2 * s.categories.size());

  // The frame lines: a thick pen centred one pixel (at 96 DPI) inside the right and bottom edges.
  const int inset = At(1, dpi);
  // The commands are pushed in this order: ground, category column, frame lines, title bar, items,
  // scroll mark, then category labels.
  AddRectangle(list, {0, 0, width, height}, thin, colours.ground, colours.ground);
  AddRectangle(list, CategoryColumnBox(panelWidth, height, dpi), thin, colours.column, colours.column);
  // At 96 DPI the inset is 1, so the vertical line is centred on column width - 1.
  list.commands.push_back(LineCommand(width - inset, 0, width - inset, height, thick, colours.frameLines));
  list.commands.push_back(LineCommand(0, height - inset, width, height - inset, thick, colours.frameLines));
  AddTitleBar(list, s, colours, width);
  AddItems(list, s, colours, width, height, panelWidth);
  // The mark has a width only once ApplyGridScroll has set it. Its (left, top, width, height) box
  // is turned into corners here.
  if (s.scrollMark.width > 0) {
    const Box& m = s.scrollMark;
    AddRectangle(list, {m.left, m.top, ClampToInt(static_cast<long long>(m.left) + m.width),
                        ClampToInt(static_cast<long long>(m.top) + m.height)}, thin, colours.scrollMark, colours.scrollMark);
  }
  AddCategoryLabels(list, s, colours, panelWidth);
  return list;
}

}  // namespace view

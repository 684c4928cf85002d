// src/view/launcher_palette.h
// The colours the launcher paints with. Normally they are the colour theme's: the background
// colour B, the title bar colour T and the program's fixed white, black and red. While the
// system's high-contrast mode is on they are the system's own colours, so that the launcher reads
// as the person chose every window to read; the stored theme is left as it is.
//
//   part of the window                        theme            high contrast
//   ground of the grid                        white            window
//   item names                                black            window text
//   selection frame (its inside)              red (white)      highlight (window)
//   box of an item without a picture          grey / light     window text / window
//   scroll mark, right and bottom frame lines B                window text
//   category column                           B                button face
//   labels of the other categories            B, white text    button face, button text
//   label of the open category                white, blue text highlight, highlight text
//   title bar                                 T                button face
//   caption and title-bar button labels       white            button text
//   hovered "×" box / other hovered button    red / B          highlight
//   label of the hovered button               white            highlight text
#pragma once
#include <optional>

#include "view/view_model.h"

namespace view {

struct LabelColours {
  Colour ground = kWhite;
  Colour text = kBlack;
};

struct LauncherPalette {
  Colour ground = kWhite;
  Colour nameText = kBlack;
  Colour selectionFrame = kRed;
  Colour selectionGround = kWhite;
  Colour placeholderFrame = kBlack;
  Colour placeholderGround = kWhite;
  Colour frameLines = kBlack;
  Colour scrollMark = kBlack;
  Colour column = kBlack;
  Colour titleBar = kBlack;
  Colour titleText = kWhite;
  Colour closeHover = kRed;
  Colour buttonHover = kBlack;
  Colour hoveredTitleText = kWhite;
  // Theme: each label keeps the colours the catalogue gave it. High contrast: these two.
  bool systemLabels = false;
  LabelColours openLabel;
  LabelColours otherLabel;
};

// The theme's colours for background B and title bar colour T.
LauncherPalette ThemePalette(Colour background, Colour titleBar);
// The system's colours while its high-contrast mode is on.
LauncherPalette HighContrastPalette(const SystemColours& system);
// What one paint of `state` uses: the system's colours when it carries them, else its theme.
LauncherPalette PaletteFor(const ViewState& state);
// A category label's colours under the palette.
LabelColours LabelColoursFor(const LauncherPalette& palette, const CategoryLabel& label);

}  // namespace view

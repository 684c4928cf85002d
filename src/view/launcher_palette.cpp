// src/view/launcher_palette.cpp
#include "view/launcher_palette.h"

#include "view/launcher_layout.h"

namespace view {

// Fixed white ground, black names and red selection frame and close hover; the background B feeds
// the frame lines, scroll mark, column and plain button hover, and T only the title bar. With
// systemLabels false the openLabel and otherLabel pair keep their white-and-black defaults and go
// unused.
LauncherPalette ThemePalette(Colour background, Colour titleBar) {
  LauncherPalette p;
  p.ground = kWhite;
  p.nameText = kBlack;
  p.selectionFrame = kRed;
  p.selectionGround = kWhite;
  p.placeholderFrame = kPlaceholderFrame;
  p.placeholderGround = kPlaceholderFill;
  p.frameLines = background;
  p.scrollMark = background;
  p.column = background;
  p.titleBar = titleBar;
  p.titleText = kWhite;
  p.closeHover = kRed;
  p.buttonHover = background;
  p.hoveredTitleText = kWhite;
  p.systemLabels = false;
  return p;
}

// Every colour comes from the system; an item without a picture becomes a window-text frame on the
// window ground, and systemLabels true makes LabelColoursFor ignore each label's own colours.
LauncherPalette HighContrastPalette(const SystemColours& system) {
  LauncherPalette p;
  p.ground = system.window;
  p.nameText = system.windowText;
  p.selectionFrame = system.highlight;
  p.selectionGround = system.window;
  p.placeholderFrame = system.windowText;
  p.placeholderGround = system.window;
  p.frameLines = system.windowText;
  p.scrollMark = system.windowText;
  p.column = system.buttonFace;
  p.titleBar = system.buttonFace;
  p.titleText = system.buttonText;
  p.closeHover = system.highlight;
  p.buttonHover = system.highlight;
  p.hoveredTitleText = system.highlightText;
  p.systemLabels = true;
  p.openLabel = {system.highlight, system.highlightText};
  p.otherLabel = {system.buttonFace, system.buttonText};
  return p;
}

LauncherPalette PaletteFor(const ViewState& state) {
  // The system colours are read only when the state carries them, so one paint never mixes the two
  // palettes.
  return state.highContrast ? HighContrastPalette(*state.highContrast) : ThemePalette(state.background, state.titleBar);
}

LabelColours LabelColoursFor(const LauncherPalette& palette, const CategoryLabel& label) {
  // Under high contrast only the label's selected flag matters: selected gives openLabel, any
  // other gives otherLabel.
  if (!palette.systemLabels) return {label.backColour, label.textColour};
  return label.selected ? palette.openLabel : palette.otherLabel;
}

}  // namespace view

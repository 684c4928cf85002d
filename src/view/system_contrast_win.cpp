// src/view/system_contrast_win.cpp
#include "view/system_contrast_win.h"

#include <windows.h>

namespace {

// The low three bytes are kept, so the value matches the 0x00BBGGRR layout of view::Colour.
view::Colour Sys(int index) { return static_cast<view::Colour>(GetSysColor(index) & 0x00FFFFFF); }

bool HighContrastOn() {
  // cbSize must hold the structure's size for SPI_GETHIGHCONTRAST. A failed call counts as high
  // contrast off.
  HIGHCONTRASTA mode{sizeof mode, 0, nullptr};
  return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof mode, &mode, 0) && (mode.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

std::optional<view::SystemColours> ReadSystemContrast() {
  if (!HighContrastOn()) return std::nullopt;
  return view::SystemColours{Sys(COLOR_WINDOW),     Sys(COLOR_WINDOWTEXT), Sys(COLOR_HIGHLIGHT),
                             Sys(COLOR_HIGHLIGHTTEXT), Sys(COLOR_BTNFACE), Sys(COLOR_BTNTEXT)};
}

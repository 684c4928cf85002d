// src/view/system_contrast_win.h
// The system's high-contrast mode as the launcher paints with it.
#pragma once
#include <optional>

#include "view/view_model.h"

// The system's colours while its high-contrast mode is on (SPI_GETHIGHCONTRAST with
// HCF_HIGHCONTRASTON), nothing while it is off. The only place the program asks the system; it is
// alone in its file, so that a test program can link its own in its place and paint with a mode
// that the system it runs on cannot switch.
std::optional<view::SystemColours> ReadSystemContrast();

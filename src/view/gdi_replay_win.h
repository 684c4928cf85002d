// src/view/gdi_replay_win.h
// Draws a launcher display list onto a device context with GDI: pens, brushes, the two fonts of
// the launcher and the item pictures (addresses of ItemPicture, icons/picture_cache.h).
#pragma once
#include <windows.h>

#include "view/display_list.h"

// Point size of the canvas's own font: every text of the launcher is drawn at this size, only
// the font name and weight change. The layout counts on text about 12 pixels high at 96 DPI.
inline constexpr int kCanvasFontPoints = 9;

// The pixel height (negative: of the characters, without leading) of that font at `dpi`.
int CanvasFontHeight(int dpi);

// Runs the commands in order on `dc`, text without a background. The pen, brush and font the
// commands need are made and released here; fonts are made once for each DPI and kept. Text
// takes the list's DPI, not the DC's: the window's own may differ from the system's. The pictures must stay
// alive while the commands run.
void ReplayDisplayList(HDC dc, const view::DisplayList& list);

// src/view/launcher_paint_win.h
// One paint of the launcher onto a launcher window's canvas through its back buffer, as it is:
// PaintLauncher fits the surfaces and counts the paint first. Also used by the paint benchmark
// with a window of its own.
#pragma once
#include <cstdint>

#include "ui/launcher_window_win.h"

// Composes the whole launcher in the back buffer (fitted to the canvas first) and copies it to
// the canvas. `highlight` is a 1-based item position or -1. The one way every part of the view
// asks for a repaint after changing what it shows.
void PaintLauncher(LauncherWindow& window, int highlight);

// Composes the whole launcher in the back buffer (at least the canvas's client size), then
// copies it to the canvas in one step. The pictures of the items in view are made first, for at
// most about kPictureSliceMs; true when some are still to be made (they are drawn as items
// without a picture this time, and PaintLauncher comes back for them).
// A paint may run one picture past it, so the window still answers within about 200 ms.
inline constexpr int kPictureSliceMs = 120;
bool PaintLauncherOn(const LauncherWindow& window, int highlight);
// The highlight PaintLauncher was last given: a repaint that only scrolls the grid keeps it.
int LastPaintedHighlight();
// How many times PaintLauncher has run since the program started.
std::uint64_t LauncherPaintCount();

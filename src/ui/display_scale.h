// src/ui/display_scale.h
// Sizes of the launcher are figures for 96 DPI; a window on a display of another scale takes
// them at its own DPI. At 96 DPI every figure is itself, so nothing moves there.
#pragma once

namespace display_scale {

inline constexpr int kBaseDpi = 96;
inline constexpr int kLargestDpi = 480;  // 500 %, the largest scale the system offers

// The DPI a window works at for the one the system reports: a report below 96 (0 where the
// system gives none) counts as 96, one above 480 as 480, so a false report neither shrinks the
// window to nothing nor blows it up past every monitor.
int UsableDpi(int reported);

// A 96-DPI figure at `dpi` (taken through UsableDpi), rounded to the nearest pixel with halves
// away from zero; at 96 the figure itself.
int Scaled(int at96, int dpi);

}  // namespace display_scale

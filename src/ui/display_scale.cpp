// src/ui/display_scale.cpp
#include "ui/display_scale.h"

#include <algorithm>
#include <limits>

namespace display_scale {

int UsableDpi(int reported) { return std::clamp(reported, kBaseDpi, kLargestDpi); }

int Scaled(int at96, int dpi) {
  // The product is taken in long long so that large figures times 480 cannot overflow; the result
  // is then clamped back into int.
  const long long usable = UsableDpi(dpi);
  const long long product = static_cast<long long>(at96) * usable;
  const long long half = kBaseDpi / 2;
  // Rounding the magnitude puts halves away from zero. For example, 5 at 144 DPI gives (720 + 48)
  // / 96 = 8, and -5 gives -8.
  const long long scaled = product >= 0 ? (product + half) / kBaseDpi : -((-product + half) / kBaseDpi);
  return static_cast<int>(
      std::clamp<long long>(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace display_scale

// tests/unit/display_scale_test.cpp
#include "ui/display_scale.h"

#include <gtest/gtest.h>

#include <limits>

// UsableDpi passes reports from 96 to 480 unchanged, lifts zero, negative and low ones such as 72
// to 96, and caps anything higher, INT_MAX included, at 480.
TEST(DisplayScale, FalseReportsAreKeptWithinTheScalesTheSystemOffers) {
  struct Case { int reported, usable; };
  const Case cases[] = {{96, 96}, {120, 120}, {144, 144}, {192, 192}, {480, 480},
                        {0, 96},  {-96, 96},  {72, 96},   {960, 480}, {std::numeric_limits<int>::max(), 480}};
  for (const Case& c : cases) EXPECT_EQ(display_scale::UsableDpi(c.reported), c.usable) << c.reported;
}

// Scaled puts dpi through UsableDpi first (0 acts as 96, 960 as 480), then multiplies by dpi/96
// and rounds halves away from zero: 25 at 144 is 37.5, so 38. INT_MAX and INT_MIN at 480 come back
// as they went in.
TEST(DisplayScale, FiguresScaleToTheNearestPixelAndStayThemselvesAt96) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case { int at96, dpi, scaled; };
  const Case cases[] = {
      {26, 96, 26},   {25, 96, 25},   {-1, 96, -1},  {kMax, 96, kMax}, {0, 192, 0},
      {26, 144, 39},  {25, 144, 38},  {1, 144, 2},   {-25, 144, -38},  // halves away from zero
      {26, 192, 52},  {2, 192, 4},    {20, 120, 25}, {2, 120, 3},      {240, 168, 420},
      {26, 0, 26},    {26, 960, 130},                                   // through UsableDpi
      {kMax, 480, kMax}, {std::numeric_limits<int>::min(), 480, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(display_scale::Scaled(c.at96, c.dpi), c.scaled) << c.at96 << " at " << c.dpi;
}

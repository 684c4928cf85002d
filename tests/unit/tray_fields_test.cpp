/*
 * Checks that tray texts are cut to fit fixed byte fields, keeping room for a closing zero byte
 * and never splitting a double-byte character at the cut.
 */
#include "desktop/tray_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHan = "\xC4\xE3";  // 你, one double-byte character

// A field keeps at most one byte less than its size for text. For the 150 double-byte characters,
// the cut would land on a lead byte, so it falls back one byte to 254, and one ASCII byte in front
// shifts the character boundaries back into line.
TEST(TrayFields, TextsAreCutToTheirFieldsOnCharacterBoundaries) {
  const std::string ascii300(300, 'a');
  const std::string han150 = [] { std::string t; for (int i = 0; i < 150; ++i) t += kHan; return t; }();
  struct Case { const char* what; std::string text; size_t field; std::string fitted; };
  const Case cases[] = {
      {"short text stays", "Tovenk", tray::kTipBytes, "Tovenk"},
      {"empty", "", tray::kBalloonTextBytes, ""},
      {"balloon text of 300 bytes keeps 255", ascii300, tray::kBalloonTextBytes, std::string(255, 'a')},
      {"tip keeps 127", ascii300, tray::kTipBytes, std::string(127, 'a')},
      {"title keeps 63", ascii300, tray::kBalloonTitleBytes, std::string(63, 'a')},
      {"a double-byte character is not split at the cut", han150, tray::kBalloonTextBytes, han150.substr(0, 254)},
      {"one ASCII byte first moves the cut", "x" + han150, tray::kBalloonTextBytes, "x" + han150.substr(0, 254)},
      {"a lone lead byte at the end is dropped", "abc\xC4", tray::kTipBytes, "abc"},
      {"a whole character at the end stays", "abc" + kHan, tray::kTipBytes, "abc" + kHan},
      {"the text ends at its first zero byte", std::string("ab\0cd", 5), tray::kTipBytes, "ab"},
      {"a field of one byte holds only the zero", "abc", 1, ""},
      {"a field of no bytes holds nothing", "abc", 0, ""},
  };
  for (const Case& c : cases) {
    const GbkText fitted = tray::FitToField(c.text, c.field);
    EXPECT_EQ(fitted, c.fitted) << c.what;
    // The bound holds for every case; for fields of 0 and 1 the max makes it 1, so only an empty
    // result fits.
    EXPECT_LT(fitted.size(), std::max<size_t>(c.field, 1)) << c.what;
  }
  // 10,000 bytes ending in a lone lead byte: cut to the field, never past it.
  const std::string huge = std::string(9999, 'b') + "\xC4";
  // The lone lead byte sits far past the cut, so the result is just 255 'b's and the long input
  // never runs over the field.
  EXPECT_EQ(tray::FitToField(huge, tray::kBalloonTextBytes), std::string(255, 'b'));
}

}  // namespace

// tests/unit/shortcut_properties_test.cpp
// The icon location and hotkey texts of a shortcut, read into what the shell link stores. The
// icon locations are those whose Script Host shortcuts were read back under Wine.
#include "commands/shortcut_properties.h"

#include <gtest/gtest.h>

namespace {

// Text after the last comma is read as a signed number: blanks around it and a plus sign are
// accepted, a non-number or nothing gives 0, and values beyond 32 bits stop at the limits, so
// 99999999999 becomes 2147483647. Earlier commas stay in the path, and a location without a comma
// does not split.
TEST(ShortcutProperties, IconLocationSplitsAtTheLastComma) {
  struct Case {
    const char* location;
    bool split;
    const char* path;
    int32_t index;
  } cases[] = {
      {"C:\\x.dll,3", true, "C:\\x.dll", 3},
      {"C:\\x.dll, 3", true, "C:\\x.dll", 3},
      {"C:\\x.dll,3 ", true, "C:\\x.dll", 3},
      {"C:\\x.dll,-5", true, "C:\\x.dll", -5},
      {"C:\\x.dll,+4", true, "C:\\x.dll", 4},
      {"C:\\x.dll,abc", true, "C:\\x.dll", 0},
      {"C:\\x.dll,", true, "C:\\x.dll", 0},
      {"C:\\a,b\\x.dll,2", true, "C:\\a,b\\x.dll", 2},
      {",0", true, "", 0},
      {"C:\\x.dll,99999999999", true, "C:\\x.dll", 2147483647},
      {"C:\\x.dll,-99999999999", true, "C:\\x.dll", -2147483647 - 1},
      {"C:\\\xB9\xA4\xBE\xDF\\\xCD\xBC.ico,1", true, "C:\\\xB9\xA4\xBE\xDF\\\xCD\xBC.ico", 1},  // 工具\图.ico
      {"C:\\x.ico", false, "", 0},
      {"", false, "", 0},
  };
  for (const Case& c : cases) {
    const std::optional<LinkIcon> parts = LinkIconOf(c.location);
    ASSERT_EQ(parts.has_value(), c.split) << c.location;
    if (!parts) continue;
    EXPECT_EQ(parts->path, c.path) << c.location;
    EXPECT_EQ(parts->index, c.index) << c.location;
  }
}

// The word holds modifier flags in its high byte and the key code in its low byte; an empty text
// gives 0. Letters are upper-cased, F1 to F24 map to 0x70 to 0x87, and repeated modifiers, unknown
// names, a missing key or an empty part give no word.
TEST(ShortcutProperties, HotkeyInTheScriptHostsSyntax) {
  struct Case {
    const char* text;
    std::optional<uint16_t> word;
  } cases[] = {
      {"", 0},
      {"Ctrl+Alt+T", (kHotkeyControl | kHotkeyAlt) << 8 | 'T'},
      {"alt+ctrl+f", (kHotkeyControl | kHotkeyAlt) << 8 | 'F'},
      {"SHIFT+EXT+7", (kHotkeyShift | kHotkeyExtended) << 8 | '7'},
      {"Ctrl+F1", kHotkeyControl << 8 | 0x70},
      {"Alt+f12", kHotkeyAlt << 8 | 0x7B},
      {"F24", 0x87},
      {"q", 'Q'},
      {"F25", std::nullopt},
      {"F0", std::nullopt},
      {"Ctrl+Ctrl+A", std::nullopt},
      {"Ctrl+", std::nullopt},
      {"Win+A", std::nullopt},
      {"Ctrl+Home", std::nullopt},
      {"+A", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(HotkeyWord(c.text), c.word) << c.text;
}

}  // namespace

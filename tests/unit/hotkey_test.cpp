/*
 * Table-driven checks of the hotkey helpers: lenient parsing of the stored "modifier+key" text,
 * the stricter form a user may set, translation of a modifier code into flag bits, the
 * show-or-hide choice for a window against a monitor list, and the text built from a captured key
 * press. Each loop prints the case's input or label on failure, so a broken row can be found
 * without a debugger.
 */
#include "desktop/hotkey.h"

#include <gtest/gtest.h>

// Parsing is lenient: empty text yields the default 8+192, spaces around the numbers and junk
// after the key are ignored, and a missing modifier reads as 0; the row cases that fail are a
// single piece and three pieces.
TEST(Hotkey, StoredTextSplitsIntoExactlyTwoPieces) {
  struct Case { std::string stored; std::optional<HotkeyCombination> expected; };
  const Case cases[] = {
      {"", HotkeyCombination{8, 192}},
      {"3+65", HotkeyCombination{3, 65}},
      {"3+75", HotkeyCombination{3, 75}},
      {" 9 + 32x", HotkeyCombination{9, 32}},
      {"+65", HotkeyCombination{0, 65}},
      {"8", std::nullopt},
      {"1+2+3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseStoredHotkey(c.stored), c.expected) << c.stored;
}

// Setting is strict: modifier 0 to 15 and key 1 to 254, digits only, with no spaces, sign, leading
// zeros or extra '+'.
TEST(Hotkey, OnlyAModifierCodePlusAKeyCodeCanBeSet) {
  for (const char* text : {"0+55", "5+75", "15+254", "8+192", "0+1"})
    EXPECT_TRUE(IsSettableHotkeyText(text)) << text;
  for (const char* text : {"*", "", "+", "3+", "+75", "3+0", "16+75", "3+255", "3+75+1", "3 +75", "-1+75", "3+75x",
                           "0003+75", "a+b"})
    EXPECT_FALSE(IsSettableHotkeyText(text)) << text;
}

// Code bits Ctrl 1, Shift 2, Alt 4 and Win 8 become flags Alt 1, Ctrl 2, Shift 4 and Win 8; for
// example 3 (1 + 2) gives 2 + 4 = 6.
TEST(Hotkey, ModifierCodesTranslateBitByBit) {
  EXPECT_EQ(ToModifierFlags(3), 6u);   // Ctrl+Shift
  EXPECT_EQ(ToModifierFlags(9), 10u);  // Win+Ctrl
  EXPECT_EQ(ToModifierFlags(4), 1u);   // Alt
  EXPECT_EQ(ToModifierFlags(15), 15u);
  EXPECT_EQ(ToModifierFlags(0), 0u);
}

// A window 300 wide at left 980 ends at 1280, the screen's right edge, and is hidden; at 981 it
// ends at 1281 and is shown. Height is never passed, so only the left, top and right edges are
// judged. A hidden window always gets kShowFromHidden. In the last row 2147483000 + 2000 exceeds
// INT_MAX, so the right edge must not wrap to a negative number.
TEST(HotkeyToggle, HidesOnlyAVisibleWindowWhollyOnTheScreen) {
  constexpr int kScreen = 1280;
  struct Case { const char* what; bool visible; int left, top, width; HotkeyToggle expected; };
  const Case cases[] = {
      {"visible, on the screen", true, 100, 100, 300, HotkeyToggle::kHide},
      {"visible, touching the right edge", true, 980, 0, 300, HotkeyToggle::kHide},
      {"visible, one pixel past the right edge", true, 981, 0, 300, HotkeyToggle::kShow},
      {"visible, docked into the left edge", true, -298, 100, 300, HotkeyToggle::kShow},
      {"visible, docked into the top edge", true, 100, -2, 300, HotkeyToggle::kShow},
      {"hidden, on the screen", false, 100, 100, 300, HotkeyToggle::kShowFromHidden},
      {"hidden, docked", false, -298, 100, 300, HotkeyToggle::kShowFromHidden},
      {"sums past the int range do not wrap", true, 2147483000, 0, 2000, HotkeyToggle::kShow},
  };
  // Monitor rectangles read as left, top, right, bottom, and the flag marks the primary.
  const monitors::MonitorList screen = {{{0, 0, kScreen, 1024}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(DecideHotkeyToggle(c.visible, c.left, c.top, c.width, screen), c.expected) << c.what;
}

// A second monitor right of the primary: a window standing wholly on it is hidden too.
TEST(HotkeyToggle, WindowWhollyOnTheSecondMonitorIsHidden) {
  // The second monitor spans x 1280 to 2304; a window straddling x 1280, or ending at 2302 + 300 =
  // 2602, is not wholly on one monitor and is shown.
  const monitors::MonitorList desk = {{{0, 0, 1280, 800}, true}, {{1280, 0, 2304, 768}, false}};
  struct Case { const char* what; bool visible; int left, top, width; HotkeyToggle expected; };
  const Case cases[] = {
      {"on the second", true, 1500, 100, 300, HotkeyToggle::kHide},
      {"across the seam", true, 1100, 100, 300, HotkeyToggle::kShow},
      {"parked at the second's right edge", true, 2302, 100, 300, HotkeyToggle::kShow},
      {"hidden on the second", false, 1500, 100, 300, HotkeyToggle::kShowFromHidden},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideHotkeyToggle(c.visible, c.left, c.top, c.width, desk), c.expected) << c.what;
}

// The modifier code is Ctrl 1, Shift 2, Alt 4, so Ctrl+Alt+K gives 5+75. Keypad digits 0x60 to
// 0x69 become 48 to 57, keypad minus, point and divide become 189, 190 and 191, and multiply keeps
// 106. A modifier key pressed on its own does not add its own bit, and the Win key counts as a
// plain key with no modifier.
TEST(HotkeyCapture, KeysReadAsModifierStatePlusMainKeyboardCode) {
  struct Case { const char* what; uint32_t key; bool ctrl, shift, alt; const char* text; };
  const Case cases[] = {
      {"Ctrl+Alt+K", 'K', true, false, true, "5+75"},
      {"Ctrl+Shift+K", 'K', true, true, false, "3+75"},
      {"keypad 7", 0x67, false, false, false, "0+55"},
      {"keypad 0", 0x60, false, false, false, "0+48"},
      {"keypad 9 with Shift", 0x69, false, true, false, "2+57"},
      {"keypad minus", 0x6D, false, false, false, "0+189"},
      {"keypad point", 0x6E, false, false, false, "0+190"},
      {"keypad divide", 0x6F, false, false, false, "0+191"},
      {"keypad multiply stays", 0x6A, false, false, false, "0+106"},
      {"Ctrl alone does not count itself", 0x11, true, false, false, "0+17"},
      {"left Ctrl alone", 0xA2, true, false, false, "0+162"},
      {"Shift pressed while Ctrl is held", 0x10, true, true, false, "1+16"},
      {"Alt alone", 0x12, false, false, true, "0+18"},
      {"the key left of 1", 192, false, false, false, "0+192"},
      {"the Win key is a plain key", 0x5B, false, false, false, "0+91"},
  };
  for (const Case& c : cases) EXPECT_EQ(CapturedKeyText(c.key, c.ctrl, c.shift, c.alt), c.text) << c.what;
}


// src/desktop/hotkey.cpp
#include "desktop/hotkey.h"

#include "store/gbk_text.h"

// Empty text gives the struct's defaults, modifier 8 and key 192. Otherwise the text must split at
// "+" into exactly two pieces, and each is read by gbk::LeadingInteger. "8" or "1+2+3" gives
// nothing.
std::optional<HotkeyCombination> ParseStoredHotkey(std::string_view stored) {
  if (stored.empty()) return HotkeyCombination{};
  std::vector<GbkText> pieces = gbk::Split(stored, "+");
  if (pieces.size() != 2) return std::nullopt;
  return HotkeyCombination{gbk::LeadingInteger(pieces[0]), gbk::LeadingInteger(pieces[1])};
}

namespace {

// A decimal number of at most three digits, and nothing else.
std::optional<int32_t> SmallNumber(std::string_view text) {
  // Empty text and text longer than three characters are refused before the loop, so the value
  // stays at most 999 and cannot overflow.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool IsSettableHotkeyText(std::string_view text) {
  const size_t plus = text.find('+');
  if (plus == std::string_view::npos) return false;
  const std::optional<int32_t> modifier = SmallNumber(text.substr(0, plus));
  const std::optional<int32_t> key = SmallNumber(text.substr(plus + 1));
  // Both halves must be pure small numbers. "3+65" passes (Ctrl+Shift, A). "*" fails at the find,
  // "16+65" fails the modifier range and "0+0" fails the key range.
  return modifier && key && *modifier <= 15 && *key >= 1 && *key <= 254;
}

uint32_t ToModifierFlags(int32_t modifierCode) {
  uint32_t flags = 0;
  // The stored bit order differs from the MOD_ flags, so each bit is moved on its own. Code 9
  // (Ctrl+Win) gives 2|8 = 10, and bits above 8 are dropped.
  if (modifierCode & 1) flags |= 2;  // Ctrl  -> MOD_CONTROL
  if (modifierCode & 2) flags |= 4;  // Shift -> MOD_SHIFT
  if (modifierCode & 4) flags |= 1;  // Alt   -> MOD_ALT
  if (modifierCode & 8) flags |= 8;  // Win   -> MOD_WIN
  return flags;
}

HotkeyToggle DecideHotkeyToggle(bool visible, int left, int top, int width, const monitors::MonitorList& monitors) {
  const bool whollyOnScreen = monitors::WhollyOnOneMonitor(monitors, left, top, width);
  // Only a visible window wholly on one monitor is hidden. A visible one partly off-screen is
  // shown again, and an invisible one takes kShowFromHidden wherever it lies.
  if (visible && whollyOnScreen) return HotkeyToggle::kHide;
  return visible ? HotkeyToggle::kShow : HotkeyToggle::kShowFromHidden;
}

namespace {

// Virtual-key codes (winuser.h) that the capture box treats specially.
constexpr uint32_t kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12;
constexpr uint32_t kVkLeftShift = 0xA0, kVkRightShift = 0xA1, kVkLeftControl = 0xA2, kVkRightControl = 0xA3,
                   kVkLeftMenu = 0xA4, kVkRightMenu = 0xA5;
constexpr uint32_t kVkNumpad0 = 0x60, kVkNumpad9 = 0x69, kVkSubtract = 0x6D, kVkDecimal = 0x6E, kVkDivide = 0x6F;

uint32_t MainKeyboardCode(uint32_t key) {
  // Keypad digits become the main digit characters: keypad 7 (0x67) gives '0' + 7 = 55.
  if (key >= kVkNumpad0 && key <= kVkNumpad9) return '0' + (key - kVkNumpad0);
  if (key == kVkSubtract) return 189;  // VK_OEM_MINUS
  if (key == kVkDecimal) return 190;   // VK_OEM_PERIOD
  if (key == kVkDivide) return 191;    // VK_OEM_2, the "/" key
  return key;
}

}  // namespace

GbkText CapturedKeyText(uint32_t virtualKey, bool ctrlDown, bool shiftDown, bool altDown) {
  const bool isCtrl = virtualKey == kVkControl || virtualKey == kVkLeftControl || virtualKey == kVkRightControl;
  const bool isShift = virtualKey == kVkShift || virtualKey == kVkLeftShift || virtualKey == kVkRightShift;
  const bool isAlt = virtualKey == kVkMenu || virtualKey == kVkLeftMenu || virtualKey == kVkRightMenu;
  // A held modifier counts only when it is not the pressed key. Pressing Ctrl with Ctrl down gives
  // state 0, and Shift+A gives "2+65".
  const int state = (ctrlDown && !isCtrl ? 1 : 0) + (shiftDown && !isShift ? 2 : 0) + (altDown && !isAlt ? 4 : 0);
  return gbk::FromInteger(state) + "+" + gbk::FromInteger(MainKeyboardCode(virtualKey));
}

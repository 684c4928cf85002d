// src/commands/shortcut_properties.cpp
#include "commands/shortcut_properties.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One byte gives a letter's upper-case code (either case) or a digit's own code; "F1" to "F24"
// give 0x70 plus the number less one, so "f12" gives 0x7B; any other text gives nothing.
std::optional<uint8_t> KeyCode(std::string_view key) {
  if (key.size() == 1) {
    const char c = gbk::AsciiLowerByte(key[0]);
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
    if (IsDigit(c)) return static_cast<uint8_t>(c);
    return std::nullopt;
  }
  // A second byte of '0' refuses "F0" as well as "F05", so a number never has a leading zero.
  if (key.size() > 3 || gbk::AsciiLowerByte(key[0]) != 'f' || !IsDigit(key[1]) || key[1] == '0') return std::nullopt;
  if (key.size() == 3 && !IsDigit(key[2])) return std::nullopt;
  const int number = key.size() == 2 ? key[1] - '0' : (key[1] - '0') * 10 + (key[2] - '0');
  // A two-digit number is built first and then bounded: "F25" parses as 25 and is refused here.
  if (number > 24) return std::nullopt;
  return static_cast<uint8_t>(0x70 + number - 1);  // VK_F1 onwards
}

}  // namespace

std::optional<LinkIcon> LinkIconOf(std::string_view location) {
  // A "," is never the second byte of a double-byte character, so the last one is a real comma.
  const size_t comma = location.rfind(',');
  if (comma == std::string_view::npos) return std::nullopt;
  // Only the last comma splits, so "a,b.ico,3" gives the path "a,b.ico" and the index 3.
  return LinkIcon{GbkText(location.substr(0, comma)), gbk::LeadingInteger(location.substr(comma + 1))};
}

std::optional<uint16_t> HotkeyWord(std::string_view text) {
  if (text.empty()) return uint16_t{0};
  uint16_t modifiers = 0;
  // Each pass peels one "name+" prefix off the front; what is left after the last "+" is the key.
  for (;;) {
    const size_t plus = text.find('+');
    if (plus == std::string_view::npos) break;
    const std::string_view name = text.substr(0, plus);
    uint16_t flag = 0;
    if (gbk::EqualsIgnoreAsciiCase(name, "alt")) flag = kHotkeyAlt;
    else if (gbk::EqualsIgnoreAsciiCase(name, "ctrl")) flag = kHotkeyControl;
    else if (gbk::EqualsIgnoreAsciiCase(name, "shift")) flag = kHotkeyShift;
    else if (gbk::EqualsIgnoreAsciiCase(name, "ext")) flag = kHotkeyExtended;
    // An unknown name or a modifier given twice refuses the whole text.
    if (flag == 0 || (modifiers & flag)) return std::nullopt;
    modifiers |= flag;
    text.remove_prefix(plus + 1);
  }
  const std::optional<uint8_t> key = KeyCode(text);
  if (!key) return std::nullopt;
  // Modifiers go in the high byte and the key in the low byte: "Ctrl+Alt+F2" gives 0x06 and 0x71,
  // so 0x0671.
  return static_cast<uint16_t>(modifiers << 8 | *key);
}

// src/find/pinyin_table.h
// The Mandarin readings of every ideograph of code page 936 and the code page's full-width forms,
// made by scripts/make-pinyin-table.py from the Unicode Character Database (pinyin_table_data.cpp).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace pinyin {

// True when lead * 256 + trail (or a byte below 0x80) is a character of code page 936.
bool IsCp936Char(uint16_t code);

// The readings of the character, lower case, without tones, ü written v ("zhong", "lv");
// empty for a character that is no ideograph.
struct Readings {
  const uint16_t* ids = nullptr;  // into Syllable()
  uint8_t count = 0;
};
Readings ReadingsOf(uint16_t code);
std::string_view Syllable(uint16_t id);
// The longest reading, in letters.
inline constexpr int kMaxSyllableLetters = 6;

// The ASCII character a full-width form stands for (Ａ -> 'A', the ideographic space -> ' '),
// or 0 when `code` is none.
char FullWidthToAscii(uint16_t code);

}  // namespace pinyin

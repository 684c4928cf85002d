// src/find/pinyin_table.h
// The Mandarin readings of every ideograph of code page 936 and the code page's full-width forms,
// made by scripts/make-pinyin-table.py from the Unicode Character Database (pinyin_table_data.cpp).
#pragma once
#include <cstdint>
#include <string_view>

namespace pinyin {

// True for a printable ASCII byte (0x20..0x7E) and for a double-byte pair lead * 256 + trail
// (lead 0x81..0xFE, trail 0x40..0xFE but not 0x7F): Windows gives every such pair a character
// (the unassigned ones in the Private Use Area).
bool IsCp936Char(uint16_t code);

// The readings of a double-byte character, lower case, without tones, ü written v ("zhong",
// "lv"), most common first; none for a character that is no ideograph.
struct Readings {
  const uint16_t* ids = nullptr;  // into Syllable()
  uint8_t count = 0;
};
Readings ReadingsOf(uint16_t code);
std::string_view Syllable(uint16_t id);

// The ASCII character a full-width form stands for (Ａ -> 'A', the ideographic space -> ' '),
// or 0 when `code` is none.
char FullWidthToAscii(uint16_t code);

}  // namespace pinyin

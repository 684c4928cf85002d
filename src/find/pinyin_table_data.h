// src/find/pinyin_table_data.h
// The arrays that scripts/make-pinyin-table.py writes into pinyin_table_data.cpp; read through
// pinyin_table.h.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pinyin::data {

extern const char* const kSyllables[];
extern const size_t kSyllableCount;
extern const uint16_t kEntries[];
extern const size_t kEntryCount;

struct FullWidthPair {
  uint16_t code;  // lead * 256 + trail
  uint8_t ascii;
};
extern const FullWidthPair kFullWidth[];
extern const size_t kFullWidthCount;

}  // namespace pinyin::data

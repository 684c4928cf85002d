// src/find/pinyin_table.cpp
#include "find/pinyin_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "find/pinyin_table_data.h"

namespace pinyin {
namespace {

// Trails 0x40..0xFE give 191 slots per lead, 0x7F included so an index is plain arithmetic; 126
// leads make 24066 slots.
constexpr int kTrails = 0xFF - 0x40;  // 0x40..0xFE
constexpr int kPairs = (0xFF - 0x81) * kTrails;

bool IsPair(uint16_t code) {
  const int lead = code >> 8, trail = code & 0xFF;
  return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}
// Only for codes IsPair accepts: 0x8140 maps to 0, 0x8240 to 191.
int PairIndex(uint16_t code) { return ((code >> 8) - 0x81) * kTrails + ((code & 0xFF) - 0x40); }

// The syllable ids of every pair, laid out once from the table's entries.
struct Layout {
  std::vector<uint16_t> ids;
  // Pair p's ids run from ids[start[p]] up to ids[start[p + 1]]; the extra last slot closes the
  // final pair's range.
  std::array<uint32_t, kPairs + 1> start{};
  Layout() {
    ids.reserve(data::kEntryCount);
    size_t e = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
      start[pair] = static_cast<uint32_t>(ids.size());
      // A table cut short leaves the remaining pairs without readings.
      while (e < data::kEntryCount) {
        const uint16_t entry = data::kEntries[e++];
        if (entry == 0) break;
        // Each entry holds (id + 1) * 2, its low bit set when another reading of the same pair
        // follows: entries 7 then 4 give ids 2 and 1. An entry 0 gives the pair no readings.
        const uint16_t id = static_cast<uint16_t>(entry / 2 - 1);
        if (id < data::kSyllableCount) ids.push_back(id);
        if ((entry & 1) == 0) break;
      }
    }
    start[kPairs] = static_cast<uint32_t>(ids.size());
  }
};
const Layout& TheLayout() {
  // Built on the first call only.
  static const Layout layout;
  return layout;
}

}  // namespace

bool IsCp936Char(uint16_t code) { return (code >= 0x20 && code <= 0x7E) || IsPair(code); }

Readings ReadingsOf(uint16_t code) {
  if (!IsPair(code)) return {};
  const Layout& layout = TheLayout();
  const int pair = PairIndex(code);
  const uint32_t begin = layout.start[pair], end = layout.start[pair + 1];
  if (begin == end) return {};
  // The count is a uint8_t, so at most 255 readings come back.
  return {layout.ids.data() + begin, static_cast<uint8_t>(std::min<uint32_t>(end - begin, 255))};
}

std::string_view Syllable(uint16_t id) { return id < data::kSyllableCount ? data::kSyllables[id] : std::string_view(); }

char FullWidthToAscii(uint16_t code) {
  const data::FullWidthPair* begin = data::kFullWidth;
  const data::FullWidthPair* end = begin + data::kFullWidthCount;
  // The binary search needs kFullWidth sorted by code.
  const data::FullWidthPair* found =
      std::lower_bound(begin, end, code, [](const data::FullWidthPair& p, uint16_t c) { return p.code < c; });
  return found != end && found->code == code ? static_cast<char>(found->ascii) : 0;
}

}  // namespace pinyin

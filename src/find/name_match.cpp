// src/find/name_match.cpp
// Matching runs over the name's characters once for each way of starting, keeping the set of
// query positions reached so far as a bit set: every character either takes the next query
// character as it is, or (an ideograph) the first letter or the whole of one of its readings.
// The sets make polyphones and mixtures cost one pass instead of a search of every combination.
#include "find/name_match.h"

#include <algorithm>
#include <bit>

#include "find/pinyin_table.h"
#include "store/gbk_text.h"

namespace find {
namespace {

bool IsAlnum(uint16_t code) {
  return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}
uint16_t Lower(uint16_t code) { return (code >= 'A' && code <= 'Z') ? static_cast<uint16_t>(code + ('a' - 'A')) : code; }

// Calls `each(code, wasUpper)` for every character of `text`, folded: full-width forms as ASCII,
// letters lower case. A double-byte character is lead * 256 + trail; a lone lead byte at the end
// is itself.
template <typename Each>
void ForEachFolded(std::string_view text, Each each) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = gbk::CharLength(text, pos);
    uint16_t code = static_cast<unsigned char>(text[pos]);
    if (length == 2) {
      code = static_cast<uint16_t>(code << 8 | static_cast<unsigned char>(text[pos + 1]));
      if (const char ascii = pinyin::FullWidthToAscii(code)) code = static_cast<unsigned char>(ascii);
    }
    each(Lower(code), code >= 'A' && code <= 'Z');
    pos += length;
  }
}

enum class Starts { kFirst, kWordStarts, kAnywhere };

struct Outcome {
  bool found = false;
  bool endsAtLast = false;  // some match takes the name's last character
};

}  // namespace

size_t FoldName(std::string_view name, std::vector<FoldedUnit>& out) {
  const size_t before = out.size();
  uint16_t previous = 0;
  bool previousLower = false;
  ForEachFolded(name, [&](uint16_t code, bool upper) {
    const bool first = out.size() == before;
    const bool wide = code > 0xFF;  // a double-byte character not folded to ASCII
    const bool wordStart = first || wide || (IsAlnum(code) && (!IsAlnum(previous) || (upper && previousLower)));
    out.push_back({code, wordStart});
    previousLower = !upper && code >= 'a' && code <= 'z';
    previous = code;
  });
  return out.size() - before;
}

void FoldQuery(std::string_view text, std::vector<uint16_t>& out) {
  out.clear();
  ForEachFolded(text, [&](uint16_t code, bool) { out.push_back(code); });
}

namespace {

// One pass: which query positions each character of the name can be reached at.
Outcome Run(const std::vector<uint16_t>& query, const FoldedUnit* name, size_t count, Starts starts,
            std::vector<uint64_t>& rows) {
  const size_t m = query.size();
  const size_t words = (m + 63) / 64;
  rows.assign(2 * words, 0);
  uint64_t* current = rows.data();
  uint64_t* next = rows.data() + words;
  bool anyCurrent = false;
  Outcome outcome;
  for (size_t i = 0; i < count; ++i) {
    if (starts == Starts::kAnywhere || (starts == Starts::kWordStarts && name[i].wordStart) ||
        (starts == Starts::kFirst && i == 0)) {
      current[0] |= 1;
      anyCurrent = true;
    }
    if (!anyCurrent) {
      if (starts == Starts::kFirst) break;  // nothing can start any more
      continue;
    }
    bool anyNext = false;
    bool ended = false;
    auto reach = [&](size_t position) {
      if (position >= m) {
        ended = true;
      } else {
        next[position / 64] |= uint64_t{1} << (position % 64);
        anyNext = true;
      }
    };
    const uint16_t code = name[i].code;
    const pinyin::Readings readings = pinyin::ReadingsOf(code);
    for (size_t w = 0; w < words; ++w) {
      for (uint64_t bits = current[w]; bits != 0; bits &= bits - 1) {
        const size_t q = w * 64 + static_cast<size_t>(std::countr_zero(bits));
        const uint16_t wanted = query[q];
        if (wanted == code) reach(q + 1);
        for (uint8_t r = 0; r < readings.count; ++r) {
          const std::string_view syllable = pinyin::Syllable(readings.ids[r]);
          if (syllable.empty() || wanted != static_cast<unsigned char>(syllable[0])) continue;
          reach(q + 1);  // the first letter
          const size_t rest = m - q;
          size_t k = 1;
          while (k < syllable.size() && k < rest && query[q + k] == static_cast<unsigned char>(syllable[k])) ++k;
          if (k == syllable.size()) reach(q + k);  // the whole reading
          else if (k == rest) ended = true;         // the query stops inside the reading
        }
      }
      current[w] = 0;
    }
    if (ended) {
      outcome.found = true;
      if (i + 1 == count) outcome.endsAtLast = true;
      if (starts != Starts::kFirst) return outcome;
    }
    std::swap(current, next);
    anyCurrent = anyNext;
  }
  return outcome;
}

}  // namespace

MatchTier NameMatcher::Match(const std::vector<uint16_t>& query, const FoldedUnit* name, size_t count) {
  if (query.empty() || count == 0) return MatchTier::kNone;
  if (!Run(query, name, count, Starts::kAnywhere, rows_).found) return MatchTier::kNone;
  const Outcome first = Run(query, name, count, Starts::kFirst, rows_);
  if (first.endsAtLast) return MatchTier::kWhole;
  if (first.found) return MatchTier::kStart;
  if (Run(query, name, count, Starts::kWordStarts, rows_).found) return MatchTier::kWordStart;
  return MatchTier::kInside;
}

std::string_view TargetStem(std::string_view target) {
  target = gbk::TrimBlanks(target);
  size_t begin = 0, dot = std::string_view::npos;
  for (size_t pos = 0; pos < target.size(); pos += gbk::CharLength(target, pos)) {
    const char c = target[pos];
    if (c == '\\' || c == '/') {
      begin = pos + 1;
      dot = std::string_view::npos;
    } else if (c == '.') {
      dot = pos;
    }
  }
  const size_t end = (dot != std::string_view::npos && dot > begin) ? dot : target.size();
  return target.substr(begin, end - begin);
}

}  // namespace find

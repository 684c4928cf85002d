// fuzz/find_match_fuzz.cpp
// The typed query and the name matcher. Input: name LF bytes typed (as WM_CHAR hands them over).
// Checks: the query holds only whole characters of code page 936, never more than its limit,
// and Backspace takes them off one by one; a name finds itself as a whole, and every piece of it
// cut at character boundaries finds it; a query that finds a name still finds it with its last
// character taken off; the matcher answers the same whether its scratch space is fresh or was
// used by another match before.
#include <string>
#include <vector>

#include "find/find_query.h"
#include "find/name_match.h"
#include "find/pinyin_table.h"
#include "fuzz_check.h"
#include "store/gbk_text.h"

namespace {

using find::MatchTier;

// The character at `pos` is a printable one of code page 936 (a lone lead byte is none).
bool IsQueryCharacter(std::string_view text, size_t pos) {
  uint16_t code = static_cast<unsigned char>(text[pos]);
  if (gbk::CharLength(text, pos) == 2) code = static_cast<uint16_t>(code << 8 | static_cast<unsigned char>(text[pos + 1]));
  return pinyin::IsCp936Char(code);
}

MatchTier Match(std::string_view query, std::string_view name) {
  std::vector<uint16_t> folded;
  find::FoldQuery(query, folded);
  std::vector<find::FoldedUnit> units;
  find::FoldName(name, units);
  find::NameMatcher fresh;
  return fresh.Match(folded, units.data(), units.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::LeadingLines(fuzz::Bytes(data, size), 1);
  const std::string_view name = parts[0], typed = parts[1];

  find::FindQuery query;
  for (char byte : typed) query.AddByte(static_cast<unsigned char>(byte));
  const GbkText text = query.Text();
  FUZZ_CHECK(text.size() <= find::FindQuery::kMaxBytes);
  size_t characters = 0;
  for (size_t pos = 0; pos < text.size(); pos += gbk::CharLength(text, pos), ++characters)
    FUZZ_CHECK(IsQueryCharacter(text, pos));
  // A lead byte still waiting for its trail is dropped by the first Backspace, taking nothing.
  find::FindQuery erased = query;
  size_t taken = 0;
  for (size_t calls = 0; calls < characters + 2; ++calls) taken += erased.Backspace();
  FUZZ_CHECK(taken == characters && erased.Empty());

  std::vector<find::FoldedUnit> units;
  find::FoldName(name, units);
  std::vector<uint16_t> folded;
  find::FoldQuery(text, folded);
  find::NameMatcher reused;
  const MatchTier found = reused.Match(folded, units.data(), units.size());
  FUZZ_CHECK(found == Match(text, name));
  // The same matcher on other work, then on this again.
  std::vector<uint16_t> self;
  find::FoldQuery(name, self);
  const MatchTier whole = reused.Match(self, units.data(), units.size());
  FUZZ_CHECK(whole == (units.empty() ? MatchTier::kNone : MatchTier::kWhole));
  FUZZ_CHECK(reused.Match(folded, units.data(), units.size()) == found);

  if (found != MatchTier::kNone && characters > 1) {
    find::FindQuery shorter;
    for (char byte : text) shorter.AddByte(static_cast<unsigned char>(byte));
    shorter.Backspace();
    FUZZ_CHECK(Match(shorter.Text(), name) != MatchTier::kNone);
  }

  // Pieces of the name between character boundaries (a few, for long names).
  std::vector<size_t> bounds;
  for (size_t pos = 0; pos < name.size(); pos += gbk::CharLength(name, pos)) bounds.push_back(pos);
  bounds.push_back(name.size());
  const size_t step = bounds.size() / 8 + 1;
  for (size_t b = 0; b + 1 < bounds.size(); b += step)
    for (size_t e = b + 1; e < bounds.size(); e += step)
      FUZZ_CHECK(Match(name.substr(bounds[b], bounds[e] - bounds[b]), name) != MatchTier::kNone);
  return 0;
}

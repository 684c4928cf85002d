// src/find/name_match.h
// Whether a typed text finds a name, and how well. Both are code page 936 text; letters match
// without regard to case and full-width forms (ＡＢＣ，１２３) as their ASCII twins. A name is
// found when the text is in it (a substring), or by pinyin: each Chinese character of the name
// is matched by the first letter of one of its readings or by a whole reading (tones left out,
// ü typed v), in any mixture with the other characters typed as they are; the text's last
// letters may stop inside a reading. "jsb", "jishiben", "jsben" and "jishib" all find 记事本.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace find {

// Better matches first. The "file" tiers are matches of the item's target file name (without
// folder and extension), all below the matches of the name.
enum class MatchTier : uint8_t {
  kWhole,          // the text matches the whole name
  kStart,          // the name starts with it
  kWordStart,      // it starts at a word or at a Chinese character inside the name
  kInside,         // anywhere else
  kFileWhole,
  kFileStart,
  kFileWordStart,
  kFileInside,
  kNone,           // no match
};

// A name prepared once for many matches: one unit per character, folded, with the marks the
// ranking needs. Kept in an index; matching it allocates nothing.
struct FoldedUnit {
  uint16_t code = 0;       // ASCII byte (letters lower case, full-width folded) or lead * 256 + trail
  bool wordStart = false;  // a word or a Chinese character starts here
};

// Appends the units of `name` to `out`; answers how many were appended.
size_t FoldName(std::string_view name, std::vector<FoldedUnit>& out);
// The units of a typed text, as codes (the same folding).
void FoldQuery(std::string_view text, std::vector<uint16_t>& out);

// Matches a folded query against a folded name. Reuses its scratch space between calls.
class NameMatcher {
 public:
  // kWhole .. kInside, or kNone. An empty query or an empty name finds nothing.
  MatchTier Match(const std::vector<uint16_t>& query, const FoldedUnit* name, size_t count);

 private:
  std::vector<uint64_t> rows_;
};

// The target's file name without folder and extension: the part after the last "\" or "/" (as
// whole characters: a GBK trail byte is never taken for one) up to its last ".".
std::string_view TargetStem(std::string_view target);

}  // namespace find

// fuzz/gbk_text_fuzz.cpp
// The code page 936 text helpers and the name under an icon. Input: needle LF replacement LF
// one byte (a length) and the text. Checks: a find lands on a character boundary where the
// needle stands and none comes before; replacing is splitting and joining; cuts fall between
// characters; the fitted name is the name, or its one-byte form whole or cut before the
// character that reaches the length and followed by "...". The leading number is the C
// library's strtoll of the text, clamped to 32 bits, except that only spaces and tabs lead.
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz_check.h"
#include "store/gbk_text.h"
#include "view/fit_name.h"

namespace {

// Every occurrence of `needle` in `text` that starts a character, as 0-based offsets.
std::vector<size_t> BoundaryMatches(std::string_view text, std::string_view needle) {
  std::vector<size_t> found;
  if (needle.empty()) return found;
  for (size_t at = 0; at < text.size(); at += gbk::CharLength(text, at))
    if (text.compare(at, needle.size(), needle) == 0) found.push_back(at);
  return found;
}

GbkText Join(const std::vector<GbkText>& pieces, std::string_view separator) {
  GbkText out;
  for (size_t i = 0; i < pieces.size(); ++i) out.append(i ? separator : "").append(pieces[i]);
  return out;
}

// What LeadingInteger should read: strtoll in base 10 (which also skips line breaks, vertical
// tabs and form feeds, so a text whose first byte after the spaces and tabs is one of those reads
// 0), clamped to the 32-bit range. The copy ends the text at its first NUL, where strtoll stops.
int32_t ClampedStrtoll(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos || std::isspace(static_cast<unsigned char>(text[start]))) return 0;
  const std::string copy(text.substr(start));
  const long long value = std::strtoll(copy.c_str(), nullptr, 10);
  constexpr long long low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < low ? low : value > high ? high : value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::LeadingLines(fuzz::Bytes(data, size), 2);
  const std::string_view needle = parts[0], replacement = parts[1];
  if (parts[2].empty()) return 0;
  const int length = static_cast<signed char>(parts[2][0]);
  const std::string_view text = parts[2].substr(1);

  const std::vector<size_t> matches = BoundaryMatches(text, needle);
  const size_t start = static_cast<size_t>(length < 0 ? -length : length);
  size_t expected = 0;
  for (size_t at : matches)
    if (at + 1 >= start) {
      expected = at + 1;
      break;
    }
  FUZZ_CHECK(gbk::Find(text, needle, start) == (start == 0 ? 0 : expected));

  const std::vector<GbkText> pieces = gbk::Split(text, needle);
  FUZZ_CHECK(Join(pieces, needle) == text);
  FUZZ_CHECK(gbk::ReplaceAll(text, needle, replacement) == Join(pieces, needle.empty() ? needle : replacement));

  const std::string_view left = gbk::LeftWhole(text, start);
  FUZZ_CHECK(left.size() <= start && text.substr(0, left.size()) == left && gbk::IsCharBoundary(text, left.size()));
  FUZZ_CHECK(left.size() == text.size() || left.size() + gbk::CharLength(text, left.size()) > start);

  const GbkText lower = gbk::AsciiLower(text);
  FUZZ_CHECK(lower.size() == text.size() && gbk::AsciiLower(lower) == lower && gbk::EqualsIgnoreAsciiCase(lower, text));
  const std::string_view trimmed = gbk::TrimBlanks(text);
  FUZZ_CHECK(trimmed.empty() || (static_cast<unsigned char>(trimmed.front()) > 0x20 &&
                                 static_cast<unsigned char>(trimmed.back()) > 0x20));
  FUZZ_CHECK(gbk::LeadingInteger(text) == ClampedStrtoll(text));

  const GbkText narrow = view::ToOneByteForms(text);
  FUZZ_CHECK(narrow.size() <= text.size() && view::ToOneByteForms(narrow) == narrow);
  const GbkText fitted = view::FitName(text, length);
  if (static_cast<long long>(text.size()) < length) {
    FUZZ_CHECK(fitted == text);
  } else if (static_cast<long long>(narrow.size()) < length || narrow.empty()) {
    FUZZ_CHECK(fitted == narrow);  // an empty name has no character to cut before
  } else {
    FUZZ_CHECK(fitted.size() >= 3 && fitted.compare(fitted.size() - 3, 3, "...") == 0);
    const size_t cut = fitted.size() - 3;
    FUZZ_CHECK(narrow.compare(0, cut, fitted, 0, cut) == 0 && gbk::IsCharBoundary(narrow, cut));
    FUZZ_CHECK(static_cast<long long>(cut) < length || cut == 0);
    FUZZ_CHECK(cut < narrow.size() && static_cast<long long>(cut + gbk::CharLength(narrow, cut)) >= length);
  }
  return 0;
}

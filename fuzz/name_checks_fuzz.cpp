// fuzz/name_checks_fuzz.cpp
// The checks that keep a name from a file inside the data folder: IsFileNamePart, IsCategoryName
// and IsCachedIconName. Input: the name itself; a second name is shaped from it, 32 bytes mapped
// to hexadecimal digits or not and an extension picked by a byte, so that names near the cached
// icons' form are tried as often as others. Checks, against rules written out here again:
// - an accepted file name part is not empty or blank, holds at no character boundary a
//   separator, a colon or another character Windows refuses in a name, nor a control byte, ends
//   in neither a dot nor a blank (so it is never "." or ".."), is no device name, and ends on a
//   whole character; every other name is accepted;
// - a category name is exactly a file name part without "#@#@#" or ".ini" (any letter case);
// - a cached icon name is exactly 32 hexadecimal digits and ".ico", ".png" or ".bmp", and is a
//   file name part.
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "store/cached_icon_name.h"
#include "store/category_order.h"
#include "store/file_name_part.h"

namespace {

// Code page 936: a byte 0x81 to 0xFE leads a two-byte character whose second byte is 0x40 to
// 0xFE but 0x7F.
bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

// The offsets where characters start; nothing when a lead byte has no trail byte after it.
std::optional<std::vector<size_t>> Boundaries(std::string_view name) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < name.size(); ++i) {
    starts.push_back(i);
    if (IsLead(static_cast<unsigned char>(name[i]))) {
      if (i + 1 == name.size() || !IsTrail(static_cast<unsigned char>(name[i + 1]))) return std::nullopt;
      ++i;
    }
  }
  return starts;
}

bool IsDevice(std::string_view name) {
  std::string stem = Lower(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul" || stem == "conin$" || stem == "conout$")
    return true;
  return stem.size() == 4 && (stem.rfind("com", 0) == 0 || stem.rfind("lpt", 0) == 0) && stem[3] >= '0' && stem[3] <= '9';
}

bool ExpectedFileNamePart(std::string_view name) {
  const auto starts = Boundaries(name);
  if (!starts) return false;
  bool blank = true;
  for (size_t at : *starts) {
    const auto c = static_cast<unsigned char>(name[at]);
    if (c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos) return false;
    if (c != ' ' && c != '\t') blank = false;
  }
  if (blank) return false;
  // The last character: a two-byte one never ends in a dot or a blank.
  const char last = name[starts->back()];
  if (starts->back() + 1 == name.size() && (last == '.' || last == ' ')) return false;
  return !IsDevice(name);
}

bool HasAtBoundary(std::string_view name, std::string_view piece, bool foldCase) {
  const auto starts = Boundaries(name);
  if (!starts) return false;
  const std::string text = foldCase ? Lower(name) : std::string(name);
  for (size_t at : *starts)
    if (text.compare(at, piece.size(), piece) == 0) return true;
  return false;
}

bool ExpectedIconName(std::string_view name) {
  if (name.size() != 36) return false;
  for (size_t i = 0; i < 32; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  const std::string_view extension = name.substr(32);
  return extension == ".ico" || extension == ".png" || extension == ".bmp";
}

void CheckName(std::string_view name) {
  const bool part = IsFileNamePart(name);
  FUZZ_CHECK(part == ExpectedFileNamePart(name));
  if (part) {
    // Said once more in the words of the rule: no separator or colon starts a character, and the
    // name is none of "." and "..".
    const std::vector<size_t> starts = Boundaries(name).value();
    for (size_t at : starts) FUZZ_CHECK(name[at] != '\\' && name[at] != '/' && name[at] != ':');
    FUZZ_CHECK(name != "." && name != ".." && !IsDevice(name));
  }
  const bool category = IsCategoryName(name);
  FUZZ_CHECK(category == (part && !HasAtBoundary(name, "#@#@#", false) && !HasAtBoundary(name, ".ini", true)));
  const bool icon = IsCachedIconName(name);
  FUZZ_CHECK(icon == ExpectedIconName(name));
  FUZZ_CHECK(!icon || part);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view name = fuzz::Bytes(data, size);
  CheckName(name);
  // The shaped name: each of the first 32 bytes a hexadecimal digit unless its top bit is set,
  // then an extension picked by the next byte (one of the three, in either case, or none), then
  // the rest as it is.
  if (size < 33) return 0;
  static constexpr char kDigits[] = "0123456789abcdefABCDEF";
  std::string shaped;
  for (size_t i = 0; i < 32; ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    shaped += c & 0x80 ? char(c) : kDigits[c % 22];
  }
  static constexpr const char* kExtensions[] = {".ico", ".png", ".bmp", ".ICO", ".Png", ".bmp.", ".ico ", ""};
  shaped += kExtensions[static_cast<unsigned char>(name[32]) % 8];
  shaped += name.substr(33);
  CheckName(shaped);
  return 0;
}

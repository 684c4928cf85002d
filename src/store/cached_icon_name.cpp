// src/store/cached_icon_name.cpp
#include "store/cached_icon_name.h"

namespace {

constexpr size_t kDigestDigits = 32;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool IsCachedIconName(std::string_view hash) {
  // Exactly 36 bytes, the 32 digits and a four-byte extension, so every index read below stays in
  // range.
  if (hash.size() != kDigestDigits + 4) return false;
  for (size_t i = 0; i < kDigestDigits; ++i)
    if (!IsHexDigit(hash[i])) return false;
  const std::string_view extension = hash.substr(kDigestDigits);
  // The extension compares exactly, so ".PNG" is refused.
  return extension == ".ico" || extension == ".png" || extension == ".bmp";
}

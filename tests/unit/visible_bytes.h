// tests/unit/visible_bytes.h
// Renders bytes with control and high bytes escaped, so a failing test shows what differs.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace visible_bytes {

inline std::string Visible(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace visible_bytes

#include "store/file_name_part.h"

#include <string>

#include "store/gbk_text.h"

namespace {

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

bool IsRefusedByte(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  return std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

// Windows takes the part before the first dot, without its trailing blanks, as the device a name
// stands for: "nul", "NUL.txt" and "nul .tar.gz" all open the null device.
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  const std::string lower = gbk::AsciiLower(stem);
  for (std::string_view device : {"con", "prn", "aux", "nul", "conin$", "conout$"})
    if (lower == device) return true;
  const bool numbered = lower.size() == 4 && (lower.compare(0, 3, "com") == 0 || lower.compare(0, 3, "lpt") == 0);
  return numbered && lower[3] >= '0' && lower[3] <= '9';
}

}  // namespace

bool IsFileNamePart(std::string_view name) {
  if (gbk::TrimBlanks(name).empty()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (gbk::IsLeadByte(c)) {
      if (i + 1 == name.size() || !IsTrailByte(static_cast<unsigned char>(name[i + 1]))) return false;
      ++i;  // the trail byte belongs to the character, whatever its value
    } else if (IsRefusedByte(c)) {
      return false;
    }
  }
  // A trail byte is never a dot or a blank, so the last byte tells.
  if (name.back() == '.' || name.back() == ' ') return false;
  return !IsDeviceName(name);
}

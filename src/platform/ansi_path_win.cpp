// src/platform/ansi_path_win.cpp
#include "platform/ansi_path_win.h"

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

// The text in the ANSI code page, or nothing when it does not come back the same: a character
// the code page lacks becomes "?" or a look-alike (best fit), and either names another file.
std::optional<std::string> Exactly(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int wideLength = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::nullopt;
  std::string text(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
  const int backLength = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring back(static_cast<size_t>(backLength > 0 ? backLength : 0), L'\0');
  if (backLength > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), length, back.data(), backLength);
  if (back != wide) return std::nullopt;
  return text;
}

// Every character that converts as it is, and "_" for each one that does not (a surrogate pair
// is one character).
std::string Readable(std::wstring_view wide) {
  std::string text;
  for (size_t i = 0; i < wide.size();) {
    const bool pair = i + 1 < wide.size() && IS_HIGH_SURROGATE(wide[i]) && IS_LOW_SURROGATE(wide[i + 1]);
    const size_t length = pair ? 2 : 1;
    text += Exactly(wide.substr(i, length)).value_or("_");
    i += length;
  }
  return text;
}

std::wstring ShortPath(const std::wstring& path) {
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::wstring shortPath(needed, L'\0');
  const DWORD written = GetShortPathNameW(path.c_str(), shortPath.data(), needed);
  if (written == 0 || written >= needed) return {};
  shortPath.resize(written);
  return shortPath;
}

std::vector<std::wstring_view> Components(std::wstring_view path) {
  std::vector<std::wstring_view> parts;
  for (size_t start = 0;;) {
    const size_t slash = path.find(L'\\', start);
    parts.push_back(path.substr(start, slash == std::wstring_view::npos ? std::wstring_view::npos : slash - start));
    if (slash == std::wstring_view::npos) return parts;
    start = slash + 1;
  }
}

// The long path with only the components that need it in their short form: a folder that the
// code page holds keeps its name, so a path under the program's own folder still reads as one.
std::optional<std::string> WithShortComponents(const std::wstring& longPath, const std::wstring& shortPath) {
  const std::vector<std::wstring_view> longParts = Components(longPath);
  const std::vector<std::wstring_view> shortParts = Components(shortPath);
  if (longParts.size() != shortParts.size()) return Exactly(shortPath);
  std::string path;
  for (size_t i = 0; i < longParts.size(); ++i) {
    std::optional<std::string> part = Exactly(longParts[i]);
    if (!part) part = Exactly(shortParts[i]);
    if (!part) return std::nullopt;
    if (i > 0) path += '\\';
    path += *part;
  }
  return path;
}

}  // namespace

std::optional<std::string> ExactAnsi(std::wstring_view wide) { return Exactly(wide); }

AnsiPath ToAnsiPath(const std::wstring& widePath) {
  AnsiPath result;
  const size_t slash = widePath.find_last_of(L'\\');
  result.name = Readable(std::wstring_view(widePath).substr(slash == std::wstring::npos ? 0 : slash + 1));
  if (std::optional<std::string> whole = Exactly(widePath)) {
    result.path = std::move(*whole);
    return result;
  }
  const std::wstring shortPath = ShortPath(widePath);
  if (!shortPath.empty()) result.path = WithShortComponents(widePath, shortPath).value_or("");
  return result;
}

std::wstring WideFromAnsi(std::string_view text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::wstring LongWidePath(std::string_view path) {
  const std::wstring wide = WideFromAnsi(path);
  if (wide.empty()) return wide;
  const DWORD needed = GetLongPathNameW(wide.c_str(), nullptr, 0);
  if (needed == 0) return wide;
  std::wstring longPath(needed, L'\0');
  const DWORD written = GetLongPathNameW(wide.c_str(), longPath.data(), needed);
  if (written == 0 || written >= needed) return wide;
  longPath.resize(written);
  // The system may write the long components in the case they have on disk; a path that only
  // differs so had no short component and stays as the program keeps it.
  if (CompareStringOrdinal(longPath.c_str(), static_cast<int>(longPath.size()), wide.c_str(),
                           static_cast<int>(wide.size()), TRUE) == CSTR_EQUAL)
    return wide;
  return longPath;
}

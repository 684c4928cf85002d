// src/icons/intake_platform_win.cpp
#include <windows.h>

#include <vector>

#include "icons/intake_platform.h"
#include "platform/handle_win.h"

// The empty path and a path GetFileAttributesA cannot answer for give nothing rather than
// INVALID_FILE_ATTRIBUTES.
std::optional<uint32_t> PathAttributes(const GbkText& path) {
  if (path.empty()) return std::nullopt;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

GbkText ClassesRootDefaultValue(const GbkText& key) {
  RegistryKey opened;
  if (opened.Open(HKEY_CLASSES_ROOT, key.c_str(), KEY_QUERY_VALUE) != ERROR_SUCCESS) return {};
  DWORD type = 0;
  DWORD size = 0;
  GbkText value;
  // The first query only sizes the value. The buffer is one byte longer and zeroed, so the copy
  // always ends in a zero. Types other than REG_SZ and REG_EXPAND_SZ answer empty.
  if (RegQueryValueExA(opened.Get(), nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
    std::vector<char> buffer(size + 1, '\0');
    if (RegQueryValueExA(opened.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
        ERROR_SUCCESS)
      value = buffer.data();  // up to the first zero byte; the stored value need not end in one
  }
  opened.Close();
  if (type == REG_EXPAND_SZ && !value.empty()) {
    DWORD needed = ExpandEnvironmentStringsA(value.c_str(), nullptr, 0);
    if (needed > 0) {
      std::vector<char> expanded(needed + 1, '\0');
      // If expansion fails, the unexpanded text is kept.
      if (ExpandEnvironmentStringsA(value.c_str(), expanded.data(), needed + 1) > 0) value = expanded.data();
    }
  }
  return value;
}

GbkText SystemDirectoryWithBackslash() {
  char buffer[MAX_PATH + 1] = {};
  const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
  // GetSystemDirectoryA answers 0 on failure and the needed size when the buffer is too short;
  // both give an empty result.
  if (length == 0 || length > MAX_PATH) return {};
  return GbkText(buffer, length) + "\\";
}

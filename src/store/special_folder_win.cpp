// src/store/special_folder_win.cpp
// The temporary folder (GetTempPathW) and the shell's special folders by CSIDL, read in Unicode and
// kept as the program keeps paths (ToAnsiPath): a user folder named outside the code page would
// otherwise come with "?" in its name.
#include <windows.h>
#include <shlobj.h>

#include "platform/ansi_path_win.h"
#include "store/item_store.h"

namespace {

// The folder is used for the program's own files: a path it has no form for is no folder.
constexpr size_t kTempPathLimit = 255;  // bytes, as the program's buffer has always held it

}  // namespace

GbkText SpecialFolderPath(int folder) {
  wchar_t buffer[MAX_PATH + 1] = {};
  if (folder == kTempFolder) {
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) return {};
    const GbkText path = ToAnsiPath(std::wstring(buffer, length)).path;
    if (path.empty() || path.size() >= kTempPathLimit) return {};
    return WithTrailingBackslash(path);
  }
  LPITEMIDLIST location = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &location)) || location == nullptr) return {};
  const bool found = SHGetPathFromIDListW(location, buffer) != FALSE;
  CoTaskMemFree(location);
  if (!found) return {};
  const GbkText path = ToAnsiPath(buffer).path;
  return path.empty() ? GbkText() : WithTrailingBackslash(path);
}

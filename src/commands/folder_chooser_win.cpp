// src/commands/folder_chooser_win.cpp
// SHBrowseForFolderW with BIF_EDITBOX, read back with SHGetPathFromIDListW: in Unicode, so that a
// folder named outside the code page comes back as a path that names it.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "commands/chosen_path_win.h"
#include "commands/folder_chooser.h"
#include "platform/ansi_path_win.h"
#include "platform/exception_boundary.h"
#include "platform/handle_win.h"

namespace {

struct WindowsToDisable {
  HWND owner;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM context) {
  return ExceptionBoundary(FALSE, [&] {
    auto* collected = reinterpret_cast<WindowsToDisable*>(context);
    if (window != collected->owner && IsWindowEnabled(window)) collected->windows.push_back(window);
    return TRUE;
  });
}

// The browser disables its owner itself; the program's other windows are disabled here, so that
// nothing else of the program takes input while the user chooses.
std::vector<HWND> DisableOtherTopLevelWindows(HWND owner) {
  WindowsToDisable collected{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&collected));
  for (HWND window : collected.windows) EnableWindow(window, FALSE);
  return collected.windows;
}

}  // namespace

GbkText ShowSystemFolderChooser(std::string_view prompt) {
  HWND owner = GetActiveWindow();
  std::vector<HWND> disabled = DisableOtherTopLevelWindows(owner);
  ComInitialization com;  // the browser needs COM on this thread
  const std::wstring title = WideFromAnsi(prompt);
  wchar_t displayName[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_EDITBOX;
  std::wstring folder;
  if (PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info)) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(chosen, path)) folder = path;
    CoTaskMemFree(chosen);
  }
  for (HWND window : disabled)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  // Refused (with its message) after the other windows are enabled again, like any other box.
  return UsableChosenPath(folder);
}

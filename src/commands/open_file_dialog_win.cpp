// src/commands/open_file_dialog_win.cpp
// GetOpenFileNameW with the structure of this build's size, file and file-title buffers of 512
// characters, filter index 1 and no flags: in Unicode, so that a file named outside the code page
// comes back as a path that names it.
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "commands/chosen_path_win.h"
#include "commands/open_file_dialog.h"
#include "platform/ansi_path_win.h"

namespace {

constexpr DWORD kBufferChars = 512;

// In Unicode: a folder named outside the code page is put back as well.
std::wstring CurrentDirectory() {
  wchar_t path[MAX_PATH * 2] = {};
  const DWORD length = GetCurrentDirectoryW(MAX_PATH * 2, path);
  return length > 0 && length < MAX_PATH * 2 ? std::wstring(path, length) : std::wstring();
}

}  // namespace

GbkText ShowSystemOpenFileDialog(const OpenFileRequest& request) {
  const std::wstring before = CurrentDirectory();
  const std::wstring filters = WideFromAnsi(OpenFileFilterList(request.filter));  // NULs kept
  const std::wstring initialFolder = WideFromAnsi(request.initialFolder);
  const std::wstring title = WideFromAnsi(request.title);
  wchar_t file[kBufferChars] = {};
  wchar_t fileTitle[kBufferChars] = {};
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = reinterpret_cast<HWND>(request.owner);
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file;
  dialog.nMaxFile = kBufferChars;
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = kBufferChars;
  dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
  dialog.lpstrTitle = title.c_str();
  dialog.Flags = 0;
  const bool chosen = GetOpenFileNameW(&dialog) != 0;
  if (!request.keepDialogDirectory && !before.empty()) SetCurrentDirectoryW(before.c_str());
  return chosen ? UsableChosenPath(file) : GbkText();
}

// src/commands/open_file_dialog_win.cpp
// GetOpenFileNameA with the structure of this build's size, file and file-title buffers of 512
// bytes, filter index 1 and no flags.
#include <windows.h>
#include <commdlg.h>

#include "commands/open_file_dialog.h"

namespace {

constexpr DWORD kBufferBytes = 512;

std::string CurrentDirectory() {
  char path[MAX_PATH * 2] = {};
  const DWORD length = GetCurrentDirectoryA(sizeof path, path);
  return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

}  // namespace

GbkText ShowSystemOpenFileDialog(const OpenFileRequest& request) {
  const std::string before = CurrentDirectory();
  const std::string filters = OpenFileFilterList(request.filter);
  char file[kBufferBytes] = {};
  char fileTitle[kBufferBytes] = {};
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = reinterpret_cast<HWND>(request.owner);
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file;
  dialog.nMaxFile = kBufferBytes;
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = kBufferBytes;
  dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
  dialog.lpstrTitle = request.title.c_str();
  dialog.Flags = 0;
  const bool chosen = GetOpenFileNameA(&dialog) != 0;
  if (!request.keepDialogDirectory && !before.empty()) SetCurrentDirectoryA(before.c_str());
  return chosen ? GbkText(file) : GbkText();
}

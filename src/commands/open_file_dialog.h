// src/commands/open_file_dialog.h
// The system's open-file dialog, asked for one existing or typed file name. Tests that run the
// program's code in-process answer it through SetOpenFileHandler; a test driving the real program
// from outside finds the system's dialog.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/gbk_text.h"

inline constexpr const char kDefaultOpenTitle[] = "\xB4\xF2\xBF\xAA\xCE\xC4\xBC\xFE";  // 打开文件
inline constexpr const char kDefaultOpenFilter[] = "\xCB\xF9\xD3\xD0\xCE\xC4\xBC\xFE(*.*)|*.*";  // 所有文件(*.*)|*.*

struct OpenFileRequest {
  std::uintptr_t owner = 0;  // a window handle, disabled while the dialog is open; 0 for none
  GbkText initialFolder;
  GbkText title;   // empty: "打开文件"
  GbkText filter;  // descriptions and patterns, alternating, each ended by "|"; empty: all files
  // The dialog may change the process's current directory as the user browses; unless this is
  // set, it is put back to what it was before the dialog.
  bool keepDialogDirectory = false;
};

// The chosen path, or the empty text when the dialog was cancelled (always empty in the native
// build unless a handler answers).
GbkText ChooseFileToOpen(const OpenFileRequest& request);

// The dialog's filter list: the parts of `filter` split at "|" (double-byte characters are
// units), each followed by one NUL and the last by two.
std::string OpenFileFilterList(std::string_view filter);

// Replaces the system's dialog (nullptr restores it).
using OpenFileHandler = std::function<GbkText(const OpenFileRequest& request)>;
void SetOpenFileHandler(OpenFileHandler handler);

// src/commands/open_file_dialog.cpp
#include "commands/open_file_dialog.h"

#include <utility>

// The system's dialog, in open_file_dialog_win.cpp (or its native stand-in).
GbkText ShowSystemOpenFileDialog(const OpenFileRequest& request);

namespace {
// One handler for the whole program, made on first use; while it tests false, ChooseFileToOpen
// shows the system's dialog.
OpenFileHandler& Handler() {
  static OpenFileHandler handler;
  return handler;
}
}  // namespace

void SetOpenFileHandler(OpenFileHandler handler) { Handler() = std::move(handler); }

GbkText ChooseFileToOpen(const OpenFileRequest& request) {
  OpenFileRequest filled = request;
  // The defaults are filled in before either path sees the request, so a handler gets the same
  // request the dialog would.
  if (filled.title.empty()) filled.title = kDefaultOpenTitle;
  if (filled.filter.empty()) filled.filter = kDefaultOpenFilter;
  return Handler() ? Handler()(filled) : ShowSystemOpenFileDialog(filled);
}

// Each "|"-separated part ends in a NUL: "A|*.a" gives "A\0*.a\0\0".
std::string OpenFileFilterList(std::string_view filter) {
  std::string list;
  for (const GbkText& part : gbk::Split(filter, "|")) {
    list += part;
    list += '\0';
  }
  // This extra NUL, after the last part's own, ends the list.
  list += '\0';
  return list;
}

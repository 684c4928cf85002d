// src/commands/folder_chooser.cpp
#include "commands/folder_chooser.h"

#include <utility>

// The system's browser, in folder_chooser_win.cpp (or its native stand-in).
GbkText ShowSystemFolderChooser(std::string_view prompt);

namespace {
FolderChooserHandler& Handler() {
  static FolderChooserHandler handler;
  return handler;
}
}  // namespace

void SetFolderChooserHandler(FolderChooserHandler handler) { Handler() = std::move(handler); }

GbkText ChooseFolder(ModalCounter& modal, std::string_view prompt) {
  ModalScope open(modal);
  return Handler() ? Handler()(prompt) : ShowSystemFolderChooser(prompt);
}

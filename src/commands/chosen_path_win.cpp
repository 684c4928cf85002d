// src/commands/chosen_path_win.cpp
#include "commands/chosen_path_win.h"

#include "icons/item_intake.h"
#include "platform/ansi_path_win.h"
#include "platform/message_box.h"

// An empty choice, as from a cancelled dialog, gives an empty path with no message. An empty
// converted path means that no usable form exists, so the name is shown with the message.
GbkText UsableChosenPath(const std::wstring& chosen) {
  if (chosen.empty()) return {};
  AnsiPath path = ToAnsiPath(chosen);
  if (path.path.empty()) ShowMessage(path.name + kUnusableNameMessage);
  return std::move(path.path);
}

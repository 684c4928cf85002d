// src/commands/input_box.cpp
#include "commands/input_box.h"

#include <string>
#include <utility>

// The system's box, in input_box_win.cpp (or its native stand-in).
std::optional<GbkText> ShowSystemInputBox(std::uintptr_t owner, const std::string& prompt, const std::string& title,
                                          const std::string& initial);

namespace {
// An empty std::function tests false, so until a handler is set every call goes to the system box.
InputBoxHandler& Handler() {
  static InputBoxHandler handler;
  return handler;
}
}  // namespace

std::optional<GbkText> AskForText(std::uintptr_t owner, std::string_view prompt, std::string_view title,
                                  std::string_view initial) {
  // A handler is not given the owner; the system box gets std::string copies of the views.
  if (Handler()) return Handler()(prompt, title, initial);
  return ShowSystemInputBox(owner, std::string(prompt), std::string(title), std::string(initial));
}

// Moving in an empty handler brings back the system box.
void SetInputBoxHandler(InputBoxHandler handler) { Handler() = std::move(handler); }

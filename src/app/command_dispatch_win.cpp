// src/app/command_dispatch_win.cpp
#include "app/command_dispatch_win.h"

#include <map>

namespace {
std::map<Command, CommandHandler>& Handlers() {
  // A function-local static, so the table exists before any handler is set, whatever order
  // start-up runs in.
  static std::map<Command, CommandHandler> handlers;
  return handlers;
}
}  // namespace

void SetCommandHandler(Command command, CommandHandler handler) { Handlers()[command] = handler; }

void RunMenuCommand(Command command, LauncherWindow& window) {
  auto it = Handlers().find(command);
  // Commands with no entry or a null handler do nothing.
  if (it != Handlers().end() && it->second) it->second(window);
}

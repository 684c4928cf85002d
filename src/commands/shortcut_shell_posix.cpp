// src/commands/shortcut_shell_posix.cpp
// The native build has no shell link object: there is no shell, so no shortcut is written.
#include "commands/shortcut_writer.h"

ShortcutShell* ProcessShortcutShell() { return nullptr; }

// tests/reference/script_host_shell_win.h
// The Windows Script Host's shell object ("WScript.Shell" of wshom.ocx) as a ShortcutShell: the
// way the program once wrote its shortcuts, kept only as the reference that the Wine tests and the
// benchmark compare the program's own writer with. Not part of the program.
#pragma once
#include "commands/shortcut_writer.h"

// The Script Host's shell on this thread (COM initialised first), or nullptr where the Script Host
// is missing or switched off.
ShortcutShell* ScriptHostShortcutShell();

// src/commands/shell_automation_win.h
// The shell's link object (CLSID_ShellLink, IShellLinkW), through which every shortcut file is
// written: its class is looked up once at start-up, and each shortcut gets a fresh object of it.
#pragma once
#include <windows.h>
#include <shobjidl.h>

#include "platform/handle_win.h"

struct ShellAutomation {
  // True when a shell link object could be made; the shortcut commands write nothing without it.
  bool created = false;
  // The class that makes the link objects.
  ComPtr<IClassFactory> linkClass;
};

// Looks the class up once (COM is initialised on this thread first) and makes one link object to
// see that it works; a failure is only recorded.
ShellAutomation& ProcessShellAutomation();
// A new link object, or nothing when there is no class or it made none.
ComPtr<IShellLinkW> NewShellLink();
// Releases the class (process-exit clean-up).
void ReleaseShellAutomation();

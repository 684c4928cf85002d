// src/commands/shell_automation_win.cpp
#include "commands/shell_automation_win.h"

#include <objbase.h>

ShellAutomation& ProcessShellAutomation() {
  static ShellAutomation shell = [] {
    ShellAutomation made;
    CoInitialize(nullptr);
    CLSID clsid;
    if (SUCCEEDED(CLSIDFromProgID(L"WScript.Shell", &clsid)) &&
        SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, made.object.PutVoid())))
      made.created = static_cast<bool>(made.object);
    return made;
  }();
  return shell;
}

void ReleaseShellAutomation() {
  ShellAutomation& shell = ProcessShellAutomation();
  shell.object.Reset();
  shell.created = false;
}

// src/commands/shell_automation_win.cpp
#include "commands/shell_automation_win.h"

#include <objbase.h>

namespace {

ComPtr<IShellLinkW> LinkFrom(IClassFactory* linkClass) {
  ComPtr<IShellLinkW> link;
  if (linkClass) linkClass->CreateInstance(nullptr, IID_IShellLinkW, link.PutVoid());
  return link;
}

}  // namespace

ShellAutomation& ProcessShellAutomation() {
  static ShellAutomation shell = [] {
    ShellAutomation made;
    CoInitialize(nullptr);
    // What CoCreateInstance does, split: the class is kept, so that a shortcut costs only the
    // making of its object.
    if (SUCCEEDED(CoGetClassObject(CLSID_ShellLink, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                   made.linkClass.PutVoid())))
      made.created = static_cast<bool>(LinkFrom(made.linkClass.Get()));
    return made;
  }();
  return shell;
}

ComPtr<IShellLinkW> NewShellLink() {
  ShellAutomation& shell = ProcessShellAutomation();
  return shell.created ? LinkFrom(shell.linkClass.Get()) : ComPtr<IShellLinkW>();
}

void ReleaseShellAutomation() {
  ShellAutomation& shell = ProcessShellAutomation();
  shell.linkClass.Reset();
  shell.created = false;
}

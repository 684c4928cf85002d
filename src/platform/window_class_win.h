// src/platform/window_class_win.h
// The program's own window classes, registered one way.
#pragma once
#include <windows.h>

struct ProgramWindowClass {
  const char* name = nullptr;
  WNDPROC procedure = nullptr;
  UINT style = 0;
  // The dialog face colour behind the children; off for windows that paint all of themselves.
  bool faceBackground = true;
  HICON icon = nullptr;
  HINSTANCE instance = nullptr;  // the program's module when null
};

// Registers the class with the arrow cursor. A class that is there already counts as registered,
// so a window opened again, or made by a second test in the same process, finds it.
bool RegisterProgramWindowClass(const ProgramWindowClass& windowClass);

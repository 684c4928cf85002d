// src/platform/window_class_win.cpp
#include "platform/gui_objects_win.h"
#include "platform/window_class_win.h"

bool RegisterProgramWindowClass(const ProgramWindowClass& windowClass) {
  WNDCLASSEXA cls{};
  cls.cbSize = sizeof cls;
  cls.style = windowClass.style;
  cls.lpfnWndProc = windowClass.procedure;
  cls.hInstance = windowClass.instance ? windowClass.instance : GetModuleHandleA(nullptr);
  cls.hIcon = windowClass.icon;
  cls.hCursor = SystemCursor(reinterpret_cast<LPCSTR>(IDC_ARROW));
  // A system colour index plus one names that colour as a class brush. A null brush leaves the
  // background to the window's own painting.
  cls.hbrBackground = windowClass.faceBackground ? reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1) : nullptr;
  cls.lpszClassName = windowClass.name;
  // When the name is taken, RegisterClassExA returns 0 and GetLastError gives
  // ERROR_CLASS_ALREADY_EXISTS; that case counts as registered.
  return RegisterClassExA(&cls) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

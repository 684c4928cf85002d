// src/ui/display_scale_win.h
// The DPI a window of the program works at, as the system reports it.
#pragma once
#include <windows.h>

// The window's DPI (through display_scale::UsableDpi). Where the system cannot tell a window's
// own DPI, the system DPI when the program is DPI aware, else 96: a window the system scales
// itself works at 96.
int WindowDpi(HWND window);

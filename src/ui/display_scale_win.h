// src/ui/display_scale_win.h
// The DPI a window of the program works at, as the system reports it.
#pragma once
#include <windows.h>

// The window's DPI (through display_scale::UsableDpi): the one WM_DPICHANGED last gave it, else
// the one the system reports for it. Where the system cannot tell a window's own DPI, the system
// DPI when the program is DPI aware, else 96: a window the system scales itself works at 96.
int WindowDpi(HWND window);

// Keeps the DPI of a WM_DPICHANGED (the low word of its wParam) as the window's from now on.
void NoteWindowDpi(HWND window, int dpi);

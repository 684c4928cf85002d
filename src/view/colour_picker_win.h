// src/view/colour_picker_win.h
// The colour picker "颜色选择器1" of the main window: a hidden child that opens the system colour
// dialog when it is clicked (BM_CLICK) and keeps the last colour chosen there.
#pragma once
#include <windows.h>

#include <cstdint>

#include "ui/launcher_window_win.h"

inline constexpr char kColourPickerClass[] = "TovenkColourPicker";

// Called with the colour (0x00BBGGRR) every time the dialog is closed with OK.
using ColourChosen = void (*)(LauncherWindow& window, std::uint32_t colour);

// The picker of the window's frame, made on first use, starting with `initial`.
HWND ColourPickerOf(LauncherWindow& window, std::uint32_t initial, ColourChosen chosen);

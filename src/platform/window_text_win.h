// src/platform/window_text_win.h
#pragma once
#include <windows.h>

#include <string>

// A window's or control's text as its bytes (the ANSI code page); empty for no window.
inline std::string WindowText(HWND window) {
  const int length = window ? GetWindowTextLengthA(window) : 0;
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int read = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(read > 0 ? read : 0));
  return text;
}

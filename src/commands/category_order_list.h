// src/commands/category_order_list.h
// What the four buttons of the category order window do to its list of names: the window shows
// the names of the stored order, and every press changes them and stores the whole order at once.
#pragma once
#include <vector>

#include "store/gbk_text.h"

enum class OrderButton {
  kUp,       // "上移": the selected name changes places with the one above it
  kDown,     // "下移": with the one below it
  kToFirst,  // "移动首位": to the top, the names above it shift down by one
  kToLast,   // "移动末尾": to the bottom, the names below it shift up by one
};

// Changes `names` for a press of `button` with line `selected` selected (0-based, -1 for none)
// and returns the line selected afterwards: the moved name's line, or -1 when "上移" was pressed
// on the first line or "下移" on the last. Nothing changes when no line (or a line past the
// list) is selected.
int PressOrderButton(std::vector<GbkText>& names, int selected, OrderButton button);

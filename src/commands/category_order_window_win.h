// src/commands/category_order_window_win.h
// "类别排序": the modal window CategoryOrderWindow "排列类别序列" (client area 232 x 285): the
// label "类别项目" over the list box "列表框1" of the stored category names, and the buttons
// "上移", "下移", "移动首位" and "移动末尾". Every press stores the whole order at once
// (settings key "类别"); closing the window rebuilds the catalogue in the new order.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"

inline constexpr char kCategoryOrderClass[] = "TovenkCategoryOrder";
inline constexpr int kOrderLabelId = 0x0F00;
inline constexpr int kOrderListId = 0x0F01;
inline constexpr int kOrderUpId = 0x0F11;
inline constexpr int kOrderDownId = 0x0F12;
inline constexpr int kOrderFirstId = 0x0F13;
inline constexpr int kOrderLastId = 0x0F14;

// The window, hidden, owned by `owner` and centred on it (on the screen without one), its list
// filled from the stored order as it is now. Null when it cannot be made.
HWND CreateCategoryOrderWindow(HWND owner);

// The menu command: the window, counted in the launcher's modal count while it is open, then
// the catalogue rebuilt (ReopenLastCategory), unless the program is leaving.
void RunCategoryOrderCommand(LauncherWindow& window);

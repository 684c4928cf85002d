// src/view/preference_commands_win.h
// The display and colour commands as the launcher window's menus run them: the entries of "显示",
// "自定义工具标题", "随机更换颜色" and "自定义颜色".
#pragma once
#include "ui/launcher_window_win.h"
#include "ui/menu_table.h"

// A display command (RunDisplayCommand) on the program's running values and menu marks.
void RunDisplayMenuCommand(LauncherWindow& window, Command command);
// "随机更换颜色": a background drawn from the runtime's generator, which is never seeded, so the
// colours come in the same order after every start; stored and painted at once.
void RunRandomThemeCommand(LauncherWindow& window);
// "自定义颜色": a click on the colour picker, whose dialog's colour becomes the background,
// limited so that white text stays readable (LimitPickedColour); stored and painted at once.
void RunCustomColourCommand(LauncherWindow& window);

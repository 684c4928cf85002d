// src/view/display_commands.h
// The display preferences: the entries of the "显示" menu (name length, icon size, columns) and
// "自定义工具标题" of "设置". Each asks (the custom entries only; Cancel changes nothing, except for
// the title), sets its check marks, sets the running value, writes its key to section "类别数据"
// of the settings file, then reloads the grid at the new size (the title only repaints).
#pragma once
#include <optional>

#include "store/gbk_text.h"
#include "store/running_settings.h"
#include "ui/check_marks.h"
#include "ui/menu_table.h"

namespace display_text {
inline constexpr const char kLengthPrompt[] = "\xC9\xE8\xD6\xC3\xCF\xEE\xC4\xBF\xCF\xD4\xCA\xBE\xB3\xA4\xB6\xC8\xA3\xBA";  // 设置项目显示长度：
inline constexpr const char kLengthTitle[] = "\xC9\xE8\xD6\xC3\xCF\xEE\xC4\xBF\xCF\xD4\xCA\xBE\xB3\xA4\xB6\xC8";  // 设置项目显示长度
inline constexpr const char kSizePrompt[] = "\xC9\xE8\xD6\xC3\xCD\xBC\xB1\xEA\xB4\xF3\xD0\xA1\xA3\xBA";  // 设置图标大小：
inline constexpr const char kSizeTitle[] = "\xC9\xE8\xD6\xC3\xCD\xBC\xB1\xEA\xB4\xF3\xD0\xA1";  // 设置图标大小
inline constexpr const char kColumnsPrompt[] =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xBA\xE1\xCF\xF2\xCF\xD4\xCA\xBE\xC1\xD0\xCA\xFD\xA3\xBA";  // 请输入横向显示列数：
inline constexpr const char kColumnsTitle[] = "\xC9\xE8\xD6\xC3\xC1\xD0\xCA\xFD";  // 设置列数
inline constexpr const char kTitlePrompt[] = "\xD0\xC2\xB9\xA4\xBE\xDF\xB1\xEA\xCC\xE2\xA3\xBA";  // 新工具标题：
inline constexpr const char kTitleTitle[] = "\xC9\xE8\xD6\xC3\xD0\xC2\xB1\xEA\xCC\xE2";  // 设置新标题
}  // namespace display_text

// What the display commands ask of the launcher window.
class DisplayCommandHost {
 public:
  virtual ~DisplayCommandHost() = default;
  // The one-line input box; nothing when it was cancelled.
  virtual std::optional<GbkText> AskText(const GbkText& prompt, const GbkText& title, const GbkText& initial) = 0;
  // ReloadItems: the cells laid out again, the pictures made at the icon size, a repaint.
  virtual void ReloadItems() = 0;
  // The main window's caption, painted in the title bar: set, then the launcher repainted.
  virtual void ShowCaption(const GbkText& caption) = 0;
};

// Runs `command` when it is one of the display commands (true), otherwise does nothing (false).
bool RunDisplayCommand(Command command, RunningSettings& running, CheckMarks& marks, DisplayCommandHost& host);

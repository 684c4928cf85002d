// src/desktop/start_with_system.h
// Start with the system: "设置开机启动" of the settings menu writes or deletes the registry's Run
// value and says how it went; its check mark shows whether the value is set.
#pragma once
#include <string>
#include <string_view>

#include "ui/check_marks.h"

// The Run value "Tovenk" under HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run.
class RunValue {
 public:
  virtual ~RunValue() = default;
  // Writes the value as REG_SZ, making the Run key when it is missing; true on success.
  virtual bool write(const std::string& command) = 0;
  // Deletes the value; when that fails, deletes a subkey "Tovenk" of the Run key if there is
  // one. True when either succeeded.
  virtual bool remove() = 0;
};

inline constexpr char kStartRemoved[] = "\xD2\xD1\xC8\xA5\xB3\xFD\xBF\xAA\xBB\xFA\xC6\xF4\xB6\xAF\xA3\xA1";  // 已去除开机启动！
inline constexpr char kStartSet[] = "\xD2\xD1\xC9\xE8\xD6\xC3\xBF\xAA\xBB\xFA\xC6\xF4\xB6\xAF\xA3\xA1";  // 已设置开机启动！
// 错误！（请使用管理员权限运行本程序）
inline constexpr char kStartFailed[] =
    "\xB4\xED\xCE\xF3\xA3\xA1\xA3\xA8\xC7\xEB\xCA\xB9\xD3\xC3\xB9\xDC\xC0\xED\xD4\xB1\xC8\xA8\xCF\xDE\xD4\xCB\xD0\xD0"
    "\xB1\xBE\xB3\xCC\xD0\xF2\xA3\xA9";

// Checked: removes the value; unchecked: writes `command` (the run directory, "\" and the
// executable's name). Success flips the mark and says so; a refusal says "错误！..." and leaves
// the mark as it was.
void ToggleStartWithSystem(RunValue& run, CheckMarks& marks, const std::string& command);

// The Run value that starts this program: its path (run directory + "\" + executable name), in
// double quotes when it holds a blank, since Windows would otherwise try "D:\Portable.exe" for
// "D:\Portable Apps\Tovenk.exe"; a path without a blank exactly as it is.
std::string StartCommandFor(std::string_view programPath);
// Whether a stored Run value starts the program at `programPath`: the path itself or the path in
// double quotes, whichever form wrote it (older copies wrote it bare), byte for byte.
bool IsStartCommandOf(std::string_view value, std::string_view programPath);

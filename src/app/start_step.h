// src/app/start_step.h
// One step of the program's start, run inside the exception boundary: a step that fails (memory
// running out on a huge data file, say) stops neither the start nor the program. A box names the
// step that failed, "启动时未能" + step + "，程序照常运行。", and the start goes on with what the
// other steps made.
#pragma once
#include <string>
#include <string_view>

#include "platform/exception_boundary.h"
#include "platform/message_box.h"

namespace start_step {

inline constexpr char kFailedBefore[] = "\xC6\xF4\xB6\xAF\xCA\xB1\xCE\xB4\xC4\xDC";  // 启动时未能
inline constexpr char kFailedAfter[] =
    "\xA3\xAC\xB3\xCC\xD0\xF2\xD5\xD5\xB3\xA3\xD4\xCB\xD0\xD0\xA1\xA3";  // ，程序照常运行。

// The steps, as the box names them.
inline constexpr char kPrepareSystemObjects[] = "\xD7\xBC\xB1\xB8\xCF\xB5\xCD\xB3\xB6\xD4\xCF\xF3";  // 准备系统对象
inline constexpr char kStartGraphics[] = "\xC6\xF4\xB6\xAF\xCD\xBC\xD0\xCE\xBF\xE2";  // 启动图形库
inline constexpr char kCreateMainWindow[] = "\xB4\xB4\xBD\xA8\xD6\xF7\xB4\xB0\xBF\xDA";  // 创建主窗口
inline constexpr char kPrepareDataFolder[] =
    "\xD7\xBC\xB1\xB8\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE\xBC\xD0";  // 准备数据文件夹
inline constexpr char kRestoreGeometry[] = "\xB6\xC1\xC8\xA1\xB4\xB0\xBF\xDA\xCE\xBB\xD6\xC3";  // 读取窗口位置
inline constexpr char kRegisterHotkey[] = "\xD7\xA2\xB2\xE1\xC8\xC8\xBC\xFC";  // 注册热键
inline constexpr char kMakeBuffers[] = "\xB4\xB4\xBD\xA8\xCF\xD4\xCA\xBE\xBB\xBA\xB3\xE5";  // 创建显示缓冲
inline constexpr char kReadSettings[] = "\xB6\xC1\xC8\xA1\xC9\xE8\xD6\xC3";  // 读取设置
inline constexpr char kOpenLastCategory[] =
    "\xB4\xF2\xBF\xAA\xC9\xCF\xB4\xCE\xB4\xF2\xBF\xAA\xB5\xC4\xC0\xE0\xB1\xF0";  // 打开上次打开的类别
inline constexpr char kReadStartWithSystem[] =
    "\xB6\xC1\xC8\xA1\xBF\xAA\xBB\xFA\xC6\xF4\xB6\xAF\xC9\xE8\xD6\xC3";  // 读取开机启动设置
inline constexpr char kInstallTrayIcon[] = "\xB0\xB2\xD7\xB0\xCD\xD0\xC5\xCC\xCD\xBC\xB1\xEA";  // 安装托盘图标
inline constexpr char kInstallDrop[] = "\xB0\xB2\xD7\xB0\xCD\xCF\xB7\xC5";  // 安装拖放
inline constexpr char kLoadReminders[] = "\xB6\xC1\xC8\xA1\xBC\xC6\xBB\xAE\xCC\xE1\xD0\xD1";  // 读取计划提醒
inline constexpr char kStartEdgeWatcher[] = "\xC6\xF4\xB6\xAF\xCC\xF9\xB1\xDF\xD2\xFE\xB2\xD8";  // 启动贴边隐藏

// Runs `body`; true when it went through. When it threw, the box names `step` and the answer is
// false; nothing it threw goes further.
template <typename Body>
bool Run(std::string_view step, Body&& body) noexcept {
  if (ExceptionBoundary(false, [&] {
        body();
        return true;
      }))
    return true;
  ExceptionBoundary([&] { ShowMessage(kFailedBefore + std::string(step) + kFailedAfter); });
  return false;
}

}  // namespace start_step

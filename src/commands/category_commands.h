// src/commands/category_commands.h
// The commands of the category menu "类别" that act on the category files and the stored order
// (settings key "类别"): "新建类别", "改名类别", "删除类别", and the two refreshes. Every message
// box and input box they show is counted open in the launcher's modal count while it is.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/modal_scope.h"
#include "store/gbk_text.h"

namespace category_text {
inline constexpr const char kNewPrompt[] = "\xD0\xC2\xBD\xA8\xC0\xE0\xB1\xF0\xC3\xFB\xB3\xC6\xA3\xBA";  // 新建类别名称：
inline constexpr const char kRenamePrompt[] = "\xC0\xE0\xB1\xF0\xC3\xFB\xB3\xC6\xA3\xBA";  // 类别名称：
inline constexpr const char kInputTitle[] = "\xCA\xE4\xC8\xEB\xCF\xEE\xC4\xBF";  // 输入项目
inline constexpr const char kExists[] =
    "\xCE\xC4\xBC\xFE\xD2\xD1\xBE\xAD\xB4\xE6\xD4\xDA\xA3\xAC\xCE\xDE\xB7\xA8\xB4\xB4\xBD\xA8\xA3\xA1";  // 文件已经存在，无法创建！
inline constexpr const char kCreated[] = "\xB4\xB4\xBD\xA8\xB3\xC9\xB9\xA6\xA3\xA1";  // 创建成功！
inline constexpr const char kCreateFailed[] = "\xB4\xB4\xBD\xA8\xCA\xA7\xB0\xDC\xA3\xA1";  // 创建失败！
inline constexpr const char kSelectFirst[] =
    "\xC7\xEB\xCF\xC8\xD1\xA1\xD6\xD0\xD2\xBB\xB8\xF6\xC0\xE0\xB1\xF0\xA3\xA1";  // 请先选中一个类别！
// "真的要删除麽？ " + category name, Yes/No.
inline constexpr const char kDeleteQuestion[] = "\xD5\xE6\xB5\xC4\xD2\xAA\xC9\xBE\xB3\xFD\xF7\xE1\xA3\xBF ";
inline constexpr const char kDeleteFailed[] = "\xC9\xBE\xB3\xFD\xCA\xA7\xB0\xDC\xA3\xA1\xC7\xEB\xD6\xD8\xCA\xD4";  // 删除失败！请重试
inline constexpr const char kRenameTargetExists[] =
    "\xCE\xC4\xBC\xFE\xD2\xD1\xBE\xAD\xB4\xE6\xD4\xDA\xA3\xAC\xCE\xDE\xB7\xA8\xB8\xC4\xC3\xFB\xA3\xA1";  // 文件已经存在，无法改名！
inline constexpr const char kRenameFailed[] = "\xB8\xC4\xC3\xFB\xCA\xA7\xB0\xDC\xA3\xA1\xC7\xEB\xD6\xD8\xCA\xD4";  // 改名失败！请重试
// "无法使用这个类别名称：" + name + "\r\n" + store_text::kFileNameRules + "\r\n" + kNameRulesMore.
inline constexpr const char kNameRefused[] =
    "\xCE\xDE\xB7\xA8\xCA\xB9\xD3\xC3\xD5\xE2\xB8\xF6\xC0\xE0\xB1\xF0\xC3\xFB\xB3\xC6\xA3\xBA";
// "类别名称中也不能有 #@#@# 和 .ini。"
inline constexpr const char kNameRulesMore[] =
    "\xC0\xE0\xB1\xF0\xC3\xFB\xB3\xC6\xD6\xD0\xD2\xB2\xB2\xBB\xC4\xDC\xD3\xD0 #@#@# \xBA\xCD .ini\xA1\xA3";
}  // namespace category_text

// "新建类别": asks for the name (owner: the launcher's frame, 0 for none), creates the empty
// category file and opens it. A name typed with the extension "ini" names the file itself.
void NewCategory(ModalCounter& modal, std::uintptr_t owner);
// "改名类别": asks for a new name for the open category, renames its file, then its entry of the
// stored order (the whole entry, letter case ignored), and opens it under the new name. A name
// whose file exists, or a rename of the file that fails, changes nothing and says so.
void RenameCategory(ModalCounter& modal, std::uintptr_t owner);
// "删除类别": after a Yes, deletes the open category's file and then the cached icons its items
// name (IsCachedIconName), rebuilds the catalogue and empties the grid.
void DeleteCategory(ModalCounter& modal);

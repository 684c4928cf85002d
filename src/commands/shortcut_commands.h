// src/commands/shortcut_commands.h
// The shortcut commands of the menus. "生成快捷方式" (item menu) writes a shortcut of the selected
// item into a folder the user chooses; "批量生成快捷方式" (category menu) writes one shortcut per
// item of the open category into a new folder, named after the selected category, inside a
// chosen folder. A shortcut that cannot be written is not reported. An item or category name
// that cannot be a file name (IsFileNamePart) is never put into a path: a message says so.
#pragma once
#include "platform/modal_scope.h"
#include "store/gbk_text.h"

namespace shortcut_text {
inline constexpr const char kChooseFolderPrompt[] =
    "\xC7\xEB\xD1\xA1\xD4\xF1\xB1\xA3\xB4\xE6\xC4\xBF\xC2\xBC\xA3\xBA";  // 请选择保存目录：
// Follows the open category's file path when the batch folder cannot be made.
inline constexpr const char kFolderNotCreated[] =
    "  \xC4\xBF\xC2\xBC\xB4\xB4\xBD\xA8\xCA\xA7\xB0\xDC\xA3\xA1\r\n"                          // 目录创建失败！
    "\xC7\xEB\xBC\xEC\xB2\xE9\xCA\xC7\xB7\xF1\xB4\xE6\xD4\xDA\xD6\xD8\xC3\xFB\xCE\xC4\xBC\xFE\xBC\xD0";  // 请检查是否存在重名文件夹
// "无法生成快捷方式文件夹，类别名称不能用作文件夹名：" + category name + "\r\n" + the rules of a
// file name (store_text::kFileNameRules).
inline constexpr const char kCategoryNotAFolderName[] =
    "\xCE\xDE\xB7\xA8\xC9\xFA\xB3\xC9\xBF\xEC\xBD\xDD\xB7\xBD\xCA\xBD\xCE\xC4\xBC\xFE\xBC\xD0\xA3\xAC"
    "\xC0\xE0\xB1\xF0\xC3\xFB\xB3\xC6\xB2\xBB\xC4\xDC\xD3\xC3\xD7\xF7\xCE\xC4\xBC\xFE\xBC\xD0\xC3\xFB\xA3\xBA";
// "以下项目的名称不能用作文件名，没有为它们生成快捷方式：", then "\r\n", the item names, each
// followed by "\r\n", and the rules of a file name.
inline constexpr const char kItemsLeftOut[] =
    "\xD2\xD4\xCF\xC2\xCF\xEE\xC4\xBF\xB5\xC4\xC3\xFB\xB3\xC6\xB2\xBB\xC4\xDC\xD3\xC3\xD7\xF7\xCE\xC4\xBC\xFE"
    "\xC3\xFB\xA3\xAC\xC3\xBB\xD3\xD0\xCE\xAA\xCB\xFC\xC3\xC7\xC9\xFA\xB3\xC9\xBF\xEC\xBD\xDD\xB7\xBD\xCA\xBD\xA3\xBA";
}  // namespace shortcut_text

// What an item's shortcut holds, from its section of the open category file: the target
// ("文件位置"), the arguments ("运行参数", "null" for none) and the icon location ("图标位置", "null"
// or absent for none), both paths with "##APP##" resolved.
struct ItemShortcutSource {
  GbkText target;
  GbkText arguments;
  GbkText iconLocation;
};
ItemShortcutSource ReadItemShortcutSource(const GbkText& itemName);

// The folder chooser of both is counted in `modal` while it is open.
// Command::kItemShortcut, for SelectedItemIndex (1-based; -1, or a position past the ItemTable,
// means no item is selected and nothing happens).
void RunItemShortcutCommand(ModalCounter& modal, int selectedItemIndex);
// The same once the selected item is known: chooser, then <folder>\<item name>.lnk; for a name
// that cannot be a file name only the message "无法为此项目生成快捷方式文件，它的名称不能用作文件名：".
void CreateItemShortcut(ModalCounter& modal, const GbkText& itemName);

// Command::kBatchShortcuts. A category name that cannot be a folder name stops it before the
// chooser; items whose names cannot be file names are left out and named in one message.
void RunBatchShortcutsCommand(ModalCounter& modal);

// src/commands/icon_change.h
// "更改/自定义图标" of the item menu: the user picks an image or icon file in the open-file dialog,
// and the item is rebuilt as a dropped shortcut would be taken in: a temporary shortcut to the
// item's file (with its stored run arguments) that carries the chosen file as its icon goes to
// the item maker, which caches a new icon under a new hash and writes the item's keys anew.
// Then "图标位置" is emptied and the grid reloaded.
#pragma once
#include <cstdint>
#include <optional>

#include "commands/item_commands.h"
#include "platform/modal_scope.h"

inline constexpr const char kIconDialogTitle[] = "\xD1\xA1\xD4\xF1\xCD\xBC\xB1\xEA\xCE\xC4\xBC\xFE";  // 选择图标文件
// 图像文件(*.bmp;*.jpg;*.jpeg;*.ico)|*.bmp;*.jpg;*.jpeg;*.ico
inline constexpr const char kIconDialogFilter[] =
    "\xCD\xBC\xCF\xF1\xCE\xC4\xBC\xFE(*.bmp;*.jpg;*.jpeg;*.ico)|*.bmp;*.jpg;*.jpeg;*.ico";

// The dialog (owned by `owner`, the launcher's frame; counted in `modal` while open) starts in
// the user's desktop folder and leaves the current directory as it was. Cancelling changes
// nothing; so does a category switched meanwhile. Without an item nothing is asked.
void ChangeItemIcon(ModalCounter& modal, std::uintptr_t owner, const std::optional<ItemRef>& item);

// src/commands/item_order_commands.h
// The four moves of the item menu ("向上移动", "向下移动", "移至首位", "移至末尾") and the Ctrl
// swap of the pointer, for the selected item of the open category. Each is one read and one
// rewrite of the category file (MoveItemInFile, SwapItemsInFile); a rewrite that fails says
// "移动失败！请重试" (counted in the launcher's modal count while it is shown). Every one ends with
// ReloadItems, also when there was nothing to move.
#pragma once
#include "platform/modal_scope.h"
#include "store/gbk_text.h"
#include "store/item_order.h"

inline constexpr const char kMoveFailed[] = "\xD2\xC6\xB6\xAF\xCA\xA7\xB0\xDC\xA3\xA1\xC7\xEB\xD6\xD8\xCA\xD4";  // 移动失败！请重试

// `selectedItemIndex`: the 1-based SelectedItemIndex, -1 for none.
void MoveSelectedItem(ModalCounter& modal, int selectedItemIndex, ItemMove move);
// The selected item changes places with `partner`, the item the swap hint named; an empty
// partner moves nothing.
void SwapSelectedItem(ModalCounter& modal, int selectedItemIndex, const GbkText& partner);

// src/commands/item_order_commands.cpp
#include "commands/item_order_commands.h"

#include <optional>

#include "commands/item_commands.h"
#include "platform/message_box.h"
#include "store/item_store.h"

namespace {

// Only kFailed shows a message; any other result, kUnchanged included, goes straight to
// ReloadItems, so the grid is reloaded after every move or swap.
void Finish(ModalCounter& modal, OrderEditResult result) {
  if (result == OrderEditResult::kFailed) {
    // The scope counts the box in the launcher's modal count for as long as it is shown.
    ModalScope open(modal);
    ShowMessage(kMoveFailed);
  }
  ReloadItems();
}

}  // namespace

void MoveSelectedItem(ModalCounter& modal, int selectedItemIndex, ItemMove move) {
  const std::optional<ItemRef> item = SelectedItem(selectedItemIndex);
  // With no selected item the file is not read or written, and Finish gets kUnchanged.
  Finish(modal, item ? MoveItemInFile(item->categoryFile, item->name, move) : OrderEditResult::kUnchanged);
}

void SwapSelectedItem(ModalCounter& modal, int selectedItemIndex, const GbkText& partner) {
  const std::optional<ItemRef> item = SelectedItem(selectedItemIndex);
  // An empty partner is treated the same as no selection.
  const bool canSwap = item && !partner.empty();
  Finish(modal, canSwap ? SwapItemsInFile(item->categoryFile, item->name, partner) : OrderEditResult::kUnchanged);
}

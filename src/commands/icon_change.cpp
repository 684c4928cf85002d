// src/commands/icon_change.cpp
#include "commands/icon_change.h"

#include "commands/open_file_dialog.h"
#include "store/app_placeholder.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/profile_file.h"
#include "store/store_texts.h"

namespace {

constexpr int kDesktopFolder = 0;  // CSIDL_DESKTOP

}  // namespace

void ChangeItemIcon(ModalCounter& modal, std::uintptr_t owner, const std::optional<ItemRef>& item) {
  if (!item) return;
  OpenFileRequest request;
  request.owner = owner;
  request.initialFolder = SpecialFolderPath(kDesktopFolder);
  request.title = kIconDialogTitle;
  request.filter = kIconDialogFilter;
  const GbkText chosen = [&] {
    ModalScope open(modal);
    return ChooseFileToOpen(request);
  }();
  // The item is rebuilt in the open category, which must still be the item's.
  if (chosen.empty() || GetCurrentCategory().path != item->categoryFile) return;

  const GbkText target = ResolveAppPlaceholder(profile::Read(item->categoryFile, item->name, store_text::kTargetKey));
  // The item maker stores the shortcut's arguments as the item's: they are the item's own, so
  // a program keeps its command line ("null" stands for none).
  GbkText arguments = profile::Read(item->categoryFile, item->name, store_text::kArgumentsKey);
  if (arguments == store_text::kNull) arguments.clear();
  // The first icon of the file, named with its index: a location without one is refused by some
  // shell objects (Wine's), and a comma in the file's name would be read as the index.
  const GbkText iconLocation = chosen + ",0";
  if (RebuildFromTemporaryShortcut(item->name, target, arguments, iconLocation) == ShortcutRebuild::kDone)
    profile::Write(item->categoryFile, item->name, store_text::kIconSourceKey, "");
  ReloadItems();
}

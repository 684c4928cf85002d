// src/store/item_rebuild.cpp
// An item rebuilt from a temporary shortcut named after it.
#include "platform/message_box.h"
#include "store/file_name_part.h"
#include "store/item_store.h"
#include "store/private_temp_folder.h"
#include "store/store_texts.h"

ShortcutRebuild RebuildFromTemporaryShortcut(const GbkText& name, const GbkText& target, const GbkText& arguments,
                                             const GbkText& iconLocation) {
  // The item maker names the item after the shortcut's file, so the shortcut must carry the
  // item's name; a name such as "..\..\x" or "CON" would put it somewhere else.
  if (!IsFileNamePart(name)) {
    ShowMessage(store_text::kNoShortcutForName + name + "\r\n" + store_text::kFileNameRules);
    return ShortcutRebuild::kNameRefused;
  }
  const PrivateTempFolder folder;
  if (folder.Path().empty()) return ShortcutRebuild::kNotWritten;
  const ShortcutRequest request{folder.Path() + name + ".lnk", target, arguments, iconLocation};
  // Without the shortcut the item maker would take the missing file for a folder and make a
  // stray item of it.
  if (!seam::WriteShortcut(request)) return ShortcutRebuild::kNotWritten;
  seam::AddItemFromPath(request.shortcutPath);
  return ShortcutRebuild::kDone;
}

// src/store/item_removal.cpp
// Remove item: the cached icon and the item's block of its category file.
#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/item_store.h"
#include "store/profile_file.h"
#include "store/section_block.h"
#include "store/store_texts.h"

namespace {

// "图标hash" names a file inside the data folder; anything with a folder part in it is not
// followed, so a damaged value cannot delete a file elsewhere.
bool IsPlainFileName(const GbkText& name) {
  return !name.empty() && name != "." && name != ".." && gbk::Find(name, "\\") == 0 && gbk::Find(name, "/") == 0 &&
         gbk::Find(name, ":") == 0;
}

}  // namespace

bool RemoveItem(const std::string& categoryFile, const GbkText& name) {
  const std::string& path = categoryFile;
  if (path.empty()) return false;
  const GbkText hash = profile::Read(path, name, store_text::kIconHashKey);
  if (IsPlainFileName(hash)) file_io::RemoveFile(CurrentAppDirs().dataDir + hash);
  // The whole file, zero bytes and all: only the item's own block may go.
  return profile::EditWholeFile(path, [&](std::string_view text) -> std::optional<std::string> {
    return WithoutSectionBlock(text, name);
  });
}

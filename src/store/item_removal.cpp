// src/store/item_removal.cpp
// Remove item: the item's section of its category file, then its cached icon.
#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/cached_icon_name.h"
#include "store/ini_document.h"
#include "store/item_store.h"
#include "store/profile_file.h"
#include "store/section_block.h"
#include "store/store_texts.h"

bool RemoveItem(const std::string& categoryFile, const GbkText& name) {
  if (categoryFile.empty()) return false;
  GbkText hash;
  // The whole file, zero bytes and all: only the item's own section may go.
  const bool removed = profile::EditWholeFile(categoryFile, [&](std::string_view text) -> std::optional<std::string> {
    const std::optional<SectionSpan> section = FindItemSection(text, name);
    if (!section) return std::nullopt;
    hash = IniDocument(GbkText(text.substr(section->begin, section->end - section->begin)))
               .Read(section->name, store_text::kIconHashKey);
    return WithoutSectionBlock(text, name);
  });
  // The icon goes only with its item: an item that stays keeps showing it.
  if (removed && IsCachedIconName(hash)) file_io::RemoveFile(CurrentAppDirs().dataDir + hash);
  return removed;
}

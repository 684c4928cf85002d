// src/store/cached_icon_name.cpp
#include "store/cached_icon_name.h"

#include "store/file_name_part.h"
#include "store/gbk_text.h"
#include "store/store_texts.h"

bool IsCachedIconName(std::string_view hash) {
  if (!IsFileNamePart(hash)) return false;
  const GbkText lower = gbk::AsciiLower(hash);
  for (std::string_view own : {"data.s", "timedata.s", "tvk.s"})
    if (lower == own) return false;
  const std::string_view extension = store_text::kCategoryExtension;
  return !(lower.size() >= extension.size() && lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0);
}

// src/store/cached_icon_name.h
// Whether an item's "图标hash" value may be taken as the name of its cached icon in the data
// folder when the icon is deleted (the item or its whole category removed). A damaged or forged
// value must not delete anything else: a name that is not a plain file name of that folder
// (IsFileNamePart: no separators, no device name, no "..") is not followed, nor one that names
// the program's own files there: the settings "data.s", the reminders "timedata.s", the instance
// lock "tvk.s" or a category file "*.ini" (letter case ignored).
#pragma once
#include <string_view>

bool IsCachedIconName(std::string_view hash);

// src/store/cached_icon_name.h
// Whether an item's "图标hash" value is the name of a cached icon of the data folder, the only
// form of name the program reads, paints or deletes as one: 32 hexadecimal digits (either letter
// case, as older copies of the data may hold) followed by ".ico", ".png" or ".bmp", the form the
// item maker writes. A category file may come from anywhere, so any other value (a path, a
// device, another file of the data folder under its long or short name, the program's own files)
// counts as no cached icon: the loader makes the icon again and a delete touches no file.
#pragma once
#include <string_view>

bool IsCachedIconName(std::string_view hash);

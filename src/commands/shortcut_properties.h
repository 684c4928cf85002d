// src/commands/shortcut_properties.h
// The texts of a shortcut's "IconLocation" and "Hotkey" properties, read as the shell link takes
// them: an icon file with an icon index, and the hotkey word (virtual key in the low byte,
// modifier flags in the high byte). Texts are code page 936 bytes.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/gbk_text.h"

struct LinkIcon {
  GbkText path;
  int32_t index = 0;
};

// "path,index": the path is everything before the last ",", as it is; the index is the leading
// number after it (gbk::LeadingInteger: blanks and a sign allowed, 0 when there is none). Nothing
// without a ",": the Script Host refuses such a location, and its shortcut carries none.
std::optional<LinkIcon> LinkIconOf(std::string_view location);

// Hotkey modifier flags of the shell link (HOTKEYF_*).
inline constexpr uint16_t kHotkeyShift = 0x01, kHotkeyControl = 0x02, kHotkeyAlt = 0x04, kHotkeyExtended = 0x08;

// "[Alt+][Ctrl+][Shift+][Ext+]Key" in any order and letter case, Key being a letter, a digit or F1
// to F24 (the Script Host's syntax), as the hotkey word; 0 for the empty text (no hotkey). Nothing
// for a text of another form.
std::optional<uint16_t> HotkeyWord(std::string_view text);

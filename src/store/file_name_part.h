// src/store/file_name_part.h
// Whether a name read from a file or typed by the user may become a file name of its own, such as
// an item's shortcut "<name>.lnk" or a category's "<name>.ini", so that the file stays in the
// folder it is put in and is the file the name says. Refused: the separators and the other
// characters Windows does not take in a name (\ / : * ? " < > |), control bytes, "." and "..", a
// name that is empty or blank, the device names (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9,
// CONIN$, CONOUT$) in any letter case and also followed by an extension ("con.txt"), and a name
// ending in a dot or a blank, which Windows would drop. Double-byte characters of code page 936
// are units: a trail byte 0x5C or 0x7C is part of its character, not a "\" or "|"; a lead byte
// without a trail byte after it is refused.
#pragma once
#include <string_view>

bool IsFileNamePart(std::string_view name);

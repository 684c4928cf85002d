// src/store/last_opened_write.h
// The "上次打开" write of a category switch, held until the new grid is on the screen: a click
// on a label shows the grid without waiting for the settings file to reach the disk. The item
// loader writes the held name right after its paint, or earlier, before the first thing of its
// own that could write a file or run window messages, so the write keeps its place among all
// the others. Killed in between, the program loses only that one name.
#pragma once
#include "store/gbk_text.h"

namespace last_opened {

// Holds `name` for the next WriteHeld, in place of a name held before and not yet written.
void Hold(const GbkText& name);
// Writes the held name to "上次打开" (a name already stored writes nothing); nothing held, nothing
// done.
void WriteHeld();

}  // namespace last_opened

// src/ui/check_marks.cpp
#include "ui/check_marks.h"

// The set starts with every table entry flagged kChecked, whatever its other flags.
MemoryCheckMarks::MemoryCheckMarks() {
  for (const MenuDefinition& menu : AllMenus())
    for (const MenuEntry& entry : menu.entries)
      if (entry.flags & kChecked) checked_.insert(entry.command);
}

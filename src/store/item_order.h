// src/store/item_order.h
// The order of the items in the grid is the order of their sections in the category file. These
// edits move whole sections (SectionSpan: header to the next header, every key of the item along)
// within the file's text and keep every byte of every section; a section that was the last one
// without a line break gets CR LF when another follows it. The item is the first section of its
// name (FindItemSection); its neighbour is the section next to it in the file.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "store/gbk_text.h"

enum class ItemMove {
  kUp,       // "向上移动": changes places with the section before it; from the second place it
             // goes to the very front, before any lines that precede the first section
  kDown,     // "向下移动": changes places with the section after it
  kToFront,  // "移至首位": becomes the first section, before any lines that precede it
  kToEnd,    // "移至末尾": becomes the last section
};

// The text after the move, or nothing when nothing is to be written: the item cannot be
// delimited (no header line, no "图标hash" line in its section), nor can the neighbour it changes
// places with (kUp from the third place on, kDown from before the one before the last; the
// second item moving up and the one before the last moving down use no neighbour), or the item
// is already first (kUp) or last (kDown).
std::optional<GbkText> WithItemMoved(std::string_view text, std::string_view name, ItemMove move);

// The text with the sections of `name` and `partner` changed places; nothing when either cannot
// be delimited or both are the same section.
std::optional<GbkText> WithItemsSwapped(std::string_view text, std::string_view name, std::string_view partner);

// How an edit of a category file went.
enum class OrderEditResult {
  kWritten,    // the file holds the new order
  kUnchanged,  // nothing to write (see above), or the file is not there to read
  kFailed,     // the new text could not be written: the old file is whole
};

// One read of the whole file and one rewrite through profile::EditWholeFile.
OrderEditResult MoveItemInFile(const std::string& categoryFile, const GbkText& name, ItemMove move);
OrderEditResult SwapItemsInFile(const std::string& categoryFile, const GbkText& name, const GbkText& partner);

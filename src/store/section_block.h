// src/store/section_block.h
// Text edits of a category file that the profile functions cannot do (removing, renaming and
// moving whole items). An item's SectionBlock is the text from its header "[name]" up to the end
// of the value on its "图标hash=" line, without the CR LF that ends that line; an edit removes or
// inserts block + CR LF as a whole. Every search here looks only at line starts (the start of the
// text and the byte after each LF, which always begin a character), so it never matches inside a
// value or a double-byte character, and its cost grows with the length of the text, not with the
// number of near misses.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "store/gbk_text.h"

// The bytes after the first `startMarker` up to the next `endMarker`; the empty text when either
// is missing. "#引号" in a marker stands for a double quote.
GbkText TextBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker);

// 0-based offset of the first line at or after offset `from` that begins with `prefix`; npos
// when there is none or `prefix` is empty.
size_t FindAtLineStart(std::string_view text, std::string_view prefix, size_t from = 0);

// 0-based offset of the first header line of section `name` at or after offset `from`: a line
// that begins with "[name]" and that the profile functions read as the header of exactly that
// name ("[a]x]" heads section "a]x", not "a"). npos when there is none; a name holding a line
// break has none.
size_t FindHeaderLine(std::string_view text, std::string_view name, size_t from = 0);

// The SectionBlock of `name` in `text`, or nothing when it cannot be delimited: no header line
// (FindHeaderLine), no "图标hash=" line after it within the same section, or a value line that
// does not end in CR LF (or at the end of the text). Only whole lines count: a "[name]" inside a
// value or a "图标hash=" inside another line is not taken, and a block never reaches into the
// next section (lines end at CR, LF or both, as the profile functions read them), so an edit
// built on it cannot take another item's lines along.
std::optional<GbkText> SectionBlock(std::string_view text, std::string_view name);

// `text` without every whole-line occurrence of name's block + CR LF (and without the block
// itself when it ends the text with no line end). Unchanged when the block cannot be delimited.
GbkText WithoutSectionBlock(std::string_view text, std::string_view name);

// `text` with every header line of `oldName` that is just "[oldName]" and CR LF turned into
// "[newName]"; the rest of the bytes as they were. Nothing when "[newName]" would not read back
// as the header of exactly that name (blanks at its ends, a line break, a last byte that takes
// the "]" into a character), which would lose or split the section.
std::optional<GbkText> WithSectionRenamed(std::string_view text, std::string_view oldName, std::string_view newName);

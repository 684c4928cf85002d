// src/store/section_block.h
// Text edits of a category file that the profile functions cannot do (removing, renaming and
// moving whole items). An item's section runs from its header line "[name]" to the line before
// the next section header (or to the end of the text), so every key of the item goes with it,
// also one written after its "图标hash" line; its SectionBlock is that text without the line end
// of its last line. An edit removes or inserts whole sections. A named header is searched for
// only at line starts (the start of the text and the byte after each LF), so it never matches
// inside a value or a double-byte character; a section ends where the profile functions read the
// next header line (lines end at CR, LF or both). Every search's cost grows with the length of
// the text, not with the number of near misses.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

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

// Where one section lies in a text: [begin, end) holds its header line and every line up to the
// next header line, line ends included.
struct SectionSpan {
  size_t begin = 0;
  size_t end = 0;
  std::string_view name;  // as the profile functions read it from the header line
  bool operator==(const SectionSpan&) const = default;
};

// Every section of the text in file order (lines before the first header belong to none).
std::vector<SectionSpan> ListSections(std::string_view text);

// The section that starts at `headerAt` (a header line).
SectionSpan SectionAt(std::string_view text, size_t headerAt);

// The section holds a "图标hash" key line: it is a whole item, and an edit may move or remove it.
bool HoldsIconHashLine(std::string_view text, const SectionSpan& section);

// The item section of `name`: the first section with that header line (FindHeaderLine), when it
// holds a "图标hash" line. Nothing when it cannot be delimited so: no header line, or no hash line
// before the next header.
std::optional<SectionSpan> FindItemSection(std::string_view text, std::string_view name);

// The section's bytes without the line end (CR LF, LF or CR) of its last line.
std::string_view BlockOf(std::string_view text, const SectionSpan& section);

// The SectionBlock of `name` in `text` (the bytes of FindItemSection without the line end of its
// last line), or nothing when it cannot be delimited.
std::optional<GbkText> SectionBlock(std::string_view text, std::string_view name);

// `text` without the item section of `name` and without every later section of the same name
// whose block is the same bytes (a copy of the item); every other byte as it was. Nothing when
// the section cannot be delimited.
std::optional<GbkText> WithoutSectionBlock(std::string_view text, std::string_view name);

// `text` with every header line of `oldName` that is just "[oldName]" and CR LF turned into
// "[newName]"; the rest of the bytes as they were. Nothing when "[newName]" would not read back
// as the header of exactly that name (blanks at its ends, a line break, a last byte that takes
// the "]" into a character), which would lose or split the section.
std::optional<GbkText> WithSectionRenamed(std::string_view text, std::string_view oldName, std::string_view newName);

// fuzz/section_block_fuzz.cpp
// Removing and renaming an item in a category file's text. Input: name LF new name LF text.
// Checks: every section of another name keeps its bytes, in order; a removal whose block was
// found takes something out; a rename is refused exactly when the new header would not read
// back as the new name, keeps the number of sections and, when no header line was the new one
// before, renaming back gives the text again.
#include <string>

#include "fuzz_check.h"
#include "store/ini_line.h"
#include "store/section_block.h"

namespace {

struct Piece {
  std::string_view bytes;  // from the header line (or the start of the text) up to the next header
  std::string_view name;   // the section's name; empty for the lines before the first header
  bool header = false;
};

// The text cut at its section headers, as the profile functions read lines.
std::vector<Piece> SectionsOf(std::string_view text) {
  std::vector<Piece> pieces{{text.substr(0, 0), {}, false}};
  size_t pieceAt = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = ini::LineContentEnd(text, at);
    const std::string_view line = text.substr(at, end - at);
    const ini::LineParts parts = ini::ParseLine(line);
    if (parts.kind == ini::LineKind::kSection) {
      pieces.back().bytes = text.substr(pieceAt, at - pieceAt);
      pieces.push_back({{}, line.substr(parts.name.begin, parts.name.size()), true});
      pieceAt = at;
    }
    at = ini::NextLineStart(text, end);
  }
  pieces.back().bytes = text.substr(pieceAt);
  return pieces;
}

// Every section of `before` not named `name` lies whole in `after`, in the same order.
bool OthersKept(std::string_view before, std::string_view after, std::string_view name) {
  size_t from = 0;
  for (const Piece& piece : SectionsOf(before)) {
    if (piece.header && piece.name == name) continue;
    const size_t at = after.find(piece.bytes, from);
    if (at == std::string_view::npos) return false;
    from = at + piece.bytes.size();
  }
  return true;
}

size_t HeaderCount(std::string_view text) {
  size_t count = 0;
  for (const Piece& piece : SectionsOf(text)) count += piece.header ? 1 : 0;
  return count;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::LeadingLines(fuzz::Bytes(data, size), 2);
  const std::string_view name = parts[0], newName = parts[1], text = parts[2];

  const std::optional<GbkText> block = SectionBlock(text, name);
  const GbkText removed = WithoutSectionBlock(text, name);
  if (!block) {
    FUZZ_CHECK(removed == text);
  } else {
    FUZZ_CHECK(removed.size() < text.size());
    FUZZ_CHECK(FindHeaderLine(*block, name) == 0);
  }
  FUZZ_CHECK(OthersKept(text, removed, name));

  const std::optional<GbkText> renamed = WithSectionRenamed(text, name, newName);
  std::string newHeader = "[";
  newHeader.append(newName).append("]\r\n");
  FUZZ_CHECK(renamed.has_value() == (!HasLineBreak(name) && FindHeaderLine(newHeader, newName) == 0));
  if (renamed) {
    FUZZ_CHECK(OthersKept(text, *renamed, name));
    FUZZ_CHECK(HeaderCount(*renamed) == HeaderCount(text));
    if (FindAtLineStart(text, newHeader) == std::string_view::npos)
      FUZZ_CHECK(WithSectionRenamed(*renamed, newName, name).value_or(*renamed) == text);
  }
  return 0;
}

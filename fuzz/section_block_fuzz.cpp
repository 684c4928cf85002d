// fuzz/section_block_fuzz.cpp
// Removing, moving and renaming an item in a category file's text. Input: name LF new name LF
// text. Checks: every section of another name keeps its bytes, in order; a removal whose block
// was found takes something out; every move and the swap with the second name give the same
// sections, each whole, in an order with the item where the move puts it; a rename is refused
// exactly when the new header would not read back as the new name, keeps the number of sections
// and, when no header line was the new one before, renaming back gives the text again.
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "store/ini_line.h"
#include "store/item_order.h"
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

// The bytes of a piece without the line end of its last line, which a move may add.
std::string_view WithoutLastLineEnd(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == '\n') bytes.remove_suffix(1);
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  return bytes;
}

// `after` holds every piece of `before` (the lines before the first header among them) whole,
// as many headers, and at most the one line end a move adds.
bool SameSections(std::string_view before, std::string_view after) {
  for (const Piece& piece : SectionsOf(before))
    if (after.find(WithoutLastLineEnd(piece.bytes)) == std::string_view::npos) return false;
  return HeaderCount(before) == HeaderCount(after) && after.size() >= before.size() && after.size() <= before.size() + 2;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::LeadingLines(fuzz::Bytes(data, size), 2);
  const std::string_view name = parts[0], newName = parts[1], text = parts[2];

  const std::optional<GbkText> block = SectionBlock(text, name);
  const std::optional<GbkText> removed = WithoutSectionBlock(text, name);
  FUZZ_CHECK(block.has_value() == removed.has_value());
  if (removed) {
    FUZZ_CHECK(removed->size() < text.size());
    FUZZ_CHECK(FindHeaderLine(*block, name) == 0);
    FUZZ_CHECK(OthersKept(text, *removed, name));
  }

  for (ItemMove move : {ItemMove::kUp, ItemMove::kDown, ItemMove::kToFront, ItemMove::kToEnd}) {
    const std::optional<GbkText> moved = WithItemMoved(text, name, move);
    if (!moved) continue;
    FUZZ_CHECK(block.has_value());
    FUZZ_CHECK(SameSections(text, *moved));
    const std::vector<Piece> after = SectionsOf(*moved);
    if (move == ItemMove::kToFront) FUZZ_CHECK(after.size() > 1 && after[1].name == name && after[0].bytes.empty());
    if (move == ItemMove::kToEnd) FUZZ_CHECK(after.back().header && after.back().name == name);
  }
  if (const std::optional<GbkText> swapped = WithItemsSwapped(text, name, newName)) {
    FUZZ_CHECK(SameSections(text, *swapped));
  }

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

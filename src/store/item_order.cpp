// src/store/item_order.cpp
#include "store/item_order.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "store/profile_file.h"
#include "store/section_block.h"

namespace {

// The text cut at its section headers: the lines before the first header, then each section.
struct Pieces {
  std::string_view preamble;
  std::vector<std::string_view> sections;
  std::vector<SectionSpan> spans;
};

Pieces Cut(std::string_view text) {
  Pieces pieces;
  pieces.spans = ListSections(text);
  pieces.preamble = text.substr(0, pieces.spans.empty() ? text.size() : pieces.spans.front().begin);
  for (const SectionSpan& span : pieces.spans) pieces.sections.push_back(text.substr(span.begin, span.end - span.begin));
  return pieces;
}

// Position of the item section of `name` among the sections; nothing when it cannot be delimited.
std::optional<size_t> ItemIndex(std::string_view text, const Pieces& pieces, std::string_view name) {
  const std::optional<SectionSpan> item = FindItemSection(text, name);
  if (!item) return std::nullopt;
  for (size_t i = 0; i < pieces.spans.size(); ++i)
    if (pieces.spans[i].begin == item->begin) return i;
  return std::nullopt;
}

bool IsItem(std::string_view text, const Pieces& pieces, size_t index) {
  return HoldsIconHashLine(text, pieces.spans[index]);
}

// The pieces in their new order, joined so that every line stays a line: a piece that ends
// without a line break gets CR LF before the next, and a lone CR before a piece that begins with
// LF gets that LF so that the two line ends are not read as one.
GbkText Join(const std::vector<std::string_view>& order) {
  GbkText text;
  for (std::string_view piece : order) {
    if (piece.empty()) continue;
    if (!text.empty()) {
      if (text.back() != '\r' && text.back() != '\n') text += "\r\n";
      else if (text.back() == '\r' && piece.front() == '\n') text += '\n';
    }
    text.append(piece);
  }
  return text;
}

// The sections in `order` (indices into pieces.sections) after the preamble, and `ahead`, when
// given, before it.
GbkText Assemble(const Pieces& pieces, const std::vector<size_t>& order, std::optional<size_t> ahead = std::nullopt) {
  std::vector<std::string_view> joined;
  if (ahead) joined.push_back(pieces.sections[*ahead]);
  joined.push_back(pieces.preamble);
  for (size_t index : order) joined.push_back(pieces.sections[index]);
  return Join(joined);
}

// 0 .. count - 1 without `left` (count when none is left out).
std::vector<size_t> Positions(size_t count, size_t left = SIZE_MAX) {
  std::vector<size_t> order;
  order.reserve(count);
  for (size_t i = 0; i < count; ++i)
    if (i != left) order.push_back(i);
  return order;
}

OrderEditResult EditFile(const std::string& categoryFile,
                         const std::function<std::optional<GbkText>(std::string_view)>& edit) {
  bool edited = false;
  const bool written = profile::EditWholeFile(categoryFile, [&](std::string_view text) -> std::optional<std::string> {
    std::optional<GbkText> result = edit(text);
    edited = result.has_value() && *result != text;
    return result;
  });
  if (!edited) return OrderEditResult::kUnchanged;
  return written ? OrderEditResult::kWritten : OrderEditResult::kFailed;
}

}  // namespace

std::optional<GbkText> WithItemMoved(std::string_view text, std::string_view name, ItemMove move) {
  const Pieces pieces = Cut(text);
  const std::optional<size_t> found = ItemIndex(text, pieces, name);
  if (!found) return std::nullopt;
  const size_t i = *found;
  const size_t count = pieces.sections.size();
  std::vector<size_t> order = Positions(count);
  switch (move) {
    case ItemMove::kToFront:
      return Assemble(pieces, Positions(count, i), i);
    case ItemMove::kToEnd:
      order = Positions(count, i);
      order.push_back(i);
      return Assemble(pieces, order);
    // From the second place up goes to the very front, and from the place before the last down
    // to the end: no neighbour is needed there. Elsewhere the neighbour it changes places with
    // must be an item that can be delimited.
    case ItemMove::kUp:
      if (i == 0) return std::nullopt;
      if (i == 1) return Assemble(pieces, Positions(count, i), i);
      if (!IsItem(text, pieces, i - 1)) return std::nullopt;
      std::swap(order[i - 1], order[i]);
      return Assemble(pieces, order);
    case ItemMove::kDown:
      if (i + 1 >= count) return std::nullopt;
      if (i + 2 == count) {
        order = Positions(count, i);
        order.push_back(i);
        return Assemble(pieces, order);
      }
      if (!IsItem(text, pieces, i + 1)) return std::nullopt;
      std::swap(order[i], order[i + 1]);
      return Assemble(pieces, order);
  }
  return std::nullopt;
}

std::optional<GbkText> WithItemsSwapped(std::string_view text, std::string_view name, std::string_view partner) {
  const Pieces pieces = Cut(text);
  const std::optional<size_t> i = ItemIndex(text, pieces, name);
  const std::optional<size_t> j = ItemIndex(text, pieces, partner);
  if (!i || !j || *i == *j) return std::nullopt;
  std::vector<size_t> order = Positions(pieces.sections.size());
  std::swap(order[*i], order[*j]);
  return Assemble(pieces, order);
}

OrderEditResult MoveItemInFile(const std::string& categoryFile, const GbkText& name, ItemMove move) {
  return EditFile(categoryFile, [&](std::string_view text) { return WithItemMoved(text, name, move); });
}

OrderEditResult SwapItemsInFile(const std::string& categoryFile, const GbkText& name, const GbkText& partner) {
  return EditFile(categoryFile, [&](std::string_view text) { return WithItemsSwapped(text, name, partner); });
}

// src/store/section_block.cpp
#include "store/section_block.h"

#include <algorithm>

#include "store/store_texts.h"

namespace {

const std::string_view kCrLf = "\r\n";

bool StartsLine(std::string_view text, size_t offset) { return offset == 0 || text[offset - 1] == '\n'; }

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// "[name]" followed by `end`.
GbkText Header(std::string_view name, std::string_view end = {}) {
  GbkText header = "[";
  return header.append(name).append("]").append(end);
}

// True when some line of `body` after its first line is a section header (blanks, then "[").
bool HoldsSectionHeader(std::string_view body) {
  for (size_t nl = body.find('\n'); nl != std::string_view::npos; nl = body.find('\n', nl + 1)) {
    size_t i = nl + 1;
    while (i < body.size() && (body[i] == ' ' || body[i] == '\t')) ++i;
    if (i < body.size() && body[i] == '[') return true;
  }
  return false;
}

// `text` with every occurrence of `from` that begins a line replaced by `to`, left to right.
// `from` must end a line (end in LF), so a replaced piece is whole lines. The scan stays linear
// when `from` begins with "[" and none of its later lines do: a partial match at one line start
// then fails at the first byte of every line start it covers.
GbkText ReplaceWholeLines(std::string_view text, std::string_view from, std::string_view to) {
  GbkText result;
  size_t done = 0;
  for (size_t at = FindAtLineStart(text, from, 0); at != std::string_view::npos;
       at = FindAtLineStart(text, from, done)) {
    result.append(text.substr(done, at - done)).append(to);
    done = at + from.size();
  }
  return result.append(text.substr(done));
}

}  // namespace

GbkText TextBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker) {
  const GbkText start = gbk::ReplaceAll(startMarker, store_text::kQuoteWord, "\"");
  const GbkText end = gbk::ReplaceAll(endMarker, store_text::kQuoteWord, "\"");
  const size_t startPos = gbk::Find(text, start);
  if (startPos == 0) return {};
  const size_t from = startPos + start.size();  // 1-based position just after the start marker
  const size_t endPos = gbk::Find(text, end, from);
  if (endPos == 0) return {};
  return GbkText(text.substr(from - 1, endPos - from));
}

size_t FindAtLineStart(std::string_view text, std::string_view prefix, size_t from) {
  if (prefix.empty() || from > text.size()) return std::string_view::npos;
  size_t line = from;
  if (!StartsLine(text, line)) {
    const size_t nl = text.find('\n', line);
    if (nl == std::string_view::npos) return std::string_view::npos;
    line = nl + 1;
  }
  while (text.size() - line >= prefix.size()) {
    if (text.compare(line, prefix.size(), prefix) == 0) return line;
    const size_t nl = text.find('\n', line);
    if (nl == std::string_view::npos) break;
    line = nl + 1;
  }
  return std::string_view::npos;
}

std::optional<GbkText> SectionBlock(std::string_view text, std::string_view name) {
  if (HasLineBreak(name)) return std::nullopt;
  const GbkText header = Header(name);
  const GbkText hashKey = GbkText(store_text::kIconHashKey) + "=";
  const size_t headerAt = FindAtLineStart(text, header);
  if (headerAt == std::string_view::npos) return std::nullopt;
  const size_t bodyAt = headerAt + header.size();
  const size_t hashAt = FindAtLineStart(text, hashKey, bodyAt);
  if (hashAt == std::string_view::npos || HoldsSectionHeader(text.substr(bodyAt, hashAt - bodyAt)))
    return std::nullopt;
  const size_t valueAt = hashAt + hashKey.size();
  const size_t lineEnd = text.find_first_of("\r\n", valueAt);
  if (lineEnd != std::string_view::npos && text.compare(lineEnd, kCrLf.size(), kCrLf) != 0) return std::nullopt;
  const size_t blockEnd = lineEnd == std::string_view::npos ? text.size() : lineEnd;
  return GbkText(text.substr(headerAt, blockEnd - headerAt));
}

GbkText WithoutSectionBlock(std::string_view text, std::string_view name) {
  const std::optional<GbkText> block = SectionBlock(text, name);
  if (!block) return GbkText(text);
  // The block's lines after its header never begin with "[", as ReplaceWholeLines needs.
  GbkText result = ReplaceWholeLines(text, *block + GbkText(kCrLf), "");
  // The last section of a file that does not end in a line break.
  const size_t tailAt = text.size() - std::min(text.size(), block->size());
  if (text.substr(tailAt) == *block && StartsLine(text, tailAt) && result.size() >= block->size())
    result.resize(result.size() - block->size());
  return result;
}

GbkText WithSectionRenamed(std::string_view text, std::string_view oldName, std::string_view newName) {
  if (HasLineBreak(oldName) || HasLineBreak(newName)) return GbkText(text);
  return ReplaceWholeLines(text, Header(oldName, kCrLf), Header(newName, kCrLf));
}

// src/store/section_block.cpp
#include "store/section_block.h"

#include <algorithm>

#include "store/ini_line.h"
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

// The line that starts at `at` (up to its CR or LF) is, as the profile functions read it, the
// header of the section `name`.
bool IsHeaderOf(std::string_view text, size_t at, std::string_view name) {
  const std::string_view line = text.substr(at, ini::LineContentEnd(text, at) - at);
  const ini::LineParts parts = ini::ParseLine(line);
  return parts.kind == ini::LineKind::kSection && line.substr(parts.name.begin, parts.name.size()) == name;
}

// True when a line of `body` after its first one is a section header, as the profile functions
// read lines (ended by CR, LF or both).
bool HoldsSectionHeader(std::string_view body) {
  for (size_t at = ini::NextLineStart(body, ini::LineContentEnd(body, 0)); at < body.size();) {
    const size_t end = ini::LineContentEnd(body, at);
    if (ini::ParseLine(body.substr(at, end - at)).kind == ini::LineKind::kSection) return true;
    at = ini::NextLineStart(body, end);
  }
  return false;
}

// `text` with every occurrence of `from` that begins a line, and that `accept` takes, replaced by
// `to`, left to right. `from` ends in LF, so a replaced piece is whole lines; its first line is
// a section header and none of its later lines is. The scan is linear: a comparison that runs
// past a line start of the text has found a later line of `from` there, which cannot begin
// with the header, so the comparison at that line start stops within that line.
template <typename Accept>
GbkText ReplaceWholeLines(std::string_view text, std::string_view from, std::string_view to, Accept accept) {
  GbkText result;
  size_t done = 0;
  for (size_t at = FindAtLineStart(text, from, 0); at != std::string_view::npos;
       at = FindAtLineStart(text, from, std::max(done, at + 1))) {
    if (!accept(at)) continue;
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

size_t FindHeaderLine(std::string_view text, std::string_view name, size_t from) {
  if (HasLineBreak(name)) return std::string_view::npos;
  const GbkText header = Header(name);
  for (size_t at = FindAtLineStart(text, header, from); at != std::string_view::npos;
       at = FindAtLineStart(text, header, at + 1))
    if (IsHeaderOf(text, at, name)) return at;
  return std::string_view::npos;
}

std::optional<GbkText> SectionBlock(std::string_view text, std::string_view name) {
  const GbkText hashKey = GbkText(store_text::kIconHashKey) + "=";
  const size_t headerAt = FindHeaderLine(text, name);
  if (headerAt == std::string_view::npos) return std::nullopt;
  const size_t bodyAt = headerAt + name.size() + 2;  // after "[name]"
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
  // Every copy begins with the same header line, and no later line of the block is a header.
  GbkText result = ReplaceWholeLines(text, *block + GbkText(kCrLf), "", [](size_t) { return true; });
  // The last section of a file that does not end in a line break.
  const size_t tailAt = text.size() - std::min(text.size(), block->size());
  if (text.substr(tailAt) == *block && StartsLine(text, tailAt) && result.size() >= block->size())
    result.resize(result.size() - block->size());
  return result;
}

std::optional<GbkText> WithSectionRenamed(std::string_view text, std::string_view oldName, std::string_view newName) {
  const GbkText newHeader = Header(newName);
  if (HasLineBreak(oldName) || HasLineBreak(newName) || !IsHeaderOf(newHeader, 0, newName)) return std::nullopt;
  return ReplaceWholeLines(text, Header(oldName, kCrLf), Header(newName, kCrLf),
                           [&](size_t at) { return IsHeaderOf(text, at, oldName); });
}

// src/store/section_block.cpp
#include "store/section_block.h"

#include <algorithm>

#include "store/ini_line.h"
#include "store/store_texts.h"

namespace {

// WithSectionRenamed appends this to both headers, so only a header line ending in exactly CR LF
// is renamed.
const std::string_view kCrLf = "\r\n";

// Offset 0 and each byte after an LF start a line. A byte after a lone CR does not, so in a
// CR-only text only offset 0 starts a line.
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
  // LineContentEnd stops before the line's CR or LF, so ParseLine sees just that line. The parsed
  // name must equal `name` byte for byte.
  const std::string_view line = text.substr(at, ini::LineContentEnd(text, at) - at);
  const ini::LineParts parts = ini::ParseLine(line);
  return parts.kind == ini::LineKind::kSection && line.substr(parts.name.begin, parts.name.size()) == name;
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
  // Restarting at max(done, at + 1) keeps replacements from overlapping. A match that `accept`
  // rejects leaves `done` alone, so the search moves on to the next line start.
  for (size_t at = FindAtLineStart(text, from, 0); at != std::string_view::npos;
       at = FindAtLineStart(text, from, std::max(done, at + 1))) {
    if (!accept(at)) continue;
    result.append(text.substr(done, at - done)).append(to);
    done = at + from.size();
  }
  // Appends the bytes after the last replaced piece, or the whole text when nothing was replaced.
  return result.append(text.substr(done));
}

}  // namespace

GbkText TextBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker) {
  const GbkText start = gbk::ReplaceAll(startMarker, store_text::kQuoteWord, "\"");
  const GbkText end = gbk::ReplaceAll(endMarker, store_text::kQuoteWord, "\"");
  const size_t startPos = gbk::Find(text, start);
  // gbk::Find answers 1-based positions, and 0 means not found.
  if (startPos == 0) return {};
  const size_t from = startPos + start.size();  // 1-based position just after the start marker
  const size_t endPos = gbk::Find(text, end, from);
  if (endPos == 0) return {};
  // Converts back to 0-based indexing. For a start marker of 2 bytes found at 3, from is 5; if the
  // end marker is found at 9, substr(4, 4) gives the 1-based bytes 5 to 8.
  return GbkText(text.substr(from - 1, endPos - from));
}

size_t FindAtLineStart(std::string_view text, std::string_view prefix, size_t from) {
  if (prefix.empty() || from > text.size()) return std::string_view::npos;
  size_t line = from;
  // A `from` inside a line moves on to the next line start, so a match never begins mid-line.
  if (!StartsLine(text, line)) {
    const size_t nl = text.find('\n', line);
    if (nl == std::string_view::npos) return std::string_view::npos;
    line = nl + 1;
  }
  // Stops as soon as fewer bytes remain than the prefix holds, since no later line could match.
  while (text.size() - line >= prefix.size()) {
    if (text.compare(line, prefix.size(), prefix) == 0) return line;
    const size_t nl = text.find('\n', line);
    if (nl == std::string_view::npos) break;
    line = nl + 1;
  }
  return std::string_view::npos;
}

size_t FindHeaderLine(std::string_view text, std::string_view name, size_t from) {
  // A header line can never hold CR or LF, so such a name is never searched for.
  if (HasLineBreak(name)) return std::string_view::npos;
  const GbkText header = Header(name);
  for (size_t at = FindAtLineStart(text, header, from); at != std::string_view::npos;
       at = FindAtLineStart(text, header, at + 1))
    if (IsHeaderOf(text, at, name)) return at;
  return std::string_view::npos;
}

std::vector<SectionSpan> ListSections(std::string_view text) {
  std::vector<SectionSpan> sections;
  // Each header closes the previous section at its own offset. Every new section runs to the end
  // of the text until a later header closes it.
  for (size_t at = 0; at < text.size();) {
    const size_t contentEnd = ini::LineContentEnd(text, at);
    const std::string_view line = text.substr(at, contentEnd - at);
    const ini::LineParts parts = ini::ParseLine(line);
    if (parts.kind == ini::LineKind::kSection) {
      if (!sections.empty()) sections.back().end = at;
      // The name is a view into `text`, so it is valid only while the caller's text lives.
      sections.push_back({at, text.size(), line.substr(parts.name.begin, parts.name.size())});
    }
    at = ini::NextLineStart(text, contentEnd);
  }
  return sections;
}

SectionSpan SectionAt(std::string_view text, size_t headerAt) {
  size_t contentEnd = ini::LineContentEnd(text, headerAt);
  const std::string_view header = text.substr(headerAt, contentEnd - headerAt);
  const ini::LineParts headerParts = ini::ParseLine(header);
  SectionSpan section{headerAt, text.size(), header.substr(headerParts.name.begin, headerParts.name.size())};
  // Walks the lines after the header and stops at the first line that parses as a section header.
  // Without one, the section runs to text.size().
  for (size_t at = ini::NextLineStart(text, contentEnd); at < text.size(); at = ini::NextLineStart(text, contentEnd)) {
    contentEnd = ini::LineContentEnd(text, at);
    if (ini::ParseLine(text.substr(at, contentEnd - at)).kind == ini::LineKind::kSection) {
      section.end = at;
      break;
    }
  }
  return section;
}

bool HoldsIconHashLine(std::string_view text, const SectionSpan& section) {
  // Cutting the text at the section's end keeps the line scan from running into the next section.
  const std::string_view body = text.substr(0, section.end);
  // The scan starts after the header line, so a header alone never counts.
  for (size_t at = ini::NextLineStart(body, ini::LineContentEnd(body, section.begin)); at < body.size();) {
    const size_t contentEnd = ini::LineContentEnd(body, at);
    const std::string_view line = body.substr(at, contentEnd - at);
    const ini::LineParts parts = ini::ParseLine(line);
    // The key name is compared ignoring ASCII case only. Double-byte characters must match
    // exactly.
    if (parts.kind == ini::LineKind::kKey &&
        gbk::EqualsIgnoreAsciiCase(line.substr(parts.name.begin, parts.name.size()), store_text::kIconHashKey))
      return true;
    at = ini::NextLineStart(body, contentEnd);
  }
  return false;
}

std::optional<SectionSpan> FindItemSection(std::string_view text, std::string_view name) {
  const size_t headerAt = FindHeaderLine(text, name);
  if (headerAt == std::string_view::npos) return std::nullopt;
  const SectionSpan section = SectionAt(text, headerAt);
  // Only the first header of the name is tried. A later section of that name holding the hash line
  // is not looked for.
  if (!HoldsIconHashLine(text, section)) return std::nullopt;
  return section;
}

std::string_view BlockOf(std::string_view text, const SectionSpan& section) {
  size_t end = section.end;
  // Trims one line end only. For "[a]\r\nk=v\r\n" the block is "[a]\r\nk=v"; an earlier blank line
  // stays in the block.
  if (end > section.begin && text[end - 1] == '\n') {
    --end;
    if (end > section.begin && text[end - 1] == '\r') --end;
  } else if (end > section.begin && text[end - 1] == '\r') {
    --end;
  }
  return text.substr(section.begin, end - section.begin);
}

std::optional<GbkText> SectionBlock(std::string_view text, std::string_view name) {
  const std::optional<SectionSpan> section = FindItemSection(text, name);
  if (!section) return std::nullopt;
  return GbkText(BlockOf(text, *section));
}

std::optional<GbkText> WithoutSectionBlock(std::string_view text, std::string_view name) {
  const std::optional<SectionSpan> item = FindItemSection(text, name);
  if (!item) return std::nullopt;
  const std::string_view block = BlockOf(text, *item);
  // Everything before the item is kept as it is.
  GbkText result(text.substr(0, item->begin));
  size_t done = item->end;
  // Later copies of the item go too: they would show it again.
  for (size_t at = FindHeaderLine(text, name, item->end); at != std::string_view::npos;
       at = FindHeaderLine(text, name, at + 1)) {
    const SectionSpan copy = SectionAt(text, at);
    // A later section is a copy only when its block matches byte for byte. A later "[name]" with
    // other keys stays, along with everything between the copies.
    if (BlockOf(text, copy) != block) continue;
    result.append(text.substr(done, copy.begin - done));
    done = copy.end;
  }
  return result.append(text.substr(done));
}

std::optional<GbkText> WithSectionRenamed(std::string_view text, std::string_view oldName, std::string_view newName) {
  const GbkText newHeader = Header(newName);
  // The new header must parse back to exactly newName; otherwise the renamed section would read as
  // another name or split.
  if (HasLineBreak(oldName) || HasLineBreak(newName) || !IsHeaderOf(newHeader, 0, newName)) return std::nullopt;
  // A "[old]\r\n" line that parses as a different name is left alone, and so is a header ending in
  // LF alone or carrying text after "]".
  return ReplaceWholeLines(text, Header(oldName, kCrLf), Header(newName, kCrLf),
                           [&](size_t at) { return IsHeaderOf(text, at, oldName); });
}

// src/store/ini_section_scan.cpp
// The lines are taken apart by the document's own grammar (ini_line.h), the names listed by its
// listing and the values cut by its read rule; only the look-up differs: the few keys wanted are
// caught in passing, and the first section of each name is found through a table of views into
// the text, names compared as the document compares them (ASCII letters folded).
#include "store/ini_section_scan.h"

#include <cstdint>
#include <optional>

#include "store/gbk_text.h"
#include "store/ini_document.h"
#include "store/ini_line.h"

namespace {

// A hash of the name as ini::FoldName folds it, without making the folded copy.
struct FoldedHash {
  size_t operator()(std::string_view name) const {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < name.size();) {
      const size_t n = gbk::CharLength(name, i);
      const char first = n == 1 ? gbk::AsciiLowerByte(name[i]) : name[i];
      hash = (hash ^ static_cast<unsigned char>(first)) * 1099511628211ull;
      if (n == 2) hash = (hash ^ static_cast<unsigned char>(name[i + 1])) * 1099511628211ull;
      i += n;
    }
    return static_cast<size_t>(hash);
  }
};

// The first of the names given that each name equals, as the document's map of names finds it;
// one open-addressed table, so a file of many sections costs no allocation per section.
class FirstOfName {
 public:
  explicit FirstOfName(const std::vector<std::string_view>& names) : names_(names) {
    size_t size = 16;
    while (size < names.size() * 2) size *= 2;
    slots_.assign(size, 0);
  }
  // The first name that equals names[i], entering it when it is the first.
  size_t Enter(size_t i) {
    size_t& slot = Slot(names_[i]);
    if (slot == 0) slot = i + 1;
    return slot - 1;
  }
  std::optional<size_t> Find(std::string_view name) {
    const size_t slot = Slot(name);
    return slot == 0 ? std::nullopt : std::optional<size_t>(slot - 1);
  }

 private:
  // The slot holding the first name equal to `name`, or the empty one where it would go.
  size_t& Slot(std::string_view name) {
    const size_t mask = slots_.size() - 1;
    for (size_t at = FoldedHash()(name) & mask;; at = (at + 1) & mask) {
      size_t& slot = slots_[at];
      if (slot == 0 || gbk::EqualsIgnoreAsciiCase(names_[slot - 1], name)) return slot;
    }
  }
  const std::vector<std::string_view>& names_;
  std::vector<size_t> slots_;  // 1 + index into names_; 0 for an empty slot
};

}  // namespace

IniSectionScan::IniSectionScan(std::string_view text, std::span<const std::string_view> keys)
    : keyCount_(keys.size()) {
  std::vector<std::string_view> wanted;
  for (std::string_view key : keys) wanted.push_back(ini::NameArgument(key));

  // Every section header's name (blanks around it removed, NULs kept, as the document keys it),
  // and the values of the wanted keys in that section's lines: the first line of each key.
  std::vector<std::string_view> headers;
  std::vector<std::string_view> found;
  std::vector<bool> seen;
  for (size_t pos = 0; pos < text.size();) {
    const size_t contentEnd = ini::LineContentEnd(text, pos);
    const std::string_view line = text.substr(pos, contentEnd - pos);
    pos = ini::NextLineStart(text, contentEnd);
    const ini::LineParts parts = ini::ParseLine(line);
    if (parts.kind == ini::LineKind::kSection) {
      headers.push_back(line.substr(parts.name.begin, parts.name.size()));
      found.resize(found.size() + keyCount_);
      seen.resize(seen.size() + keyCount_);
    } else if (parts.kind == ini::LineKind::kKey && !headers.empty() && parts.name.size() > 0) {
      const std::string_view name = line.substr(parts.name.begin, parts.name.size());
      const size_t base = (headers.size() - 1) * keyCount_;
      for (size_t k = 0; k < keyCount_; ++k) {
        if (seen[base + k] || wanted[k].empty() || !gbk::EqualsIgnoreAsciiCase(name, wanted[k])) continue;
        seen[base + k] = true;
        found[base + k] = ini::ValueAsRead(line.substr(parts.value.begin, parts.value.size()), IniDocument::kMaxValueBytes);
      }
    }
  }

  // Reads see the first section of a name only.
  FirstOfName firstByName(headers);
  std::vector<size_t> firstOf(headers.size());
  for (size_t i = 0; i < headers.size(); ++i) firstOf[i] = firstByName.Enter(i);

  ini::SectionNameListing listing(IniDocument::kSectionNamesBufferBytes);
  names_.reserve(headers.size());
  values_.reserve(headers.size() * keyCount_);
  for (size_t i = 0; i < headers.size(); ++i) {
    const std::optional<std::string_view> name = listing.Take(headers[i]);
    if (!name) break;
    names_.push_back(*name);
    // A read names its section up to a NUL and without blanks at its ends: most often the
    // header's own name, else (a NUL inside, or cut short by the listing) some other or none.
    const std::string_view asRead = ini::NameArgument(*name);
    std::optional<size_t> source;
    if (asRead.empty()) {
      source = std::nullopt;
    } else if (asRead.size() == headers[i].size()) {
      source = firstOf[i];
    } else {
      source = firstByName.Find(asRead);
    }
    for (size_t k = 0; k < keyCount_; ++k) values_.push_back(source ? found[*source * keyCount_ + k] : std::string_view());
  }
}

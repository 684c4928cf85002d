// src/icons/pe_resources.cpp
#include "icons/pe_resources.h"

#include <algorithm>
#include <unordered_map>

#include "icons/byte_layout.h"
#include "icons/ico_file.h"
#include "platform/file_io.h"

using namespace byte_layout;

namespace {

constexpr uint32_t kHighBit = 0x80000000u;
constexpr uint16_t kLanguageNeutral = 0x0000;
constexpr uint16_t kLanguageChineseSimplified = 0x0804;
constexpr uint16_t kLanguageEnglishUs = 0x0409;

// Limits far above what real files hold, which keep the work on a crafted file in proportion
// to its size: the tables' numbers could otherwise make every member of a group cost a pass
// over tables of the whole file.
constexpr uint16_t kMaxSections = 96;        // the system loader's own limit
constexpr uint16_t kMaxGroupMembers = 256;   // images of one icon group
constexpr uint32_t kMaxLanguages = 256;      // languages of one resource
constexpr uint16_t kMaxNameChars = 256;      // characters of a resource's string name

struct Section {
  uint32_t virtualAddress = 0;
  uint32_t rawSize = 0;
  uint32_t rawOffset = 0;
};

struct DirectoryEntry {
  bool named = false;
  uint32_t nameOffset = 0;  // from the resource root, for a named entry
  uint16_t id = 0;
  bool isDirectory = false;
  uint32_t target = 0;  // from the resource root: a subdirectory or a data entry
};

// The mapped view of a PE file that resource reading needs.
class PeImage {
 public:
  explicit PeImage(ByteSource& file) : file_(file) {}

  bool Open() {
    std::string head;
    if (!file_.Read(0, 64, head) || head.substr(0, 2) != "MZ") return false;
    uint32_t peOffset = *U32(head, 0x3C);
    std::string pe;
    if (!file_.Read(peOffset, 24, pe) || pe.substr(0, 4) != std::string_view("PE\0\0", 4)) return false;
    uint16_t sectionCount = *U16(pe, 6);
    if (sectionCount > kMaxSections) return false;
    uint16_t optionalSize = *U16(pe, 20);
    std::string optional;
    if (!file_.Read(uint64_t(peOffset) + 24, optionalSize, optional)) return false;
    auto magic = U16(optional, 0);
    if (!magic) return false;
    uint64_t countField, directories;
    if (*magic == 0x10B) {
      countField = 92, directories = 96;
    } else if (*magic == 0x20B) {
      countField = 108, directories = 112;
    } else {
      return false;
    }
    auto directoryCount = U32(optional, countField);
    if (!directoryCount || *directoryCount < 3) return false;
    auto resourceRva = U32(optional, directories + 2 * 8);
    if (!resourceRva || *resourceRva == 0) return false;
    resourceRoot_ = *resourceRva;

    std::string table;
    if (!file_.Read(uint64_t(peOffset) + 24 + optionalSize, uint64_t(sectionCount) * 40, table)) return false;
    for (uint16_t i = 0; i < sectionCount; ++i) {
      size_t at = size_t(i) * 40;
      sections_.push_back({*U32(table, at + 12), *U32(table, at + 16), *U32(table, at + 20)});
    }
    return true;
  }

  // Reads `length` bytes at a relative virtual address, which must lie within one section's
  // raw data (as the system translates addresses of a file loaded as data).
  bool ReadRva(uint64_t rva, uint64_t length, std::string& out) {
    for (const Section& s : sections_) {
      if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize) continue;
      uint64_t inSection = rva - s.virtualAddress;
      if (!Fits(inSection, length, s.rawSize)) return false;
      return file_.Read(uint64_t(s.rawOffset) + inSection, length, out);
    }
    return false;
  }

  // A resource directory at `offset` from the root, its entries in the order they stand;
  // nothing when it holds more than `maxEntries`.
  std::optional<std::vector<DirectoryEntry>> Directory(uint32_t offset, uint32_t maxEntries = UINT32_MAX) {
    std::string header;
    if (!ReadRva(uint64_t(resourceRoot_) + offset, 16, header)) return std::nullopt;
    uint32_t count = uint32_t(*U16(header, 12)) + *U16(header, 14);
    if (count > maxEntries) return std::nullopt;
    std::string raw;
    if (!ReadRva(uint64_t(resourceRoot_) + offset + 16, uint64_t(count) * 8, raw)) return std::nullopt;
    std::vector<DirectoryEntry> entries(count);
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t name = *U32(raw, size_t(i) * 8);
      uint32_t target = *U32(raw, size_t(i) * 8 + 4);
      DirectoryEntry& e = entries[i];
      e.named = (name & kHighBit) != 0;
      e.nameOffset = name & ~kHighBit;
      e.id = static_cast<uint16_t>(name & 0xFFFF);
      e.isDirectory = (target & kHighBit) != 0;
      e.target = target & ~kHighBit;
    }
    return entries;
  }

  std::optional<ResourceName> NameOf(const DirectoryEntry& entry) {
    ResourceName name;
    if (!entry.named) {
      name.id = entry.id;
      return name;
    }
    name.isString = true;
    std::string length;
    if (!ReadRva(uint64_t(resourceRoot_) + entry.nameOffset, 2, length) || *U16(length, 0) > kMaxNameChars)
      return std::nullopt;
    std::string text;
    if (!ReadRva(uint64_t(resourceRoot_) + entry.nameOffset + 2, uint64_t(*U16(length, 0)) * 2, text))
      return std::nullopt;
    for (size_t i = 0; i + 1 < text.size(); i += 2) name.text += static_cast<char16_t>(*U16(text, i));
    return name;
  }

  // The data of a leaf (a data entry: RVA, size, code page, reserved), at most `limit` bytes.
  std::optional<std::string> LeafData(const DirectoryEntry& leaf, uint64_t limit) {
    if (leaf.isDirectory) return std::nullopt;
    std::string entry;
    if (!ReadRva(uint64_t(resourceRoot_) + leaf.target, 16, entry)) return std::nullopt;
    uint32_t rva = *U32(entry, 0), size = *U32(entry, 4);
    std::string data;
    if (size > limit || !ReadRva(rva, size, data)) return std::nullopt;
    return data;
  }

  // The entries below the first entry of the root with this type number.
  std::optional<std::vector<DirectoryEntry>> NamesOfType(uint16_t type) {
    auto types = Directory(0);
    if (!types) return std::nullopt;
    for (const DirectoryEntry& e : *types)
      if (!e.named && e.id == type) return e.isDirectory ? Directory(e.target) : std::nullopt;
    return std::nullopt;
  }

 private:
  ByteSource& file_;
  uint32_t resourceRoot_ = 0;
  std::vector<Section> sections_;
};

// Among the languages of one resource, the one a lookup without a language takes: `preferred`
// when given and present, else neutral, the system's Chinese, US English, and the first.
const DirectoryEntry* PickLanguage(const std::vector<DirectoryEntry>& languages, std::optional<uint16_t> preferred) {
  auto find = [&](auto matches) -> const DirectoryEntry* {
    for (const DirectoryEntry& e : languages)
      if (!e.named && matches(e.id)) return &e;
    return nullptr;
  };
  const DirectoryEntry* found = nullptr;
  if (preferred) found = find([&](uint16_t id) { return id == *preferred; });
  if (!found) found = find([](uint16_t id) { return id == kLanguageNeutral; });
  if (!found) found = find([](uint16_t id) { return (id & 0x3FF) == kLanguageNeutral; });
  if (!found) found = find([](uint16_t id) { return id == kLanguageChineseSimplified; });
  if (!found) found = find([](uint16_t id) { return id == kLanguageEnglishUs; });
  if (!found && !languages.empty()) found = &languages.front();
  return found;
}

// The leaf a name entry's language level leads to (see PickLanguage), each language directory
// read once however many entries lead to it.
class LanguageLeaves {
 public:
  LanguageLeaves(PeImage& image, std::optional<uint16_t> preferred) : image_(image), preferred_(preferred) {}

  std::optional<DirectoryEntry> For(const DirectoryEntry& nameEntry) {
    if (!nameEntry.isDirectory) return std::nullopt;
    auto [known, added] = leaves_.try_emplace(nameEntry.target);
    if (added) {
      auto languages = image_.Directory(nameEntry.target, kMaxLanguages);
      const DirectoryEntry* language = languages ? PickLanguage(*languages, preferred_) : nullptr;
      if (language) known->second = *language;
    }
    return known->second;
  }

 private:
  PeImage& image_;
  std::optional<uint16_t> preferred_;
  std::unordered_map<uint32_t, std::optional<DirectoryEntry>> leaves_;
};

}  // namespace

std::vector<ResourceName> ListIconGroups(ByteSource& file) {
  PeImage image(file);
  std::vector<ResourceName> names;
  if (!image.Open()) return names;
  auto groups = image.NamesOfType(kResourceTypeGroupIcon);
  if (!groups) return names;
  for (const DirectoryEntry& e : *groups) names.push_back(image.NameOf(e).value_or(ResourceName{true, 0, u""}));
  return names;
}

std::optional<std::string> IconGroupAsIco(ByteSource& file, int position) {
  PeImage image(file);
  if (position < 1 || !image.Open()) return std::nullopt;
  auto groups = image.NamesOfType(kResourceTypeGroupIcon);
  if (!groups || size_t(position) > groups->size()) return std::nullopt;
  // The images of a group together are never larger than the file that holds them.
  const uint64_t limit = std::min(file_io::kMaxWholeFileBytes, file.Size());
  auto groupLeaf = LanguageLeaves(image, std::nullopt).For((*groups)[size_t(position) - 1]);
  if (!groupLeaf) return std::nullopt;
  auto directory = image.LeafData(*groupLeaf, limit);
  if (!directory) return std::nullopt;
  auto count = U16(*directory, 4);
  if (!count || *count == 0 || *count > kMaxGroupMembers || !Fits(6, uint64_t(*count) * 14, directory->size()))
    return std::nullopt;

  auto icons = image.NamesOfType(kResourceTypeIcon);
  if (!icons) return std::nullopt;
  // The first numbered entry of each id is the one a lookup by number finds.
  std::unordered_map<uint16_t, const DirectoryEntry*> iconById;
  for (const DirectoryEntry& e : *icons)
    if (!e.named) iconById.try_emplace(e.id, &e);
  // The icons come in the group's language where they have it.
  LanguageLeaves iconLeaves(image, groupLeaf->id);
  std::vector<std::string> data;  // owns the image bytes that `images` points into
  std::vector<IcoImage> images;
  data.reserve(*count);
  uint64_t total = 0;
  for (uint16_t i = 0; i < *count; ++i) {
    size_t at = 6 + size_t(i) * 14;
    IcoImage member;
    member.entry.width = *U8(*directory, at);
    member.entry.height = *U8(*directory, at + 1);
    member.entry.colourCount = *U8(*directory, at + 2);
    member.entry.reserved = *U8(*directory, at + 3);
    member.entry.planes = *U16(*directory, at + 4);
    member.entry.bitCount = *U16(*directory, at + 6);
    auto icon = iconById.find(*U16(*directory, at + 12));
    if (icon == iconById.end()) return std::nullopt;
    auto leaf = iconLeaves.For(*icon->second);
    if (!leaf) return std::nullopt;
    auto bytes = image.LeafData(*leaf, limit - total);
    if (!bytes) return std::nullopt;
    total += bytes->size();
    // An empty image, or a PNG cut short, holds nothing to show (an icon file's reader leaves
    // such an image out too).
    if (bytes->empty() || (HasPngSignature(*bytes) && !IsWholePng(*bytes))) continue;
    data.push_back(std::move(*bytes));
    images.push_back(member);
  }
  if (images.empty()) return std::nullopt;
  for (size_t i = 0; i < images.size(); ++i) images[i].data = data[i];
  return AssembleIco(images);
}

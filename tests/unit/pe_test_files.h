// tests/unit/pe_test_files.h
// Minimal PE files (PE32 or PE32+) with one ".rsrc" section holding a resource tree made from a
// list of resources, for the icon group tests. The tree keeps the given order at every level.
// HostilePe lays out by hand a tree that costs a careless reader far more work than its size.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "icon_test_files.h"

namespace pe_test {

using icon_test::PutU16;
using icon_test::PutU32;

struct Resource {
  uint16_t type;
  uint16_t id;            // used when `name` is empty
  std::u16string name;    // a string name when not empty
  uint16_t language;
  std::string data;
};

struct BuiltPe {
  std::string bytes;
  // File offsets of interesting places: "type:T" (a type's directory), "entry:T:i" (the i-th
  // name-level entry of type T), "leaf:T:i" (the data entry of its first language).
  std::map<std::string, size_t> at;
};

constexpr uint32_t kSectionRva = 0x1000;
constexpr uint32_t kSectionFile = 0x400;

// The image data of an icon group: entries (width, height, bit count, claimed size, icon id).
struct GroupMember { uint8_t width, height; uint16_t bitCount; uint32_t claimedSize; uint16_t iconId; };
inline std::string GroupData(const std::vector<GroupMember>& members) {
  std::string out;
  PutU16(out, 0), PutU16(out, 1), PutU16(out, uint16_t(members.size()));
  for (const GroupMember& m : members) {
    out += char(m.width), out += char(m.height), out += '\0', out += '\0';
    PutU16(out, 1), PutU16(out, m.bitCount), PutU32(out, m.claimedSize), PutU16(out, m.iconId);
  }
  return out;
}

// A PE file (PE32 or PE32+) whose one section, ".rsrc", holds `section` at kSectionRva, with the
// resource directory pointing at its start and `resourceSize` bytes long.
inline std::string WrapResourceSection(const std::string& section, uint32_t resourceSize, bool plus) {
  std::string b(0x80, '\0');
  b[0] = 'M', b[1] = 'Z';
  icon_test::Patch32(b, 0x3C, 0x80);
  b += std::string("PE\0\0", 4);
  const uint16_t optionalSize = plus ? 240 : 224;
  PutU16(b, plus ? 0x8664 : 0x14C), PutU16(b, 1), PutU32(b, 0), PutU32(b, 0), PutU32(b, 0);
  PutU16(b, optionalSize), PutU16(b, 0x2102);
  std::string optional(optionalSize, '\0');
  icon_test::Patch16(optional, 0, plus ? 0x20B : 0x10B);
  const size_t directories = plus ? 112 : 96;
  icon_test::Patch32(optional, directories - 4, 16);
  icon_test::Patch32(optional, directories + 16, kSectionRva);
  icon_test::Patch32(optional, directories + 20, resourceSize);
  b += optional;
  std::string header(".rsrc\0\0\0", 8);
  PutU32(header, resourceSize), PutU32(header, kSectionRva), PutU32(header, uint32_t(section.size())),
      PutU32(header, kSectionFile);
  header.resize(40, '\0');
  b += header;
  b.resize(kSectionFile, '\0');
  return b + section;
}

inline BuiltPe BuildPe(const std::vector<Resource>& resources, bool plus) {
  // Group: type -> names (in order) -> languages (in order).
  struct Name { const Resource* first; std::vector<const Resource*> languages; };
  std::vector<std::pair<uint16_t, std::vector<Name>>> types;
  for (const Resource& r : resources) {
    auto type = std::find_if(types.begin(), types.end(), [&](auto& t) { return t.first == r.type; });
    if (type == types.end()) type = types.insert(types.end(), {r.type, {}});
    auto name = std::find_if(type->second.begin(), type->second.end(), [&](const Name& n) {
      return n.first->name == r.name && (r.name.size() || n.first->id == r.id);
    });
    if (name == type->second.end()) name = type->second.insert(type->second.end(), Name{&r, {}});
    name->languages.push_back(&r);
  }
  // Offsets from the section start.
  uint32_t at = 16 + 8 * uint32_t(types.size());
  std::vector<uint32_t> typeDir, nameDir, leaf, text, blob;
  for (auto& t : types) typeDir.push_back(at), at += 16 + 8 * uint32_t(t.second.size());
  for (auto& t : types)
    for (auto& n : t.second) nameDir.push_back(at), at += 16 + 8 * uint32_t(n.languages.size());
  for (auto& t : types)
    for (auto& n : t.second)
      for (size_t l = 0; l < n.languages.size(); ++l) leaf.push_back(at), at += 16;
  for (auto& t : types)
    for (auto& n : t.second)
      if (n.first->name.size()) text.push_back(at), at += (2 + 2 * uint32_t(n.first->name.size()) + 3) / 4 * 4;
  for (auto& t : types)
    for (auto& n : t.second)
      for (const Resource* r : n.languages) blob.push_back(at), at += (uint32_t(r->data.size()) + 3) / 4 * 4;
  const uint32_t sectionSize = (at + 511) / 512 * 512;

  BuiltPe pe;
  std::string s(sectionSize, '\0');
  auto put16 = [&](uint32_t o, uint16_t v) { icon_test::Patch16(s, o, v); };
  auto put32 = [&](uint32_t o, uint32_t v) { icon_test::Patch32(s, o, v); };
  auto directory = [&](uint32_t o, uint16_t named, uint16_t ids) { put16(o + 12, named), put16(o + 14, ids); };
  directory(0, 0, uint16_t(types.size()));
  size_t ni = 0, li = 0, ti = 0, bi = 0;
  for (size_t t = 0; t < types.size(); ++t) {
    put32(16 + 8 * uint32_t(t), types[t].first);
    put32(16 + 8 * uint32_t(t) + 4, 0x80000000u | typeDir[t]);
    pe.at["type:" + std::to_string(types[t].first)] = kSectionFile + typeDir[t];
    uint16_t named = 0;
    for (auto& n : types[t].second) named += n.first->name.size() ? 1 : 0;
    directory(typeDir[t], named, uint16_t(types[t].second.size() - named));
    for (size_t i = 0; i < types[t].second.size(); ++i, ++ni) {
      Name& n = types[t].second[i];
      uint32_t entry = typeDir[t] + 16 + 8 * uint32_t(i);
      pe.at["entry:" + std::to_string(types[t].first) + ":" + std::to_string(i)] = kSectionFile + entry;
      if (n.first->name.size()) {
        put32(entry, 0x80000000u | text[ti]);
        put16(text[ti], uint16_t(n.first->name.size()));
        for (size_t c = 0; c < n.first->name.size(); ++c) put16(text[ti] + 2 + 2 * uint32_t(c), n.first->name[c]);
        ++ti;
      } else {
        put32(entry, n.first->id);
      }
      put32(entry + 4, 0x80000000u | nameDir[ni]);
      directory(nameDir[ni], 0, uint16_t(n.languages.size()));
      for (size_t l = 0; l < n.languages.size(); ++l, ++li, ++bi) {
        const Resource* r = n.languages[l];
        put32(nameDir[ni] + 16 + 8 * uint32_t(l), r->language);
        put32(nameDir[ni] + 16 + 8 * uint32_t(l) + 4, leaf[li]);
        if (l == 0) pe.at["leaf:" + std::to_string(types[t].first) + ":" + std::to_string(i)] = kSectionFile + leaf[li];
        put32(leaf[li], kSectionRva + blob[bi]);
        put32(leaf[li] + 4, uint32_t(r->data.size()));
        s.replace(blob[bi], r->data.size(), r->data);
      }
    }
  }

  pe.bytes = WrapResourceSection(s, at, plus);
  return pe;
}

// A file made to cost a careless reader time: `groups` entries of icon groups, all leading to one
// group (named by one string of `nameChars` characters, or numbered 1 when that is 0) of
// `members` entries that all name the last of `iconIds` icons (ids 1 up), every icon sharing
// one language directory of `languages` entries in a language no lookup prefers, and one image
// of `imageBytes` bytes.
struct HostileShape {
  uint32_t members, iconIds, languages, imageBytes;
  uint32_t groups = 1, nameChars = 0;
};
inline std::string HostilePe(const HostileShape& shape) {
  const uint32_t root = 0, iconTypeDir = 32, groupTypeDir = iconTypeDir + 16 + 8 * shape.iconIds;
  const uint32_t groupLanguages = groupTypeDir + 16 + 8 * shape.groups, groupLeaf = groupLanguages + 24;
  const uint32_t groupData = groupLeaf + 16, groupSize = 6 + 14 * shape.members;
  const uint32_t iconLanguages = (groupData + groupSize + 3) / 4 * 4;
  const uint32_t iconLeaf = iconLanguages + 16 + 8 * shape.languages, image = iconLeaf + 16;
  const uint32_t name = (image + shape.imageBytes + 3) / 4 * 4, end = name + 2 + 2 * shape.nameChars;
  std::string s((end + 511) / 512 * 512, '\0');
  auto put16 = [&](uint32_t o, uint32_t v) { icon_test::Patch16(s, o, uint16_t(v)); };
  auto put32 = [&](uint32_t o, uint32_t v) { icon_test::Patch32(s, o, v); };
  auto entry = [&](uint32_t dir, uint32_t i, uint32_t id, uint32_t target) {
    put32(dir + 16 + 8 * i, id), put32(dir + 16 + 8 * i + 4, target);
  };
  put16(root + 14, 2);
  entry(root, 0, 3, 0x80000000u | iconTypeDir);
  entry(root, 1, 14, 0x80000000u | groupTypeDir);
  put16(iconTypeDir + 14, shape.iconIds);
  for (uint32_t i = 0; i < shape.iconIds; ++i) entry(iconTypeDir, i, i + 1, 0x80000000u | iconLanguages);
  put16(groupTypeDir + (shape.nameChars ? 12 : 14), shape.groups);
  for (uint32_t g = 0; g < shape.groups; ++g)
    entry(groupTypeDir, g, shape.nameChars ? 0x80000000u | name : 1, 0x80000000u | groupLanguages);
  put16(name, shape.nameChars);
  for (uint32_t c = 0; c < shape.nameChars; ++c) put16(name + 2 + 2 * c, 'N');
  put16(groupLanguages + 14, 1);
  entry(groupLanguages, 0, 0x0409, groupLeaf);
  put32(groupLeaf, kSectionRva + groupData), put32(groupLeaf + 4, groupSize);
  put16(groupData + 2, 1), put16(groupData + 4, shape.members);
  for (uint32_t m = 0; m < shape.members; ++m) {
    const uint32_t at = groupData + 6 + 14 * m;
    s[at] = s[at + 1] = 32;
    put16(at + 4, 1), put16(at + 6, 32), put32(at + 8, shape.imageBytes), put16(at + 12, shape.iconIds);
  }
  put16(iconLanguages + 14, shape.languages);
  for (uint32_t l = 0; l < shape.languages; ++l) entry(iconLanguages, l, 0x0401, iconLeaf);
  put32(iconLeaf, kSectionRva + image), put32(iconLeaf + 4, shape.imageBytes);
  if (shape.imageBytes >= 4) put32(image, 40);
  return WrapResourceSection(s, end, false);
}

}  // namespace pe_test

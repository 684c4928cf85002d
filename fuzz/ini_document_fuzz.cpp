// fuzz/ini_document_fuzz.cpp
// One write into a profile document. Input: section LF key LF value LF document.
// Checks: a write that is taken reads back as the same line would in a file of its own; a
// refused or unchanged write leaves every byte; every other key keeps its value; the edited
// document reads the same as the same bytes parsed afresh; several writes made at once leave the
// bytes they leave made one by one; the one-pass scan of sections lists the document's names
// and reads its values.
#include <string>

#include "fuzz_check.h"
#include "store/ini_document.h"
#include "store/ini_line.h"
#include "store/ini_section_scan.h"

namespace {

struct KeyName {
  std::string section, key;
};

// Every key line inside a section, with that section's name, as the lines read.
std::vector<KeyName> KeysOf(std::string_view text) {
  std::vector<KeyName> keys;
  std::string_view section;
  bool inSection = false;
  for (size_t at = 0; at < text.size();) {
    const size_t end = ini::LineContentEnd(text, at);
    const std::string_view line = text.substr(at, end - at);
    const ini::LineParts parts = ini::ParseLine(line);
    const std::string_view name = line.substr(parts.name.begin, parts.name.size());
    if (parts.kind == ini::LineKind::kSection) {
      section = name;
      inSection = true;
    } else if (parts.kind == ini::LineKind::kKey && inSection && !name.empty()) {
      keys.push_back({std::string(section), std::string(name)});
    }
    at = ini::NextLineStart(text, end);
  }
  return keys;
}

bool SameName(std::string_view a, std::string_view b) {
  return ini::FoldName(ini::NameArgument(a)) == ini::FoldName(ini::NameArgument(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::LeadingLines(fuzz::Bytes(data, size), 3);
  const std::string_view section = parts[0], key = parts[1], value = parts[2], text = parts[3];

  IniDocument document{std::string(text)};
  const std::vector<KeyName> keys = KeysOf(text);
  std::vector<GbkText> before;
  for (const KeyName& k : keys) before.push_back(document.Read(k.section, k.key));
  const std::vector<GbkText> namesBefore = document.SectionNames();
  const std::string_view scanned[] = {key, value};
  const IniSectionScan scan(text, scanned);
  FUZZ_CHECK(scan.size() == namesBefore.size());
  for (size_t i = 0; i < scan.size(); ++i) {
    FUZZ_CHECK(scan.Name(i) == namesBefore[i]);
    FUZZ_CHECK(scan.Value(i, 0) == document.Read(namesBefore[i], key));
    FUZZ_CHECK(scan.Value(i, 1) == document.Read(namesBefore[i], value));
  }

  const IniDocument::WriteResult result = document.Write(section, key, value);
  if (result != IniDocument::WriteResult::kChanged) FUZZ_CHECK(document.Bytes() == text);
  if (result != IniDocument::WriteResult::kRefused) {
    std::string alone = "[";
    alone.append(ini::NameArgument(section)).append("]\r\n").append(ini::NameArgument(key));
    alone.append("=").append(ini::UpToNul(value)).append("\r\n");
    FUZZ_CHECK(document.Read(section, key) == IniDocument(alone).Read(section, key));
  }

  const IniDocument reparsed(document.Bytes());
  FUZZ_CHECK(reparsed.Read(section, key) == document.Read(section, key));
  FUZZ_CHECK(reparsed.SectionNames() == document.SectionNames());
  const std::vector<GbkText> namesAfter = document.SectionNames();
  FUZZ_CHECK(namesAfter.size() >= namesBefore.size());
  FUZZ_CHECK(std::equal(namesBefore.begin(), namesBefore.end(), namesAfter.begin()));
  for (size_t i = 0; i < keys.size(); ++i) {
    const GbkText now = document.Read(keys[i].section, keys[i].key);
    FUZZ_CHECK(reparsed.Read(keys[i].section, keys[i].key) == now);
    if (!SameName(keys[i].section, section) || !SameName(keys[i].key, key)) FUZZ_CHECK(now == before[i]);
  }

  // The write again with other writes around it: into the file's first and last sections, a key
  // of the value's name, and the same key once more.
  std::vector<IniDocument::KeyWrite> writes = {{GbkText(section), GbkText(key), GbkText(value)}};
  if (!namesBefore.empty()) {
    writes.push_back({namesBefore.back(), GbkText(key), "last"});
    writes.push_back({namesBefore.front(), GbkText(value), GbkText(section)});
  }
  writes.push_back({GbkText(section), GbkText(value), GbkText(key)});
  writes.push_back({GbkText(section), GbkText(key), "again"});
  IniDocument oneByOne{std::string(text)}, atOnce{std::string(text)};
  bool changed = false;
  for (const IniDocument::KeyWrite& w : writes)
    changed |= oneByOne.Write(w.section, w.key, w.value) == IniDocument::WriteResult::kChanged;
  FUZZ_CHECK(atOnce.WriteAll(writes) == changed);
  FUZZ_CHECK(atOnce.Bytes() == oneByOne.Bytes());
  FUZZ_CHECK(atOnce.SectionNames() == oneByOne.SectionNames());
  return 0;
}

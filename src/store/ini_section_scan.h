// src/store/ini_section_scan.h
// One read-only pass over an INI file's bytes that lists its sections with the values of a few
// keys, for callers that read every section once (the find index reads every category file
// whole). It gives exactly what an IniDocument of the same bytes gives: the names of
// SectionNames(), and for each name the value Read(name, key) returns, so a section listed twice
// reads the values of the first section of its name. It builds no index of every key, which is
// most of a document's cost.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

class IniSectionScan {
 public:
  // `text` must outlive the scan: names and values are views into it. `keys` are key names as
  // Read takes them.
  IniSectionScan(std::string_view text, std::span<const std::string_view> keys);

  // How many names the section listing holds.
  size_t size() const { return names_.size(); }
  // The section's name as SectionNames() lists it.
  std::string_view Name(size_t section) const { return names_[section]; }
  // What Read(Name(section), keys[key]) returns.
  std::string_view Value(size_t section, size_t key) const { return values_[section * keyCount_ + key]; }

 private:
  size_t keyCount_;
  std::vector<std::string_view> names_;
  std::vector<std::string_view> values_;  // keyCount_ per listed name
};

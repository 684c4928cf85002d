// src/store/category_file.cpp
#include "store/category_file.h"

#include "store/category_catalogue.h"
#include "store/category_key_batch.h"
#include "store/profile_file.h"

namespace category_file {

GbkText Read(std::string_view section, std::string_view key) {
  const std::string& path = GetCurrentCategory().path;
  // An empty path means no category is open, so nothing is read.
  if (path.empty()) return {};
  return profile::Read(path, section, key);
}

bool Write(std::string_view section, std::string_view key, std::string_view value) {
  const std::string& path = GetCurrentCategory().path;
  if (path.empty()) return false;
  // The single key becomes a one-element span so that it goes through the same batching as
  // WriteKeys.
  const profile::KeyValue one[] = {{key, value}};
  return WriteKeys(section, one);
}

bool WriteKeys(std::string_view section, std::span<const profile::KeyValue> keys) {
  const std::string& path = GetCurrentCategory().path;
  if (path.empty()) return false;
  // While a HoldCategoryWrites scope holds a batch for this same path, the keys are queued and
  // reported as written. The file changes only at Flush.
  if (CategoryKeyBatch* batch = HeldCategoryWrites(path)) {
    batch->Add(section, keys);
    return true;
  }
  return profile::WriteKeys(path, section, keys);
}

std::vector<GbkText> SectionNames() {
  const std::string& path = GetCurrentCategory().path;
  if (path.empty()) return {};
  return profile::SectionNames(path);
}

}  // namespace category_file

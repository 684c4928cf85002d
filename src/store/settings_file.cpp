// src/store/settings_file.cpp
#include "store/settings_file.h"

#include "store/app_dirs.h"
#include "store/profile_file.h"

namespace settings {

// The settings path is taken from CurrentAppDirs on every call, so a change of directories applies
// to the next read or write.
GbkText Read(std::string_view section, std::string_view key) {
  return profile::Read(CurrentAppDirs().settingsFile, section, key);
}

void Write(std::string_view section, std::string_view key, std::string_view value) {
  // The bool from profile::Write is dropped, so callers never learn of a failed write.
  profile::Write(CurrentAppDirs().settingsFile, section, key, value);
}

void WriteKeys(std::string_view section, std::span<const profile::KeyValue> keys) {
  profile::WriteKeys(CurrentAppDirs().settingsFile, section, keys);
}

}  // namespace settings

// src/store/cached_icons.cpp
#include "store/cached_icons.h"

#include <unordered_map>

#include "store/cached_icon_name.h"
#include "store/folder_listing.h"
#include "store/gbk_text.h"

namespace cached_icons {
namespace {

struct Listing {
  bool valid = false;
  std::string dataDir;
  std::optional<uint64_t> folderTime;
  std::unordered_map<std::string, file_io::FileStamp> files;  // names in ASCII lower case, as Windows matches them
};
Listing g_listing;

bool HasFolder(const std::string& name) { return name.find_first_of("\\/") != std::string::npos; }

// A file of the listed folder was written or removed by this program: the listing follows, and
// the folder's new time is taken as known.
void OnOwnChange(const std::string& path) {
  Listing& l = g_listing;
  if (!l.valid || path.size() <= l.dataDir.size() ||
      gbk::AsciiLower(path.substr(0, l.dataDir.size())) != gbk::AsciiLower(l.dataDir))
    return;
  const std::string name = path.substr(l.dataDir.size());
  if (HasFolder(name)) return;
  if (std::optional<file_io::FileStamp> stamp = file_io::StampOf(path))
    l.files[gbk::AsciiLower(name)] = *stamp;
  else
    l.files.erase(gbk::AsciiLower(name));
  l.folderTime = file_io::FolderWriteTime(l.dataDir);
}

}  // namespace

void Refresh(const std::string& dataDir) {
  static const bool listening = [] {
    file_io::AddChangeListener(OnOwnChange);
    return true;
  }();
  (void)listening;
  Listing& l = g_listing;
  // The time is read before the listing: a change while listing shows at the next refresh.
  const std::optional<uint64_t> time = file_io::FolderWriteTime(dataDir);
  if (l.valid && l.dataDir == dataDir && time && time == l.folderTime) return;
  l = Listing{};
  if (!time) return;
  l.dataDir = dataDir;
  l.folderTime = time;
  for (auto& [name, stamp] : folder_listing::FilesWithStamps(dataDir)) l.files.emplace(gbk::AsciiLower(name), stamp);
  l.valid = true;
}

std::optional<file_io::FileStamp> StampOf(const std::string& dataDir, const std::string& name) {
  if (!IsCachedIconName(name)) return std::nullopt;
  const Listing& l = g_listing;
  if (l.valid && l.dataDir == dataDir) {
    auto found = l.files.find(gbk::AsciiLower(name));
    if (found != l.files.end()) return found->second;
  }
  return file_io::StampOf(dataDir + name);
}

bool FileExists(const std::string& path) {
  const Listing& l = g_listing;
  if (l.valid && path.size() > l.dataDir.size() &&
      gbk::AsciiLower(path.substr(0, l.dataDir.size())) == gbk::AsciiLower(l.dataDir)) {
    const std::string name = path.substr(l.dataDir.size());
    if (!HasFolder(name) && l.folderTime && file_io::FolderWriteTime(l.dataDir) == l.folderTime)
      return l.files.count(gbk::AsciiLower(name)) != 0;
  }
  return file_io::FileExists(path);
}

void Forget() { g_listing.valid = false; }

}  // namespace cached_icons

// src/store/private_temp_folder_posix.cpp
// Native stand-in for the private temporary folders: the lock file is held with flock(), and a
// lock file counts as unheld when a non-blocking flock() of it succeeds.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "store/folder_listing.h"

namespace private_temp {

namespace {
// Opens and locks the file; -1 when it is locked elsewhere, or was removed before the lock took.
int OpenLocked(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat st {};
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &st) != 0 || st.st_nlink == 0) {
    close(fd);
    return -1;
  }
  return fd;
}
}  // namespace

uint32_t ProcessId() { return static_cast<uint32_t>(getpid()); }

bool MakeNewFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }

uintptr_t HoldLockFile(const std::string& path) {
  const int fd = OpenLocked(path, O_CREAT | O_EXCL);
  return fd < 0 ? 0 : static_cast<uintptr_t>(fd) + 1;  // 0 stands for none
}

void ReleaseLockFile(uintptr_t lock) { close(static_cast<int>(lock - 1)); }

bool RemoveUnheldLockFile(const std::string& path) {
  const int fd = OpenLocked(path, 0);
  if (fd < 0) return false;
  const bool removed = unlink(path.c_str()) == 0;
  close(fd);
  return removed;
}

namespace {
// Unlike the folder listing's stand-in, "\" is an ordinary byte of a name here: a shortcut named
// after an item whose double-byte character ends in 0x5C is a file like any other.
std::vector<std::string> Matching(const std::string& folder, const std::string& wildcard, bool folders) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st {};
    if (name == "." || name == ".." || !folder_listing::WildcardMatches(wildcard, name)) continue;
    if (stat((folder + name).c_str(), &st) == 0 && (S_ISDIR(st.st_mode) != 0) == folders) names.push_back(name);
  }
  closedir(dir);
  return names;
}
}  // namespace

std::vector<std::string> FoldersMatching(const std::string& pattern) {
  const size_t slash = pattern.rfind('/');
  return Matching(pattern.substr(0, slash + 1), pattern.substr(slash + 1), true);
}

std::vector<std::string> FilesIn(const std::string& folder) { return Matching(folder, "*", false); }

bool RemoveEmptyFolder(const std::string& path) { return rmdir(path.c_str()) == 0; }

}  // namespace private_temp

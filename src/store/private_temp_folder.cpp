#include "store/private_temp_folder.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/item_store.h"

// The system's part, in private_temp_folder_win.cpp (or its native stand-in).
namespace private_temp {
uint32_t ProcessId();
// False when anything is at the path already.
bool MakeNewFolder(const std::string& path);
// Makes the lock file and keeps it open so that no other opener can remove it; 0 when it cannot.
uintptr_t HoldLockFile(const std::string& path);
void ReleaseLockFile(uintptr_t lock);
// Removes the lock file when nobody holds it; true when it was there and is gone now.
bool RemoveUnheldLockFile(const std::string& path);
// Names of the folders (not files) matching a pattern such as C:\Temp\Tovenk-*.
std::vector<std::string> FoldersMatching(const std::string& pattern);
// Names of the files (not folders) in a folder given with its separator.
std::vector<std::string> FilesIn(const std::string& folder);
bool RemoveEmptyFolder(const std::string& path);
}  // namespace private_temp

namespace {

// Attempts at a fresh folder before giving up (an unwritable temporary folder fails them all).
constexpr int kAttempts = 16;

std::string WithoutSeparator(const std::string& folder) { return folder.substr(0, folder.size() - 1); }

// Removes the files of the folder (path with its separator) other than the lock file, then the
// lock file once `lock` is released, then the folder itself when it is empty by then.
void RemoveFolder(const std::string& folder, uintptr_t lock) {
  for (const std::string& name : private_temp::FilesIn(folder))
    if (name != PrivateTempFolder::kLockName) file_io::RemoveFile(folder + name);
  if (lock != 0) private_temp::ReleaseLockFile(lock);
  file_io::RemoveFile(folder + PrivateTempFolder::kLockName);
  private_temp::RemoveEmptyFolder(WithoutSeparator(folder));
}

}  // namespace

// A folder whose lock file is held belongs to a running program and is left alone; an empty one
// may be a use that is just starting, which then tries another name.
void PrivateTempFolder::RemoveLeftovers(const GbkText& tempFolder) {
  if (tempFolder.empty()) return;
  const char separator = tempFolder.back();
  for (const std::string& name : private_temp::FoldersMatching(tempFolder + PrivateTempFolder::kPrefix + "*")) {
    const std::string folder = tempFolder + name + separator;
    if (private_temp::RemoveUnheldLockFile(folder + PrivateTempFolder::kLockName)) {
      RemoveFolder(folder, 0);
    } else {
      private_temp::RemoveEmptyFolder(WithoutSeparator(folder));
    }
  }
}

PrivateTempFolder::PrivateTempFolder() : PrivateTempFolder(SpecialFolderPath(kTempFolder)) {}

PrivateTempFolder::PrivateTempFolder(const GbkText& tempFolder) {
  if (tempFolder.empty()) return;
  static std::once_flag swept;
  std::call_once(swept, [&] { RemoveLeftovers(tempFolder); });

  static std::atomic<uint32_t> counter{0};
  const std::string stem = tempFolder + kPrefix + std::to_string(private_temp::ProcessId()) + "-";
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string folder = stem + std::to_string(++counter);
    if (!private_temp::MakeNewFolder(folder)) continue;  // an earlier program's, or no room
    const uintptr_t lock = private_temp::HoldLockFile(folder + tempFolder.back() + kLockName);
    if (lock == 0) {
      private_temp::RemoveEmptyFolder(folder);  // taken away meanwhile by another's clean-up
      continue;
    }
    path_ = folder + tempFolder.back();
    lock_ = lock;
    return;
  }
}

PrivateTempFolder::~PrivateTempFolder() {
  if (!path_.empty()) RemoveFolder(path_, lock_);
}

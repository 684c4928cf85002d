// src/store/private_temp_folder.h
// A folder of the program's own under the system's temporary folder, for the shortcut files it
// writes there for a moment (the icon rebuild of a reload, the simulated run, the icon change),
// so that such a file never replaces a file of the user or of another program.
//
// Every use makes a fresh folder "Tovenk-<process id>-<n>", so two copies of the portable
// program started from different folders never share one. While in use the folder holds the
// file "lock", kept open with no sharing; when the use ends, what is in the folder and the
// folder itself are removed. A folder left behind by a program that ended without this clean-up
// (a crash) has a lock file that nobody holds: the first use in each process removes such
// folders, and leaves the folders of running programs alone.
#pragma once
#include <cstdint>

#include "store/gbk_text.h"

class PrivateTempFolder {
 public:
  // In the system's temporary folder (SpecialFolderPath).
  PrivateTempFolder();
  // In `tempFolder`, which ends in its path separator (the folder's path ends in the same one).
  explicit PrivateTempFolder(const GbkText& tempFolder);
  ~PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

  // The folder ending in the separator; empty when none could be made.
  const GbkText& Path() const { return path_; }

  // Removes the folders left in `tempFolder` by programs that ended without removing them (the
  // first use in a process does this by itself).
  static void RemoveLeftovers(const GbkText& tempFolder);

  // The name prefix of these folders and the name of the lock file in them.
  static constexpr const char kPrefix[] = "Tovenk-";
  static constexpr const char kLockName[] = "lock";

 private:
  GbkText path_;
  uintptr_t lock_ = 0;
};

// src/store/private_temp_folder_win.cpp
// The Win32 part of the private temporary folders: a lock file opened with no sharing cannot be
// deleted by anyone, this process included, until its handle is closed, which the system does
// at the latest when the process ends.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace private_temp {

uint32_t ProcessId() { return GetCurrentProcessId(); }

bool MakeNewFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

uintptr_t HoldLockFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY, nullptr);
  return file == INVALID_HANDLE_VALUE ? 0 : reinterpret_cast<uintptr_t>(file);
}

void ReleaseLockFile(uintptr_t lock) { CloseHandle(reinterpret_cast<HANDLE>(lock)); }

bool RemoveUnheldLockFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

namespace {
std::vector<std::string> Matching(const std::string& pattern, bool folders) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (folder == folders && name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}
}  // namespace

std::vector<std::string> FoldersMatching(const std::string& pattern) { return Matching(pattern, true); }
std::vector<std::string> FilesIn(const std::string& folder) { return Matching(folder + "*", false); }

bool RemoveEmptyFolder(const std::string& path) { return RemoveDirectoryA(path.c_str()) != 0; }

}  // namespace private_temp

// bench/bench_folders.h
// Folders for the benchmarks: the system folder, a folder's files, and a flat folder removed.
#pragma once
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

inline std::string SystemDir() {
  char path[MAX_PATH] = {};
  GetSystemDirectoryA(path, sizeof path);
  return path;
}

// The names of the files (not folders) in `folder` that match `pattern`, sorted.
inline std::vector<std::string> FilesIn(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// Removes a folder that holds files only; true when it is gone.
inline bool RemoveTree(const std::string& folder) {
  for (const std::string& name : FilesIn(folder, "*")) DeleteFileA((folder + "\\" + name).c_str());
  return RemoveDirectoryA(folder.c_str()) != 0;
}

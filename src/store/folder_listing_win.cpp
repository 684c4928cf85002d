// src/store/folder_listing_win.cpp
// FindFirstFileA / FindNextFileA over the pattern.
#include "store/folder_listing.h"

#include <windows.h>

#include "platform/handle_win.h"

namespace folder_listing {

std::vector<std::string> FilesMatching(const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  FindHandle search(pattern.c_str(), &found);
  if (!search) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search.Get(), &found));
  return names;
}

}  // namespace folder_listing

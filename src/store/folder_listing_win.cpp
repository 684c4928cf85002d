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
  // A search that does not start, such as one with no match or a missing folder, yields no names.
  if (!search) return names;
  do {
    // The first entry comes from starting the search, so the loop tests after each body rather
    // than before it.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (FindNextFileA(search.Get(), &found));
  return names;
}

std::vector<std::pair<std::string, file_io::FileStamp>> FilesWithStamps(const std::string& folder) {
  std::vector<std::pair<std::string, file_io::FileStamp>> files;
  WIN32_FIND_DATAA found{};
  // FindExInfoBasic skips the short 8.3 names, and the large-fetch flag asks for more entries per
  // call. Size and write time come from the find data itself, so no file is opened.
  HANDLE search = FindFirstFileExA((folder + "*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // The size and the write time each come as two 32-bit halves. The high half is shifted up 32
    // bits and or-ed with the low one.
    files.emplace_back(found.cFileName,
                       file_io::FileStamp{(static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow,
                                          (static_cast<uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) |
                                              found.ftLastWriteTime.dwLowDateTime});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return files;
}

}  // namespace folder_listing

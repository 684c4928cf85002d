// src/store/cached_icons.h
// Which icon files the data folder holds, with their stamps: read with one listing of the folder
// and kept while the folder is unchanged, so that a reload learns which items' icons are cached
// without looking at each file. The program's own changes to the folder (file_io rewrites and
// removals) update the listing as they happen; any other change to the folder makes the next
// refresh list it again. Where the folder cannot be listed, every question goes to the file.
#pragma once
#include <optional>
#include <string>

#include "platform/file_io.h"

namespace cached_icons {

// Brings the listing of `dataDir` (a path ending in "\") up to date; called before a reload
// looks up its icons.
void Refresh(const std::string& dataDir);

// The stamp of file `name` of `dataDir`, nothing when there is no such file or when `name` is not
// of the cached icons' form (IsCachedIconName). A name the listing lacks is looked up on the disk.
std::optional<file_io::FileStamp> StampOf(const std::string& dataDir, const std::string& name);

// Whether `path` (a file of the data folder) is there, from the listing while the folder is
// unchanged since it was listed (its time is checked, one look at the folder itself), else from
// the disk. Under Wine a look on the disk for a name that is not there reads the whole folder:
// a folder of thousands of cached icons makes each such look cost milliseconds.
bool FileExists(const std::string& path);

// A listed file turned out to be gone (the folder changed without its time changing): the next
// refresh lists the folder again.
void Forget();

}  // namespace cached_icons

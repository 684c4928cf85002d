// src/platform/file_io.h
// Whole-file reads and safe whole-file rewrites. Paths are byte strings in the system's ANSI
// code page (936 on the target). Implemented per platform in file_io_win.cpp / file_io_posix.cpp.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace file_io {

// Files larger than this are never read into memory nor rewritten: a read treats them as
// unreadable and a rewrite refuses, so such a file keeps its bytes.
constexpr uint64_t kMaxWholeFileBytes = 64ull * 1024 * 1024;

// The whole content, or nothing when the path is missing, is a folder, cannot be read or is
// larger than kMaxWholeFileBytes.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces the file's content with `bytes`: writes a temporary file in the same folder, flushes
// it to disk and moves it over the old file, so a failure at any point leaves the old file whole
// and no temporary file behind. A file held by another program is tried again for a moment
// (a fifth of a second at most) before the write gives up. False (and the old file untouched)
// on any failure, including when `path` is a folder or a read-only file; the failure listener is
// told why.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// Makes a file that is not there yet, holding `bytes`, flushed to disk: for a fresh name (a new
// cached icon), where no old content needs keeping and so no temporary file is made. Windows
// looks a name up once for that instead of four times, and under Wine each lookup of a name
// that is not there reads the whole folder. False when anything of that name is there (nothing
// is touched then) or on any failure, which removes what was written; the failure listener is
// told why, as for WriteWholeFile.
bool CreateNewFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);       // a file, not a folder
bool DirectoryExists(const std::string& path);
bool MakeDirectory(const std::string& path);  // true when it exists afterwards
bool RemoveFile(const std::string& path);
// Gives a file a new name in the same volume; false (and nothing changed) when `to` exists or the
// move fails.
bool RenameFile(const std::string& from, const std::string& to);

// Size in bytes and last-write stamp, for noticing that a file changed under us.
struct FileStamp {
  uint64_t size = 0;
  uint64_t writeTime = 0;
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const std::string& path);

// The folder's last-write time, which changes when a file is added to it, removed from it or
// renamed in it (on the file systems that keep it). Nothing when it is not a folder.
std::optional<uint64_t> FolderWriteTime(const std::string& path);

// Listeners told the path of every file that WriteWholeFile has just written, RemoveFile removed
// or RenameFile moved (its old path, then its new one), called in the order they were added, on
// the thread of the change. A listener must not add or remove listeners.
using ChangeListener = std::function<void(const std::string& path)>;
using ChangeListenerId = uint64_t;
ChangeListenerId AddChangeListener(ChangeListener listener);
// After it returns the listener is no longer called (nor running on another thread).
void RemoveChangeListener(ChangeListenerId id);
// For the platform files: tells the listeners.
void NotifyChanged(const std::string& path);

// Why a rewrite could not be done.
enum class WriteFault {
  kDiskFull,      // no room left on the drive
  kReadOnly,      // the folder or the whole drive cannot be written
  kFolderGone,    // the folder is not there (a stick pulled out)
  kLocked,        // another program holds the file
  kReadOnlyFile,  // the file itself is marked read-only
  kOther,
};
// Told of every rewrite that WriteWholeFile (or a writer that refuses to replace a file it cannot
// read) has given up, with the reason; one listener as above, called on the thread of the write.
void SetFailureListener(std::function<void(const std::string& path, WriteFault fault)> listener);
void NotifyFailed(const std::string& path, WriteFault fault);

}  // namespace file_io

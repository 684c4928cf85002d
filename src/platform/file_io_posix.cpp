// src/platform/file_io_posix.cpp
// POSIX stand-in for the Win32 file services, used by the native build and its tests.
#include "platform/file_io.h"

#include <atomic>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace file_io {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (static_cast<uint64_t>(st.st_size) > kMaxWholeFileBytes) return std::nullopt;
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) { close(fd); return std::nullopt; }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    if (bytes.size() > kMaxWholeFileBytes) { close(fd); return std::nullopt; }
  }
  close(fd);
  return bytes;
}

namespace {

WriteFault FaultOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return WriteFault::kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return WriteFault::kReadOnly;
    case ENOENT:
    case ENOTDIR:
      return WriteFault::kFolderGone;
    default:
      return WriteFault::kOther;
  }
}

// Removes the temporary file and tells why the write failed (the error of the step that failed).
bool Fail(const std::string& path, const std::string& temp, int error) {
  if (!temp.empty()) unlink(temp.c_str());
  NotifyFailed(path, FaultOf(error));
  return false;
}

// Writes every byte and flushes them to the disk; the error of the step that failed, or 0. A
// write that takes nothing without an error is a full drive.
int WriteAllAndSync(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += static_cast<size_t>(n);
  }
  return fsync(fd) != 0 ? errno : 0;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  if (DirectoryExists(path)) {
    NotifyFailed(path, WriteFault::kOther);
    return false;
  }
  // A file without write permission is read-only, as on Windows: it is not replaced.
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && !(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) {
    NotifyFailed(path, WriteFault::kReadOnlyFile);
    return false;
  }
  // A name of its own for every rewrite, so two rewrites in flight never share a temporary.
  static std::atomic<unsigned> counter{0};
  std::string temp = path + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return Fail(path, "", errno);
  if (const int error = WriteAllAndSync(fd, bytes); error != 0) {
    close(fd);
    return Fail(path, temp, error);
  }
  if (close(fd) != 0 || rename(temp.c_str(), path.c_str()) != 0) return Fail(path, temp, errno);
  NotifyChanged(path);
  return true;
}

bool CreateNewFile(const std::string& path, std::string_view bytes) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return Fail(path, "", errno);
  if (const int error = WriteAllAndSync(fd, bytes); error != 0) {
    close(fd);
    return Fail(path, path, error);
  }
  if (close(fd) != 0) return Fail(path, path, errno);
  NotifyChanged(path);
  return true;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectory(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0) return true;
  return DirectoryExists(path);
}

bool RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) != 0) return false;
  NotifyChanged(path);
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0) return false;
  if (rename(from.c_str(), to.c_str()) != 0) return false;
  NotifyChanged(from);
  NotifyChanged(to);
  return true;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<uint64_t>(st.st_size),
                   static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000ull + static_cast<uint64_t>(st.st_mtim.tv_nsec)};
}

// "\" is an ordinary byte here (see folder_listing_posix.cpp): a Windows-style folder such as
// /tmp/t/run\data\ lives in /tmp/t, whose time stands for it.
std::optional<uint64_t> FolderWriteTime(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000ull + static_cast<uint64_t>(st.st_mtim.tv_nsec);
}

}  // namespace file_io

// src/platform/file_io_win.cpp
// Win32 file services behind file_io.h (ANSI paths, code page 936).
#include "platform/file_io.h"

#include <atomic>
#include <string>

#include <windows.h>

#include "platform/handle_win.h"

namespace file_io {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  Handle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size) || static_cast<uint64_t>(size.QuadPart) > kMaxWholeFileBytes) return std::nullopt;
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD done = 0;
  bool ok = bytes.empty() || (ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) != 0);
  if (!ok) return std::nullopt;
  bytes.resize(done);
  return bytes;
}

namespace {

constexpr int kLockedTries = 6;        // a sync client or a scanner lets go within moments
constexpr DWORD kLockedPauseMs = 40;   // so at most 200 ms in all

bool HeldByAnother(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// The reason of a failed step; `made` tells whether the temporary file had been made (a refused
// move is then the old file being held, a refused creation the folder being unwritable).
WriteFault FaultOf(DWORD error, bool made) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return WriteFault::kDiskFull;
    case ERROR_WRITE_PROTECT:
      return WriteFault::kReadOnly;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_NETPATH:
      return WriteFault::kFolderGone;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return WriteFault::kLocked;
    case ERROR_ACCESS_DENIED:
      return made ? WriteFault::kLocked : WriteFault::kReadOnly;
    default:
      return WriteFault::kOther;
  }
}

bool Fail(const std::string& path, DWORD error, bool made) {
  NotifyFailed(path, FaultOf(error, made));
  return false;
}

// Writes every byte and flushes them to the disk; the error of the step that failed, or
// ERROR_SUCCESS. A short write without an error code is a full drive as well.
DWORD WriteAllAndFlush(HANDLE file, std::string_view bytes) {
  DWORD done = 0;
  if (!bytes.empty() &&
      (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) == 0 || done != bytes.size()))
    return GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_DISK_FULL;
  return FlushFileBuffers(file) == 0 ? GetLastError() : ERROR_SUCCESS;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  // A read-only file stays as it is: Wine's replace would take it over, Windows' refuses.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
    NotifyFailed(path, (attributes & FILE_ATTRIBUTE_DIRECTORY) ? WriteFault::kOther : WriteFault::kReadOnlyFile);
    return false;
  }
  // A name of its own for every rewrite, so two rewrites in flight never share a temporary.
  static std::atomic<unsigned> counter{0};
  std::string temp = path + ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) + ".tmp";
  Handle file(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return Fail(path, GetLastError(), false);
  DWORD error = WriteAllAndFlush(file.Get(), bytes);
  bool ok = error == ERROR_SUCCESS;
  file.Close();  // before the move
  for (int attempt = 1; ok; ++attempt) {
    if (MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) break;
    error = GetLastError();
    if (!HeldByAnother(error) || attempt == kLockedTries) {
      ok = false;
      break;
    }
    Sleep(kLockedPauseMs);
  }
  if (!ok) {
    DeleteFileA(temp.c_str());
    return Fail(path, error, true);
  }
  NotifyChanged(path);
  return true;
}

bool CreateNewFile(const std::string& path, std::string_view bytes) {
  Handle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return Fail(path, GetLastError(), false);
  DWORD error = WriteAllAndFlush(file.Get(), bytes);
  bool ok = error == ERROR_SUCCESS;
  file.Close();
  if (!ok) {
    DeleteFileA(path.c_str());
    return Fail(path, error, true);
  }
  NotifyChanged(path);
  return true;
}

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeDirectory(const std::string& path) {
  return CreateDirectoryA(path.c_str(), nullptr) != 0 || DirectoryExists(path);
}

bool RemoveFile(const std::string& path) {
  if (DeleteFileA(path.c_str()) == 0) return false;
  NotifyChanged(path);
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (!MoveFileExA(from.c_str(), to.c_str(), 0)) return false;
  NotifyChanged(from);
  NotifyChanged(to);
  return true;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return FileStamp{(static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                   (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime};
}

std::optional<uint64_t> FolderWriteTime(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(folder.c_str(), GetFileExInfoStandard, &data) ||
      !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

}  // namespace file_io

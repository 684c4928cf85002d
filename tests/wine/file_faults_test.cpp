// tests/wine/file_faults_test.cpp
// Rewrites that the system refuses: a file another program holds (a sync client, a scanner), a
// folder that is gone, a read-only file. Each keeps the old bytes, leaves no temporary file and
// tells why; a file let go within moments is written all the same. And the instance lock, which
// holds a lock file it may only read.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/instance_lock_win.h"
#include "platform/file_io.h"
#include "wine_test_support.h"

namespace {

using file_io::WriteFault;

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// What the failure listener was told while it lives.
struct ToldFaults {
  ToldFaults() {
    file_io::SetFailureListener([this](const std::string& path, WriteFault fault) { told.emplace_back(path, fault); });
  }
  ~ToldFaults() { file_io::SetFailureListener(nullptr); }
  std::vector<std::pair<std::string, WriteFault>> told;
};

HANDLE HoldWithoutSharingWrites(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Another program lets go of the file a moment later.
DWORD WINAPI LetGoSoon(LPVOID handle) {
  Sleep(60);
  CloseHandle(static_cast<HANDLE>(handle));
  return 0;
}

TEST(FileFaults, AHeldFileIsTriedBrieflyThenKeptWholeAndALetGoFileIsWritten) {
  const std::string folder = wine_test::ScratchFolder("held");
  const std::string path = folder + "\\data.s";
  ASSERT_TRUE(file_io::WriteWholeFile(path, "old"));
  ToldFaults faults;

  HANDLE held = HoldWithoutSharingWrites(path);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const DWORD start = GetTickCount();
  const bool written = file_io::WriteWholeFile(path, "new");
  const DWORD took = GetTickCount() - start;
  CloseHandle(held);
  ASSERT_FALSE(written) << "a file another handle holds without sharing was replaced";
  EXPECT_LT(took, 1000u) << "the retries held the thread too long";
  EXPECT_EQ(wine_test::ReadAll(path), "old");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"data.s"});
  EXPECT_EQ(faults.told, (std::vector<std::pair<std::string, WriteFault>>{{path, WriteFault::kLocked}}));

  // Let go within the retries: the rewrite goes through.
  held = HoldWithoutSharingWrites(path);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  HANDLE releaser = CreateThread(nullptr, 0, LetGoSoon, held, 0, nullptr);
  ASSERT_NE(releaser, nullptr);
  EXPECT_TRUE(file_io::WriteWholeFile(path, "newer"));
  WaitForSingleObject(releaser, INFINITE);
  CloseHandle(releaser);
  EXPECT_EQ(wine_test::ReadAll(path), "newer");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"data.s"});
}

TEST(FileFaults, AGoneFolderAndAReadOnlyFileAreToldApart) {
  const std::string folder = wine_test::ScratchFolder("faults");
  const std::string readOnly = folder + "\\kept.ini";
  ASSERT_TRUE(file_io::WriteWholeFile(readOnly, "old"));
  ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  ToldFaults faults;
  const std::string gone = folder + "\\gone\\data.s";
  EXPECT_FALSE(file_io::WriteWholeFile(gone, "new"));
  EXPECT_FALSE(file_io::WriteWholeFile(readOnly, "new"));
  EXPECT_EQ(faults.told, (std::vector<std::pair<std::string, WriteFault>>{{gone, WriteFault::kFolderGone},
                                                                          {readOnly, WriteFault::kReadOnlyFile}}));
  EXPECT_EQ(wine_test::ReadAll(readOnly), "old");
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"kept.ini"});
  SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A new file is made only where no file of that name (in any letter case) or folder is; what
// is there keeps its bytes, and a folder that is gone is told as for a rewrite.
TEST(FileFaults, ANewFileIsMadeOnlyWhereNothingIs) {
  const std::string folder = wine_test::ScratchFolder("new");
  ASSERT_TRUE(file_io::WriteWholeFile(folder + "\\there.png", "old"));
  ASSERT_TRUE(CreateDirectoryA((folder + "\\sub.ico").c_str(), nullptr));
  std::vector<std::string> heard;
  const file_io::ChangeListenerId listener = file_io::AddChangeListener([&](const std::string& p) { heard.push_back(p); });
  ToldFaults faults;
  EXPECT_TRUE(file_io::CreateNewFile(folder + "\\fresh.png", "new bytes"));
  EXPECT_FALSE(file_io::CreateNewFile(folder + "\\THERE.PNG", "new"));
  EXPECT_FALSE(file_io::CreateNewFile(folder + "\\sub.ico", "new"));
  EXPECT_FALSE(file_io::CreateNewFile(folder + "\\gone\\x.png", "new"));
  file_io::RemoveChangeListener(listener);
  EXPECT_EQ(wine_test::ReadAll(folder + "\\fresh.png"), "new bytes");
  EXPECT_EQ(wine_test::ReadAll(folder + "\\there.png"), "old");
  EXPECT_EQ(heard, std::vector<std::string>{folder + "\\fresh.png"});
  ASSERT_EQ(faults.told.size(), 3u);
  EXPECT_EQ(faults.told[2], std::make_pair(folder + "\\gone\\x.png", WriteFault::kFolderGone));
  std::vector<std::string> files = FilesIn(folder);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"fresh.png", "there.png"}));
}

// A lock file that cannot be opened for writing (a write-protected stick; here a read-only file)
// is held for reading alone, and that still keeps a second instance out.
TEST(InstanceLockWine, ALockFileThatCannotBeWrittenIsStillHeldAlone) {
  const std::string folder = wine_test::ScratchFolder("lock");
  const std::string lock = folder + "\\tvk.s";
  ASSERT_TRUE(file_io::WriteWholeFile(lock, std::string(1, '\0')));
  ASSERT_TRUE(SetFileAttributesA(lock.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(AcquireInstanceLock(lock), InstanceLock::kHeld);
  EXPECT_EQ(AcquireInstanceLock(lock), InstanceLock::kHeldElsewhere);
  // The first lock's handle lives as long as the process, as in the program.
}

}  // namespace

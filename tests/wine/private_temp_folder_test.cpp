// tests/wine/private_temp_folder_test.cpp
// The private temporary folders on Windows: the held lock file keeps a folder in use from any
// clean-up, a folder left without a held lock is removed, and what a folder holds goes with it,
// names with double-byte characters included.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "store/item_store.h"
#include "store/private_temp_folder.h"
#include "wine_test_support.h"

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(PrivateTempFolderWine, LiesInTheTemporaryFolderAndGoesWithWhatItHolds) {
  const std::string shortcut = "\x95\x5C\x81\x7C.lnk";  // trail bytes 0x5C and 0x7C
  std::string path;
  {
    const PrivateTempFolder folder;
    path = folder.Path();
    const std::string stem = SpecialFolderPath(kTempFolder) + "Tovenk-" + std::to_string(GetCurrentProcessId()) + "-";
    EXPECT_EQ(path.rfind(stem, 0), 0u) << path;
    EXPECT_EQ(path.back(), '\\');
    ASSERT_TRUE(file_io::WriteWholeFile(path + shortcut, "lnk"));
    ASSERT_TRUE(file_io::FileExists(path + shortcut));
  }
  EXPECT_FALSE(Exists(path));
}

TEST(PrivateTempFolderWine, AFolderInUseStaysAndOneLeftBehindGoes) {
  const std::string temp = wine_test::ScratchFolder("tvk-private") + "\\";
  auto inUse = std::make_unique<PrivateTempFolder>(temp);
  ASSERT_FALSE(inUse->Path().empty());
  ASSERT_TRUE(file_io::WriteWholeFile(inUse->Path() + "live.lnk", "lnk"));
  // Nobody can remove the lock of a folder in use, this process included.
  EXPECT_FALSE(DeleteFileA((inUse->Path() + "lock").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));

  // What a program that ended in the middle of a use leaves: its lock file, closed, and a shortcut.
  const std::string left = temp + "Tovenk-4242-7";
  ASSERT_TRUE(CreateDirectoryA(left.c_str(), nullptr));
  ASSERT_TRUE(file_io::WriteWholeFile(left + "\\lock", ""));
  ASSERT_TRUE(file_io::WriteWholeFile(left + "\\item.lnk", "lnk"));
  const std::string unknown = temp + "Tovenk-4242-8";  // no lock file: not known to be a leftover
  ASSERT_TRUE(CreateDirectoryA(unknown.c_str(), nullptr));
  ASSERT_TRUE(file_io::WriteWholeFile(unknown + "\\kept", "x"));

  PrivateTempFolder::RemoveLeftovers(temp);
  EXPECT_FALSE(Exists(left));
  EXPECT_TRUE(file_io::FileExists(unknown + "\\kept"));
  EXPECT_TRUE(file_io::FileExists(inUse->Path() + "live.lnk"));
  EXPECT_TRUE(file_io::FileExists(inUse->Path() + "lock"));

  const std::string used = inUse->Path();
  inUse.reset();
  EXPECT_FALSE(Exists(used));
  DeleteFileA((unknown + "\\kept").c_str());
  RemoveDirectoryA(unknown.c_str());
  EXPECT_TRUE(RemoveDirectoryA(temp.c_str())) << "nothing else was left in the temporary folder";
}

}  // namespace

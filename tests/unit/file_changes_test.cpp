// tests/unit/file_changes_test.cpp
// Every listener hears every change the program makes through file_io, renames included, until
// it is removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "unit/icon_test_files.h"

namespace {

TEST(FileChanges, EveryListenerHearsWritesRemovalsAndRenames) {
  icon_test::TempFolder folder;
  const std::string a = folder / "a.ini", b = folder / "b.ini";
  std::vector<std::string> first, second;
  const file_io::ChangeListenerId one = file_io::AddChangeListener([&](const std::string& p) { first.push_back(p); });
  const file_io::ChangeListenerId two = file_io::AddChangeListener([&](const std::string& p) { second.push_back(p); });
  ASSERT_TRUE(file_io::WriteWholeFile(a, "x"));
  ASSERT_TRUE(file_io::RenameFile(a, b));
  EXPECT_FALSE(file_io::RenameFile(a, b));  // a failed change tells nobody
  file_io::RemoveChangeListener(one);
  ASSERT_TRUE(file_io::RemoveFile(b));
  file_io::RemoveChangeListener(two);
  ASSERT_TRUE(file_io::WriteWholeFile(a, "y"));
  EXPECT_EQ(first, (std::vector<std::string>{a, a, b}));
  EXPECT_EQ(second, (std::vector<std::string>{a, a, b, b}));
}

}  // namespace

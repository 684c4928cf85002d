// tests/unit/cached_icons_test.cpp
// The listing of the data folder answers for every file as a look at the file would, through
// the program's own writes and removals and the changes of others.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/file_io.h"
#include "store/cached_icons.h"
#include "unit/icon_test_files.h"

namespace {

TEST(CachedIcons, AnswersAsTheFilesDo) {
  icon_test::TempFolder folder;
  const std::string dir = folder / "";
  folder.Write("a.png", "aa");
  folder.Write("B.ico", "bbb");
  cached_icons::Refresh(dir);
  auto expectAsOnDisk = [&](const std::string& name) {
    EXPECT_EQ(cached_icons::StampOf(dir, name), file_io::StampOf(dir + name)) << name;
  };
  for (const char* name : {"a.png", "B.ico", "missing.bmp", "../a.png"}) expectAsOnDisk(name);
  EXPECT_EQ(cached_icons::StampOf(dir, "b.ico")->size, 3u) << "names match without regard to case, as on Windows";

  // The program's own changes show at once, without another listing.
  ASSERT_TRUE(file_io::WriteWholeFile(dir + "c.bmp", "cccc"));
  ASSERT_TRUE(file_io::WriteWholeFile(dir + "a.png", "a longer icon"));
  ASSERT_TRUE(file_io::RemoveFile(dir + "B.ico"));
  for (const char* name : {"a.png", "B.ico", "c.bmp"}) expectAsOnDisk(name);
  cached_icons::Refresh(dir);
  for (const char* name : {"a.png", "B.ico", "c.bmp"}) expectAsOnDisk(name);

  // Another program's changes show after the next refresh.
  std::filesystem::remove(folder / "c.bmp");
  folder.Write("d.ico", "d");
  cached_icons::Refresh(dir);
  for (const char* name : {"c.bmp", "d.ico"}) expectAsOnDisk(name);

  // A file gone while the folder's time stood still: forgotten, listed again.
  std::filesystem::remove(folder / "d.ico");
  cached_icons::Forget();
  cached_icons::Refresh(dir);
  expectAsOnDisk("d.ico");
}

}  // namespace

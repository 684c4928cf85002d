// tests/unit/cached_icons_test.cpp
// The listing of the data folder answers for every file as a look at the file would, through
// the program's own writes and removals and the changes of others.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/file_io.h"
#include "store/cached_icons.h"
#include "unit/icon_test_files.h"

namespace {

// Names of the cached icons' own form: 32 hexadecimal digits and the extension.
std::string Icon(char digit, const char* extension) { return std::string(32, digit) + extension; }

TEST(CachedIcons, AnswersAsTheFilesDo) {
  icon_test::TempFolder folder;
  const std::string dir = folder / "";
  const std::string a = Icon('a', ".png"), b = Icon('B', ".ico"), c = Icon('c', ".bmp"), d = Icon('d', ".ico");
  folder.Write(a, "aa");
  folder.Write(b, "bbb");
  cached_icons::Refresh(dir);
  auto expectAsOnDisk = [&](const std::string& name) {
    EXPECT_EQ(cached_icons::StampOf(dir, name), file_io::StampOf(dir + name)) << name;
    EXPECT_EQ(cached_icons::FileExists(dir + name), file_io::FileExists(dir + name)) << name;
  };
  for (const std::string& name : {a, b, Icon('e', ".bmp")}) expectAsOnDisk(name);
  EXPECT_EQ(cached_icons::StampOf(dir, Icon('b', ".ico"))->size, 3u) << "names match without regard to case, as on Windows";

  // The program's own changes show at once, without another listing.
  ASSERT_TRUE(file_io::WriteWholeFile(dir + c, "cccc"));
  ASSERT_TRUE(file_io::WriteWholeFile(dir + a, "a longer icon"));
  ASSERT_TRUE(file_io::RemoveFile(dir + b));
  for (const std::string& name : {a, b, c}) expectAsOnDisk(name);
  cached_icons::Refresh(dir);
  for (const std::string& name : {a, b, c}) expectAsOnDisk(name);

  // Another program's changes show after the next refresh.
  std::filesystem::remove(folder / c);
  folder.Write(d, "d");
  for (const std::string& name : {c, d})  // the folder's time tells that the listing is behind
    EXPECT_EQ(cached_icons::FileExists(dir + name), file_io::FileExists(dir + name)) << name;
  cached_icons::Refresh(dir);
  for (const std::string& name : {c, d}) expectAsOnDisk(name);

  // A file gone while the folder's time stood still: forgotten, listed again.
  std::filesystem::remove(folder / d);
  cached_icons::Forget();
  cached_icons::Refresh(dir);
  expectAsOnDisk(d);
}

TEST(CachedIcons, NamesNotOfTheCachedFormAreNoIcons) {
  icon_test::TempFolder folder;
  const std::string dir = folder / "";
  // Files that are there, named through values a category file may hold.
  for (const char* name : {"x.png", "ABCDEF~1.ICO", "data.s", "cat.ini"}) folder.Write(name, "present");
  std::filesystem::create_directory(folder / "sub");
  folder.Write("sub/" + Icon('0', ".png"), "present");
  const std::string self = std::filesystem::path(folder / "x").parent_path().filename().string();
  for (bool listed : {true, false}) {
    if (listed) cached_icons::Refresh(dir);
    else cached_icons::Forget();
    for (const std::string& name : {std::string("x.png"), std::string("ABCDEF~1.ICO"), std::string("data.s"),
                                    std::string("cat.ini"), "sub/" + Icon('0', ".png"), "sub\\" + Icon('0', ".png"),
                                    "../" + self + "/x.png"})
      EXPECT_EQ(cached_icons::StampOf(dir, name), std::nullopt) << name << (listed ? " (listed)" : "");
  }
}

}  // namespace

// tests/unit/private_temp_folder_test.cpp
// The private temporary folders over the native file system: fresh folders of their own, gone
// with what they hold when their use ends, and the leftovers of ended programs removed while
// folders in use stay.
#include "store/private_temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/file_io.h"

namespace {

namespace fs = std::filesystem;

class PrivateTempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tvk-private-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    temp_ = pattern + "/";
  }
  void TearDown() override { fs::remove_all(temp_); }

  std::set<std::string> Entries(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }
  // A folder as a program that ended without its clean-up leaves it: a lock file nobody holds.
  void MakeLeftover(const std::string& name, bool withLock) {
    fs::create_directory(temp_ + name);
    if (withLock) {
      ASSERT_TRUE(file_io::WriteWholeFile(temp_ + name + "/lock", ""));
    }
    ASSERT_TRUE(file_io::WriteWholeFile(temp_ + name + "/item.lnk", "lnk"));
  }

  std::string temp_;
};

TEST_F(PrivateTempFolderTest, EachUseHasAFreshFolderThatGoesWithWhatItHolds) {
  auto first = std::make_unique<PrivateTempFolder>(temp_);
  const PrivateTempFolder second(temp_);
  const std::string pid = std::to_string(getpid());
  ASSERT_FALSE(first->Path().empty());
  EXPECT_NE(first->Path(), second.Path());
  for (const PrivateTempFolder* folder : std::initializer_list<const PrivateTempFolder*>{first.get(), &second}) {
    EXPECT_EQ(folder->Path().rfind(temp_ + "Tovenk-" + pid + "-", 0), 0u) << folder->Path();
    EXPECT_EQ(folder->Path().back(), '/');
    EXPECT_EQ(Entries(folder->Path()), std::set<std::string>{"lock"});
  }
  ASSERT_TRUE(file_io::WriteWholeFile(first->Path() + "a.lnk", "lnk"));
  const std::string gone = first->Path();
  first.reset();
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_EQ(Entries(temp_).size(), 1u);  // the second one, still in use
}

TEST_F(PrivateTempFolderTest, AFolderAlreadyThereIsNeverTakenOver) {
  std::string next;
  {
    const PrivateTempFolder probe(temp_);
    const std::string path = probe.Path();
    const size_t dash = path.rfind('-');
    const std::string stem = path.substr(0, dash + 1);
    const int n = std::stoi(path.substr(dash + 1));
    // An earlier program of the same process id left the next names behind.
    for (int i = 1; i <= 3; ++i) {
      next = stem + std::to_string(n + i);
      fs::create_directory(next);
      ASSERT_TRUE(file_io::WriteWholeFile(next + "/kept", "x"));
    }
  }
  const PrivateTempFolder folder(temp_);
  EXPECT_FALSE(folder.Path().empty());
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"lock"});
  EXPECT_EQ(Entries(next), std::set<std::string>{"kept"});
}

TEST_F(PrivateTempFolderTest, LeftoversOfEndedProgramsGoAndFoldersInUseStay) {
  const PrivateTempFolder inUse(temp_);
  ASSERT_TRUE(file_io::WriteWholeFile(inUse.Path() + "live.lnk", "lnk"));
  MakeLeftover("Tovenk-77-1", true);
  MakeLeftover("Tovenk-78-4", true);
  fs::create_directory(temp_ + "Tovenk-79-1");        // empty: removed too
  MakeLeftover("Tovenk-80-2", false);                  // no lock file: not known to be ours
  MakeLeftover("Other-1", true);                       // another program's
  ASSERT_TRUE(file_io::WriteWholeFile(temp_ + "Tovenk-81-1", "a file"));

  PrivateTempFolder::RemoveLeftovers(temp_);
  const std::string inUseName = inUse.Path().substr(temp_.size(), inUse.Path().size() - temp_.size() - 1);
  EXPECT_EQ(Entries(temp_), (std::set<std::string>{inUseName, "Tovenk-80-2", "Other-1", "Tovenk-81-1"}));
  EXPECT_EQ(Entries(inUse.Path()), (std::set<std::string>{"lock", "live.lnk"}));
  EXPECT_EQ(Entries(temp_ + "Other-1").size(), 2u);
}

TEST_F(PrivateTempFolderTest, NoFolderWhereNoneCanBeMade) {
  EXPECT_EQ(PrivateTempFolder(temp_ + "missing/").Path(), "");
  EXPECT_EQ(PrivateTempFolder(std::string()).Path(), "");
}

}  // namespace

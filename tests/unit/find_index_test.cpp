// tests/unit/find_index_test.cpp
// The find over every category: results in rank order, kept true by the program's own changes
// to the category files, and built by reading alone, whatever the files hold.
#include "find/find_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "store_test_support.h"
#include "unit/gbk_literal.h"

namespace {

using gbk_literal::Gbk;
using store_test::Section;

// Find feeds the query byte by byte, as typed keys would. It points results_ at what Search
// returns, so later lines can read tiers, indexes and icon files from the same search.
class FindIndexTest : public store_test::StoreTest {
 protected:
  // "category/item" of every result, in order.
  std::vector<std::string> Find(const std::string& utf8Query, const std::vector<std::string>& utf8Categories,
                                const std::string& utf8Open = "") {
    find::FindQuery query;
    for (unsigned char byte : Gbk(utf8Query)) query.AddByte(byte);
    // names_ is a member rather than a local, so the list handed to Search still exists while
    // results_ is read after the call.
    names_.clear();
    for (const std::string& name : utf8Categories) names_.push_back(Gbk(name));
    // results_ is read only until the next Find replaces it.
    results_ = &index_.Search(query, names_, Gbk(utf8Open), CurrentAppDirs().dataDir);
    std::vector<std::string> found;
    // Each result becomes "category/item" in GBK, and Names converts the expected UTF-8 strings
    // the same way for comparison.
    for (const find::FindResult& r : *results_) found.push_back(std::string(r.categoryName) + "/" + std::string(r.itemName));
    return found;
  }
  static std::vector<std::string> Names(const std::vector<std::string>& utf8) {
    std::vector<std::string> out;
    for (const std::string& s : utf8) out.push_back(Gbk(s));
    return out;
  }
  static void WriteCategory(const std::string& utf8Name, const std::string& sections) {
    WriteData(Gbk(utf8Name) + ".ini", sections);
  }
  // An item's section, its name and target given in UTF-8.
  static std::string Item(const std::string& name, const std::string& target) { return Section(Gbk(name), Gbk(target), ""); }

  find::FindIndex index_;
  std::vector<GbkText> names_;
  const std::vector<find::FindResult>* results_ = nullptr;
};

// Match tier ranks first: whole name, its start, a character inside, anywhere, then the target's
// file name. Within a tier the open category comes first, then list order and item order. Without
// an open category, 工具 precedes 图片 by list order alone. "notepad" finds 记事本 only by its target, in
// the kFileWhole tier.
TEST_F(FindIndexTest, RanksByMatchThenOpenCategoryThenListAndItemOrder) {
  WriteCategory("工具", Item("ajsb", "C:\\a.exe") + Item("我的记事本", "C:\\b.exe") + Item("记事本", "C:\\Windows\\notepad.exe") +
                            Item("jsb工具", "C:\\c.exe") + Item("x", "C:\\bin\\JSB.exe"));
  WriteCategory("图片", Item("看图", "D:\\view.exe") + Item("记事本", "D:\\pad.exe"));
  WriteCategory("游戏", Item("JSB", "E:\\j.exe") + Item("加速包", "E:\\speed.exe") + Item("Notepad++", "E:\\np\\notepad++.exe"));
  const std::vector<std::string> list = {"工具", "图片", "游戏"};

  EXPECT_EQ(Find("jsb", list, "图片"), Names({"图片/记事本", "工具/记事本", "游戏/JSB", "游戏/加速包",  // the whole name
                                             "工具/jsb工具",                                       // its start
                                             "工具/我的记事本",                                    // a character inside
                                             "工具/ajsb",                                          // anywhere
                                             "工具/x"}));                                          // the target's file name
  EXPECT_EQ(Find("jsb", list), Names({"工具/记事本", "图片/记事本", "游戏/JSB", "游戏/加速包", "工具/jsb工具",
                                      "工具/我的记事本", "工具/ajsb", "工具/x"}));
  EXPECT_EQ(Find("notepad", list), Names({"游戏/Notepad++", "工具/记事本"}));
  EXPECT_EQ((*results_)[1].tier, find::MatchTier::kFileWhole);
  // categoryIndex is the position in the list passed in (图片 is 1), not a position relative to the
  // open category.
  EXPECT_EQ(Find("kt", list, "游戏"), Names({"图片/看图"}));
  EXPECT_EQ((*results_)[0].categoryIndex, 1u);
  EXPECT_EQ((*results_)[0].itemIndex, 0u);
  EXPECT_EQ(Find("", list), Names({}));
  EXPECT_EQ(Find("zzz", list), Names({}));
}

// The empty "[]" section still takes a grid slot, so 甲 is item 1. An icon value of IconName's form
// is joined onto the data folder; a full path such as C:\x.ico yields an empty iconFile.
TEST_F(FindIndexTest, ResultsTellTheItemsPlaceAndCachedIcon) {
  const std::string icon = store_test::IconName("a1");
  WriteData(Gbk("工具") + ".ini", "[]\r\n" + Section(Gbk("甲"), "C:\\a.exe", icon) + Section(Gbk("乙"), "C:\\b.exe", "C:\\x.ico") +
                                      Section(Gbk("丙"), "C:\\c.exe", ""));
  Find("jia", {"工具"});
  ASSERT_EQ(results_->size(), 1u);
  EXPECT_EQ((*results_)[0].itemIndex, 1u) << "the empty section keeps its place in the grid";
  EXPECT_EQ((*results_)[0].iconFile, CurrentAppDirs().dataDir + icon) << "named even while the file is missing";
  Find("yi", {"工具"});
  ASSERT_EQ(results_->size(), 1u);
  EXPECT_EQ((*results_)[0].iconFile, "") << "a value not of the cached icons' form names no icon";
}

// The first search reads both files. Later searches and a settings write read nothing more. Each
// step then changes files only through file_io and expects the next search to show the change.
TEST_F(FindIndexTest, FollowsEveryChangeThroughTheWritePath) {
  WriteCategory("工具", Item("记事本", "C:\\n.exe") + Item("画图", "C:\\p.exe"));
  WriteCategory("游戏", Item("扫雷", "C:\\m.exe"));
  std::vector<std::string> list = {"工具", "游戏"};
  EXPECT_EQ(Find("j", list), Names({"工具/记事本"}));
  EXPECT_EQ(index_.FilesRead(), 2u);
  Find("jsb", list);
  // The settings write goes through file_io but touches another file, so it must not make a
  // category file be read again.
  settings::Write(settings::kCategorySection, settings::kLastOpened, Gbk("工具"));
  Find("js", list);
  EXPECT_EQ(index_.FilesRead(), 2u) << "keystrokes and other files read nothing again";

  struct Step {
    const char* what;
    std::function<void()> change;
    std::string query;
    std::vector<std::string> found;
  };
  const Step steps[] = {
      {"an item added", [] { WriteCategory("工具", Item("记事本", "C:\\n.exe") + Item("画图", "C:\\p.exe") + Item("计算器", "C:\\c.exe")); },
       "j", {"工具/记事本", "工具/计算器"}},
      {"an item renamed", [] { WriteCategory("工具", Item("记事簿", "C:\\n.exe") + Item("画图", "C:\\p.exe") + Item("计算器", "C:\\c.exe")); },
       "jsb", {"工具/记事簿"}},
      {"an item deleted", [] { WriteCategory("工具", Item("记事簿", "C:\\n.exe") + Item("画图", "C:\\p.exe")); },
       "j", {"工具/记事簿"}},
      {"an item moved", [&] {
         WriteCategory("游戏", Item("扫雷", "C:\\m.exe") + Item("画图", "C:\\p.exe"));
         WriteCategory("工具", Item("记事簿", "C:\\n.exe"));
       },
       "ht", {"游戏/画图"}},
      {"a category renamed", [&] {
         ASSERT_TRUE(file_io::RenameFile(DataPath(Gbk("工具") + ".ini"), DataPath(Gbk("软件") + ".ini")));
         list = {"软件", "游戏"};
       },
       "jsb", {"软件/记事簿"}},
      {"a category renamed on disk before the list follows", [&] {
         ASSERT_TRUE(file_io::RenameFile(DataPath(Gbk("软件") + ".ini"), DataPath(Gbk("工具") + ".ini")));
       },
       "jsb", {}},
      {"a category created", [&] {
         WriteCategory("新", Item("记录", "C:\\r.exe"));
         list = {"软件", "游戏", "新"};
       },
       "jl", {"新/记录"}},
      {"a category deleted", [&] {
         ASSERT_TRUE(file_io::RemoveFile(DataPath(Gbk("新") + ".ini")));
       },
       "jl", {}},
  };
  // Steps run in order, each starting from the files and list the previous one left. In the step
  // that renames on disk before the list follows, the list still names 软件, whose file is gone, so
  // nothing is found.
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(Find(step.query, list), Names(step.found)) << step.what;
  }

  // Another program's change is not told: it shows after Invalidate.
  std::ofstream(root_ + "/run\\data\\" + Gbk("游戏") + ".ini", std::ios::binary) << Item("扫雷", "x") + Item("跳棋", "y");
  EXPECT_EQ(Find("tq", list), Names({}));
  index_.Invalidate();
  EXPECT_EQ(Find("tq", list), Names({"游戏/跳棋"}));

  // A change followed by thousands of others before the next search (a program that runs for
  // weeks without one holds no list of them): the change still shows.
  WriteCategory("游戏", Item("扫雷", "C:\\m.exe") + Item("围棋", "C:\\g.exe"));
  // These 300 writes to other files come between the 围棋 change and the next search, and that
  // change must still show after them.
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(file_io::WriteWholeFile(DataPath("other" + std::to_string(i) + ".ini"), ""));
  EXPECT_EQ(Find("wq", list), Names({"游戏/围棋"}));
}

// The size and time of every file of the run folder.
std::map<std::string, file_io::FileStamp> Stamps(const std::string& root) {
  std::map<std::string, file_io::FileStamp> stamps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) stamps[entry.path().string()] = *file_io::StampOf(entry.path().string());
  return stamps;
}

// A 4000-byte name is found by 1000 letters but not by 4001, which is longer than the name. An
// empty section name is no item. "..\工具" and "con" in the list find nothing, and the oversized
// file gives no result. No search changes any file's stamp.
TEST_F(FindIndexTest, BadFilesAndNamesAnswerWhatTheyCanAndChangeNothing) {
  const std::string longName(4000, 'n');
  WriteCategory("工具", Item("记事本", "C:\\n.exe") + Item("", "C:\\empty.exe") + Item(longName, "C:\\long.exe"));
  // Too large to be read: counts as empty, and is tried again at every search.
  const std::string big = DataPath(Gbk("大") + ".ini");
  std::ofstream(big).close();
  std::filesystem::resize_file(big, file_io::kMaxWholeFileBytes + 1);
  WriteCategory("..\\工具", Item("记事本", "C:\\n.exe"));  // a name that is no category's never becomes a path
  const std::vector<std::string> list = {"大", "工具", "..\\工具", "con"};
  const auto before = Stamps(root_);

  EXPECT_EQ(Find("jsb", list), Names({"工具/记事本"}));
  EXPECT_EQ(Find(std::string(1000, 'n'), list), Names({"工具/" + longName}));
  EXPECT_EQ(Find(std::string(4001, 'n'), list), Names({}));
  EXPECT_EQ(Find("empty", list), Names({})) << "a section without a name is no item";
  EXPECT_EQ(Stamps(root_), before) << "building the index writes nothing";

  // Truncating and rewriting with std::ofstream, which no listener hears, brings the file under
  // the limit. The next search finds its item without Invalidate.
  std::filesystem::resize_file(big, 0);
  std::ofstream(big, std::ios::binary) << Item("大图", "C:\\d.exe");
  EXPECT_EQ(Find("dt", list), Names({"大/大图"}));
}

}  // namespace

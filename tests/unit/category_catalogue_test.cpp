// tests/unit/category_catalogue_test.cpp
#include "store/category_catalogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "store/category_order.h"
#include "store/settings_file.h"
#include "store_test_support.h"

namespace {

using store_test::kGongJu;
using store_test::kTuPian;
using store_test::Section;
using store_test::ListedNames;
using store_test::StoredOrder;
using store_test::StoreOrder;

class CategoryCatalogueTest : public store_test::StoreTest {};

// "#@#@#" separates names, and only an empty piece after the last separator is dropped. So
// "a#@#@#b" and "a#@#@#b#@#@#" both give {a, b}, while an empty name at the start or middle
// survives. Join writes a separator after every name, so Join({}) is "".
TEST(CategoryOrder, SplitsAtSeparatorsAndDropsOnlyTheTrailingPiece) {
  struct Case { std::string stored; std::vector<GbkText> names; };
  const Case cases[] = {
      {"", {}},
      {"a#@#@#b#@#@#", {"a", "b"}},
      {"a#@#@#b", {"a", "b"}},
      {"#@#@#a#@#@#", {"", "a"}},          // an empty name between separators stays
      {"a#@#@##@#@#", {"a", ""}},
      {kGongJu + "#@#@#" + kTuPian + "#@#@#", {kGongJu, kTuPian}},
      {"\xB0#@#@#x", {"\xB0#@#@#x"}},       // "#" is swallowed by the lead byte: no separator there
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCategoryOrder(c.stored), c.names) << c.stored;
  EXPECT_EQ(JoinCategoryOrder({"a", "", kGongJu}), "a#@#@##@#@#" + kGongJu + "#@#@#");
  EXPECT_EQ(JoinCategoryOrder({}), "");
}

// Every ".ini" is removed wherever it appears and in any letter case, not just at the end.
// "x.Ini.y" becomes "x.y" and "a.inia.ini" becomes "aa", while "a.in" stays.
TEST(CategoryOrder, EveryIniIsRemovedWhateverItsCase) {
  struct Case { std::string fileName, name; };
  const Case cases[] = {
      {"Notes.INI", "Notes"}, {"a.ini.ini", "a"}, {"x.Ini.y", "x.y"}, {kGongJu + ".ini", kGongJu},
      {".ini", ""}, {"a.in", "a.in"}, {"a.inia.ini", "aa"},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoveIniExtensions(c.fileName), c.name) << c.fileName;
}

// With no files the panel keeps only its base width of 8. Nothing is selected or opened, nothing
// is shown and nothing is painted.
TEST_F(CategoryCatalogueTest, EmptyDataFolderGivesAnEmptyPanelAndOpensNothing) {
  OpenCategory("");
  EXPECT_TRUE(GetCategoryList().empty());
  EXPECT_EQ(CategoryPanelWidth(), 8);
  EXPECT_EQ(SelectedCategoryName(), "");
  EXPECT_TRUE(GetCurrentCategory().path.empty());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(ui_.paints, 0);
  // The reconciled order is stored even when it is empty.
  const std::string settingsFile = file_io::ReadWholeFile(CurrentAppDirs().settingsFile).value_or("");
  EXPECT_NE(settingsFile.find(GbkText(settings::kCategories) + "=\r\n"), std::string::npos) << settingsFile;
}

// The stored order names a and b, but only b.ini and c.ini exist. a is dropped, c is appended, and
// the result is stored back. The width 14 is 8 plus 6 for one-byte names. Labels stack 20 apart.
// Opening "c" selects its label, records it as last opened and loads its one item, which paints
// once.
TEST_F(CategoryCatalogueTest, StoredOrderIsReconciledWithTheFilesPresent) {
  StoreOrder("a#@#@#b#@#@#");
  WriteData("b.ini", "");
  WriteData("c.ini", Section("x", "C:\\x.exe", "h.ico"));
  OpenCategory("c");

  EXPECT_EQ(ListedNames(), (std::vector<GbkText>{"b", "c"}));
  EXPECT_EQ(StoredOrder(), "b#@#@#c#@#@#");
  EXPECT_EQ(CategoryPanelWidth(), 14);
  const CategoryList& list = GetCategoryList();
  EXPECT_EQ(list[0].label, (LabelRect{2, 0, 14, 20}));
  EXPECT_EQ(list[1].label, (LabelRect{2, 20, 14, 20}));
  EXPECT_FALSE(list[0].selected);
  EXPECT_EQ(list[0].textColour, kLabelText);
  EXPECT_EQ(list[0].backColour, kInitialLabelBackground);
  EXPECT_TRUE(list[1].selected);
  EXPECT_EQ(list[1].textColour, kSelectedLabelText);
  EXPECT_EQ(list[1].backColour, kSelectedLabelBack);

  EXPECT_EQ(GetCurrentCategory().name, "c");
  EXPECT_EQ(GetCurrentCategory().fileName, "c.ini");
  EXPECT_EQ(GetCurrentCategory().path, DataPath("c.ini"));
  EXPECT_EQ(settings::Read(settings::kCategorySection, settings::kLastOpened), "c");
  EXPECT_EQ(ui_.paints, 1);  // its items were loaded
}

// Each case starts from an emptied folder. Only .ini files count, named without .ini. A stored
// empty name has no file and is dropped. A doubled name keeps both entries. New files are appended
// after the stored names, and brackets stay as they are. A stored value with no separator is still
// read as one name.
TEST_F(CategoryCatalogueTest, FilesFoundJoinByTheirNamesWithoutIni) {
  struct Case {
    std::string stored;
    std::vector<std::string> files;
    std::vector<GbkText> names;
    std::string newOrder;
  };
  const Case cases[] = {
      {"", {"Notes.INI", "readme.txt"}, {"Notes"}, "Notes#@#@#"},
      {"#@#@#a#@#@#", {"a.ini"}, {"a"}, "a#@#@#"},                      // the empty name has no file
      {"a#@#@#a#@#@#", {"a.ini"}, {"a", "a"}, "a#@#@#a#@#@#"},          // a doubled name stays doubled
      {kGongJu + "#@#@#", {kTuPian + "[1].ini", kGongJu + ".ini"}, {kGongJu, kTuPian + "[1]"},
       kGongJu + "#@#@#" + kTuPian + "[1]#@#@#"},
      {"z]#@#@#", {"z].ini", "[y.ini"}, {"z]", "[y"}, "z]#@#@#[y#@#@#"},
      {"no separator", {"no separator.ini"}, {"no separator"}, "no separator#@#@#"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directory(root_);
    StoreOrder(c.stored);
    for (const std::string& file : c.files) WriteData(file, "");
    OpenCategory("");
    EXPECT_EQ(ListedNames(), c.names) << c.stored;
    EXPECT_EQ(StoredOrder(), c.newOrder) << c.stored;
  }
}

// Width is 8 plus 6 per byte of the longest name. The two-part name is 8 bytes, longer than "abc",
// so 8 + 48 = 56. Every label takes the panel width.
TEST_F(CategoryCatalogueTest, PanelWidthCountsTheLongestNameInBytes) {
  WriteData(kGongJu + kTuPian + ".ini", "");  // 8 bytes
  WriteData("abc.ini", "");
  OpenCategory("");
  EXPECT_EQ(CategoryPanelWidth(), 8 + 6 * 8);
  for (const CategoryEntry& entry : GetCategoryList()) EXPECT_EQ(entry.label.width, 8 + 6 * 8);
}

// A directory whose name ends in .ini is not a category; only files count.
TEST_F(CategoryCatalogueTest, FoldersNamedLikeCategoryFilesAreNotCategories) {
  ASSERT_EQ(mkdir(DataPath("folder.ini").c_str(), 0755), 0);
  WriteData("real.ini", "");
  OpenCategory("");
  EXPECT_EQ(ListedNames(), (std::vector<GbkText>{"real"}));
}

// The last-opened name is missing from the stored order but new.ini exists. It is appended to the
// order, selected and opened, and the new order is stored.
TEST_F(CategoryCatalogueTest, LastOpenedCategoryPresentOnlyAsAFileIsAppendedSelectedAndOpened) {
  StoreOrder("a#@#@#");
  settings::Write(settings::kCategorySection, settings::kLastOpened, "new");
  WriteData("a.ini", "");
  WriteData("new.ini", Section("x", "C:\\x.exe", ""));
  ReopenLastCategory();
  EXPECT_EQ(ListedNames(), (std::vector<GbkText>{"a", "new"}));
  EXPECT_EQ(SelectedCategoryName(), "new");
  EXPECT_EQ(GetCurrentCategory().name, "new");
  EXPECT_EQ(StoredOrder(), "a#@#@#new#@#@#");
}

// A name with no file keeps "a" open, leaves no label selected, paints nothing and shows nothing.
TEST_F(CategoryCatalogueTest, UnknownRequestedNameLeavesTheOpenCategoryAsItWas) {
  WriteData("a.ini", "");
  OpenCategory("a");
  ASSERT_EQ(GetCurrentCategory().name, "a");
  const int paints = ui_.paints;
  OpenCategory("gone");
  EXPECT_EQ(GetCurrentCategory().name, "a");
  EXPECT_EQ(SelectedCategoryName(), "");
  EXPECT_EQ(ui_.paints, paints);
  EXPECT_TRUE(messages_.empty());
}

// Unselected labels take the colour from SetLabelBackground, and the selected one keeps
// kSelectedLabelBack. Selecting a label only moves the mark, and OpenSelectedCategory opens that
// name.
TEST_F(CategoryCatalogueTest, LabelColoursFollowTheSelectionAndTheBackground) {
  WriteData("a.ini", "");
  WriteData("b.ini", "");
  OpenCategory("a");
  SetLabelBackground(0xFFFFFF);  // white labels on white: only the mark tells them apart
  SelectCategoryLabel(1);
  const CategoryList& list = GetCategoryList();
  EXPECT_FALSE(list[0].selected);
  EXPECT_EQ(list[0].backColour, 0xFFFFFFu);
  EXPECT_EQ(list[0].textColour, kLabelText);
  EXPECT_TRUE(list[1].selected);
  EXPECT_EQ(list[1].textColour, kSelectedLabelText);
  EXPECT_EQ(SelectedCategoryName(), "b");
  OpenSelectedCategory();
  EXPECT_EQ(GetCurrentCategory().name, "b");

  SetLabelBackground(0x123456);
  // The list reference taken earlier sees the new colour, so SetLabelBackground changes the
  // existing entries in place.
  EXPECT_EQ(list[0].backColour, 0x123456u);
  EXPECT_EQ(list[1].backColour, kSelectedLabelBack);
  OpenCategory("a");  // a rebuild keeps the running colour
  EXPECT_EQ(GetCategoryList()[1].backColour, 0x123456u);

  // Index 7 is past both labels; the selection stays on "a".
  SelectCategoryLabel(7);  // past the list: nothing changes
  EXPECT_EQ(SelectedCategoryName(), "a");
}

// The selected label's file is deleted outside the catalogue. OpenSelectedCategory reports the
// failure naming "b.ini", and OpenCategoryFile reports it naming "b". Neither changes the open
// category or the stored last-opened name.
TEST_F(CategoryCatalogueTest, VanishedFileShowsTheMessageAndChangesNothing) {
  WriteData("a.ini", "");
  WriteData("b.ini", "");
  OpenCategory("a");
  SelectCategoryLabel(1);
  ASSERT_TRUE(file_io::RemoveFile(DataPath("b.ini")));

  OpenSelectedCategory();
  EXPECT_FALSE(OpenCategoryFile("b"));  // as a click on the label does it
  const std::string before = store_text::kLoadFailedBefore, after = store_text::kLoadFailedAfter;
  EXPECT_EQ(messages_, (std::vector<std::string>{before + "b.ini" + after, before + "b" + after}));
  EXPECT_EQ(GetCurrentCategory().name, "a");
  EXPECT_EQ(settings::Read(settings::kCategorySection, settings::kLastOpened), "a");
}

// Parent steps, device names, a drive-relative name, a trailing dot and a blank are each stored in
// the order and as last opened. Each also has a real file. Reconciling drops the name without a
// word and opens nothing. A direct OpenCategoryFile fails with the load-failed message and leaves
// the file untouched.
TEST_F(CategoryCatalogueTest, NamesThatCannotBeCategoryNamesAreTakenAsMissingFiles) {
  // The settings file may come from elsewhere. Each name has a file where data folder + name +
  // ".ini" points (the native file layer takes "\\" as a plain byte), and none is opened.
  const std::string refused[] = {"..\\x", "..\\..\\Users\\x\\config", "CON", "nul.txt", "C:x", "a.", " "};
  for (const std::string& name : refused) {
    // Clears the catalogue so each name starts with nothing open or listed.
    ResetCategoryCatalogue();
    messages_.clear();
    WriteData("ok.ini", "");
    WriteData(name + ".ini", Section("Ed", "C:\\ed.exe", ""));
    StoreOrder("ok#@#@#" + name + "#@#@#");
    settings::Write(settings::kCategorySection, settings::kLastOpened, name);
    ReopenLastCategory();
    EXPECT_EQ(ListedNames(), std::vector<GbkText>{"ok"}) << name;
    EXPECT_EQ(StoredOrder(), "ok#@#@#") << name;
    EXPECT_EQ(SelectedCategoryName(), "") << name;
    EXPECT_TRUE(GetCurrentCategory().path.empty()) << name;
    EXPECT_TRUE(messages_.empty()) << name;

    EXPECT_FALSE(OpenCategoryFile(name)) << name;  // as a click on a label would ask
    EXPECT_EQ(messages_, std::vector<std::string>{store_text::kLoadFailedBefore + name + store_text::kLoadFailedAfter});
    EXPECT_TRUE(GetCurrentCategory().path.empty()) << name;
    EXPECT_EQ(ReadData(name + ".ini"), Section("Ed", "C:\\ed.exe", "")) << name;
    std::filesystem::remove(DataPath(name + ".ini"));
  }
}

// Without an open category, Read gives "" and Write fails, and no ".ini" file appears from an
// empty path. With "a" open, section and key names match in any case ("X", "K" find "x", "k").
// Closing makes Read empty again.
TEST_F(CategoryCatalogueTest, CategoryFileHelpersDoNothingWithoutAnOpenCategory) {
  EXPECT_EQ(category_file::Read("a", "k"), "");
  EXPECT_FALSE(category_file::Write("a", "k", "v"));
  EXPECT_TRUE(category_file::SectionNames().empty());
  EXPECT_FALSE(file_io::FileExists(DataPath(".ini")));

  WriteData("a.ini", "");
  ASSERT_TRUE(OpenCategoryFile("a"));
  EXPECT_TRUE(category_file::Write("x", "k", "v"));
  EXPECT_EQ(category_file::Read("X", "K"), "v");
  EXPECT_EQ(category_file::SectionNames(), (std::vector<GbkText>{"x"}));
  CloseCurrentCategory();
  EXPECT_EQ(category_file::Read("x", "k"), "");
}

}  // namespace

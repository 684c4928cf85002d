// tests/unit/item_store_test.cpp
#include "store/item_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include <sys/stat.h>

#include "store/app_placeholder.h"
#include "store/ini_document.h"
#include "store_test_support.h"

namespace {

using store_test::IconName;
using store_test::Section;

const GbkText kArgs = store_text::kArgumentsKey;
const GbkText kIconSource = store_text::kIconSourceKey;
const GbkText kIconHash = store_text::kIconHashKey;

class ItemStoreTest : public store_test::StoreTest {
 protected:
  // A temporary folder of the test's own, so that what a reload leaves there can be seen.
  void SetUp() override {
    StoreTest::SetUp();
    temp_ = root_ + "/temp/";
    std::filesystem::create_directory(temp_);
    if (const char* old = std::getenv("TMPDIR")) oldTemp_ = old;
    setenv("TMPDIR", temp_.c_str(), 1);
  }
  void TearDown() override {
    if (oldTemp_) {
      setenv("TMPDIR", oldTemp_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    StoreTest::TearDown();
  }
  std::vector<std::string> TempEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp_)) names.push_back(entry.path().filename());
    return names;
  }
  // Writes the category file "cat" and opens it, which reloads its items.
  void Open(const std::string& text) {
    WriteData("cat.ini", text);
    ASSERT_TRUE(OpenCategoryFile("cat"));
  }
  // A section whose icon is cached in the data folder.
  GbkText Cached(const GbkText& name) {
    WriteData(IconName(name), "icon");
    return Section(name, "C:\\" + name + ".exe", IconName(name));
  }
  std::vector<ItemCell> Cells() const {
    std::vector<ItemCell> cells;
    for (const ItemRecord& item : GetItemTable()) cells.push_back(item.cell);
    return cells;
  }
  // Plays the item maker: a new cached icon and the keys it writes for a program shortcut,
  // named after the shortcut's file.
  void CacheIconsWhenAdded() {
    ui_.onAddItem = [this](const GbkText& path) {
      EXPECT_TRUE(file_io::FileExists(path)) << "the temporary shortcut is there while the item maker runs";
      const ShortcutRequest& request = ui_.shortcuts.back();
      const size_t slash = request.shortcutPath.rfind('/');
      const GbkText name = request.shortcutPath.substr(slash + 1, request.shortcutPath.size() - slash - 5);
      const GbkText hash = IconName("new-" + name);
      WriteData(hash, "icon");
      category_file::Write(name, kArgs, request.arguments.empty() ? "null" : request.arguments);
      category_file::Write(name, kIconHash, hash);
    };
  }

  std::string temp_;
  std::optional<std::string> oldTemp_;
};

TEST(ItemCell, FollowsTheGridRuleAndStaysWithin32Bits) {
  struct Case { int64_t j; int32_t s, l, c; ItemCell cell; };
  const Case cases[] = {
      {1, 64, 16, 2, {0, 0, 182, 72}},
      {5, 64, 16, 2, {0, 144, 182, 72}},
      {4, 22, 1, 3, {0, 30, 35, 30}},
      {4, 64, 16, -3, {0, -72, 182, 72}},  // a negative count from the settings: odd, harmless places
      {2, 0, INT32_MAX, 2, {INT32_MAX, 0, INT32_MAX, 8}},
      {3, INT32_MAX, 0, 1, {0, INT32_MAX, INT32_MAX, INT32_MAX}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellForSection(c.j, c.s, c.l, c.c), c.cell) << c.j << " " << c.c;
}

TEST(AppPlaceholder, StandsForTheRunFolderAndItsBackslash) {
  SetCurrentAppDirs(MakeAppDirs("D:\\L", "Tovenk.exe"));
  EXPECT_EQ(ResolveAppPlaceholder("##APP##tools\\x.exe"), "D:\\L\\tools\\x.exe");
  EXPECT_EQ(ResolveAppPlaceholder("##app##x;##APP####APP##"), "##app##x;D:\\L\\D:\\L\\");
  EXPECT_EQ(ToAppPlaceholder("D:\\L\\tools\\x.exe,D:\\L\\y"), "##APP##tools\\x.exe,##APP##y");
  EXPECT_EQ(ToAppPlaceholder("D:\\Lx\\a"), "D:\\Lx\\a");
}

TEST_F(ItemStoreTest, CellsFollowTheFilesSectionsAndAZeroColumnCountBecomesTwo) {
  ui_.grid = {64, 16, 0};
  Open(Cached("a") + Cached("b") + Cached("c") + Cached("d") + Cached("e"));
  EXPECT_EQ(ui_.grid.columns, 2);
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(Cells(), (std::vector<ItemCell>{{0, 0, 182, 72}, {182, 0, 182, 72}, {0, 72, 182, 72},
                                            {182, 72, 182, 72}, {0, 144, 182, 72}}));
  EXPECT_EQ(GetItemTable()[0].iconFile, DataPath(IconName("a")));
  EXPECT_EQ(GetItemTable()[4].iconStamp, file_io::StampOf(DataPath(IconName("e"))));
  EXPECT_EQ((std::vector<int>{ui_.backBufferCopies, ui_.paints, ui_.sounds, ui_.focuses}),
            (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(ui_.captions.empty());

  ui_.soundsOff = true;
  ReloadItems();
  EXPECT_EQ(ui_.sounds, 1);
  EXPECT_EQ(ui_.focuses, 2);
}

TEST_F(ItemStoreTest, AnItemWithoutIconOrTargetLeavesItsCellEmptyWhenKept) {
  ui_.grid.columns = 2;
  const std::string text = Cached("A") + Section("B", root_ + "/gone.exe", "") + Cached("C");
  Open(text);
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"A", "C"}));
  EXPECT_EQ(Cells(), (std::vector<ItemCell>{{0, 0, 182, 72}, {0, 72, 182, 72}}));
  ASSERT_EQ(ui_.questions.size(), 1u);
  EXPECT_EQ(ui_.questions[0].first, "B" + GbkText(store_text::kTargetMissingQuestion));
  EXPECT_EQ(ui_.questions[0].second, store_text::kReadErrorTitle);
  EXPECT_EQ(ReadData("cat.ini"), text);
  EXPECT_TRUE(ui_.shortcuts.empty());
}

TEST_F(ItemStoreTest, AnsweringYesRemovesTheItemAndKeepsEveryOtherByte) {
  ui_.answers = {true};
  const std::string a = "[A]\r\n" + GbkText(store_text::kTargetKey) + std::string("=C:\\a\0b", 7) + "\r\n" +
                        kIconHash + "=" + IconName("A") + "\r\n";
  WriteData(IconName("A"), "icon");
  const std::string b = Section("B", root_ + "/gone.exe", IconName("missing"));
  const std::string c = Cached("C") + std::string("tail\0\0", 6);
  Open("; kept\r\n" + a + b + c);
  EXPECT_EQ(ReadData("cat.ini"), "; kept\r\n" + a + c);
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"A", "C"}));
  EXPECT_EQ(GetItemTable()[1].cell.top, 72);  // C keeps the cell of the third section
}

TEST_F(ItemStoreTest, YesRemovesTheItemFromTheFileThePassReadWhateverCategoryOpenedMeanwhile) {
  // The box runs messages: a click on another category's label opens it before the answer.
  const std::string other = Cached("B") + Cached("X");
  WriteData("other.ini", other);
  ui_.answers = {true};
  ui_.onQuestion = [] { EXPECT_TRUE(OpenCategoryFile("other")); };
  Open(Cached("A") + Section("B", root_ + "/gone.exe", IconName("missing")));
  EXPECT_EQ(ReadData("cat.ini"), Cached("A"));
  EXPECT_EQ(ReadData("other.ini"), other);
  EXPECT_TRUE(file_io::FileExists(DataPath(IconName("B")))) << "the other category's B keeps its icon";
  EXPECT_EQ(GetCurrentCategory().path, DataPath("other.ini"));
}

TEST_F(ItemStoreTest, APassStopsWhereItIsWhenTheProgramEndsWhileItsMessagesRun) {
  // The first extraction lets messages run, and one of them is the way out: no question, no
  // rebuild, no paint and no sound for a window that is gone.
  const std::string text = Cached("A") + Section("B", root_ + "/gone.exe", "") + Cached("C");
  ui_.leaving = true;
  ui_.answers = {true};
  Open(text);
  EXPECT_EQ(ui_.pumps, 1);
  EXPECT_TRUE(ui_.questions.empty());
  EXPECT_EQ(ReadData("cat.ini"), text);
  EXPECT_EQ((std::vector<int>{ui_.paints, ui_.sounds, ui_.focuses}), (std::vector<int>{0, 0, 0}));
}

TEST_F(ItemStoreTest, MissingIconIsRebuiltWithTheItemsOwnArguments) {
  CacheIconsWhenAdded();
  const std::string app = MakeTarget("app.exe");
  ASSERT_TRUE(file_io::WriteWholeFile(CurrentAppDirs().runDir + "\\tools\\x.exe", "x"));
  const std::string text = Cached("A") +
                           Section("B", app, "", "-n \"a b\"") +             // no "图标hash" line at all
                           Section("D", "##APP##tools\\x.exe", IconName("gone"), "null") +
                           "[E]\r\n" + GbkText(store_text::kTargetKey) + "=" + app + "\r\n" + kIconSource +
                           "=##APP##i.dll,3\r\n";
  Open(text);

  ASSERT_EQ(ui_.shortcuts.size(), 3u);
  const ShortcutRequest& b = ui_.shortcuts[0];
  EXPECT_EQ(b.target, app);
  EXPECT_EQ(b.arguments, "-n \"a b\"");
  EXPECT_EQ(b.iconLocation, "");
  const ShortcutRequest& d = ui_.shortcuts[1];
  EXPECT_EQ(d.target, CurrentAppDirs().runDir + "\\tools\\x.exe");
  EXPECT_EQ(d.arguments, "");
  EXPECT_EQ(ui_.shortcuts[2].iconLocation, CurrentAppDirs().runDir + "\\i.dll,3");
  // Each temporary shortcut "<name>.lnk" lay in a private folder of its own under the temporary
  // folder, and the folders are gone.
  std::vector<GbkText> shortcuts;
  std::set<std::string> folders;
  for (const ShortcutRequest& request : ui_.shortcuts) {
    shortcuts.push_back(request.shortcutPath);
    const size_t slash = request.shortcutPath.rfind('/');
    folders.insert(request.shortcutPath.substr(0, slash));
    EXPECT_EQ(request.shortcutPath.rfind(temp_ + "Tovenk-", 0), 0u) << request.shortcutPath;
  }
  EXPECT_EQ(ui_.addedPaths, shortcuts);
  EXPECT_EQ(folders.size(), 3u);
  EXPECT_EQ(TempEntries(), std::vector<std::string>{});

  // The repeat pass shows the rebuilt items; the user's command line survived the rebuild.
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"A", "B", "D", "E"}));
  EXPECT_EQ(ui_.paints, 2);
  EXPECT_EQ(category_file::Read("B", kArgs), "-n \"a b\"");
  EXPECT_EQ(category_file::Read("D", kArgs), "null");
  EXPECT_EQ(ui_.captions.size(), 3u);
}

// A category of many items, none cached: the pass writes the file a few times in all (not once
// per item), and the file ends as writing each item's keys in turn would have left it.
TEST_F(ItemStoreTest, RebuiltItemsAreWrittenInOneRewriteWithTheBytesOfOneWriteEach) {
  CacheIconsWhenAdded();
  const std::string app = MakeTarget("app.exe");
  std::string text = "; kept\r\n";
  for (int i = 0; i < 600; ++i) text += Section("n" + std::to_string(i), app, i % 3 ? "" : IconName("gone"), i % 2 ? "-x" : "");
  IniDocument oneByOne(text);
  for (int i = 0; i < 600; ++i) {
    const GbkText name = "n" + std::to_string(i);
    oneByOne.Write(name, kArgs, i % 2 ? "-x" : "null");
    oneByOne.Write(name, kIconHash, IconName("new-" + name));
  }
  const std::string categoryFile = CurrentAppDirs().dataDir + "cat.ini";
  WriteData("cat.ini", text);
  int rewrites = 0;
  const file_io::ChangeListenerId listener =
      file_io::AddChangeListener([&](const std::string& path) { rewrites += path == categoryFile; });
  EXPECT_TRUE(OpenCategoryFile("cat"));
  file_io::RemoveChangeListener(listener);

  EXPECT_EQ(ui_.addedPaths.size(), 600u);
  EXPECT_EQ(rewrites, 1);  // one for the pass, however many items it rebuilt
  EXPECT_EQ(file_io::ReadWholeFile(categoryFile), oneByOne.Bytes());
  EXPECT_EQ(ItemNames().size(), 600u);  // the repeat pass reads what was written
  EXPECT_EQ(ui_.captions.size(), 600u);
}

// A switch shows the new grid before "上次打开" is stored, unless the load writes or runs messages
// first: then the name is stored before anything of the load, as it always was.
TEST_F(ItemStoreTest, ASwitchStoresItsCategoryAfterThePaintAndBeforeAnyOtherWrite) {
  CacheIconsWhenAdded();
  const std::string app = MakeTarget("app.exe");
  WriteData("a.ini", Cached("x"));
  WriteData("b.ini", Cached("y"));
  WriteData("c.ini", Cached("z") + Section("new1", app, "") + Section("new2", app, ""));
  OpenCategory("a");
  auto lastOpened = [] { return settings::Read(settings::kCategorySection, settings::kLastOpened); };
  std::vector<std::string> writes;  // the files written, in order
  const file_io::ChangeListenerId listener = file_io::AddChangeListener([&](const std::string& path) {
    const std::string& data = CurrentAppDirs().dataDir;
    if (path.starts_with(data) && path.find('/', data.size()) == std::string::npos) writes.push_back(path.substr(data.size()));
  });
  std::vector<GbkText> atPaint, atPump;
  ui_.onPaint = [&] { atPaint.push_back(lastOpened()); };
  ui_.onPump = [&] { atPump.push_back(lastOpened()); };

  ASSERT_TRUE(OpenCategoryFile("b"));  // every icon cached: nothing of the load writes
  EXPECT_EQ(atPaint, std::vector<GbkText>{"a"});
  EXPECT_EQ(lastOpened(), "b");
  EXPECT_EQ(writes, std::vector<std::string>{"data.s"});

  writes.clear();
  ASSERT_TRUE(OpenCategoryFile("b"));  // the open category again: nothing new to store
  EXPECT_EQ(writes, std::vector<std::string>{});

  // Two icons to extract: the name is stored before the first message runs and the icons are
  // cached.
  atPump.clear();
  ASSERT_TRUE(OpenCategoryFile("c"));
  ASSERT_FALSE(atPump.empty());
  EXPECT_EQ(atPump.front(), "c");
  EXPECT_EQ(writes, (std::vector<std::string>{"data.s", IconName("new-new1"), IconName("new-new2"), "c.ini"}));
  file_io::RemoveChangeListener(listener);
}

// Keys an older pass still holds are written by the pass that replaces it: a switch made while
// the older pass ran messages stores its name before them, as it did when it wrote at once.
TEST_F(ItemStoreTest, AHeldNameGoesBeforeTheKeysOfThePassItReplaces) {
  CacheIconsWhenAdded();
  const std::string app = MakeTarget("app.exe");
  WriteData("a.ini", Section("n1", app, "") + Section("n2", app, ""));
  WriteData("b.ini", Cached("y"));
  OpenCategory("b");
  std::vector<std::string> writes;
  const file_io::ChangeListenerId listener = file_io::AddChangeListener([&](const std::string& path) {
    const std::string& data = CurrentAppDirs().dataDir;
    if (path.starts_with(data) && path.find('/', data.size()) == std::string::npos) writes.push_back(path.substr(data.size()));
  });
  ui_.onPump = [&] {
    if (ui_.pumps != 2) return;  // n1 is rebuilt and its keys held: now a click on b
    SelectCategoryLabel(1);
    OpenCategoryFile("b");
  };
  ui_.pumps = 0;
  ASSERT_TRUE(OpenCategoryFile("a"));
  file_io::RemoveChangeListener(listener);
  EXPECT_EQ(writes, (std::vector<std::string>{"data.s", IconName("new-n1"), "data.s", "a.ini"}));
  EXPECT_EQ(settings::Read(settings::kCategorySection, settings::kLastOpened), "b");
  EXPECT_EQ(ItemNames(), std::vector<GbkText>{"y"});
}

TEST_F(ItemStoreTest, NamesThatCannotBeFileNamesAreNeverPartOfAPathYetStillShow) {
  CacheIconsWhenAdded();
  const std::string app = MakeTarget("app.exe");
  // The files that "../x" names from the temporary folder and from a private folder inside it.
  const std::string outside = root_ + "/x.lnk", inside = temp_ + "x.lnk";
  ASSERT_TRUE(file_io::WriteWholeFile(outside, "user's"));
  ASSERT_TRUE(file_io::WriteWholeFile(inside, "other's"));
  WriteData(IconName("h"), "icon");
  const GbkText withTrails = "\x81\x5C\x81\x7C";  // trail bytes 0x5C and 0x7C: a name like any other
  Open(Section("../x", app, "") + Section("CON.txt", app, "") + Section("..\\..\\x", app, "") +
       Section(withTrails, app, "") + Section("../shown", app, IconName("h")));

  const GbkText rules = GbkText("\r\n") + store_text::kFileNameRules;
  EXPECT_EQ(messages_, (std::vector<std::string>{store_text::kNoShortcutForName + GbkText("../x") + rules,
                                                 store_text::kNoShortcutForName + GbkText("CON.txt") + rules,
                                                 store_text::kNoShortcutForName + GbkText("..\\..\\x") + rules}));
  ASSERT_EQ(ui_.shortcuts.size(), 1u);
  EXPECT_EQ(ui_.shortcuts[0].shortcutPath.substr(ui_.shortcuts[0].shortcutPath.rfind('/')), "/" + withTrails + ".lnk");
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{withTrails, "../shown"}));
  EXPECT_EQ(file_io::ReadWholeFile(outside), "user's");
  EXPECT_EQ(file_io::ReadWholeFile(inside), "other's");
  EXPECT_EQ(TempEntries(), std::vector<std::string>{"x.lnk"});
}

TEST_F(ItemStoreTest, CaptionShowsTheShareOfSectionsVisited) {
  std::string text;
  for (int i = 1; i <= 10; ++i)
    text += i == 4 ? Section("n4", root_ + "/gone.exe", "") : Cached("n" + std::to_string(i));
  Open(text);
  EXPECT_EQ(ui_.captions, (std::vector<GbkText>{GbkText(store_text::kExtractingCaption) + "40%"}));
  EXPECT_GE(ui_.pumps, 2);  // while extracting, and after the repaint
}

TEST_F(ItemStoreTest, ExtractionThatLeavesNoIconIsNotRepeatedWithinAReload) {
  const std::string app = MakeTarget("app.exe");
  Open(Cached("A") + Section("B", app, ""));
  EXPECT_EQ(ui_.addedPaths.size(), 1u);
  EXPECT_EQ(ui_.paints, 2);  // one repeat pass, in which B is not tried again
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"A"}));

  // The next reload tries again, once.
  ReloadItems();
  EXPECT_EQ(ui_.addedPaths.size(), 2u);

  // Without the temporary shortcut the item maker is not run at all.
  ui_.shortcutResult = false;
  ui_.paints = 0;
  ReloadItems();
  EXPECT_EQ(ui_.addedPaths.size(), 2u);
  EXPECT_EQ(ui_.paints, 1);
}

TEST_F(ItemStoreTest, RepeatPassesAreBoundedWhenEveryExtractionMakesNewWork) {
  const std::string app = MakeTarget("app.exe");
  // An item maker gone wrong: every call adds another section whose icon is missing.
  int added = 0;
  ui_.onAddItem = [&](const GbkText&) {
    category_file::Write("more" + std::to_string(++added), store_text::kTargetKey, app);
  };
  Open(Section("B", app, ""));
  EXPECT_EQ(ui_.paints, 1 + kMaxReloadRepeats);
  EXPECT_EQ(added, 1 + kMaxReloadRepeats);
}

TEST_F(ItemStoreTest, LoadSoundFollowsTheSoundSwitchAndFocusAlwaysReturns) {
  ui_.soundsOff = true;
  Open(Cached("A"));
  EXPECT_EQ(ui_.sounds, 0);
  EXPECT_EQ(ui_.focuses, 1);
  ui_.soundsOff = false;
  ReloadItems();
  EXPECT_EQ(ui_.sounds, 1);
}

TEST_F(ItemStoreTest, EmptyAndDoubledSectionNamesKeepTheirCells) {
  ui_.grid.columns = 4;
  WriteData(IconName("second"), "icon");
  Open("[]\r\n" + kIconHash + "A.ico\r\n" + Cached("A") + Section("A", "C:\\x", IconName("second")) + Cached("B"));
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"A", "A", "B"}));
  ASSERT_EQ(Cells().size(), 3u);
  EXPECT_EQ(Cells()[0].left, 182);
  EXPECT_EQ(Cells()[2].left, 3 * 182);
  // A doubled name reads the keys of its first section.
  EXPECT_EQ(GetItemTable()[1].iconFile, DataPath(IconName("A")));
  EXPECT_TRUE(ui_.questions.empty());
}

TEST_F(ItemStoreTest, GarbageCategoryFilesLoadWithoutHarm) {
  std::mt19937 random(7);
  std::vector<std::string> files = {std::string("\0\0\0[a]\0\r\n", 10), "[[[]]]\r\n]\r\n[", "[a",
                                    "=\r\n=\r\n[x]=[y]\r\n" + kIconHash + "=\r\n", std::string(5000, '[')};
  const std::string alphabet = std::string("[]\r\n=ab\xB0\0", 9) + kIconHash;
  for (int n = 0; n < 20; ++n) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += alphabet[random() % alphabet.size()];
    files.push_back(bytes);
  }
  for (const std::string& bytes : files) {
    ui_.questions.clear();
    Open(bytes);
    EXPECT_LE(GetItemTable().size(), category_file::SectionNames().size());
    // Each nameless-icon item is asked about once per reload at most.
    std::set<GbkText> asked;
    for (const auto& q : ui_.questions) EXPECT_TRUE(asked.insert(gbk::AsciiLower(q.first)).second);
  }
  EXPECT_EQ(ReadData("cat.ini"), files.back());  // answered No: nothing was removed
}

TEST_F(ItemStoreTest, AReloadStartedWhileMessagesRunReplacesTheOlderOne) {
  const std::string app = MakeTarget("app.exe");
  WriteData("two.ini", Cached("T1") + Cached("T2"));
  bool switched = false;
  ui_.onPump = [&] {
    if (switched) return;
    switched = true;
    SelectCategoryLabel(0);
    OpenCategoryFile("two");  // a click on another category while an icon is extracted
  };
  Open(Cached("A") + Section("B", app, "") + Cached("C"));
  EXPECT_EQ(GetCurrentCategory().name, "two");
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"T1", "T2"}));
  EXPECT_TRUE(ui_.shortcuts.empty());  // the older reload stopped before extracting
}

TEST_F(ItemStoreTest, NoOpenCategoryGivesAnEmptyGrid) {
  Open(Cached("A"));
  CloseCurrentCategory();
  ReloadItems();
  EXPECT_TRUE(GetItemTable().empty());
}

TEST_F(ItemStoreTest, RemoveItemTakesItsWholeSectionAndThenItsIcon) {
  EXPECT_FALSE(RemoveItem("", "A"));
  EXPECT_FALSE(RemoveItem(DataPath("none.ini"), "A"));
  const std::string b = "[B]\r\n" + GbkText(store_text::kTargetKey) + std::string("=x\0y", 4) + "\r\n" + kIconHash +
                        "=" + IconName("B") + "\r\n" + GbkText(store_text::kIconSourceKey) + "=\r\n";
  const std::string text = Cached("A") + b + Cached("C") + std::string("\0end\r\n", 6);
  WriteData(IconName("B"), "icon");
  Open(text);
  EXPECT_TRUE(RemoveItem(DataPath("cat.ini"), "B"));
  EXPECT_EQ(ReadData("cat.ini"), Cached("A") + Cached("C") + std::string("\0end\r\n", 6));
  EXPECT_FALSE(file_io::FileExists(DataPath(IconName("B"))));
  EXPECT_TRUE(file_io::FileExists(DataPath(IconName("A"))));

  // A section that cannot be delimited (its header does not begin its line, though the profile
  // functions read it) keeps the file and the icon its hash names.
  WriteData(IconName("N"), "icon");
  const std::string undelimited = " [N]\r\n" + kIconHash + "=" + IconName("N") + "\r\n" + Cached("C");
  Open(undelimited);
  EXPECT_FALSE(RemoveItem(DataPath("cat.ini"), "N"));
  EXPECT_EQ(ReadData("cat.ini"), undelimited);
  EXPECT_TRUE(file_io::FileExists(DataPath(IconName("N"))));
}

// "图标hash" values a category file from elsewhere may hold, and whether they name a cached icon.
struct HashCase {
  std::string hash;
  bool cached;
};
const HashCase kHashCases[] = {
    {"5d41402abc4b2a76b9719d911017c592.ico", true},
    {"5D41402ABC4B2A76B9719D911017C592.png", true},  // older copies may hold capitals
    {"0123456789abcdefABCDEF0123456789.bmp", true},
    {"x.png", false},                                  // a file the user keeps in the data folder
    {"5D4140~1.ICO", false},                           // another icon's short name
    {"5d41402abc4b2a76b9719d911017c59.ico", false},    // 31 digits
    {"5d41402abc4b2a76b9719d911017c5920.ico", false},  // 33
    {"5d41402abc4b2a76b9719d911017c59g.ico", false},
    {"5d41402abc4b2a76b9719d911017c592.gif", false},
    {"5d41402abc4b2a76b9719d911017c592.ico.txt", false},
    {"..\\5d41402abc4b2a76b9719d911017c592.ico", false},
    {"data.s", false}, {"DATA.S", false}, {"timedata.s", false}, {"tvk.s", false},
    {"other.ini", false}, {"..", false}, {"con", false},
};

TEST_F(ItemStoreTest, RemoveItemDeletesOnlyFilesNamedAsCachedIcons) {
  for (const HashCase& c : kHashCases) {
    WriteData(c.hash, "keep?");
    Open("[X]\r\n" + kIconHash + "=" + c.hash + "\r\n" + Cached("C"));
    EXPECT_TRUE(RemoveItem(DataPath("cat.ini"), "X")) << c.hash;
    EXPECT_EQ(file_io::FileExists(DataPath(c.hash)), !c.cached) << c.hash;
    // (The settings file "data.s" is rewritten as the category opens.)
    if (!c.cached && DataPath(c.hash) != CurrentAppDirs().settingsFile) EXPECT_EQ(ReadData(c.hash), "keep?") << c.hash;
  }
}

TEST_F(ItemStoreTest, AHashNotOfTheCachedFormIsNoIconAndIsMadeAgain) {
  // The named file is there, and it is an image: a value of another form still shows no icon,
  // and the item's icon is made again as for a missing one.
  CacheIconsWhenAdded();
  const std::string app = MakeTarget("app.exe");
  for (const HashCase& c : kHashCases) {
    ui_.shortcuts.clear();
    WriteData(c.hash, "icon");
    Open(Section("X", app, c.hash, "null"));
    ASSERT_EQ(GetItemTable().size(), 1u) << c.hash;
    if (c.cached) {
      EXPECT_EQ(GetItemTable()[0].iconFile, DataPath(c.hash)) << c.hash;
      EXPECT_TRUE(ui_.shortcuts.empty()) << c.hash;
    } else {
      EXPECT_EQ(ui_.shortcuts.size(), 1u) << c.hash;
      EXPECT_EQ(GetItemTable()[0].iconFile, DataPath(IconName("new-X"))) << c.hash;
      if (DataPath(c.hash) != CurrentAppDirs().settingsFile) EXPECT_EQ(ReadData(c.hash), "icon") << c.hash;
    }
  }
}

}  // namespace

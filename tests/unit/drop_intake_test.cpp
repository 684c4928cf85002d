// tests/unit/drop_intake_test.cpp
// The drop target's registry and hand-over of one drop, and the launcher's answer to each
// dropped file: the name check, the intake and the one reload after the last file.
#include "commands/drop_intake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/drop_registry.h"
#include "icons/item_intake.h"

namespace {

// Each refusal box shows the file name followed by this text, so the expected logs build it as
// name + kConflict.
const std::string kConflict = drop_text::kNameConflict;
// These byte pairs are what NamesClaimedBy puts in place of "[" and "]", as its test below shows
// for "[b] a.exe".
const std::string kLeft = "\xA1\xBE";   // 【
const std::string kRight = "\xA1\xBF";  // 】

// The third field of a record is savedExStyle and the fourth is savedWindowProc. Find is 1-based
// with 0 for absent, a second Add for a hooked window fails and keeps the first record (0x2000,
// not 0x9999), and Remove hands the record back and closes the gap.
TEST(DropTargetRegistry, KeepsOneRecordPerWindowInHookOrder) {
  DropTargetRegistry registry;
  EXPECT_EQ(registry.Find(7), 0u);
  EXPECT_TRUE(registry.Add({7, nullptr, 0x10, 0x1000}));
  EXPECT_TRUE(registry.Add({8, nullptr, 0x20, 0x2000}));
  EXPECT_TRUE(registry.Add({9, nullptr, 0x30, 0x3000}));
  EXPECT_FALSE(registry.Add({8, nullptr, 0x99, 0x9999})) << "a window is hooked once";
  EXPECT_EQ(registry.Find(8), 2u);
  EXPECT_EQ(registry.Lookup(8)->savedWindowProc, 0x2000u);

  std::optional<DropRegistration> removed = registry.Remove(8);
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->savedExStyle, 0x20u);
  EXPECT_EQ(registry.Find(9), 2u) << "later records move up";
  EXPECT_FALSE(registry.Remove(8));
  EXPECT_FALSE(registry.Lookup(8));
  EXPECT_EQ(registry.Entries().size(), 2u);
}

// The last dot is sought in the whole path, not only the file name: "C:\my.dir\file" gives
// "dir\file", a path without a dot comes back whole, and a trailing dot gives an empty extension.
TEST(DropExtension, IsTheTextAfterTheLastDotOrTheWholePath) {
  const std::pair<GbkText, GbkText> cases[] = {
      {"C:\\a\\report.txt", "txt"},
      {"C:\\a\\b.tar.gz", "gz"},
      {"C:\\a\\README", "C:\\a\\README"},
      {"C:\\my.dir\\file", "dir\\file"},
      {"C:\\a\\x.", ""},
      {"C:\\\xB9\xA4\xBE\xDF\\\xCE\xC4.doc", "doc"},  // 工具\文.doc
  };
  for (const auto& [path, extension] : cases) EXPECT_EQ(DropExtension(path), extension) << path;
}

// One recorded callback: the drop's count, the file's position, its path, name and extension.
struct Call {
  int32_t count, position;
  GbkText path, name, extension;
  bool operator==(const Call&) const = default;
};
// Record captures nothing, so its calls collect in this global; each test clears it before a drop.
std::vector<Call> g_calls;
// Returning the position lets the test see which number each file was given.
int32_t Record(int32_t count, int32_t position, const DroppedFile& file, const GbkText& extension) {
  g_calls.push_back({count, position, file.path, file.name, extension});
  return position;
}

// Empty entries are neither counted nor delivered, so five entries give count 3 and positions 1 to
// 3. A file with a name but no path still counts and arrives with an empty extension. A drop of
// only empty entries, or a null callback, makes no call.
TEST(DeliverDroppedFiles, NumbersOnlyTheReadableFilesSoTheLastOneClosesTheDrop) {
  g_calls.clear();
  // A file with a name but no path is handed over: the launcher says it cannot take it.
  DeliverDroppedFiles({"C:\\a.txt", "", DroppedFile("", "__.txt"), "C:\\b", ""}, Record);
  EXPECT_EQ(g_calls, (std::vector<Call>{{3, 1, "C:\\a.txt", "a.txt", "txt"}, {3, 2, "", "__.txt", ""},
                                        {3, 3, "C:\\b", "b", "C:\\b"}}));

  g_calls.clear();
  DeliverDroppedFiles({"", ""}, Record);
  DeliverDroppedFiles({"C:\\a"}, nullptr);
  EXPECT_TRUE(g_calls.empty());
}

// The claimed names are the base (text before the last dot, none if there is no dot) and the whole
// name. A name with brackets adds both again with the bracket pairs in their place, four in all.
// DroppedBaseName cuts at the last dot only, so "Work.2024.old" keeps "Work.2024".
TEST(NamesClaimedBy, TakesBaseAndWholeNameAsTheItemWouldGetThem) {
  EXPECT_EQ(NamesClaimedBy("report.txt"), (std::vector<GbkText>{"report", "report.txt"}));
  EXPECT_EQ(NamesClaimedBy("README"), (std::vector<GbkText>{"README"}));
  EXPECT_EQ(NamesClaimedBy("[b] a.exe"),
            (std::vector<GbkText>{"[b] a", "[b] a.exe", kLeft + "b" + kRight + " a", kLeft + "b" + kRight + " a.exe"}));
  EXPECT_EQ(DroppedFileName("C:\\x\\y\\report.txt"), "report.txt");
  EXPECT_EQ(DroppedFileName("report.txt"), "report.txt");
  EXPECT_EQ(DroppedBaseName("Work.2024.old"), "Work.2024");
  EXPECT_EQ(DroppedBaseName("README"), "");
}

// Records, in one list, what the launcher does with each file.
class FakeLauncher : public DropIntakeSystem {
 public:
  // items is what the grid reports as its existing names. log keeps box, add and reload in call
  // order, so one comparison checks both content and sequence.
  std::vector<GbkText> items;
  std::vector<std::string> log;
  ModalCounter modal;

  std::vector<GbkText> ItemNames() override { return items; }
  ModalCounter& ModalBoxes() override { return modal; }
  // Both the box and the add expect exactly one modal open, so TakeFile must hold the counter open
  // around each; ReloadItems expects none.
  void ShowMessage(const GbkText& text) override {
    EXPECT_EQ(modal.OpenCount(), 1);
    log.push_back("box " + text);
  }
  void AddItemFromPath(const GbkText& path, const GbkText& fileName) override {
    EXPECT_EQ(modal.OpenCount(), 1);
    // " as name" is logged only when the given name differs from the one derived from the path, as
    // for a short path with a readable long name.
    log.push_back("add " + path + (fileName == DroppedFileName(path) ? "" : " as " + fileName));
  }
  void ReloadItems() override {
    EXPECT_FALSE(modal.AnyOpen());
    log.push_back("reload");
  }
};

class DropIntakeTest : public ::testing::Test {
 protected:
  // One drop; the answers of the callback.
  std::vector<int32_t> Drop(const std::vector<DroppedFile>& files) {
    std::vector<int32_t> answers;
    const auto count = static_cast<int32_t>(files.size());
    for (int32_t i = 1; i <= count; ++i) answers.push_back(intake_.TakeFile(launcher_, count, i, files[i - 1]));
    return answers;
  }
  DropIntake intake_;
  FakeLauncher launcher_;
};

// Each file but the last answers its position; the last answers 0, and a single reload follows its
// add. "Folder.2024" is added like any file.
TEST_F(DropIntakeTest, ThreeFilesAreTakenInOrderAndTheGridReloadsOnceAfterTheLast) {
  EXPECT_EQ(Drop({"C:\\d\\a.exe", "C:\\d\\b.txt", "C:\\d\\Folder.2024"}), (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(launcher_.log,
            (std::vector<std::string>{"add C:\\d\\a.exe", "add C:\\d\\b.txt", "add C:\\d\\Folder.2024", "reload"}));
  EXPECT_FALSE(launcher_.modal.AnyOpen());
}

// "report" meets the file's base and "report.txt" its whole name, so the box appears twice, while
// "x" claims nothing. The refused file still answers its position, 1.
TEST_F(DropIntakeTest, AFileMeetingAnItemIsRefusedOncePerItemAndTheOthersAreStillTaken) {
  launcher_.items = {"report", "x", "report.txt"};
  EXPECT_EQ(Drop({"C:\\d\\report.txt", "C:\\d\\other.txt"}), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(launcher_.log, (std::vector<std::string>{"box report.txt" + kConflict, "box report.txt" + kConflict,
                                                     "add C:\\d\\other.txt", "reload"}));
}

// The reload follows the last position whether that file was taken or refused.
TEST_F(DropIntakeTest, ARefusedLastFileStillReloads) {
  launcher_.items = {"b"};
  EXPECT_EQ(Drop({"C:\\a.txt", "C:\\b.txt"}), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(launcher_.log, (std::vector<std::string>{"add C:\\a.txt", "box b.txt" + kConflict, "reload"}));
}

// Names that would land in an existing section although they differ byte for byte.
TEST_F(DropIntakeTest, NamesMeetAsSectionNamesDoWhateverTheirLetterCaseOrBrackets) {
  // "Report" meets the base of "REPORT.doc" despite case, and the item stored with bracket pairs
  // meets "[beta] app.exe". "reports.doc" has the base "reports" and is taken.
  launcher_.items = {"Report", kLeft + "beta" + kRight + " app"};
  Drop({"C:\\d\\REPORT.doc", "C:\\d\\[beta] app.exe", "C:\\d\\reports.doc"});
  EXPECT_EQ(launcher_.log, (std::vector<std::string>{"box REPORT.doc" + kConflict, "box [beta] app.exe" + kConflict,
                                                     "add C:\\d\\reports.doc", "reload"}));
}

// Names claimed by a file taken earlier in the same drop count like items: "A.doc" and "a" both
// meet the base "a" of "a.txt".
TEST_F(DropIntakeTest, TwoFilesOfOneDropCannotTakeTheSameName) {
  Drop({"C:\\d\\a.txt", "C:\\e\\A.doc", "C:\\d\\a", "C:\\d\\b.txt"});
  EXPECT_EQ(launcher_.log, (std::vector<std::string>{"add C:\\d\\a.txt", "box A.doc" + kConflict,
                                                     "box a" + kConflict, "add C:\\d\\b.txt", "reload"}));
  // A new drop starts afresh: only the grid's items count then.
  launcher_.log.clear();
  // The second drop's "a.txt" is taken, so names from the previous drop no longer count.
  Drop({"C:\\d\\a.txt"});
  EXPECT_EQ(launcher_.log, (std::vector<std::string>{"add C:\\d\\a.txt", "reload"}));
}

// The item equals the first file's base name and refuses it. The second file's base has an added
// "2" and is taken.
TEST_F(DropIntakeTest, ChineseNamesCompareWholeCharacters) {
  const GbkText gongju = "\xB9\xA4\xBE\xDF";  // 工具
  launcher_.items = {gongju};
  Drop({"D:\\\xCE\xC4\\" + gongju + ".lnk", "D:\\" + gongju + "2.lnk"});
  EXPECT_EQ(launcher_.log, (std::vector<std::string>{"box " + gongju + ".lnk" + kConflict,
                                                     "add D:\\" + gongju + "2.lnk", "reload"}));
}

// Names outside the code page: a short path is taken under its readable long name, which the name
// check uses too; a file without any path the program can keep is refused by that name.
TEST_F(DropIntakeTest, AShortPathGoesUnderItsReadableNameAndAFileWithoutAPathIsRefused) {
  // The first file is added by its short path under "__ v2.exe". The pathless file gets
  // kUnusableNameMessage instead of the conflict text. The third is refused because its readable
  // name's base equals the item, not because of its short path. Answers are positions, with 0 for
  // the last.
  launcher_.items = {"___"};
  EXPECT_EQ(Drop({DroppedFile("C:\\d\\AB12~1.EXE", "__ v2.exe"), DroppedFile("", "__.txt"),
                  DroppedFile("C:\\d\\CD34~1.TXT", "___.txt"), "C:\\d\\b.txt"}),
            (std::vector<int32_t>{1, 2, 3, 0}));
  EXPECT_EQ(launcher_.log, (std::vector<std::string>{"add C:\\d\\AB12~1.EXE as __ v2.exe",
                                                     "box __.txt" + std::string(kUnusableNameMessage),
                                                     "box ___.txt" + kConflict, "add C:\\d\\b.txt", "reload"}));
  EXPECT_FALSE(launcher_.modal.AnyOpen());
}

}  // namespace

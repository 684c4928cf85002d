// tests/unit/item_intake_test.cpp
// The decisions of AddItemFromPath, driven through a stand-in system that keeps files in memory:
// for each kind of path, the section, the keys in the order written, the messages and what ends
// up in the icon cache.
#include "icons/item_intake.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "icons/file_type_icon.h"
#include "icons/item_naming.h"
#include "store/app_dirs.h"
#include "store/store_texts.h"

namespace {

// CacheFolder answers with this folder, and Cache() strips it from paths, so the expected cache
// entries are bare file names.
const std::string kCache = "C:\\L\\data\\";
const std::string kShell32 = "C:\\windows\\system32\\shell32.dll";
// Each icon failure message in the cases is this text followed by the dropped path.
const std::string kFailed = kIconFailedMessage;
const std::string kTarget = store_text::kTargetKey;
const std::string kArgs = store_text::kArgumentsKey;
const std::string kIconSource = store_text::kIconSourceKey;
const std::string kHash = store_text::kIconHashKey;
// These values match the Windows archive and directory attribute bits. The intake code here is
// given only these two, and FileExists looks only at the directory bit.
constexpr uint32_t kFile = 32, kFolder = 16;

// Each query is answered from one of the maps below; writes land in files and keys instead of on
// disk.
class FakeSystem : public IntakeSystem {
 public:
  std::map<GbkText, uint32_t> attributes;            // the paths that exist
  std::map<GbkText, ShellLinkInfo> links;            // readable shortcuts
  std::map<GbkText, GbkText> registry;               // HKEY_CLASSES_ROOT default values
  std::set<GbkText> images;                          // files the thumbnail reader takes
  std::map<GbkText, std::vector<std::string>> groups;             // icon groups, position 1 first
  std::map<std::pair<GbkText, int32_t>, std::string> iconImages;  // single icons by index
  std::map<std::string, std::string> files;          // every file written, by path
  std::set<std::string> unwritable;                  // paths whose writes fail
  std::vector<std::string> keys;                     // "section|key=value", in order
  std::vector<std::string> messages;

  // The shell32 icon groups in positions 1–4 are the fallbacks. In the expected caches, programs
  // without icons get "application", folders get "folder" and unknown documents get "blank".
  FakeSystem() { groups[kShell32] = {"blank", "options", "application", "folder"}; }

  std::optional<uint32_t> Attributes(const GbkText& path) override {
    auto found = attributes.find(path);
    if (found == attributes.end()) return std::nullopt;
    return found->second;
  }
  std::optional<ShellLinkInfo> ReadShortcut(const GbkText& path) override {
    auto found = links.find(path);
    if (found == links.end()) return std::nullopt;
    return found->second;
  }
  GbkText ClassesRootDefault(const GbkText& key) override {
    // The intake must pass keys relative to the classes root, with no leading backslash.
    EXPECT_FALSE(key.starts_with("\\")) << key;
    auto found = registry.find(key);
    return found == registry.end() ? GbkText() : found->second;
  }
  bool FileExists(const GbkText& path) override {
    // A path counts as a file if it exists without the folder bit or if it has been written;
    // attributes[path] runs only after count has found the key.
    return (attributes.count(path) && !(attributes[path] & kFolder)) || files.count(path);
  }
  GbkText SystemDirectory() override { return "C:\\windows\\system32\\"; }
  std::optional<std::string> ThumbnailBmp(const GbkText& path) override {
    if (!images.count(path)) return std::nullopt;
    return "BMP of " + path;
  }
  std::optional<std::string> IconGroup(const GbkText& source, int32_t position) override {
    auto found = groups.find(source);
    // Positions are counted from 1, and anything below 1 reads as position 1, so a request for
    // position 0 returns the first group.
    if (position < 1) position = 1;
    if (found != groups.end() && size_t(position) <= found->second.size()) return found->second[position - 1];
    return std::nullopt;
  }
  std::string IconImage(const GbkText& source, int32_t index) override {
    auto found = iconImages.find({source, index});
    // An empty string means no such image; the missing-icon cases rely on this.
    return found == iconImages.end() ? "" : found->second;
  }
  // A group whose text begins with "PNG" holds a PNG image; others reduce to themselves.
  ReducedIcon ReduceIcon(const std::string& ico) override {
    // An expected cache value without the "reduced " prefix and not beginning with "PNG" shows an
    // icon that was written without passing through this call.
    EXPECT_FALSE(ico.empty());
    if (ico.starts_with("PNG")) return {"png", ico};
    return {"ico", "reduced " + ico};
  }
  bool WriteFile(const std::string& path, std::string_view bytes) override {
    // A path in unwritable fails the write and records nothing.
    if (unwritable.count(path)) return false;
    files[path] = std::string(bytes);
    return true;
  }
  std::string CacheFolder() override { return kCache; }
  // The hash is always "H", so every cached icon is "H" plus the extension the intake chose.
  std::string NewIconHash(const GbkText&) override { return "H"; }
  void WriteKey(const GbkText& section, std::string_view key, const GbkText& value) override {
    keys.push_back(section + "|" + std::string(key) + "=" + value);
  }
  void ShowMessage(const GbkText& text) override { messages.push_back(text); }

  // The cache folder's files, by name.
  std::map<std::string, std::string> Cache() const {
    std::map<std::string, std::string> cache;
    for (const auto& [path, bytes] : files)
      if (path.starts_with(kCache)) cache[path.substr(kCache.size())] = bytes;
    return cache;
  }
};

// Builds an expected key line in the same "section|key=value" form that WriteKey records.
std::string K(const std::string& section, const std::string& key, const std::string& value) {
  return section + "|" + key + "=" + value;
}

// The default icon location ",0" has nothing before the comma, so the shortcut names no icon file
// of its own.
ShellLinkInfo Link(const GbkText& target, const GbkText& arguments = "", const GbkText& icon = ",0") {
  ShellLinkInfo link;
  link.target = target;
  link.arguments = arguments;
  link.iconLocation = icon;
  return link;
}

class ItemIntakeTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentAppDirs(MakeAppDirs("C:\\L", "Tovenk.exe")); }
  FakeSystem system_;
};

struct IntakeCase {
  const char* what;
  GbkText path;
  std::function<void(FakeSystem&)> arrange;
  std::vector<std::string> keys;
  std::map<std::string, std::string> cache;
  // naming defaults to kAsDropped; only the rebuild cases override it.
  int failures = 0;  // messages "获取图标失败：" + path
  IntakeNaming naming = IntakeNaming::kAsDropped;
};

// Each case gets a fresh system, so the arrangements of one case never reach another. The messages
// must be exactly failures copies of the failure text plus the case's path.
void Check(const IntakeCase& c) {
  SCOPED_TRACE(c.what);
  FakeSystem system;
  if (c.arrange) c.arrange(system);
  AddItemFromPathWith(system, c.path, c.naming);
  EXPECT_EQ(system.keys, c.keys);
  EXPECT_EQ(system.Cache(), c.cache);
  EXPECT_EQ(system.messages, std::vector<std::string>(c.failures, kFailed + c.path));
}

TEST(ItemNaming, NamesComeFromTheLastComponent) {
  struct Case { std::string path; PathNames names; };
  // The second byte of this double-byte character is a backslash, so a cut that went byte by byte
  // would split the name inside it.
  const std::string kTrailBackslash = "\x95\\";  // a double-byte character whose second byte is "\"
  // Per case: the file name; the display name with ASCII square brackets replaced; the extension
  // in lower case without its dot; and the base name. A trailing dot gives an empty extension, and
  // a path ending in a backslash gives four empty names.
  const Case cases[] = {
      {"C:\\Apps\\[beta] app.exe", {"[beta] app.exe", "\xA1\xBE" "beta\xA1\xBF app.exe", "exe", "\xA1\xBE" "beta\xA1\xBF app"}},
      {"D:\\Work.2024", {"Work.2024", "Work.2024", "2024", "Work"}},
      {"C:\\x\\README", {"README", "README", "", "README"}},
      {"C:\\x\\Photo.Final.JPG", {"Photo.Final.JPG", "Photo.Final.JPG", "jpg", "Photo.Final"}},
      {"C:\\x\\trailing.", {"trailing.", "trailing.", "", "trailing"}},
      {"plain.txt", {"plain.txt", "plain.txt", "txt", "plain"}},
      {"C:\\x\\", {"", "", "", ""}},
      {"C:\\x\\a" + kTrailBackslash + "b.txt", {"a" + kTrailBackslash + "b.txt", "a" + kTrailBackslash + "b.txt", "txt", "a" + kTrailBackslash + "b"}},
      {"C:\\x\\\xB0[.txt", {"\xB0[.txt", "\xB0[.txt", "txt", "\xB0["}},  // "[" as a second byte stays
  };
  for (const Case& c : cases) {
    PathNames names = NamesOfPath(c.path);
    EXPECT_EQ(names.fileName, c.names.fileName) << c.path;
    EXPECT_EQ(names.displayName, c.names.displayName) << c.path;
    EXPECT_EQ(names.extension, c.names.extension) << c.path;
    EXPECT_EQ(names.baseName, c.names.baseName) << c.path;
  }
  // With the second argument false, the base name keeps its square brackets.
  EXPECT_EQ(NamesOfPath("C:\\[a].lnk", false).baseName, "[a]");
}

// The location splits at the last comma, so the comma inside the folder name stays in the path.
// Blanks around both parts are dropped, quotes stay, and the index is read as an integer that
// stops at the dot (2.9 → 2). An empty index gives 0, and with no comma at all there is no result.
TEST(FileTypeIcon, IconLocationsSplitAtTheLastComma) {
  EXPECT_EQ(SplitIconLocation("  C:\\a,b\\lib.dll , -102 ")->path, "C:\\a,b\\lib.dll");
  EXPECT_EQ(SplitIconLocation("  C:\\a,b\\lib.dll , -102 ")->index, -102);
  EXPECT_EQ(SplitIconLocation("\"C:\\x.exe\",2.9")->path, "\"C:\\x.exe\"");  // quotes stay
  EXPECT_EQ(SplitIconLocation("\"C:\\x.exe\",2.9")->index, 2);
  EXPECT_EQ(SplitIconLocation("x.dll,")->index, 0);
  EXPECT_EQ(SplitIconLocation(",0")->path, "");
  EXPECT_FALSE(SplitIconLocation("C:\\x.ico").has_value());
}

// The lookup runs ".txt" → class name → class\DefaultIcon. A negative index is a single image by
// resource id, and index n is group position n + 1, capped at INT32_MAX. A plain icon file that
// exists is used as group 1. A missing or empty location falls to the quoted program of the open
// command, and otherwise the path is empty. Only the comma forms leave reportEmptyResult false.
TEST(FileTypeIcon, TheRegisteredTypeNamesTheIcon) {
  using Kind = IconPick::Kind;
  struct Case { const char* what; std::map<GbkText, GbkText> registry; std::set<GbkText> files; FileTypeIcon expected; };
  const Case cases[] = {
      {"resource id", {{".txt", "txtfile"}, {"txtfile\\DefaultIcon", "C:\\w\\lib.dll,-102"}}, {}, {{Kind::kImage, "C:\\w\\lib.dll", -102}, false}},
      {"position", {{".txt", "txtfile"}, {"txtfile\\DefaultIcon", "C:\\w\\lib.dll,2"}}, {}, {{Kind::kGroup, "C:\\w\\lib.dll", 3}, false}},
      {"huge position", {{".txt", "t"}, {"t\\DefaultIcon", "C:\\w\\lib.dll,99999999999"}}, {}, {{Kind::kGroup, "C:\\w\\lib.dll", INT32_MAX}, false}},
      {"a file", {{".txt", "t"}, {"t\\DefaultIcon", "C:\\w\\doc.ico"}}, {"C:\\w\\doc.ico"}, {{Kind::kGroup, "C:\\w\\doc.ico", 1}, true}},
      {"open command", {{".txt", "t"}, {"t\\DefaultIcon", "C:\\gone.ico"}, {"t\\shell\\open\\command", "\"C:\\ed\\ed.exe\" \"%1\""}}, {}, {{Kind::kGroup, "C:\\ed\\ed.exe", 1}, true}},
      {"nothing before the comma", {{".txt", "t"}, {"t\\DefaultIcon", ",3"}, {"t\\shell\\open\\command", "\"C:\\ed.exe\""}}, {}, {{Kind::kGroup, "C:\\ed.exe", 1}, true}},
      {"unquoted command", {{".txt", "t"}, {"t\\shell\\open\\command", "C:\\ed.exe %1"}}, {}, {{Kind::kGroup, "", 1}, true}},
      {"unregistered", {}, {}, {{Kind::kGroup, "", 1}, true}},
  };
  for (const Case& c : cases) {
    auto read = [&](const GbkText& key) {
      EXPECT_FALSE(key.starts_with("\\")) << c.what;
      auto found = c.registry.find(key);
      return found == c.registry.end() ? GbkText() : found->second;
    };
    FileTypeIcon icon = FileTypeIconOf("txt", read, [&](const GbkText& f) { return c.files.count(f) > 0; });
    EXPECT_EQ(icon.pick, c.expected.pick) << c.what;
    EXPECT_EQ(icon.reportEmptyResult, c.expected.reportEmptyResult) << c.what;
  }
}

// Every program gets the arguments key "null"; folders and files do not get it. An icon is cached
// under the extension its kind gives: .ico, .png or .bmp.
TEST_F(ItemIntakeTest, DroppedFilesFoldersAndPrograms) {
  const std::string brackets = "\xA1\xBE" "beta\xA1\xBF app";  // 【beta】 app
  // "C:\\d\\.txt" is 9 bytes, so longName is 250 bytes and the whole path is exactly 259.
  const std::string longName(259 - std::string("C:\\d\\.txt").size(), 'n');
  const IntakeCase cases[] = {
      {"program", "C:\\Apps\\[beta] app.exe",
       [](FakeSystem& s) { s.attributes["C:\\Apps\\[beta] app.exe"] = kFile; s.groups["C:\\Apps\\[beta] app.exe"] = {"own", "second"}; },
       {K(brackets, kTarget, "C:\\Apps\\[beta] app.exe"), K(brackets, kArgs, "null"), K(brackets, kHash, "H.ico")},
       {{"H.ico", "reduced own"}}},
      {"program without icons: the application icon, no message", "C:\\Apps\\bare.exe",
       [](FakeSystem& s) { s.attributes["C:\\Apps\\bare.exe"] = kFile; },
       {K("bare", kTarget, "C:\\Apps\\bare.exe"), K("bare", kArgs, "null"), K("bare", kHash, "H.ico")},
       {{"H.ico", "reduced application"}}},
      {"program whose icon is a PNG image", "C:\\Apps\\new.exe",
       [](FakeSystem& s) { s.attributes["C:\\Apps\\new.exe"] = kFile; s.groups["C:\\Apps\\new.exe"] = {"PNG 256"}; },
       {K("new", kTarget, "C:\\Apps\\new.exe"), K("new", kArgs, "null"), K("new", kHash, "H.png")},
       {{"H.png", "PNG 256"}}},
      {"a PNG that cannot be written: the icon is cached whole", "C:\\Apps\\new.exe",
       [](FakeSystem& s) {
         // The PNG write fails, so the same PNG data is cached whole under .ico and the hash key
         // names H.ico.
         s.attributes["C:\\Apps\\new.exe"] = kFile;
         s.groups["C:\\Apps\\new.exe"] = {"PNG 256"};
         s.unwritable.insert(kCache + "H.png");
       },
       {K("new", kTarget, "C:\\Apps\\new.exe"), K("new", kArgs, "null"), K("new", kHash, "H.ico")},
       {{"H.ico", "PNG 256"}}},
      {"program under the run folder", "C:\\L\\tools\\x.exe",
       [](FakeSystem& s) { s.attributes["C:\\L\\tools\\x.exe"] = kFile; s.groups["C:\\L\\tools\\x.exe"] = {"x"}; },
       {K("x", kTarget, "##APP##tools\\x.exe"), K("x", kArgs, "null"), K("x", kHash, "H.ico")},
       {{"H.ico", "reduced x"}}},
      {"folder keeps its dots", "D:\\Work.2024",
       [](FakeSystem& s) { s.attributes["D:\\Work.2024"] = kFolder; },
       {K("Work.2024", kTarget, "D:\\Work.2024"), K("Work.2024", kHash, "H.ico")},
       {{"H.ico", "reduced folder"}}},
      {"a path that cannot be read counts as a folder", "D:\\gone\\x.txt", nullptr,
       {K("x.txt", kTarget, "D:\\gone\\x.txt"), K("x.txt", kHash, "H.ico")},
       {{"H.ico", "reduced folder"}}},
      {"a folder never reports, even without the folder icon", "D:\\Work",
       [](FakeSystem& s) { s.attributes["D:\\Work"] = kFolder; s.groups[kShell32] = {"blank"}; },
       {K("Work", kTarget, "D:\\Work"), K("Work", kHash, "H.ico")}, {}},
      {"image", "C:\\pics\\cat.png",
       [](FakeSystem& s) { s.attributes["C:\\pics\\cat.png"] = kFile; s.images.insert("C:\\pics\\cat.png"); },
       {K("cat", kTarget, "C:\\pics\\cat.png"), K("cat", kHash, "H.bmp")},
       {{"H.bmp", "BMP of C:\\pics\\cat.png"}}},
      {"document of a type with a resource icon", "C:\\d\\q3.txt",
       [](FakeSystem& s) {
         // Resource id −102 is read as a single image and then reduced.
         s.attributes["C:\\d\\q3.txt"] = kFile;
         s.registry = {{".txt", "txtfile"}, {"txtfile\\DefaultIcon", "C:\\w\\lib.dll,-102"}};
         s.iconImages[{"C:\\w\\lib.dll", -102}] = "icon 102";
       },
       {K("q3", kTarget, "C:\\d\\q3.txt"), K("q3", kHash, "H.ico")},
       {{"H.ico", "reduced icon 102"}}},
      {"document of a type with an icon group", "C:\\d\\q3.txt",
       [](FakeSystem& s) {
         // DefaultIcon index 2 is position 3, so the third group "g3" is cached.
         s.attributes["C:\\d\\q3.txt"] = kFile;
         s.registry = {{".txt", "txtfile"}, {"txtfile\\DefaultIcon", "C:\\w\\lib.dll,2"}};
         s.groups["C:\\w\\lib.dll"] = {"g1", "g2", "g3"};
       },
       {K("q3", kTarget, "C:\\d\\q3.txt"), K("q3", kHash, "H.ico")},
       {{"H.ico", "reduced g3"}}},
      {"document whose type's icon is missing: message, blank document", "C:\\d\\q3.txt",
       [](FakeSystem& s) {
         // No image exists for −7, so the intake reports once and caches the shell32 blank without
         // reducing it.
         s.attributes["C:\\d\\q3.txt"] = kFile;
         s.registry = {{".txt", "txtfile"}, {"txtfile\\DefaultIcon", "C:\\w\\lib.dll,-7"}};
       },
       {K("q3", kTarget, "C:\\d\\q3.txt"), K("q3", kHash, "H.ico")},
       {{"H.ico", "blank"}}, 1},
      {"document of an unregistered type", "C:\\d\\data.zzz",
       [](FakeSystem& s) { s.attributes["C:\\d\\data.zzz"] = kFile; },
       {K("data", kTarget, "C:\\d\\data.zzz"), K("data", kHash, "H.ico")},
       {{"H.ico", "blank"}}, 1},
      {"file without a dot", "C:\\d\\README",
       [](FakeSystem& s) { s.attributes["C:\\d\\README"] = kFile; },
       {K("README", kTarget, "C:\\d\\README"), K("README", kHash, "H.ico")},
       {{"H.ico", "blank"}}, 1},
      {"a path of 259 bytes is taken whole", "C:\\d\\" + longName + ".txt",
       [&](FakeSystem& s) { s.attributes["C:\\d\\" + longName + ".txt"] = kFile; },
       {K(longName, kTarget, "C:\\d\\" + longName + ".txt"), K(longName, kHash, "H.ico")},
       {{"H.ico", "blank"}}, 1},
  };
  for (const IntakeCase& c : cases) Check(c);
}

// A shortcut's section follows what its target is. Folders and programs are named after the
// shortcut, while images and documents take the target's name. Only programs keep the shortcut's
// arguments.
TEST_F(ItemIntakeTest, DroppedShortcutsFollowTheirTarget) {
  const IntakeCase cases[] = {
      {"to a folder: named after the shortcut", "C:\\s\\My Docs.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\My Docs.lnk"] = kFile;
         // The shortcut's arguments and icon location are not used for a folder target; the folder
         // icon comes from shell32.
         s.links["C:\\s\\My Docs.lnk"] = Link("D:\\Docs", "-x", "C:\\i.ico,3");
         s.attributes["D:\\Docs"] = kFolder;
       },
       {K("My Docs", kTarget, "D:\\Docs"), K("My Docs", kHash, "H.ico")},
       {{"H.ico", "reduced folder"}}},
      {"unreadable: points nowhere, taken as a folder", "C:\\s\\Broken.lnk",
       [](FakeSystem& s) { s.attributes["C:\\s\\Broken.lnk"] = kFile; },
       {K("Broken", kTarget, ""), K("Broken", kHash, "H.ico")},
       {{"H.ico", "reduced folder"}}},
      {"to an image: named after the image", "C:\\s\\Pic.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\Pic.lnk"] = kFile;
         s.links["C:\\s\\Pic.lnk"] = Link("C:\\p\\cat.jpg");
         s.attributes["C:\\p\\cat.jpg"] = kFile;
         s.images.insert("C:\\p\\cat.jpg");
       },
       {K("cat", kTarget, "C:\\p\\cat.jpg"), K("cat", kHash, "H.bmp")},
       {{"H.bmp", "BMP of C:\\p\\cat.jpg"}}},
      {"to a document: named after the document, arguments unused", "C:\\s\\Notes.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\Notes.lnk"] = kFile;
         // The upper-case ".TXT" still finds the ".txt" registration, and the target under C:\L is
         // written with ##APP##.
         s.links["C:\\s\\Notes.lnk"] = Link("C:\\L\\d\\q3.TXT", "-n", "C:\\i.dll,4");
         s.attributes["C:\\L\\d\\q3.TXT"] = kFile;
         s.registry = {{".txt", "txtfile"}, {"txtfile\\DefaultIcon", "C:\\w\\lib.dll,0"}};
         s.groups["C:\\w\\lib.dll"] = {"text"};
       },
       {K("q3", kTarget, "##APP##d\\q3.TXT"), K("q3", kHash, "H.ico")},
       {{"H.ico", "reduced text"}}},
      {"to a document with brackets: the section name has none", "C:\\s\\Notes.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\Notes.lnk"] = kFile;
         s.links["C:\\s\\Notes.lnk"] = Link("C:\\d\\a[1].txt");
         s.attributes["C:\\d\\a[1].txt"] = kFile;
       },
       {K("a\xA1\xBE" "1\xA1\xBF", kTarget, "C:\\d\\a[1].txt"), K("a\xA1\xBE" "1\xA1\xBF", kHash, "H.ico")},
       {{"H.ico", "blank"}}, 1},
      {"to a program, no icon of its own", "C:\\s\\Editor.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\Editor.lnk"] = kFile;
         // The icon location ",0" names no file, so the program's own first group is used.
         s.links["C:\\s\\Editor.lnk"] = Link("C:\\ed\\ed.exe", "-n", ",0");
         s.attributes["C:\\ed\\ed.exe"] = kFile;
         s.groups["C:\\ed\\ed.exe"] = {"ed"};
       },
       {K("Editor", kTarget, "C:\\ed\\ed.exe"), K("Editor", kArgs, "-n"), K("Editor", kHash, "H.ico")},
       {{"H.ico", "reduced ed"}}},
      {"to a program without icons: reported, then the blank document", "C:\\s\\Bare.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\Bare.lnk"] = kFile;
         // With an empty icon location and no groups, the failure is reported and the shell32
         // blank is reduced, unlike the document fallbacks.
         s.links["C:\\s\\Bare.lnk"] = Link("C:\\ed\\bare.exe", "", "");
         s.attributes["C:\\ed\\bare.exe"] = kFile;
       },
       {K("Bare", kTarget, "C:\\ed\\bare.exe"), K("Bare", kArgs, "null"), K("Bare", kHash, "H.ico")},
       {{"H.ico", "reduced blank"}}, 1},
      {"to a program with its own icon location", "C:\\s\\Tool.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\Tool.lnk"] = kFile;
         // The icon source is written with ##APP## and its inner blanks kept, and index 3 is read
         // as a single image, not as a group position.
         s.links["C:\\s\\Tool.lnk"] = Link("C:\\L\\t\\tool.exe", "", "C:\\L\\icons\\set.dll , 3");
         s.attributes["C:\\L\\t\\tool.exe"] = kFile;
         s.iconImages[{"C:\\L\\icons\\set.dll", 3}] = "set 3";
       },
       {K("Tool", kTarget, "##APP##t\\tool.exe"), K("Tool", kArgs, "null"),
        K("Tool", kIconSource, "##APP##icons\\set.dll , 3"), K("Tool", kHash, "H.ico")},
       {{"H.ico", "reduced set 3"}}},
      {"to a program whose icon location gives nothing: the fallback is not reduced", "C:\\s\\Tool.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\s\\Tool.lnk"] = kFile;
         // The picture location yields no image, so the failure is reported and the blank is
         // cached unreduced. The arguments "a b" and the icon source are still written.
         s.links["C:\\s\\Tool.lnk"] = Link("C:\\t\\tool.exe", "a b", "C:\\pic.jpg,0");
         s.attributes["C:\\t\\tool.exe"] = kFile;
       },
       {K("Tool", kTarget, "C:\\t\\tool.exe"), K("Tool", kArgs, "a b"), K("Tool", kIconSource, "C:\\pic.jpg,0"),
        K("Tool", kHash, "H.ico")},
       {{"H.ico", "blank"}}, 1},
  };
  for (const IntakeCase& c : cases) Check(c);
}

// A name with characters outside the code page reaches the intake as a short path, with its long
// name as readable as the code page allows ("_" for each character it lacks).
TEST_F(ItemIntakeTest, AShortPathKeepsTheReadableLongNameAndATargetWithoutAPathIsRefused) {
  FakeSystem dropped;
  dropped.attributes["C:\\d\\AB12~1.EXE"] = kFile;
  dropped.groups["C:\\d\\AB12~1.EXE"] = {"own"};
  // The fourth argument is the long name. It gives the section name, while the target stays the
  // short path.
  AddItemFromPathWith(dropped, "C:\\d\\AB12~1.EXE", IntakeNaming::kAsDropped, "__ v2.exe");
  EXPECT_EQ(dropped.keys, (std::vector<std::string>{K("__ v2", kTarget, "C:\\d\\AB12~1.EXE"), K("__ v2", kArgs, "null"),
                                                    K("__ v2", kHash, "H.ico")}));

  FakeSystem linked;  // the document's type comes from its long name, not from the short ".TEX"
  linked.attributes["C:\\s\\Notes.lnk"] = kFile;
  linked.links["C:\\s\\Notes.lnk"] = Link("C:\\d\\CD34~1.TEX");
  linked.links["C:\\s\\Notes.lnk"].targetName = "___ 1.text";
  linked.attributes["C:\\d\\CD34~1.TEX"] = kFile;
  // Only ".text", taken from targetName, is registered, so the cached "text" icon shows the type
  // was found through the long name.
  linked.registry = {{".text", "t"}, {"t\\DefaultIcon", "C:\\w\\lib.dll,0"}};
  linked.groups["C:\\w\\lib.dll"] = {"text"};
  AddItemFromPathWith(linked, "C:\\s\\Notes.lnk");
  EXPECT_EQ(linked.keys, (std::vector<std::string>{K("___ 1", kTarget, "C:\\d\\CD34~1.TEX"), K("___ 1", kHash, "H.ico")}));
  EXPECT_EQ(linked.Cache(), (std::map<std::string, std::string>{{"H.ico", "reduced text"}}));
  EXPECT_TRUE(linked.messages.empty());

  FakeSystem refused;  // no short name either: nothing written, the file named in the message
  refused.attributes["C:\\s\\Far.lnk"] = kFile;
  // An empty target with only a long name writes no key and no icon; the message is that long name
  // followed by kUnusableNameMessage.
  refused.links["C:\\s\\Far.lnk"] = Link("");
  refused.links["C:\\s\\Far.lnk"].targetName = "__.txt";
  AddItemFromPathWith(refused, "C:\\s\\Far.lnk");
  EXPECT_TRUE(refused.keys.empty());
  EXPECT_TRUE(refused.Cache().empty());
  EXPECT_EQ(refused.messages, (std::vector<std::string>{"__.txt" + std::string(kUnusableNameMessage)}));
}

TEST_F(ItemIntakeTest, ARebuildKeepsTheItemsOwnName) {
  // kKeepShortcutName names the item after the shortcut, with only ".lnk" removed, so "Cat.v2"
  // keeps its dot even though the target is an image.
  const IntakeCase cases[] = {
      {"renamed document item", "C:\\tmp\\My Notes.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\tmp\\My Notes.lnk"] = kFile;
         s.links["C:\\tmp\\My Notes.lnk"] = Link("C:\\d\\q3.txt", "", "");
         s.attributes["C:\\d\\q3.txt"] = kFile;
         s.registry = {{".txt", "t"}, {"t\\DefaultIcon", "C:\\w\\lib.dll,0"}};
         s.groups["C:\\w\\lib.dll"] = {"text"};
       },
       {K("My Notes", kTarget, "C:\\d\\q3.txt"), K("My Notes", kHash, "H.ico")},
       {{"H.ico", "reduced text"}}, 0, IntakeNaming::kKeepShortcutName},
      {"renamed image item", "C:\\tmp\\Cat.v2.lnk",
       [](FakeSystem& s) {
         s.attributes["C:\\tmp\\Cat.v2.lnk"] = kFile;
         s.links["C:\\tmp\\Cat.v2.lnk"] = Link("C:\\p\\cat.jpg", "", "");
         s.attributes["C:\\p\\cat.jpg"] = kFile;
         s.images.insert("C:\\p\\cat.jpg");
       },
       {K("Cat.v2", kTarget, "C:\\p\\cat.jpg"), K("Cat.v2", kHash, "H.bmp")},
       {{"H.bmp", "BMP of C:\\p\\cat.jpg"}}, 0, IntakeNaming::kKeepShortcutName},
  };
  for (const IntakeCase& c : cases) Check(c);
}

}  // namespace

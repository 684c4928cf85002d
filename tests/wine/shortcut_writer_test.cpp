// tests/wine/shortcut_writer_test.cpp
// Shortcut files written through the shell's link object and read back by it (and by
// ReadShellLink); the same shortcuts written by the Script Host's shell object, the way the
// program once wrote them, carry the same fields. With TOVENK_SHORTCUT_OUT set to a folder, the
// shortcuts of the first two tests are also left there for a reader outside Wine
// (tests/wine_shortcuts/shortcut_lnkinfo_check.sh).
#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/shell_automation_win.h"
#include "commands/shortcut_writer.h"
#include "icons/shell_link.h"
#include "items_wine_support.h"
#include "platform/ansi_path_win.h"
#include "reference/script_host_shell_win.h"
#include "store/app_dirs.h"
#include "store/app_placeholder.h"

using namespace items_wine;

namespace {

const std::string kGongJu = "\xB9\xA4\xBE\xDF";  // 工具
const std::string kTuPian = "\xCD\xBC\xC6\xAC";  // 图片

struct Written {
  std::string name;  // the shortcut's file name as asked for
  std::string target, arguments;
  std::optional<std::string> icon;
  // Read back:
  std::string lnkName, workingDirectory, iconPath;
  int iconIndex;
};

TEST(ShortcutWriterWine, TheShellReadsBackWhatWasWritten) {
  ASSERT_TRUE(ProcessShellAutomation().created);
  ASSERT_TRUE(ProcessShellAutomation().linkClass);
  const char* exportFolder = std::getenv("TOVENK_SHORTCUT_OUT");
  const std::string folder = exportFolder ? std::string(exportFolder) : ScratchFolder("lnk");
  const std::string tools = ScratchFolder("tools");
  const std::string zhFolder = tools + "\\" + kGongJu;
  ASSERT_TRUE(CreateDirectoryA(zhFolder.c_str(), nullptr));
  ASSERT_TRUE(file_io::WriteWholeFile(tools + "\\ed.exe", "MZ"));
  ASSERT_TRUE(file_io::WriteWholeFile(zhFolder + "\\" + kTuPian + ".exe", "MZ"));
  const std::string shell32 = SystemDir() + "\\shell32.dll";

  const Written cases[] = {
      {"editor", tools + "\\ed.exe", "-n \"a b\"", shell32 + ",3", "editor.lnk", tools + "\\", shell32, 3},
      {kTuPian, zhFolder + "\\" + kTuPian + ".exe", "", std::nullopt, kTuPian + ".lnk", zhFolder + "\\",
       zhFolder + "\\" + kTuPian + ".exe", 0},
      {"no-icon.LNK", tools + "\\ed.exe", "", std::string(), "no-icon.LNK", tools + "\\", "", 0},
      {"folder", tools, "", std::string(), "folder.lnk", tools.substr(0, tools.rfind('\\') + 1), "", 0},
  };
  std::string manifest;  // for the reader outside Wine: one line per shortcut, fields split by "|"
  for (const Written& c : cases) {
    SCOPED_TRACE(c.name);
    GbkText path = folder + "\\" + c.name;
    ASSERT_TRUE(WriteShortcut(path, c.target, c.arguments, c.icon));
    EXPECT_EQ(path, folder + "\\" + c.lnkName);
    ShellReading shell = ReadWithShell(path);
    ASSERT_TRUE(shell.loaded);
    EXPECT_EQ(shell.target, c.target);
    EXPECT_EQ(shell.arguments, c.arguments);
    EXPECT_EQ(shell.workingDirectory, c.workingDirectory);
    EXPECT_EQ(shell.iconPath, c.iconPath);
    EXPECT_EQ(shell.iconIndex, c.iconIndex);
    EXPECT_EQ(shell.description, "");
    EXPECT_EQ(shell.hotkey, 0);
    EXPECT_EQ(shell.showCommandInFile, 0);

    std::optional<ShellLinkInfo> ours = ReadShellLink(path);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(ours->target, c.target);
    EXPECT_EQ(ours->arguments, c.arguments);
    EXPECT_EQ(ours->workingDirectory, c.workingDirectory);
    EXPECT_EQ(ours->iconLocation, c.iconPath + "," + std::to_string(c.iconIndex));
    EXPECT_EQ(ours->windowStyle, 0);
    manifest += c.lnkName + "|" + c.target + "|" + c.workingDirectory + "|" + c.arguments + "|" + c.iconPath +
                "|" + std::to_string(c.iconIndex) + "\n";
  }
  if (exportFolder) {
    ASSERT_TRUE(file_io::WriteWholeFile(folder + "\\manifest.txt", manifest));
  }
}

// The target as the shell resolves the link's item list, in Unicode. (The link's own path is
// kept in the code page by Wine's link object, with "?" for what the code page lacks; the item
// list keeps the long name in Unicode.)
std::wstring WideTarget(const std::string& path) {
  ComPtr<IShellLinkW> link;
  ComPtr<IPersistFile> file;
  wchar_t target[MAX_PATH] = {};
  LPITEMIDLIST items = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.PutVoid())) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.PutVoid())) &&
      SUCCEEDED(file->Load(Wide(path).c_str(), STGM_READ)) && SUCCEEDED(link->GetIDList(&items)) && items)
    SHGetPathFromIDListW(items, target);
  CoTaskMemFree(items);
  return target;
}

void ExpectSameReading(const ShellReading& ours, const ShellReading& theirs) {
  EXPECT_TRUE(ours.loaded);
  EXPECT_EQ(ours.target, theirs.target);
  EXPECT_EQ(ours.arguments, theirs.arguments);
  EXPECT_EQ(ours.workingDirectory, theirs.workingDirectory);
  EXPECT_EQ(ours.iconPath, theirs.iconPath);
  EXPECT_EQ(ours.iconIndex, theirs.iconIndex);
  EXPECT_EQ(ours.description, theirs.description);
  EXPECT_EQ(ours.hotkey, theirs.hotkey);
  EXPECT_EQ(ours.showCommandInFile, theirs.showCommandInFile);
}

struct Pair {
  std::string name;  // the shortcut's file name, the same in both folders
  GbkText target, arguments;
  std::optional<GbkText> icon;
};

// The program's writer and the Script Host's, shortcut by shortcut: the shell reads the same
// fields from both files, and from the program's temporary shortcut (written from the link's
// stream, not saved by the shell). (Their bytes differ only where the link records when a folder
// on the target's path was last read.) With TOVENK_SHORTCUT_OUT set the
// shortcuts stay in its folders "ours", "temp" and "wsh" for lnkinfo, listed in pairs.txt.
TEST(ShortcutWriterWine, TheScriptHostWritesTheSameFields) {
  ShortcutShell* scriptHost = ScriptHostShortcutShell();
  if (!scriptHost) GTEST_SKIP() << "no Script Host to compare with";
  const char* exportFolder = std::getenv("TOVENK_SHORTCUT_OUT");
  const std::string folder = exportFolder ? std::string(exportFolder) : ScratchFolder("pairs");
  const std::string ours = folder + "\\ours", temp = folder + "\\temp", theirs = folder + "\\wsh";
  ASSERT_TRUE(CreateDirectoryA(ours.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(temp.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(theirs.c_str(), nullptr));

  // A run folder with a program, and a report named outside code page 936 (보고서.docx). A link
  // holds the write time of every folder on its target's path (lnkinfo shows it), so the targets
  // lie where nothing else writes while the shortcuts are made: not in the temporary folder, where
  // other programs come and go, but in a folder of this test on drive C (of the session's own
  // prefix).
  const std::string run = "C:\\tovenk-pairs-" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(CreateDirectoryA(run.c_str(), nullptr));
  SetCurrentAppDirs(MakeAppDirs(run, "Tovenk.exe"));
  const std::string tools = run + "\\tools";
  ASSERT_TRUE(CreateDirectoryA(tools.c_str(), nullptr));
  ASSERT_TRUE(file_io::WriteWholeFile(tools + "\\ed.exe", "MZ"));
  const std::wstring report = WideFromAnsi(tools) + L"\\\uBCF4\uACE0\uC11C.docx";
  Handle created(CreateFileW(report.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  ASSERT_TRUE(created);
  created = Handle();
  const AnsiPath kept = ToAnsiPath(report);  // as the item keeps it: the name in its short form
  ASSERT_FALSE(kept.path.empty());
  ASSERT_EQ(kept.path.find('?'), std::string::npos);
  const std::string shell32 = SystemDir() + "\\shell32.dll";

  const Pair pairs[] = {
      {"arguments", tools + "\\ed.exe", "-n \"a b\" /x", shell32 + ",3"},
      {"folder", tools, "", GbkText()},
      {"app", ResolveAppPlaceholder("##APP##tools\\ed.exe"), "", ResolveAppPlaceholder("##APP##tools\\ed.exe,0")},
      {kept.name, kept.path, "", kept.path + ",0"},
      {"default-icon", tools + "\\ed.exe", "", std::nullopt},
      {"icon-without-index", tools + "\\ed.exe", "", GbkText("C:\\x.ico")},
  };
  std::string list;
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    GbkText ourPath = ours + "\\" + p.name, tempPath = temp + "\\" + p.name, theirPath = theirs + "\\" + p.name;
    ASSERT_TRUE(WriteShortcut(ourPath, p.target, p.arguments, p.icon));
    ASSERT_TRUE(WriteShortcut(tempPath, p.target, p.arguments, p.icon, 0, {}, {}, ShortcutUse::kTemporary));
    ExpectSameReading(ReadWithShell(tempPath), ReadWithShell(ourPath));
    const bool scriptHostWrote = WriteShortcutWith(scriptHost, theirPath, p.target, p.arguments, p.icon);
    if (p.target == kept.path) {
      // Ours keeps the name the code page lacks: the target is the report by its long name.
      EXPECT_EQ(WideTarget(ourPath), report);
    }
    if (scriptHostWrote) {
      ExpectSameReading(ReadWithShell(ourPath), ReadWithShell(theirPath));
      EXPECT_EQ(WideTarget(ourPath), WideTarget(theirPath));
    }
    list += p.name + ".lnk|" + (scriptHostWrote ? "yes" : "no") + "\n";
  }
  if (exportFolder) {
    ASSERT_TRUE(file_io::WriteWholeFile(folder + "\\pairs.txt", list));
  }
}

// What no caller gives today and the Script Host under Wine leaves out (its window style and
// hotkey are not written there): ours writes them as given.
TEST(ShortcutWriterWine, WindowStyleDescriptionAndHotkeyAsGiven) {
  const std::string folder = ScratchFolder("lnk");
  GbkText path = folder + "\\full";
  ASSERT_TRUE(WriteShortcut(path, "C:\\nowhere\\x.exe", "", std::nullopt, 3, "\xCB\xB5\xC3\xF7", "Ctrl+Alt+T"));  // 说明
  ShellReading full = ReadWithShell(path);
  EXPECT_EQ(full.showCommandInFile, 3);
  EXPECT_EQ(full.description, "\xCB\xB5\xC3\xF7");
  EXPECT_EQ(full.hotkey, (HOTKEYF_CONTROL | HOTKEYF_ALT) << 8 | 'T');
  EXPECT_EQ(full.iconPath, "C:\\nowhere\\x.exe");

  GbkText unknown = folder + "\\unknown-hotkey";
  ASSERT_TRUE(WriteShortcut(unknown, "C:\\nowhere\\x.exe", "", std::nullopt, 0, "", "Ctrl+Home"));
  EXPECT_EQ(ReadWithShell(unknown).hotkey, 0);  // refused and left out, as a failed write is
}

TEST(ShortcutWriterWine, ReplacesAnOldFileAndRefusesATargetWithoutAFolder) {
  const std::string folder = ScratchFolder("lnk");
  GbkText path = folder + "\\x.lnk";
  ASSERT_TRUE(file_io::WriteWholeFile(path, "not a shortcut"));
  ASSERT_TRUE(WriteShortcut(path, "C:\\nowhere\\x.exe", "", std::string()));
  EXPECT_EQ(ReadWithShell(path).target, "C:\\nowhere\\x.exe");

  EXPECT_FALSE(WriteShortcut(path, "x.exe"));
  EXPECT_FALSE(file_io::FileExists(path));

  GbkText unsaved = folder + "\\missing\\y";  // its folder does not exist
  EXPECT_FALSE(WriteShortcut(unsaved, "C:\\t\\y.exe"));
  EXPECT_FALSE(file_io::FileExists(unsaved));
  GbkText unsavedTemporary = folder + "\\missing\\z";
  EXPECT_FALSE(WriteShortcut(unsavedTemporary, "C:\\t\\z.exe", "", std::nullopt, 0, {}, {}, ShortcutUse::kTemporary));
  EXPECT_FALSE(file_io::FileExists(unsavedTemporary));
}

// Run only with the Script Host switched off for the process (its library disabled through
// WINEDLLOVERRIDES: the CTest entry wine_shortcut_writer_without_script_host).
TEST(ShortcutWriterWithoutScriptHost, ShortcutsAreStillWritten) {
  ASSERT_EQ(ScriptHostShortcutShell(), nullptr) << "the Script Host is on";
  ASSERT_TRUE(ProcessShellAutomation().created);
  const std::string folder = ScratchFolder("lnk");
  GbkText path = folder + "\\ed";
  ASSERT_TRUE(WriteShortcut(path, "C:\\Tools\\ed.exe", "-n", GbkText("C:\\i.dll,2")));
  const ShellReading reading = ReadWithShell(path);
  EXPECT_EQ(reading.target, "C:\\Tools\\ed.exe");
  EXPECT_EQ(reading.arguments, "-n");
  EXPECT_EQ(reading.workingDirectory, "C:\\Tools\\");
  EXPECT_EQ(reading.iconPath, "C:\\i.dll");
  EXPECT_EQ(reading.iconIndex, 2);
}

TEST(ShortcutWriterWine, ReadingSomethingElseGivesNothing) {
  const std::string folder = ScratchFolder("lnk");
  ASSERT_TRUE(file_io::WriteWholeFile(folder + "\\fake.lnk", std::string(200, 'x')));
  EXPECT_FALSE(ReadShellLink(folder + "\\fake.lnk").has_value());
  EXPECT_FALSE(ReadShellLink(folder + "\\absent.lnk").has_value());
}

}  // namespace

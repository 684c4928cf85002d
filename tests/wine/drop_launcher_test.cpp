// tests/wine/drop_launcher_test.cpp
// The launcher's callback behind a real drop: files, folders and a name conflict dropped on a
// hooked window become items of the open category through the real item intake, with one
// reload per drop; a file named outside the code page, and a shortcut to it, become items that
// start it. Such a name also reaches the shell and Explorer by its long form, is listed in a
// folder preview by a name that opens it, and comes out of a dialog as a path that names it or
// with the drop's refusal.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/chosen_path_win.h"
#include "commands/drop_intake.h"
#include "commands/drop_target_win.h"
#include "commands/item_commands_win.h"
#include "icons/item_intake.h"
#include "item_commands_wine_support.h"
#include "platform/ansi_path_win.h"
#include "platform/handle_win.h"
#include "store/app_placeholder.h"
#include "store/category_file.h"
#include "store/profile_file.h"
#include "store/store_texts.h"

namespace {

const std::string kGongJu = "\xB9\xA4\xBE\xDF";  // 工具

// A drop as the shell hands it over: in the code page, or in Unicode (as Explorer drops).
template <typename Char>
HGLOBAL MakeDrop(const std::vector<std::basic_string<Char>>& paths) {
  size_t chars = 1;
  for (const auto& p : paths) chars += p.size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(Char));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = sizeof(Char) == sizeof(wchar_t);
  Char* out = reinterpret_cast<Char*>(header + 1);
  for (const auto& p : paths) {
    memcpy(out, p.c_str(), (p.size() + 1) * sizeof(Char));
    out += p.size() + 1;
  }
  GlobalUnlock(memory);
  return memory;
}

std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                  static_cast<int>(wide.size())));
  return wide;
}

std::wstring LongPath(const std::wstring& path) {
  wchar_t full[MAX_PATH * 2] = {};
  return GetLongPathNameW(path.c_str(), full, MAX_PATH * 2) ? std::wstring(full) : std::wstring();
}

// A shortcut to `target` written in Unicode, as the shell writes one.
bool WriteWideShortcut(const std::wstring& file, const std::wstring& target) {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))))
    return false;
  IPersistFile* persist = nullptr;
  bool saved = SUCCEEDED(link->SetPath(target.c_str())) &&
               SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
               SUCCEEDED(persist->Save(file.c_str(), TRUE));
  if (persist) persist->Release();
  link->Release();
  return saved;
}

class DropLauncherTest : public items_test::RunFolderTest {
 protected:
  void SetUp() override {
    RunFolderTest::SetUp();
    window_.canvas =
        CreateWindowExA(0, "STATIC", "canvas", WS_POPUP, 0, 0, 60, 60, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(window_.canvas);
    InstallCanvasDrop(window_);
    // The boxes of a drop are marked open in the launcher window while they are.
    SetMessageBoxHandler([this](std::string_view text, BoxButtons) {
      EXPECT_EQ(window_.modal.OpenCount(), 1) << text;
      messages_.emplace_back(text);
      return BoxAnswer::kOk;
    });
  }
  void TearDown() override {
    DropTarget().removeDropHook(window_.canvas);
    DestroyWindow(window_.canvas);
    RunFolderTest::TearDown();
  }
  template <typename Char>
  void Drop(const std::vector<std::basic_string<Char>>& paths) {
    ASSERT_TRUE(PostMessageA(window_.canvas, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0));
    items_test::RunPendingMessages();
  }
  std::string Folder(const std::string& relative) {
    const std::string path = runDir_ + "\\" + relative;
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
  }
};

TEST_F(DropLauncherTest, ThreeDroppedPathsBecomeThreeItemsAfterOneReload) {
  const std::string work = Folder("Work.2024");
  const std::string tools = Folder(kGongJu);
  const std::string report = MakeFile("docs\\report.txt", "text");
  Drop<char>({work, tools, report});
  EXPECT_EQ(reloads_, 1);
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"Work.2024", kGongJu, "report"}));
  EXPECT_EQ(category_file::Read("Work.2024", store_text::kTargetKey), "##APP##Work.2024");
  EXPECT_EQ(category_file::Read("report", store_text::kTargetKey), "##APP##docs\\report.txt");
  for (const GbkText& name : ItemNames()) {
    const GbkText hash = category_file::Read(name, store_text::kIconHashKey);
    EXPECT_TRUE(file_io::FileExists(CurrentAppDirs().dataDir + hash)) << name << " has its icon cached";
  }
  EXPECT_FALSE(window_.modal.AnyOpen());
}

TEST_F(DropLauncherTest, ANameConflictIsReportedAndOnlyThatFileIsSkipped) {
  Drop<char>({Folder("report")});
  ASSERT_EQ(ItemNames(), (std::vector<GbkText>{"report"}));
  messages_.clear();
  reloads_ = 0;
  const std::string before = file_io::ReadWholeFile(CategoryFile()).value_or("");

  Drop<char>({MakeFile("other\\report.txt"), Folder("second")});
  EXPECT_EQ(messages_, (std::vector<std::string>{"report.txt" + std::string(drop_text::kNameConflict)}));
  EXPECT_EQ(ItemNames(), (std::vector<GbkText>{"report", "second"}));
  EXPECT_EQ(category_file::Read("report", store_text::kTargetKey), "##APP##report") << "the first item keeps its keys";
  EXPECT_EQ(reloads_, 1);
}

TEST_F(DropLauncherTest, AVanishedFileDoesNotStopTheRestOfTheDrop) {
  const std::string gone = MakeFile("gone.txt");
  DeleteFileA(gone.c_str());
  Drop<char>({Folder("a"), gone, Folder("b")});
  const std::vector<GbkText> names = ItemNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "a"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "b"), names.end());
  EXPECT_EQ(reloads_, 1);
}

// Korean is outside code page 936: read in the code page, such a name comes with "?" in its
// place. The item keeps the short path, which the ANSI calls open, and the long name as far as the
// code page holds it; started, it opens the file. So does a shortcut to the file.
TEST_F(DropLauncherTest, ANameOutsideTheCodePageIsKeptByItsShortPathAndStarts) {
  ComInitialization com;
  const std::wstring korean = L"\uD55C\uAD6D\uC5B4";  // 한국어
  const std::wstring folder = Wide(runDir_) + L"\\" + korean;
  const std::wstring program = folder + L"\\\u5DE5\u5177 " + korean + L".exe";  // 工具 한국어.exe
  const std::wstring shortcut = Wide(runDir_) + L"\\" + korean + L" v2.lnk";
  const std::wstring record = program + L".args";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  ASSERT_TRUE(CopyFileW((Wide(items_test::FolderOfThisProgram()) + L"\\arg_recorder.exe").c_str(), program.c_str(), FALSE));
  ASSERT_TRUE(WriteWideShortcut(shortcut, program));

  Drop<wchar_t>({program, shortcut});
  const std::string programItem = kGongJu + " ___", shortcutItem = "___ v2";
  ASSERT_EQ(ItemNames(), (std::vector<GbkText>{programItem, shortcutItem}));
  ProgramItemCommands system(window_);
  for (const std::string& item : {programItem, shortcutItem}) {
    SCOPED_TRACE(item);
    const GbkText target = category_file::Read(item, store_text::kTargetKey);
    EXPECT_EQ(target.find('?'), GbkText::npos) << target;
    EXPECT_TRUE(target.starts_with("##APP##")) << "the run folder keeps its own name: " << target;
    ASSERT_EQ(LongPath(Wide(ResolveAppPlaceholder(target))), program) << target;
    DeleteFileW(record.c_str());
    OpenItem(system, {item, CategoryFile()});
    EXPECT_TRUE(items_test::WaitFor([&] { return GetFileAttributesW(record.c_str()) != INVALID_FILE_ATTRIBUTES; }))
        << "the program did not start";
  }
}

// The shell is given the long name (it picks the program by its extension), Explorer selects it,
// and the preview lists the file by its short name, which opens it. A path without a short
// component, or one that names nothing, reaches the system as the program keeps it.
TEST_F(DropLauncherTest, ANameOutsideTheCodePageReachesTheSystemByItsLongName) {
  const std::wstring folder = Wide(runDir_) + L"\\\uBCF4\uACE0";  // 보고
  const std::wstring report = folder + L"\\\uBCF4\uACE0\uC11C.docx";  // 보고서.docx
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  HANDLE file = CreateFileW(report.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  const std::string kept = ToAnsiPath(report).path;
  ASSERT_FALSE(kept.empty());
  ASSERT_EQ(kept.find(".docx"), std::string::npos) << "kept by its short name: " << kept;

  EXPECT_EQ(LongWidePath(kept), report);
  const std::string plain = MakeFile("Plain\\a.txt");
  std::string otherCase = plain;
  otherCase.replace(otherCase.find("Plain"), 5, "PLAIN");
  const std::string gone = runDir_ + "\\" + kGongJu + "\\gone.docx";
  for (const std::string& path : {plain, otherCase, gone}) EXPECT_EQ(LongWidePath(path), Wide(path)) << path;

  EXPECT_EQ(ExplorerSelectArguments(report), L"/select,\"" + report + L"\"");
  EXPECT_EQ(ExplorerSelectArguments(L"C:\\a b,c\\x.txt"), L"/select,\"C:\\a b,c\\x.txt\"");

  ProgramItemCommands system(window_);
  const std::string keptFolder = kept.substr(0, kept.find_last_of('\\') + 1);
  const std::vector<GbkText> listed = system.FilesOf(keptFolder);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(LongWidePath(keptFolder + listed[0]), report);
}

// A dialog's answer is kept as a drop's path is; a path the program cannot keep (here: one that
// names nothing, so it has no short form) is refused with the drop's message and gives nothing.
TEST_F(DropLauncherTest, ADialogsAnswerIsKeptAsADropsPathOrRefusedAsADropIs) {
  const std::wstring folder = Wide(runDir_) + L"\\\uD55C\uAD6D\uC5B4";  // 한국어
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  const GbkText kept = UsableChosenPath(folder);
  EXPECT_EQ(LongWidePath(kept), folder) << kept;
  EXPECT_EQ(UsableChosenPath(Wide(runDir_ + "\\" + kGongJu)), runDir_ + "\\" + kGongJu);
  EXPECT_TRUE(messages_.empty());

  {
    ModalScope open(window_.modal);  // as the dialogs' callers mark them
    EXPECT_EQ(UsableChosenPath(folder + L"\\\uC5C6\uC74C"), "");  // 없음, not there
  }
  EXPECT_EQ(messages_, (std::vector<std::string>{"__" + std::string(kUnusableNameMessage)}));
  EXPECT_EQ(UsableChosenPath(L""), "");
  EXPECT_EQ(messages_.size(), 1u) << "a cancelled dialog says nothing";
}

}  // namespace

// src/commands/item_commands_win.cpp
#include "commands/item_commands_win.h"

#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "commands/input_box.h"
#include "commands/shortcut_writer.h"
#include "platform/ansi_path_win.h"
#include "platform/file_io.h"
#include "platform/handle_win.h"
#include "platform/message_box.h"
#include "platform/worker_threads_win.h"
#include "store/item_store.h"

namespace {

template <typename Command>
void ForSelected(LauncherWindow& window, int selectedItemIndex, Command command) {
  if (std::optional<ItemRef> item = SelectedItem(selectedItemIndex)) {
    ProgramItemCommands system(window);
    command(system, *item);
  }
}

}  // namespace

void OpenItemOnWorker(LauncherWindow& window, int itemIndex) {
  std::optional<ItemRef> item = SelectedItem(itemIndex);
  if (item) OpenItemRefOnWorker(window, std::move(*item));
}

void OpenItemRefOnWorker(LauncherWindow& window, ItemRef item) {
  ProgramWorkers().Start([&window, item = std::move(item)] {
    // The shell may need COM on the thread that opens a file.
    ComInitialization com(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ProgramItemCommands system(window);
    OpenItem(system, item);
  });
}

void RunOpenItemCommand(LauncherWindow& window, int selectedItemIndex) {
  ForSelected(window, selectedItemIndex, OpenItem);
}
void RunSimulatedRunCommand(LauncherWindow& window, int selectedItemIndex) {
  ForSelected(window, selectedItemIndex, SimulatedRun);
}
void RunShowItemInFolderCommand(LauncherWindow& window, int selectedItemIndex) {
  ForSelected(window, selectedItemIndex, ShowItemInFolder);
}
void RunChangeItemArgumentsCommand(LauncherWindow& window, int selectedItemIndex) {
  ForSelected(window, selectedItemIndex, ChangeItemArguments);
}

void RunRenameItemCommand(LauncherWindow& window, int selectedItemIndex) {
  ProgramItemCommands system(window);
  RenameItem(system, SelectedItem(selectedItemIndex));
}

void RunDeleteItemCommand(LauncherWindow& window, int selectedItemIndex) {
  ProgramItemCommands system(window);
  DeleteItem(system, SelectedItem(selectedItemIndex));
}

void RunItemStartWithSystemCommand(LauncherWindow& window) {
  ModalScope open(window.modal);
  ::ShowMessage(item_text::kNoCodeYet);
}

// --- ProgramItemCommands -------------------------------------------------------------------------

bool ProgramItemCommands::PathExists(const GbkText& path) {
  WIN32_FIND_DATAA found{};
  return FindHandle(path.c_str(), &found).IsValid();
}

// The call returns once the start is done, so a worker that ends right after it does not cut a
// start short that the shell would otherwise finish in the background. The file goes by its long
// name: the shell picks the program by the extension of the name it is given.
void ProgramItemCommands::ShellOpen(const GbkText& file, const GbkText& parameters) {
  const std::wstring longFile = LongWidePath(file);
  const std::wstring wideParameters = WideFromAnsi(parameters);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC;
  info.lpVerb = L"open";
  info.lpFile = longFile.c_str();
  info.lpParameters = parameters.empty() ? nullptr : wideParameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  ShellExecuteExW(&info);
}

std::wstring ExplorerSelectArguments(const std::wstring& location) {
  return L"/select,\"" + location + L"\"";
}

// Explorer selects the name it is given: the long one, not a short one the program keeps.
void ProgramItemCommands::SelectInExplorer(const GbkText& location) {
  // The application by its full path: a search by name would look in the program's own folder
  // and the current one first, where a portable copy may hold any "Explorer.exe".
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  std::wstring application(folder, length);
  if (application.back() != L'\\') application += L'\\';
  application += L"explorer.exe";
  // CreateProcessW may write into the command line.
  std::wstring line = L"\"" + application + L"\" " + ExplorerSelectArguments(LongWidePath(location));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return;
  // Not waited for: both handles go at once.
  Handle thread(process.hThread);
  Handle started(process.hProcess);
}

void ProgramItemCommands::ShowMessage(const GbkText& text, const GbkText& title) {
  if (title.empty()) {
    ::ShowMessage(text);
    return;
  }
  MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_TASKMODAL);
}

std::optional<GbkText> ProgramItemCommands::AskText(const GbkText& prompt, const GbkText& title,
                                                    const GbkText& initial) {
  return AskForText(reinterpret_cast<std::uintptr_t>(window_.frame), prompt, title, initial);
}

GbkText ProgramItemCommands::TempFolder() {
  if (!tempFolder_) tempFolder_ = std::make_unique<PrivateTempFolder>();
  return tempFolder_->Path();
}

bool ProgramItemCommands::WriteShortcut(GbkText& shortcutPath, const GbkText& target, const GbkText& arguments,
                                        const GbkText& iconLocation) {
  return ::WriteShortcut(shortcutPath, target, arguments, iconLocation, 0, {}, {}, ShortcutUse::kTemporary);
}

void ProgramItemCommands::RemoveFile(const GbkText& path) { file_io::RemoveFile(path); }

void ProgramItemCommands::ReloadItems() { ::ReloadItems(); }

bool ProgramItemCommands::RemoveItem(const ItemRef& item) { return ::RemoveItem(item.categoryFile, item.name); }

// Listed in Unicode: in the code page, a name with characters outside it would come with "?" in
// their place and open nothing. Such a file is listed by its short name, as the program keeps
// paths, and a file that has none is left out.
std::vector<GbkText> ProgramItemCommands::FilesOf(const GbkText& folder) {
  std::vector<GbkText> names;
  WIN32_FIND_DATAW found{};
  FindHandle search((WideFromAnsi(folder) + L"*.*").c_str(), &found);
  if (!search) return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::optional<std::string> name = ExactAnsi(found.cFileName);
    if (!name && found.cAlternateFileName[0] != L'\0') name = ExactAnsi(found.cAlternateFileName);
    if (name) names.push_back(std::move(*name));
  } while (FindNextFileW(search.Get(), &found));
  return names;
}

// src/commands/item_commands_win.cpp
#include "commands/item_commands_win.h"

#include <objbase.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "commands/input_box.h"
#include "commands/shortcut_writer.h"
#include "platform/file_io.h"
#include "platform/handle_win.h"
#include "platform/message_box.h"
#include "platform/worker_threads_win.h"
#include "store/folder_listing.h"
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
// start short that the shell would otherwise finish in the background.
void ProgramItemCommands::ShellOpen(const GbkText& file, const GbkText& parameters) {
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC;
  info.lpVerb = "open";
  info.lpFile = file.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  ShellExecuteExA(&info);
}

void ProgramItemCommands::StartExplorer(const GbkText& arguments) {
  // The application by its full path: a search by name would look in the program's own folder
  // and the current one first, where a portable copy may hold any "Explorer.exe".
  char folder[MAX_PATH];
  const UINT length = GetSystemWindowsDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  std::string application(folder, length);
  if (application.back() != '\\') application += '\\';
  application += "explorer.exe";
  std::string line = "\"" + application + "\" " + arguments;  // CreateProcessA may write into it
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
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
  return ::WriteShortcut(shortcutPath, target, arguments, iconLocation);
}

void ProgramItemCommands::RemoveFile(const GbkText& path) { file_io::RemoveFile(path); }

void ProgramItemCommands::ReloadItems() { ::ReloadItems(); }

bool ProgramItemCommands::RemoveItem(const ItemRef& item) { return ::RemoveItem(item.categoryFile, item.name); }

std::vector<GbkText> ProgramItemCommands::FilesOf(const GbkText& folder) {
  return folder_listing::FilesMatching(folder + "*.*");
}

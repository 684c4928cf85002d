// src/commands/item_commands_win.h
// The item menu's commands as the window calls them, the double click's start of an item on a
// worker thread, and the folder preview list "列表框1" of the main window. Each acts for the
// launcher window it is given: its boxes are owned by its frame and marked in its modal count.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "commands/item_commands.h"
#include "store/private_temp_folder.h"
#include "ui/launcher_window_win.h"

// Double click on an item (itemIndex: the 1-based SelectedItemIndex): the item's name and
// category are taken now, on the window's thread, and OpenItem runs on one of the program's
// worker threads, which may show "项目错误" from there. Does nothing for -1, for a position past
// the ItemTable, or once the program is leaving. The window outlives the program's workers.
void OpenItemOnWorker(LauncherWindow& window, int itemIndex);
// The same for an item of any category (its name and category file).
void OpenItemRefOnWorker(LauncherWindow& window, ItemRef item);

// The menu entries of "项目", for the SelectedItemIndex of the moment (1-based, -1 for none; a
// position past the ItemTable counts as none).
void RunOpenItemCommand(LauncherWindow& window, int selectedItemIndex);             // "打开项目"
void RunSimulatedRunCommand(LauncherWindow& window, int selectedItemIndex);         // "手动运行(模拟)"
void RunShowItemInFolderCommand(LauncherWindow& window, int selectedItemIndex);     // "打开文件位置"
void RunRenameItemCommand(LauncherWindow& window, int selectedItemIndex);           // "更改项目名称"
void RunChangeItemArgumentsCommand(LauncherWindow& window, int selectedItemIndex);  // "更改项目命令行"
void RunDeleteItemCommand(LauncherWindow& window, int selectedItemIndex);           // "删除项目"
void RunItemStartWithSystemCommand(LauncherWindow& window);  // "设置开机启动" of "项目": not there yet

// --- Folder preview ---------------------------------------------------------------------------
// A right click on a folder item offers its files: PreviewFolder becomes the folder (its path
// followed by "\") and the entry "预览内容(目录)" shows in the item menu.
void OfferFolderPreview(const GbkText& folderWithBackslash);
// "预览内容(目录)": fills the list with the files of PreviewFolder, sizes it, shows it centred
// under the pointer and gives it the keyboard focus. The list is made on first use as a child of
// the window's frame.
void RunPreviewFolderCommand(LauncherWindow& window);
// The list's focus loss (also the edge watcher's when the pointer leaves it): hides the list and
// the menu entry and gives the focus back to the canvas. PreviewFolder stays.
void ClosePreviewList(const LauncherWindow& window);
// The list box, or nullptr until the first preview makes it.
HWND PreviewListHandle();

// Explorer's arguments that select `location` in its folder: "/select," and the location in
// double quotes, so that a comma or a blank in it does not split it.
std::wstring ExplorerSelectArguments(const std::wstring& location);

// The program's own ItemCommandSystem for a launcher window: the shell, Explorer, the message
// and input boxes, the window's modal count, the shortcut writer, the item store.
class ProgramItemCommands : public ItemCommandSystem {
 public:
  explicit ProgramItemCommands(LauncherWindow& window) : window_(window) {}
  bool PathExists(const GbkText& path) override;
  void ShellOpen(const GbkText& file, const GbkText& parameters) override;
  void SelectInExplorer(const GbkText& location) override;
  void ShowMessage(const GbkText& text, const GbkText& title) override;
  std::optional<GbkText> AskText(const GbkText& prompt, const GbkText& title, const GbkText& initial) override;
  ModalCounter& ModalBoxes() override { return window_.modal; }
  GbkText TempFolder() override;
  bool WriteShortcut(GbkText& shortcutPath, const GbkText& target, const GbkText& arguments,
                     const GbkText& iconLocation) override;
  void RemoveFile(const GbkText& path) override;
  void ReloadItems() override;
  bool RemoveItem(const ItemRef& item) override;
  std::vector<GbkText> FilesOf(const GbkText& folder) override;

 private:
  std::unique_ptr<PrivateTempFolder> tempFolder_;  // made by the first TempFolder()
  LauncherWindow& window_;
};

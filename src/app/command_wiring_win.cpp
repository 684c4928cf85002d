// src/app/command_wiring_win.cpp
// Which function each menu entry runs. One line per entry; the handlers live with the part of
// the program that owns them.
#include "app/command_dispatch_win.h"
#include "app/main_window_win.h"
#include "commands/drop_target_win.h"
#include "commands/item_commands_win.h"
#include "commands/shortcut_commands.h"
#include "reminders/reminder_window_win.h"
#include "view/launcher_view_win.h"

void WireMenuCommands() {
  using W = LauncherWindow;
  SetCommandHandler(Command::kExitProgram, [](W& w) { ExitProgram(w); });
  SetCommandHandler(Command::kRepairDrop, [](W& w) { InstallCanvasDrop(w); });
  SetCommandHandler(Command::kPreviewFolder, [](W& w) { RunPreviewFolderCommand(w); });
  SetCommandHandler(Command::kOpenItem, [](W& w) { RunOpenItemCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kSimulatedRun, [](W& w) { RunSimulatedRunCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kOpenItemLocation, [](W& w) { RunShowItemInFolderCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kItemStartWithSystem, [](W& w) { RunItemStartWithSystemCommand(w); });
  SetCommandHandler(Command::kRenameItem, [](W& w) { RunRenameItemCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kChangeItemArguments, [](W& w) { RunChangeItemArgumentsCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kDeleteItem, [](W& w) { RunDeleteItemCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kItemShortcut, [](W& w) { RunItemShortcutCommand(w.modal, SelectedItemIndex()); });
  SetCommandHandler(Command::kBatchShortcuts, [](W& w) { RunBatchShortcutsCommand(w.modal); });
  SetCommandHandler(Command::kReminders, [](W& w) { OpenReminderWindow(w); });
}

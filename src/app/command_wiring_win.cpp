// src/app/command_wiring_win.cpp
// Which function each menu entry runs. One line per entry; the handlers live with the part of
// the program that owns them.
#include "app/command_dispatch_win.h"
#include "app/main_window_win.h"
#include "commands/drop_target_win.h"
#include "commands/item_commands_win.h"
#include "commands/shortcut_commands.h"
#include "desktop/behaviour_switches.h"
#include "desktop/donation_panel_win.h"
#include "desktop/hotkey_window_win.h"
#include "desktop/start_with_system_win.h"
#include "desktop/system_commands_win.h"
#include "desktop/tray_program_win.h"
#include "ui/menus_win.h"
#include "view/launcher_view_win.h"

void WireMenuCommands() {
  using W = LauncherWindow;
  SetCommandHandler(Command::kExitProgram, [](W& w) { ExitProgram(w); });
  SetCommandHandler(Command::kTrayShow, [](W& w) { ShowFromEdge(w); });
  SetCommandHandler(Command::kTrayShowCentred, [](W& w) { ShowCentred(w); });
  SetCommandHandler(Command::kTurnMonitorsOff, [](W&) { TurnMonitorsOff(); });
  SetCommandHandler(Command::kRepairTray, [](W& w) { InstallTrayIcon(w); });
  SetCommandHandler(Command::kDonate, [](W& w) { ShowDonationPanel(w); });
  SetCommandHandler(Command::kStartWithSystem, [](W&) { RunToggleStartWithSystemCommand(); });
  SetCommandHandler(Command::kSoundsOff, [](W&) { ToggleSwitch(MenuCheckMarks(), Command::kSoundsOff); });
  SetCommandHandler(Command::kHideOnClose, [](W&) { ToggleSwitch(MenuCheckMarks(), Command::kHideOnClose); });
  SetCommandHandler(Command::kAutoHide, [](W&) { ToggleSwitch(MenuCheckMarks(), Command::kAutoHide); });
  SetCommandHandler(Command::kCustomHotkey, [](W& w) { OpenHotkeyWindow(w); });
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
}

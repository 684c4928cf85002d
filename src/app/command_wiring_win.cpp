// src/app/command_wiring_win.cpp
// Which function each menu entry runs. One line per entry; the handlers live with the part of
// the program that owns them.
#include "app/command_dispatch_win.h"
#include "app/main_window_win.h"
#include "commands/category_commands.h"
#include "commands/category_order_window_win.h"
#include "commands/drop_target_win.h"
#include "commands/icon_change.h"
#include "commands/item_commands_win.h"
#include "commands/item_order_commands.h"
#include "commands/shortcut_commands.h"
#include "reminders/reminder_window_win.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "desktop/behaviour_switches.h"
#include "desktop/donation_panel_win.h"
#include "desktop/hotkey_window_win.h"
#include "desktop/start_with_system_win.h"
#include "desktop/system_commands_win.h"
#include "desktop/tray_program_win.h"
#include "ui/menus_win.h"
#include "view/launcher_view_win.h"
#include "view/preference_commands_win.h"

namespace {
// The frame handle as an integer, passed as the owner value to the icon and category commands
// below.
std::uintptr_t Owner(const LauncherWindow& window) { return reinterpret_cast<std::uintptr_t>(window.frame); }
}  // namespace

// Captureless lambdas convert to the plain function pointers the table holds. Setting a command
// twice keeps only the last handler, so each command appears once here.
void WireMenuCommands() {
  using W = LauncherWindow;
  SetCommandHandler(Command::kExitProgram, [](W& w) { ExitProgram(w); });
  SetCommandHandler(Command::kTrayShow, [](W& w) { ShowFromEdge(w); });
  SetCommandHandler(Command::kTrayShowCentred, [](W& w) { ShowCentred(w); });
  // Handlers that ignore the window still take it, since every table entry has the same signature.
  SetCommandHandler(Command::kTurnMonitorsOff, [](W&) { TurnMonitorsOff(); });
  SetCommandHandler(Command::kRepairTray, [](W& w) { InstallTrayIcon(w); });
  SetCommandHandler(Command::kDonate, [](W& w) { ShowDonationPanel(w); });
  SetCommandHandler(Command::kStartWithSystem, [](W&) { RunToggleStartWithSystemCommand(); });
  // The three behaviour switches each flip their own check mark in the shared menu check-mark
  // table, passing their own command as the key.
  SetCommandHandler(Command::kSoundsOff, [](W&) { ToggleSwitch(MenuCheckMarks(), Command::kSoundsOff); });
  SetCommandHandler(Command::kHideOnClose, [](W&) { ToggleSwitch(MenuCheckMarks(), Command::kHideOnClose); });
  SetCommandHandler(Command::kAutoHide, [](W&) { ToggleSwitch(MenuCheckMarks(), Command::kAutoHide); });
  SetCommandHandler(Command::kCustomHotkey, [](W& w) { OpenHotkeyWindow(w); });
  SetCommandHandler(Command::kRepairDrop, [](W& w) { InstallCanvasDrop(w); });
  SetCommandHandler(Command::kPreviewFolder, [](W& w) { RunPreviewFolderCommand(w); });
  // Item commands call SelectedItemIndex() when the entry is chosen, not when it is wired, so they
  // act on whatever is selected at that moment.
  SetCommandHandler(Command::kOpenItem, [](W& w) { RunOpenItemCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kSimulatedRun, [](W& w) { RunSimulatedRunCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kOpenItemLocation, [](W& w) { RunShowItemInFolderCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kItemStartWithSystem, [](W& w) { RunItemStartWithSystemCommand(w); });
  SetCommandHandler(Command::kRenameItem, [](W& w) { RunRenameItemCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kChangeItemArguments, [](W& w) { RunChangeItemArgumentsCommand(w, SelectedItemIndex()); });
  SetCommandHandler(Command::kDeleteItem, [](W& w) { RunDeleteItemCommand(w, SelectedItemIndex()); });
  // Shortcut, icon, move and category commands receive w.modal instead of the whole window.
  SetCommandHandler(Command::kItemShortcut, [](W& w) { RunItemShortcutCommand(w.modal, SelectedItemIndex()); });
  SetCommandHandler(Command::kBatchShortcuts, [](W& w) { RunBatchShortcutsCommand(w.modal); });
  // The reminder window is given only the frame handle.
  SetCommandHandler(Command::kReminders, [](W& w) { OpenReminderWindow(w.frame); });
  // The icon change also takes the owner value and resolves the selected index to an item first.
  SetCommandHandler(Command::kChangeItemIcon,
                    [](W& w) { ChangeItemIcon(w.modal, Owner(w), SelectedItem(SelectedItemIndex())); });
  // The four move entries share MoveSelectedItem and differ only in the ItemMove direction passed.
  SetCommandHandler(Command::kMoveItemUp, [](W& w) { MoveSelectedItem(w.modal, SelectedItemIndex(), ItemMove::kUp); });
  SetCommandHandler(Command::kMoveItemDown, [](W& w) { MoveSelectedItem(w.modal, SelectedItemIndex(), ItemMove::kDown); });
  SetCommandHandler(Command::kMoveItemFirst,
                    [](W& w) { MoveSelectedItem(w.modal, SelectedItemIndex(), ItemMove::kToFront); });
  SetCommandHandler(Command::kMoveItemLast,
                    [](W& w) { MoveSelectedItem(w.modal, SelectedItemIndex(), ItemMove::kToEnd); });

  // New and rename pass the owner value as well; delete takes only w.modal.
  SetCommandHandler(Command::kNewCategory, [](W& w) { NewCategory(w.modal, Owner(w)); });
  SetCommandHandler(Command::kRenameCategory, [](W& w) { RenameCategory(w.modal, Owner(w)); });
  SetCommandHandler(Command::kOrderCategories, [](W& w) { RunCategoryOrderCommand(w); });
  SetCommandHandler(Command::kDeleteCategory, [](W& w) { DeleteCategory(w.modal); });
  // Both refresh entries ignore the window they are given.
  SetCommandHandler(Command::kRefreshCategories, [](W&) { ReopenLastCategory(); });
  SetCommandHandler(Command::kRefreshItems, [](W&) { ReloadItems(); });

  // Every display entry passes its own command on to RunDisplayMenuCommand, so that one function
  // chooses among sizes, columns, name length and title by the command it receives.
  SetCommandHandler(Command::kCustomNameLength, [](W& w) { RunDisplayMenuCommand(w, Command::kCustomNameLength); });
  SetCommandHandler(Command::kIconSize64, [](W& w) { RunDisplayMenuCommand(w, Command::kIconSize64); });
  SetCommandHandler(Command::kIconSize48, [](W& w) { RunDisplayMenuCommand(w, Command::kIconSize48); });
  SetCommandHandler(Command::kIconSize32, [](W& w) { RunDisplayMenuCommand(w, Command::kIconSize32); });
  SetCommandHandler(Command::kIconSize28, [](W& w) { RunDisplayMenuCommand(w, Command::kIconSize28); });
  SetCommandHandler(Command::kIconSize22, [](W& w) { RunDisplayMenuCommand(w, Command::kIconSize22); });
  SetCommandHandler(Command::kCustomIconSize, [](W& w) { RunDisplayMenuCommand(w, Command::kCustomIconSize); });
  SetCommandHandler(Command::kOneColumn, [](W& w) { RunDisplayMenuCommand(w, Command::kOneColumn); });
  SetCommandHandler(Command::kTwoColumns, [](W& w) { RunDisplayMenuCommand(w, Command::kTwoColumns); });
  SetCommandHandler(Command::kThreeColumns, [](W& w) { RunDisplayMenuCommand(w, Command::kThreeColumns); });
  SetCommandHandler(Command::kFourColumns, [](W& w) { RunDisplayMenuCommand(w, Command::kFourColumns); });
  SetCommandHandler(Command::kCustomColumns, [](W& w) { RunDisplayMenuCommand(w, Command::kCustomColumns); });
  SetCommandHandler(Command::kCustomTitle, [](W& w) { RunDisplayMenuCommand(w, Command::kCustomTitle); });
  // The colour entries have functions of their own rather than going through
  // RunDisplayMenuCommand.
  SetCommandHandler(Command::kRandomColour, [](W& w) { RunRandomThemeCommand(w); });
  SetCommandHandler(Command::kCustomColour, [](W& w) { RunCustomColourCommand(w); });
}

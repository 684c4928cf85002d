// src/view/pointer_press_win.cpp
// Presses on the canvas: the window drag, the painted title-bar buttons and their menus, the
// category labels, the item selection, the category and item menus of a right press, and the
// double click that opens the selected item.
#include "commands/item_commands_win.h"
#include "commands/item_order_commands.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/modal_scope.h"
#include "store/app_placeholder.h"
#include "store/category_catalogue.h"
#include "store/category_file.h"
#include "store/item_store.h"
#include "store/store_texts.h"
#include "ui/menus_win.h"
#include "view/click_sound_win.h"
#include "view/launcher_paint_win.h"
#include "view/pointer_state_win.h"
#include "view/view_state_win.h"

namespace {

constexpr int kCtrlAlone = 1;
constexpr char kExitQuestion[] = "\xCA\xC7\xB7\xF1\xD2\xAA\xCD\xCB\xB3\xF6\xB3\xCC\xD0\xF2\xA3\xBF";  // 是否要退出程序？

// A Yes asks the main window to close, as a close request from the system would.
void CloseButtonPressed(LauncherWindow& launcher) {
  HWND window = launcher.frame;
  if (MenuCheckMarks().isChecked(Command::kHideOnClose)) ShowWindow(window, SW_HIDE);
  const BoxAnswer answer = [&] {
    ModalScope open(launcher.modal);
    return ShowMessage(kExitQuestion, BoxButtons::kYesNo);
  }();
  if (answer == BoxAnswer::kYes) PostMessageA(window, WM_CLOSE, 0, 0);
}

}  // namespace

void HideButtonPressed(const LauncherWindow& launcher) {
  HWND window = launcher.frame;
  if (IsIconic(window) || IsZoomed(window)) ShowWindow(window, SW_RESTORE);
  ShowWindow(window, SW_HIDE);
}

void TitleButtonPressed(LauncherWindow& launcher, int button) {
  switch (button) {
    case view::kCloseButton:
      CloseButtonPressed(launcher);
      break;
    case view::kHideButton:
      HideButtonPressed(launcher);
      break;
    case view::kSettingsTab:
      PopUpMenuAtPointer(MenuId::kSettings, launcher.frame);
      break;
    case view::kDisplayTab:
      PopUpMenuAtPointer(MenuId::kDisplay, launcher.frame);
      break;
    case view::kCategoryTab:
      PopUpMenuAtPointer(MenuId::kCategory, launcher.frame);
      break;
    default:
      break;
  }
}

void CategoryLabelPressed(size_t index) {
  const CategoryList& list = GetCategoryList();
  if (index >= list.size()) return;
  // A copy: opening the category runs messages, and a rebuilt list must not pull it away.
  const GbkText name = list[index].name;
  SelectCategoryLabel(index);
  OpenCategoryFile(name, MissingFileNaming::kBareName);
}

void OfferFolderOfItem(int item) {
  const ItemTable& table = GetItemTable();
  if (item < 1 || static_cast<size_t>(item) > table.size()) return;
  const GbkText target =
      ResolveAppPlaceholder(category_file::Read(table[static_cast<size_t>(item - 1)].name, store_text::kTargetKey));
  if (target.empty() || !file_io::DirectoryExists(target)) return;
  OfferFolderPreview(target + "\\");
}

void CanvasLeftPress(LauncherWindow& window, int x, int y, int keys, bool dragWindow) {
  view::PointerState& pointer = LauncherPointer();
  if (keys == kCtrlAlone) {
    // Ctrl + press: the selected item changes places with the partner the hint named.
    const GbkText partner = pointer.swapPartnerName;
    SwapSelectedItem(window.modal, pointer.selectedItemIndex, partner);
    HideSwapHint();
  }

  pointer.lastPointer = WindowPoint(window, window.canvas, MAKELPARAM(static_cast<short>(x), static_cast<short>(y)));
  if (dragWindow) StartWindowDrag(window);

  // Hit-tested after the drag: the window may have been resized meanwhile.
  const view::PressHit hit = view::LeftPressTarget(CurrentViewState(window), x, y);
  switch (hit.target) {
    case view::PressTarget::TitleButton:
      TitleButtonPressed(window, hit.index);
      break;
    case view::PressTarget::CategoryLabel:
      CategoryLabelPressed(static_cast<size_t>(hit.index));
      break;
    case view::PressTarget::Item:
      pointer.selectedItemIndex = hit.index;
      PaintLauncher(window, hit.index);
      PlayClickSound();
      break;
    case view::PressTarget::Nothing:
      // The selection stays: the item commands still act on the item picked last.
      PaintLauncher(window, -1);
      break;
  }
}

void CanvasRightPress(LauncherWindow& window, int x, int y, int keys) {
  switch (view::PlanRightPress(CurrentViewState(window), x, y)) {
    case view::RightPressPlan::CategoryMenu:
      CanvasLeftPress(window, x, y, keys, false);
      PopUpMenuAtPointer(MenuId::kCategory, window.frame);
      break;
    case view::RightPressPlan::ItemGrid: {
      CanvasLeftPress(window, x, y, keys, false);
      // The left press may have rebuilt the table: look again.
      const view::ViewState view = CurrentViewState(window);
      const int item = view::ItemAt(view, x, y);
      if (item == -1) break;
      OfferFolderOfItem(item);
      PlayClickSound();
      PopUpMenuAtPointer(MenuId::kItem, window.frame);
      break;
    }
    case view::RightPressPlan::Nothing:
      break;
  }
}

void CanvasDoubleClick(LauncherWindow& window, int x, int y) {
  // The press before it picked the item. A double click beside the items (the title bar, the
  // labels, empty grid) must not start the item picked some time earlier.
  const view::ViewState view = CurrentViewState(window);
  const int item = view::ItemAt(view, x, y);
  const int selected = LauncherPointer().selectedItemIndex;
  if (item == -1 || item != selected) return;
  OpenItemOnWorker(window, selected);
}

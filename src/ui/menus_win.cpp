// src/ui/menus_win.cpp
#include "ui/menus_win.h"

#include <map>
#include "platform/gui_objects_win.h"

namespace {

// The owned menus are keyed by MenuId and made by CreateMenus. Until then the map is empty and
// MenuHandle gives nullptr.
std::map<MenuId, OwnedMenu>& Menus() {
  static std::map<MenuId, OwnedMenu> menus;
  return menus;
}

// Inserts `entry` at the place the table gives it among the entries now present.
void InsertEntry(HMENU menu, const MenuDefinition& definition, const MenuEntry& entry) {
  // The position counts the table entries before `entry` that are now in the menu. For example,
  // with the hidden kPreviewFolder absent, showing it inserts at 0.
  UINT position = 0;
  for (const MenuEntry& other : definition.entries) {
    if (&other == &entry) break;
    // Separators have no command to look up, so they always count as present. 0xFFFFFFFF is what
    // GetMenuState gives for an id the menu does not hold.
    bool present = other.command == Command::kNone || GetMenuState(menu, static_cast<UINT>(other.command), MF_BYCOMMAND) != 0xFFFFFFFF;
    if (present) ++position;
  }
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  if (entry.command == Command::kNone) {
    info.fMask = MIIM_FTYPE;
    info.fType = MFT_SEPARATOR;
  } else {
    info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE;
    info.wID = static_cast<UINT>(entry.command);
    info.dwTypeData = const_cast<char*>(entry.text);
    // kHidden is not a menu state; a hidden entry is simply not inserted.
    info.fState = ((entry.flags & kChecked) ? MFS_CHECKED : 0) | ((entry.flags & kDisabled) ? MFS_DISABLED : 0);
  }
  // TRUE makes `position` an index rather than a command id.
  InsertMenuItemA(menu, position, TRUE, &info);
}

class Win32CheckMarks : public CheckMarks {
 public:
  bool isChecked(Command command) const override {
    // The menu is found through the table, so a command outside it reads as unchecked and setting
    // it does nothing.
    HMENU menu = MenuOf(command);
    return menu && (GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
  }
  void setChecked(Command command, bool checked) override {
    if (HMENU menu = MenuOf(command))
      CheckMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
  }

 private:
  static HMENU MenuOf(Command command) {
    for (const MenuDefinition& definition : AllMenus())
      for (const MenuEntry& entry : definition.entries)
        if (entry.command == command) return MenuHandle(definition.id);
    return nullptr;
  }
};

}  // namespace

void CreateMenus() {
  for (const MenuDefinition& definition : AllMenus()) {
    // operator[] makes the slot on first use, and a later call gives it a new popup.
    OwnedMenu& owned = Menus()[definition.id];
    owned = NewPopupMenu();
    HMENU menu = owned.Get();
    for (const MenuEntry& entry : definition.entries)
      if (!(entry.flags & kHidden)) InsertEntry(menu, definition, entry);
  }
}

HMENU MenuHandle(MenuId id) {
  auto it = Menus().find(id);
  return it == Menus().end() ? nullptr : it->second.Get();
}

CheckMarks& MenuCheckMarks() {
  static Win32CheckMarks marks;
  return marks;
}

// An entry that is shown again is rebuilt from the table, with the table's flags, so any check
// mark it had before it was hidden becomes the table's.
void SetMenuEntryVisible(MenuId id, Command command, bool visible) {
  HMENU menu = MenuHandle(id);
  if (!menu) return;
  bool present = GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) != 0xFFFFFFFF;
  // Asking for the state the entry already has changes nothing, so the entry is never inserted
  // twice.
  if (visible == present) return;
  if (!visible) {
    DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
    return;
  }
  const MenuDefinition& definition = MenuById(id);
  for (const MenuEntry& entry : definition.entries)
    if (entry.command == command) InsertEntry(menu, definition, entry);
}

void PopUpMenuAtPointer(MenuId id, HWND owner) {
  POINT pointer{};
  GetCursorPos(&pointer);
  // Without TPM_RETURNCMD, the chosen entry reaches `owner` as a WM_COMMAND carrying its Command
  // value.
  TrackPopupMenu(MenuHandle(id), TPM_LEFTALIGN | TPM_TOPALIGN, pointer.x, pointer.y, 0, owner, nullptr);
}

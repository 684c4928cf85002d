// src/commands/item_commands.cpp
#include "commands/item_commands.h"

#include <algorithm>

#include "commands/drop_intake.h"
#include "icons/item_naming.h"
#include "platform/file_io.h"
#include "platform/modal_scope.h"
#include "store/app_placeholder.h"
#include "store/category_catalogue.h"
#include "store/file_name_part.h"
#include "store/item_store.h"
#include "store/profile_file.h"
#include "store/section_block.h"
#include "store/store_texts.h"

namespace {

GbkText ReadKey(const ItemRef& item, const char* key) { return profile::Read(item.categoryFile, item.name, key); }

GbkText Location(const ItemRef& item) { return ResolveAppPlaceholder(ReadKey(item, store_text::kTargetKey)); }

// "null" stands for "nothing given".
GbkText WithoutNull(GbkText value) { return value == store_text::kNull ? GbkText() : value; }

// The commands' boxes are marked open while they are.
void Tell(ItemCommandSystem& system, const GbkText& text, const GbkText& title = {}) {
  ModalScope open(system.ModalBoxes());
  system.ShowMessage(text, title);
}

std::optional<GbkText> Ask(ItemCommandSystem& system, const GbkText& prompt, const GbkText& title,
                           const GbkText& initial) {
  ModalScope open(system.ModalBoxes());
  return system.AskText(prompt, title, initial);
}

void TellTargetMissing(ItemCommandSystem& system, const ItemRef& item, const GbkText& location) {
  Tell(system, item.name + item_text::kTargetMissing + location, item_text::kItemErrorTitle);
}

// Another section of the file already has the name, as the profile functions compare section
// names (without regard to ASCII letter case).
bool NameTakenByAnother(const ItemRef& item, const GbkText& newName) {
  for (const GbkText& name : profile::SectionNames(item.categoryFile))
    if (name != item.name && gbk::EqualsIgnoreAsciiCase(name, newName)) return true;
  return false;
}

}  // namespace

std::optional<ItemRef> SelectedItem(int selectedItemIndex) {
  const ItemTable& items = GetItemTable();
  const std::string& file = GetCurrentCategory().path;
  if (selectedItemIndex < 1 || static_cast<size_t>(selectedItemIndex) > items.size() || file.empty())
    return std::nullopt;
  return ItemRef{items[static_cast<size_t>(selectedItemIndex) - 1].name, file};
}

void OpenItem(ItemCommandSystem& system, const ItemRef& item) {
  const GbkText location = Location(item);
  const GbkText arguments = WithoutNull(ReadKey(item, store_text::kArgumentsKey));
  if (system.PathExists(location)) {
    system.ShellOpen(location, arguments);
    return;
  }
  TellTargetMissing(system, item, location);
}

void SimulatedRun(ItemCommandSystem& system, const ItemRef& item) {
  const GbkText location = Location(item);
  const GbkText iconLocation = ResolveAppPlaceholder(WithoutNull(ReadKey(item, store_text::kIconSourceKey)));
  const GbkText arguments = WithoutNull(ReadKey(item, store_text::kArgumentsKey));
  const GbkText folder = system.TempFolder();
  if (folder.empty()) return;
  GbkText shortcut = folder + item_text::kSimulatedRunShortcut;
  // Without a fresh shortcut there is nothing to open: the writer has already removed any old one.
  if (system.WriteShortcut(shortcut, location, arguments, iconLocation)) system.ShellOpen(shortcut, {});
  system.RemoveFile(shortcut);
}

void ShowItemInFolder(ItemCommandSystem& system, const ItemRef& item) {
  const GbkText location = Location(item);
  if (system.PathExists(location)) {
    system.SelectInExplorer(location);
    return;
  }
  TellTargetMissing(system, item, location);
}

void ChangeItemArguments(ItemCommandSystem& system, const ItemRef& item) {
  const GbkText stored = ReadKey(item, store_text::kArgumentsKey);
  if (stored.empty()) {
    Tell(system, item_text::kCannotChangeArguments);
    return;
  }
  const std::optional<GbkText> typed =
      Ask(system, item.name + item_text::kArgumentsPrompt, item_text::kArgumentsTitle, WithoutNull(stored));
  if (!typed) return;
  // Stored exactly as typed. An empty entry leaves an empty value, which from then on marks the
  // item as one without a command line to change.
  profile::Write(item.categoryFile, item.name, store_text::kArgumentsKey, *typed);
}

void RenameItem(ItemCommandSystem& system, const std::optional<ItemRef>& item) {
  if (!item) {
    system.ReloadItems();
    return;
  }
  const std::optional<GbkText> typed = Ask(system, item_text::kNewNamePrompt, {}, item->name);
  if (!typed) {
    system.ReloadItems();
    return;
  }
  // Item names never hold brackets, which would break the section header, nor blanks at their
  // ends, which the section's name leaves out (and the check for a taken name must too).
  const GbkText newName(gbk::TrimBlanks(WithoutBrackets(*typed)));
  if (newName == item->name) return;
  // A blank name would hide the item for good (the grid skips it); taken as a cancel.
  if (newName.empty()) {
    system.ReloadItems();
    return;
  }
  // The name also names the item's shortcut files: one that cannot be a file name would put them
  // elsewhere, or nowhere.
  if (!IsFileNamePart(newName)) {
    Tell(system, item_text::kNewNameNotAFileName + newName + "\r\n" + store_text::kFileNameRules);
    system.ReloadItems();
    return;
  }
  // A second section of the same name could not be told apart from the first.
  if (NameTakenByAnother(*item, newName)) {
    Tell(system, newName + drop_text::kNameConflict);
    system.ReloadItems();
    return;
  }
  // A file that cannot be read is not rewritten: that would empty it. Nor is one whose header
  // the new name could not make.
  const bool renamed = profile::EditWholeFile(item->categoryFile, [&](std::string_view text) {
    return WithSectionRenamed(text, item->name, newName);
  });
  if (!renamed) Tell(system, item_text::kRenameFailed);
  system.ReloadItems();
}

void DeleteItem(ItemCommandSystem& system, const std::optional<ItemRef>& item) {
  if (item && !system.RemoveItem(*item)) Tell(system, item_text::kDeleteFailed);
  system.ReloadItems();
}

int PreviewListWidth(size_t longestNameBytes) {
  // In tenths of a pixel, so that 40 bytes give exactly 248.
  const size_t tenths = longestNameBytes * 62;
  if (tenths > static_cast<size_t>(kPreviewListMaxWidth) * 10) return kPreviewListMaxWidth;
  const int width = static_cast<int>(tenths / 10) + 2;
  return std::max(width, kPreviewListMinWidth);
}

PreviewContent ListPreviewFolder(ItemCommandSystem& system, const GbkText& folder) {
  PreviewContent content;
  content.names = system.FilesOf(folder);
  size_t longest = 0;
  for (const GbkText& name : content.names) longest = std::max(longest, name.size());
  content.width = PreviewListWidth(longest);
  return content;
}

int PreviewListLeft(int pointerScreenX, int windowLeft, int width) {
  // (2d - w) / 2 cuts toward zero as the fractional form does.
  const long long doubled = 2LL * (static_cast<long long>(pointerScreenX) - windowLeft) - width;
  return static_cast<int>(doubled / 2);
}

int PreviewListTop(int pointerScreenY, int windowTop) { return pointerScreenY - windowTop - 25; }

// src/commands/category_commands.cpp
#include "commands/category_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "commands/input_box.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "store/app_dirs.h"
#include "store/cached_icon_name.h"
#include "store/category_catalogue.h"
#include "store/category_order.h"
#include "store/ini_document.h"
#include "store/item_store.h"
#include "store/section_block.h"
#include "store/settings_file.h"
#include "store/store_texts.h"
#include "store/write_faults.h"

namespace {

BoxAnswer Tell(ModalCounter& modal, std::string_view text, BoxButtons buttons = BoxButtons::kOk) {
  ModalScope open(modal);
  return ShowMessage(text, buttons);
}

std::optional<GbkText> Ask(ModalCounter& modal, std::uintptr_t owner, std::string_view prompt, std::string_view initial) {
  ModalScope open(modal);
  return AskForText(owner, prompt, category_text::kInputTitle, initial);
}

std::string CategoryPath(std::string_view fileName) { return CurrentAppDirs().dataDir + GbkText(fileName); }

// A refused name is named in the message with the rules it broke.
bool AcceptName(ModalCounter& modal, std::string_view name) {
  if (IsCategoryName(name)) return true;
  Tell(modal, category_text::kNameRefused + GbkText(name) + "\r\n" + store_text::kFileNameRules + "\r\n" +
                  category_text::kNameRulesMore);
  return false;
}

// The stored order with the whole entry `oldName` (the first, letter case ignored) renamed.
GbkText OrderWithEntryRenamed(std::string_view stored, std::string_view oldName, std::string_view newName) {
  std::vector<GbkText> names = SplitCategoryOrder(stored);
  for (GbkText& name : names) {
    if (gbk::EqualsIgnoreAsciiCase(name, oldName)) {
      name = GbkText(newName);
      break;
    }
  }
  return JoinCategoryOrder(names);
}

bool StoredOrderHolds(const GbkText& name) {
  const std::vector<GbkText> names = SplitCategoryOrder(settings::Read(settings::kCategorySection, settings::kCategories));
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The "图标hash" of every section of the file, each read from its own section.
std::vector<GbkText> IconHashesOf(const std::string& categoryFile) {
  std::vector<GbkText> hashes;
  const std::optional<std::string> text = file_io::ReadWholeFile(categoryFile);
  if (!text) return hashes;
  for (const SectionSpan& section : ListSections(*text)) {
    const IniDocument one(text->substr(section.begin, section.end - section.begin));
    hashes.push_back(one.Read(section.name, store_text::kIconHashKey));
  }
  return hashes;
}

}  // namespace

void NewCategory(ModalCounter& modal, std::uintptr_t owner) {
  const std::optional<GbkText> typed = Ask(modal, owner, category_text::kNewPrompt, "");
  if (!typed || typed->empty()) return;
  // Blanks at the ends would not survive the stored order (its values are read trimmed).
  GbkText fileName(gbk::TrimBlanks(*typed));
  GbkText name = fileName;
  const size_t dot = fileName.rfind('.');
  if (dot != GbkText::npos && fileName.compare(dot + 1, GbkText::npos, "ini") == 0) {
    name.resize(dot);
  } else {
    fileName += store_text::kCategoryExtension;
  }
  if (!AcceptName(modal, name)) return;
  const std::string path = CategoryPath(fileName);
  if (file_io::FileExists(path) || file_io::DirectoryExists(path)) {
    Tell(modal, category_text::kExists);
    return;
  }
  // The failures of the writes below are told here, as the failure of the creation.
  write_faults::Claim claim;
  if (!file_io::WriteWholeFile(path, "")) {
    Tell(modal, category_text::kCreateFailed + claim.Why());
    return;
  }
  const GbkText before = GetCurrentCategory().name;
  OpenCategory(name);
  // The category exists once the stored order holds it. When the settings file could not take it
  // (a full drive), the new file goes again, so that the same name can be made later, and the
  // category open before is open again.
  if (!StoredOrderHolds(name)) {
    file_io::RemoveFile(path);
    CloseCurrentCategory();
    OpenCategory(before);
    if (GetCurrentCategory().path.empty()) ReloadItems();  // nothing open: no grid of the removed file
    Tell(modal, category_text::kCreateFailed + claim.Why());
    return;
  }
  Tell(modal, category_text::kCreated);
}

void RenameCategory(ModalCounter& modal, std::uintptr_t owner) {
  // The open category, whose items the grid shows: the one the commands act on.
  const CurrentCategory current = GetCurrentCategory();
  if (current.path.empty()) {
    Tell(modal, category_text::kSelectFirst);
    return;
  }
  const std::optional<GbkText> typed = Ask(modal, owner, category_text::kRenamePrompt, current.name);
  if (!typed) return;
  const GbkText newName(gbk::TrimBlanks(*typed));
  if (newName == current.name || !AcceptName(modal, newName)) return;
  const std::string newPath = CategoryPath(newName + store_text::kCategoryExtension);
  // A change of letter case names the same file.
  const bool sameFile = gbk::EqualsIgnoreAsciiCase(newName, current.name);
  if (!sameFile && (file_io::FileExists(newPath) || file_io::DirectoryExists(newPath))) {
    Tell(modal, category_text::kRenameTargetExists);
    return;
  }
  if (!file_io::RenameFile(current.path, newPath)) {
    Tell(modal, category_text::kRenameFailed);
    return;
  }
  const GbkText stored = settings::Read(settings::kCategorySection, settings::kCategories);
  settings::Write(settings::kCategorySection, settings::kCategories, OrderWithEntryRenamed(stored, current.name, newName));
  OpenCategory(newName);
}

void DeleteCategory(ModalCounter& modal) {
  const CurrentCategory current = GetCurrentCategory();
  if (current.path.empty()) {
    Tell(modal, category_text::kSelectFirst);
    return;
  }
  if (Tell(modal, category_text::kDeleteQuestion + current.name, BoxButtons::kYesNo) != BoxAnswer::kYes) return;
  const std::vector<GbkText> hashes = IconHashesOf(current.path);
  // The icons go only with their category: a file that stays keeps its items whole.
  if (!file_io::RemoveFile(current.path)) {
    Tell(modal, category_text::kDeleteFailed);
    return;
  }
  for (const GbkText& hash : hashes)
    if (IsCachedIconName(hash)) file_io::RemoveFile(CurrentAppDirs().dataDir + hash);
  CloseCurrentCategory();
  ReopenLastCategory();
  ReloadItems();  // the deleted category's items leave the grid now
}

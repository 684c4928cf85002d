// src/commands/drop_intake.cpp
#include "commands/drop_intake.h"

#include <algorithm>

#include "icons/item_intake.h"
#include "icons/item_naming.h"

namespace {

// Empty names are skipped. Duplicates are caught by exact comparison only, letter case included.
void AddUnique(std::vector<GbkText>& names, const GbkText& name) {
  if (name.empty()) return;
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

bool MeetsAny(const GbkText& name, const std::vector<GbkText>& claimed) {
  return std::any_of(claimed.begin(), claimed.end(),
                     [&name](const GbkText& c) { return gbk::EqualsIgnoreAsciiCase(name, c); });
}

}  // namespace

// The file name is the last piece of the path when it is split at backslashes.
GbkText DroppedFileName(const GbkText& path) { return gbk::Split(path, "\\").back(); }

GbkText DroppedBaseName(const GbkText& fileName) {
  // The last dot splits the name, so "a.b.lnk" gives "a.b". A name with no dot gives an empty
  // base, which AddUnique then skips.
  const size_t dot = fileName.rfind('.');
  return dot == GbkText::npos ? GbkText() : fileName.substr(0, dot);
}

std::vector<GbkText> NamesClaimedBy(const GbkText& fileName) {
  std::vector<GbkText> names;
  const GbkText baseName = DroppedBaseName(fileName);
  AddUnique(names, baseName);
  AddUnique(names, fileName);
  AddUnique(names, WithoutBrackets(baseName));
  AddUnique(names, WithoutBrackets(fileName));
  return names;
}

int32_t DropIntake::TakeFile(DropIntakeSystem& system, int32_t count, int32_t position, const DroppedFile& file) {
  // A position of 1 or less starts a new drop, so names claimed by the previous drop are
  // forgotten.
  if (position <= 1) claimedThisDrop_.clear();
  const GbkText& fileName = file.name;
  const std::vector<GbkText> claimed = NamesClaimedBy(fileName);

  bool refused = false;
  auto refuse = [&](const char* message) {
    ModalScope open(system.ModalBoxes());
    system.ShowMessage(fileName + message);
    refused = true;
  };
  if (file.path.empty()) refuse(kUnusableNameMessage);
  // Claims are compared ignoring ASCII letter case, both against the open category's item names
  // and against the names claimed by earlier files of the same drop.
  if (!refused)
    for (const GbkText& name : system.ItemNames())
      if (MeetsAny(name, claimed)) refuse(drop_text::kNameConflict);
  if (!refused && std::any_of(claimed.begin(), claimed.end(),
                              [this](const GbkText& n) { return MeetsAny(n, claimedThisDrop_); }))
    refuse(drop_text::kNameConflict);

  if (!refused) {
    // The claims are recorded before the item is added, so a later file of the same drop is
    // refused even if this add fails.
    claimedThisDrop_.insert(claimedThisDrop_.end(), claimed.begin(), claimed.end());
    ModalScope open(system.ModalBoxes());
    system.AddItemFromPath(file.path, fileName);
  }

  // The grid is reloaded once, after the last file, whether or not that file was refused. With
  // count 3, positions 1 and 2 return 1 and 2, and position 3 clears the claims, reloads and
  // returns 0.
  if (position == count) {
    claimedThisDrop_.clear();
    system.ReloadItems();
    return 0;
  }
  return position;
}

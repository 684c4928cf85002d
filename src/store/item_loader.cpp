// src/store/item_loader.cpp
// ReloadItems: the ItemTable rebuilt from the open category file.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/app_placeholder.h"
#include "store/cached_icon_name.h"
#include "store/cached_icons.h"
#include "store/category_key_batch.h"
#include "store/ini_document.h"
#include "store/item_store.h"
#include "store/last_opened_write.h"
#include "store/profile_file.h"
#include "store/store_texts.h"

namespace {

ItemTable g_table;
uint64_t g_tableGeneration = 0;  // counts the changes of g_table's items
// Counts reload passes. Message pumping inside a pass can start another reload (a click on a
// category label, a menu command); the older pass then stops instead of mixing the two grids.
uint64_t g_passes = 0;

// The keys of the items a pass rebuilds, written to the category file together in one rewrite
// when the pass ends (or stops): a rewrite per item, or per few hundred, would make the time of
// a large rebuild grow with the square of its items. A pass that starts writes what an older one
// still held (it may be the one superseded).
CategoryKeyBatch g_rebuiltKeys;

// One reload and the extra passes it makes: the names whose missing icon it has already dealt
// with (extracted, or asked about), so that none is extracted or asked about twice.
struct ReloadChain {
  std::set<GbkText> handled;  // names folded to lower case, as sections match
};

// The open category file as the read cache holds it (parsed once while the file is unchanged,
// so switching back to a category parses nothing); taken again only after this pass edited it.
class CategorySnapshot {
 public:
  explicit CategorySnapshot(std::string path) : path_(std::move(path)) { Load(); }
  const IniDocument& Document() {
    if (stale_) Load();
    return *document_;
  }
  void MarkEdited() { stale_ = true; }

 private:
  void Load() {
    document_ = path_.empty() ? std::make_shared<const IniDocument>() : profile::Snapshot(path_);
    stale_ = false;
  }
  std::string path_;
  std::shared_ptr<const IniDocument> document_;
  bool stale_ = false;
};

// "null" stands for nothing given.
GbkText WithoutNull(GbkText value) { return value == store_text::kNull ? GbkText() : value; }

bool TargetExists(const std::string& path) {
  return !path.empty() && (file_io::FileExists(path) || file_io::DirectoryExists(path));
}

// Has the item's icon cached again: a temporary shortcut to its target is given to the item
// maker, which extracts the icon and writes the item's keys anew. The shortcut carries the
// item's own run arguments, so that rewriting "运行参数" keeps the user's command line.
// True when the item maker ran.
bool RebuildIcon(const GbkText& name, const GbkText& target, const IniDocument& document) {
  const GbkText arguments = WithoutNull(document.Read(name, store_text::kArgumentsKey));
  const GbkText iconLocation = WithoutNull(ResolveAppPlaceholder(document.Read(name, store_text::kIconSourceKey)));
  const HoldCategoryWrites hold(g_rebuiltKeys);
  return RebuildFromTemporaryShortcut(name, target, arguments, iconLocation) == ShortcutRebuild::kDone;
}

GbkText ExtractingCaption(int64_t j, int64_t count) {
  return store_text::kExtractingCaption + gbk::FromInteger(j * 100 / count) + "%";
}

void ReloadPass(ReloadChain& chain, int repeats) {
  const uint64_t pass = ++g_passes;
  auto superseded = [&] { return g_passes != pass; };

  const std::string categoryPath = GetCurrentCategory().path;
  // A held "上次打开" was due before the older pass's keys.
  if (g_rebuiltKeys.HeldSections() > 0) last_opened::WriteHeld();
  g_rebuiltKeys.Retarget(categoryPath);
  CategorySnapshot snapshot(categoryPath);
  const std::vector<GbkText> sections = snapshot.Document().SectionNames();
  bool repeat = false;
  GridValues grid = seam::CurrentGridValues();
  g_table.clear();
  ++g_tableGeneration;
  if (grid.columns == 0) {
    grid.columns = 2;
    seam::SetColumnCount(2);
  }
  seam::ShowBackBuffer();

  const int32_t size = grid.iconSize;
  const int32_t nameLength = grid.nameLength;
  const int32_t columns = grid.columns;
  const std::string& dataDir = CurrentAppDirs().dataDir;
  const int64_t count = static_cast<int64_t>(sections.size());
  cached_icons::Refresh(dataDir);

  for (int64_t j = 1; j <= count; ++j) {
    const GbkText& name = sections[static_cast<size_t>(j - 1)];
    if (name.empty()) continue;
    const IniDocument& document = snapshot.Document();
    const GbkText hash = document.Read(name, store_text::kIconHashKey);

    // A value not of the cache's own form names no cached icon: it is made again, as a missing one.
    const std::optional<file_io::FileStamp> cached =
        IsCachedIconName(hash) ? cached_icons::StampOf(dataDir, hash) : std::nullopt;  // a file, not a folder
    if (cached) {
      g_table.push_back({name, CellForSection(j, size, nameLength, columns), dataDir + hash, *cached});
      continue;
    }

    // No cached icon: dealt with once per reload.
    if (!chain.handled.insert(gbk::AsciiLower(name)).second) continue;
    // What follows writes files and runs messages: a held "上次打开" goes first, as it always did.
    last_opened::WriteHeld();
    seam::SetCaption(ExtractingCaption(j, count));
    if (!seam::LetMessagesRun() || superseded()) {
      g_rebuiltKeys.Flush();
      return;
    }
    const GbkText target = ResolveAppPlaceholder(document.Read(name, store_text::kTargetKey));
    if (TargetExists(target)) {
      // The snapshot stays good: the rebuild's keys are held, and they are of this item only.
      if (RebuildIcon(name, target, document)) repeat = true;
    } else if (seam::AskYesNo(name + store_text::kTargetMissingQuestion, store_text::kReadErrorTitle)) {
      // The box runs messages: another category may be open by now.
      RemoveItem(categoryPath, name);
      snapshot.MarkEdited();
    }
    if (superseded()) {
      g_rebuiltKeys.Flush();
      return;
    }
  }
  g_rebuiltKeys.Flush();
  ++g_tableGeneration;  // the items that came during the pass
  seam::PaintLauncher();
  last_opened::WriteHeld();  // the grid is on the screen: now the settings file
  if (!seam::LetMessagesRun() || superseded()) return;
  if (repeat && repeats < kMaxReloadRepeats) ReloadPass(chain, repeats + 1);
  if (!seam::SoundsOff()) seam::PlayLoadSound();
  seam::FocusCanvas();
}

}  // namespace

const ItemTable& GetItemTable() { return g_table; }

uint64_t ItemTableGeneration() { return g_tableGeneration; }

void ReloadItems() {
  ReloadChain chain;
  ReloadPass(chain, 0);
}

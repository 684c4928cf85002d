// src/view/item_pictures_win.cpp
#include "view/item_pictures_win.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "icons/item_picture_win.h"
#include "platform/file_io.h"
#include "store/cached_icons.h"
#include "view/launcher_layout.h"

namespace {
uint64_t g_made = 0;

// Files the program rewrote or removed since the cache last looked. Told from any thread (a
// worker may write), so noted here and forgotten on the window's thread.
struct ChangedFiles {
  std::mutex mutex;
  std::unordered_set<std::string> paths;
  bool tooMany = false;  // more than are worth noting one by one: forget every picture
};
ChangedFiles g_changed;
constexpr size_t kChangedFilesNoted = 65536;

void NoteChangedFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_changed.mutex);
  if (g_changed.tooMany) return;
  if (g_changed.paths.size() < kChangedFilesNoted) {
    g_changed.paths.insert(path);
  } else {
    g_changed.paths = {};
    g_changed.tooMany = true;
  }
}

}  // namespace

// A cache file the program rewrites or removes (an item deleted, its icon made again) takes its
// pictures with it: they could never be drawn again.
PictureCache& ItemPictureCache() {
  static PictureCache cache;
  static const bool listening = [] {
    file_io::AddChangeListener(NoteChangedFile);
    return true;
  }();
  (void)listening;
  std::unordered_set<std::string> changed;
  bool tooMany = false;
  {
    std::lock_guard<std::mutex> lock(g_changed.mutex);
    changed.swap(g_changed.paths);
    std::swap(tooMany, g_changed.tooMany);
  }
  if (tooMany) cache.Clear();
  for (const std::string& path : changed) cache.ForgetFile(path);
  return cache;
}

uint64_t PicturesMade() { return g_made; }

bool AttachPicturesInView(view::ViewState& state, const ItemTable& table, std::vector<PictureRef>& held,
                          std::chrono::steady_clock::time_point deadline) {
  PictureCache& cache = ItemPictureCache();
  const size_t count = std::min(state.items.size(), table.size());
  const int panelWidth = std::max(state.categoryPanelWidth, 0);
  bool madeOne = false;
  bool pending = false;
  const int32_t side = PictureSideFor(state.iconSize);
  for (size_t i = 0; i < count; ++i) {
    view::ItemView& item = state.items[i];
    item.picture = 0;
    if (side == 0 || item.hidden || !view::ItemMeetsCanvas(item.cell, panelWidth, state.width, state.height, state.dpi)) continue;
    const ItemRecord& record = table[i];
    if (record.iconFile.empty()) continue;  // a found item without a cached icon
    const PictureKey key{record.iconFile, record.iconStamp, side};
    PictureRef picture;
    if (!cache.Lookup(key, picture)) {
      if (madeOne && std::chrono::steady_clock::now() >= deadline) {
        pending = true;
        continue;
      }
      picture = BuildItemPictureFromFile(record.iconFile, side);
      // Gone since the reload listed it: the next reload looks at the folder again.
      if (!picture && !file_io::FileExists(record.iconFile)) cached_icons::Forget();
      cache.Store(key, picture);
      madeOne = true;
      ++g_made;
    }
    if (!picture) continue;
    item.picture = reinterpret_cast<std::uintptr_t>(picture.get());
    held.push_back(std::move(picture));
  }
  return pending;
}

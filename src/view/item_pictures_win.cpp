// src/view/item_pictures_win.cpp
#include "view/item_pictures_win.h"

#include <algorithm>

#include "icons/item_picture_win.h"
#include "platform/file_io.h"
#include "store/cached_icons.h"
#include "view/launcher_layout.h"

namespace {
uint64_t g_made = 0;
}  // namespace

PictureCache& ItemPictureCache() {
  static PictureCache cache;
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

// src/view/item_pictures_win.h
// The pictures of the items in view: found in the program's picture cache, or made into it
// (icons/item_picture_win.h) before the paint that shows them. Items out of view get none, so
// opening a category costs what the window shows, not what the category holds.
#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "icons/picture_cache.h"
#include "store/item_store.h"
#include "view/view_model.h"

// The program's picture cache, within PictureCache::kDefaultBudget.
PictureCache& ItemPictureCache();
// How many pictures have been made since the program started (for measurements).
uint64_t PicturesMade();

// Gives every item of `state` whose cell meets its canvas the handle of its picture (the
// address of an ItemPicture, 0 for none); `table` is the item table the state's items were
// copied from, in the same order. Missing pictures are made in table order while `deadline`
// has not passed (at least one per call), the others are left without a picture this time.
// `held` keeps the pictures handed out alive for the paint. True when some picture in view is
// still to be made.
bool AttachPicturesInView(view::ViewState& state, const ItemTable& table, std::vector<PictureRef>& held,
                          std::chrono::steady_clock::time_point deadline);

// src/icons/picture_cache.cpp
#include "icons/picture_cache.h"

#include <functional>

#include "store/gbk_text.h"

// Mixes the file name's hash with the stamp's size and write time and the icon size, multiplying
// by the 64-bit FNV prime before each xor so that the order of the parts matters.
size_t PictureCache::KeyHash::operator()(const PictureKey& key) const {
  size_t h = std::hash<std::string>()(key.file);
  for (uint64_t part : {key.stamp.size, key.stamp.writeTime, uint64_t(uint32_t(key.size))})
    h = h * 1099511628211ull ^ std::hash<uint64_t>()(part);
  return h;
}

size_t PictureCache::CostOf(const PictureKey& key, const PictureRef& picture) {
  constexpr size_t kBookkeeping = 128;  // list node, index node, shared block
  size_t cost = kBookkeeping + key.file.capacity();
  // A null picture, for a file that gave none, costs only its bookkeeping and name.
  if (picture) cost += sizeof(ItemPicture) + picture->pixels.capacity() * sizeof(uint32_t);
  return cost;
}

bool PictureCache::Lookup(const PictureKey& key, PictureRef& picture) {
  auto found = index_.find(key);
  if (found == index_.end()) return false;
  // Splicing moves the node to the front without invalidating the iterators that index_ holds.
  order_.splice(order_.begin(), order_, found->second);
  picture = found->second->picture;
  return true;
}

void PictureCache::Store(const PictureKey& key, PictureRef picture) {
  // Forgetting the old entry first keeps bytes_ and the per-file count from counting one key
  // twice.
  if (auto found = index_.find(key); found != index_.end()) Forget(found->second);
  const size_t cost = CostOf(key, picture);
  if (cost > budget_) return;
  while (bytes_ + cost > budget_ && !order_.empty()) Forget(std::prev(order_.end()));
  order_.push_front(Entry{key, std::move(picture), cost});
  index_.emplace(key, order_.begin());
  ++entriesOfFile_[gbk::AsciiLower(key.file)];
  bytes_ += cost;
}

void PictureCache::Clear() {
  index_.clear();
  order_.clear();
  entriesOfFile_.clear();
  bytes_ = 0;
}

void PictureCache::ForgetFile(const std::string& file) {
  const std::string lower = gbk::AsciiLower(file);
  // Only files with a positive count are in the map, so a file without entries skips the list
  // walk.
  if (entriesOfFile_.find(lower) == entriesOfFile_.end()) return;
  for (auto entry = order_.begin(); entry != order_.end();) {
    auto next = std::next(entry);
    if (gbk::EqualsIgnoreAsciiCase(entry->key.file, lower)) Forget(entry);
    entry = next;
  }
}

void PictureCache::Forget(Order::iterator entry) {
  const std::string lower = gbk::AsciiLower(entry->key.file);
  // Erasing at zero keeps ForgetFile's early return exact.
  if (auto counted = entriesOfFile_.find(lower); counted != entriesOfFile_.end() && --counted->second == 0)
    entriesOfFile_.erase(counted);
  bytes_ -= entry->cost;
  // The index entry goes before the list node, whose key the erase still reads.
  index_.erase(entry->key);
  order_.erase(entry);
}

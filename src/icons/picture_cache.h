// src/icons/picture_cache.h
// The item pictures made so far, kept within a fixed memory budget: keyed by cache file, its
// stamp (size and write time) and the icon size, so that a picture is made once however often
// its category is shown, and a rewritten file or another icon size makes a new one. When the
// budget is reached the least recently used pictures are forgotten first. A file that gave no
// picture is remembered as such, so that it is not read again at every paint. The pictures of a
// file that was rewritten or removed are forgotten when told (ForgetFile), so that items taken
// out leave nothing behind.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/file_io.h"

// An item's icon as the launcher paints it: size x size pixels, rows top to bottom, each pixel
// 4 bytes (blue, green, red, 0), opaque, with white where the icon is transparent.
struct ItemPicture {
  int size = 0;
  std::vector<uint32_t> pixels;
};
using PictureRef = std::shared_ptr<const ItemPicture>;

struct PictureKey {
  std::string file;
  file_io::FileStamp stamp;
  int32_t size = 0;
  bool operator==(const PictureKey&) const = default;
};

class PictureCache {
 public:
  // Bytes a cache of the program may hold: far above what any screen shows at once.
  static constexpr size_t kDefaultBudget = 64u * 1024 * 1024;

  explicit PictureCache(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

  // Whether the key was made before (its picture, or null for a file that gave none); a hit
  // makes the entry the most recently used.
  bool Lookup(const PictureKey& key, PictureRef& picture);
  // Keeps what was made for the key (null: no picture), forgetting the least recently used
  // entries until everything fits in the budget. A picture larger than the whole budget is not
  // kept. A picture handed out stays alive with its holder after it was forgotten here.
  void Store(const PictureKey& key, PictureRef picture);
  void Clear();
  // Forgets every entry of `file` (any stamp, any size), matched as Windows matches paths, ASCII
  // letters in either case. Cheap for a file the cache has no entry of.
  void ForgetFile(const std::string& file);

  size_t Bytes() const { return bytes_; }
  size_t Entries() const { return order_.size(); }
  size_t Budget() const { return budget_; }

  // Bytes an entry is counted for: its pixels and its bookkeeping.
  static size_t CostOf(const PictureKey& key, const PictureRef& picture);

 private:
  struct KeyHash {
    size_t operator()(const PictureKey& key) const;
  };
  struct Entry {
    PictureKey key;
    PictureRef picture;
    size_t cost = 0;
  };
  using Order = std::list<Entry>;  // most recently used first

  void Forget(Order::iterator entry);

  size_t budget_;
  size_t bytes_ = 0;
  Order order_;
  std::unordered_map<PictureKey, Order::iterator, KeyHash> index_;
  std::unordered_map<std::string, size_t> entriesOfFile_;  // by the file's ASCII lower case
};

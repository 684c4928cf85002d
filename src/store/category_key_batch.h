// src/store/category_key_batch.h
// Item keys held back from the category file and written together: the item loader rebuilds
// many items in a row, and writing each as it is made would rewrite the whole file once per item.
// While a HoldCategoryWrites scope is alive, the keys that category_file::Write and WriteKeys
// would write to the batch's file go into the batch instead; Flush writes them in one rewrite.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/ini_document.h"
#include "store/profile_file.h"

class CategoryKeyBatch {
 public:
  explicit CategoryKeyBatch(std::string path = {}) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }
  // Writes what it holds (Flush) and then holds for `path`.
  void Retarget(std::string path);

  void Add(std::string_view section, std::span<const profile::KeyValue> keys);
  // Sections with keys held since the last flush.
  size_t HeldSections() const { return heldSections_; }

  // Writes the held keys, in the order they came, into the file as it is on disk now, with one
  // profile::EditWholeFile: the bytes come out as that many writes of their own would leave
  // them. A file that is gone by now (its category was deleted) is not made again. False when
  // nothing could be written; nothing is held afterwards either way.
  bool Flush();

 private:
  std::string path_;
  std::vector<IniDocument::KeyWrite> writes_;
  size_t heldSections_ = 0;
};

// Sends the open category's key writes to `batch` while alive (when the batch is for the open
// category's file). Scopes nest; the innermost holds.
class HoldCategoryWrites {
 public:
  explicit HoldCategoryWrites(CategoryKeyBatch& batch);
  ~HoldCategoryWrites();
  HoldCategoryWrites(const HoldCategoryWrites&) = delete;
  HoldCategoryWrites& operator=(const HoldCategoryWrites&) = delete;

 private:
  CategoryKeyBatch* previous_;
};

// The batch holding writes to `path` now, or null.
CategoryKeyBatch* HeldCategoryWrites(const std::string& path);

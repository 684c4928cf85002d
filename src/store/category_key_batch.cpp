// src/store/category_key_batch.cpp
#include "store/category_key_batch.h"

namespace {
// The batch of the innermost live HoldCategoryWrites scope. Each scope restores the one it
// replaced, so scopes must end in reverse order.
CategoryKeyBatch* g_holding = nullptr;
}  // namespace

void CategoryKeyBatch::Retarget(std::string path) {
  Flush();
  path_ = std::move(path);
}

void CategoryKeyBatch::Add(std::string_view section, std::span<const profile::KeyValue> keys) {
  if (keys.empty()) return;
  // A section is counted again whenever it differs from the last held write: sections A, A, B
  // count 2, but A, B, A count 3.
  if (writes_.empty() || writes_.back().section != section) ++heldSections_;
  for (const profile::KeyValue& key : keys) writes_.push_back({GbkText(section), std::string(key.key), GbkText(key.value)});
}

bool CategoryKeyBatch::Flush() {
  if (writes_.empty()) return true;
  // The writes are moved out and cleared first, so the batch is empty afterwards whether or not
  // the edit succeeds.
  const std::vector<IniDocument::KeyWrite> writes = std::move(writes_);
  writes_.clear();
  heldSections_ = 0;
  return profile::EditWholeFile(path_, [&](std::string_view text) -> std::optional<std::string> {
    IniDocument document{std::string(text)};
    document.WriteAll(writes);
    return document.Bytes();
  });
}

HoldCategoryWrites::HoldCategoryWrites(CategoryKeyBatch& batch) : previous_(g_holding) { g_holding = &batch; }
HoldCategoryWrites::~HoldCategoryWrites() { g_holding = previous_; }

CategoryKeyBatch* HeldCategoryWrites(const std::string& path) {
  return g_holding && !path.empty() && g_holding->Path() == path ? g_holding : nullptr;
}

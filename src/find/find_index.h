// src/find/find_index.h
// Finding items of every category by a typed text: one index of every category's items (name,
// target file name and cached icon), built from the category files when it is first searched,
// and kept true by the program's own file changes (file_io's change listeners): a category file
// rewritten, removed or renamed is read again at the next search, and a category created, renamed
// or deleted shows as soon as the category list given to the search has it. Building the index
// only reads files: it never makes an icon, asks anything or writes a file. A category file that
// cannot be read counts as empty and is read again at the next search.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "find/find_query.h"
#include "find/name_match.h"
#include "store/gbk_text.h"

namespace find {

// One item found. The views point into the index and stay valid until the next Search on it.
struct FindResult {
  size_t categoryIndex = 0;       // position of its category in the list searched (list order)
  std::string_view categoryName;  // as in that list
  // 0-based position of the item's section in its category file: the grid's order, so the item's
  // cell is CellForSection(itemIndex + 1, ...). The ItemTable of the open category leaves out
  // items without a cached icon, so look the item up there by name.
  size_t itemIndex = 0;
  std::string_view itemName;      // the section name, as stored
  // The data folder + the item's "图标hash" when that is a cached icon's name (IsCachedIconName);
  // empty otherwise. The file may be missing: such a result is drawn without a picture.
  std::string_view iconFile;
  MatchTier tier = MatchTier::kNone;  // why it matched; results are sorted by it first
};

class FindIndex {
 public:
  // Starts listening to file_io's changes; stops when destroyed.
  FindIndex();
  ~FindIndex();
  FindIndex(const FindIndex&) = delete;
  FindIndex& operator=(const FindIndex&) = delete;

  // The items of the categories `categories` (names in list order; each category's file is
  // dataDir + name + ".ini") that match `query`, best first: by tier, then the category named
  // `openCategory` before the others, the others in list order, then item order in the file.
  // Empty for an empty query. Brings the index up to date first (the first search builds it).
  const std::vector<FindResult>& Search(const FindQuery& query, std::span<const GbkText> categories,
                                        const GbkText& openCategory, const std::string& dataDir);

  // Forgets everything read: the next search reads every category file again.
  void Invalidate();

  // How many category files the index has read since it was made (a benchmark and the tests
  // tell from it whether a search read anything).
  uint64_t FilesRead() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The launcher's own index, over GetCategoryList() with GetCurrentCategory() first and the data
// folder of CurrentAppDirs(): what the find view of the canvas shows.
const std::vector<FindResult>& FindInCategories(const FindQuery& query);

}  // namespace find

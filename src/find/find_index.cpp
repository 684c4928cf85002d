// src/find/find_index.cpp
// The index keeps, per category, every item's name and target file name already folded into
// units (name_match.h), so that a keystroke only runs the matcher: no file, no allocation per item.
#include "find/find_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "find/pinyin_table.h"
#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/cached_icon_name.h"
#include "store/category_catalogue.h"
#include "store/category_order.h"
#include "store/ini_section_scan.h"
#include "store/store_texts.h"

namespace find {
namespace {

struct Item {
  GbkText name;
  std::string iconFile;
  size_t section = 0;  // position among the file's sections
  // Where its units are in the category's units, and how many query characters each part can
  // take at most (a longer query cannot match it).
  uint32_t nameBegin = 0, nameCount = 0, nameCapacity = 0;
  uint32_t stemBegin = 0, stemCount = 0, stemCapacity = 0;
};

struct Category {
  GbkText name;
  std::string path;
  std::string foldedPath;  // letters in lower case, as Windows matches paths
  bool fresh = false;      // read, and not changed by this program since
  std::vector<Item> items;
  std::vector<FoldedUnit> units;
};

// How many query characters the units can take at most: a reading's letters or one.
uint32_t Capacity(const FoldedUnit* units, size_t count) {
  uint64_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    size_t most = 1;
    const pinyin::Readings readings = pinyin::ReadingsOf(units[i].code);
    for (uint8_t r = 0; r < readings.count; ++r) most = std::max(most, pinyin::Syllable(readings.ids[r]).size());
    total += most;
  }
  return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

// Reads the category's file into its items; false when the file is there but cannot be read.
bool Load(Category& category, const std::string& dataDir) {
  category.items.clear();
  category.units.clear();
  std::optional<std::string> bytes = file_io::ReadWholeFile(category.path);
  if (!bytes) return !file_io::FileExists(category.path);
  // The names and values a document of these bytes gives, without building one.
  constexpr std::string_view kKeys[] = {store_text::kIconHashKey, store_text::kTargetKey};
  const IniSectionScan scan(*bytes, kKeys);
  category.items.reserve(scan.size());
  for (size_t j = 0; j < scan.size(); ++j) {
    const std::string_view name = scan.Name(j);
    if (name.empty()) continue;
    Item item;
    item.name = name;
    item.section = j;
    const std::string_view hash = scan.Value(j, 0);
    if (IsCachedIconName(hash)) {
      item.iconFile.reserve(dataDir.size() + hash.size());
      item.iconFile.append(dataDir).append(hash);
    }
    item.nameBegin = static_cast<uint32_t>(category.units.size());
    item.nameCount = static_cast<uint32_t>(FoldName(name, category.units));
    item.nameCapacity = Capacity(category.units.data() + item.nameBegin, item.nameCount);
    item.stemBegin = static_cast<uint32_t>(category.units.size());
    item.stemCount = static_cast<uint32_t>(FoldName(TargetStem(scan.Value(j, 1)), category.units));
    item.stemCapacity = Capacity(category.units.data() + item.stemBegin, item.stemCount);
    category.items.push_back(std::move(item));
  }
  return true;
}

constexpr size_t kTiers = static_cast<size_t>(MatchTier::kNone);

}  // namespace

struct FindIndex::State {
  file_io::ChangeListenerId listener = 0;
  // Told from any thread: the folded paths of category files the program changed since the last
  // search, each once. Past kChangedNoted of them every category is read again instead, so that a
  // program that runs for weeks without a search holds no growing list.
  std::mutex changedMutex;
  std::unordered_set<std::string> changed;
  bool changedAll = false;
  static constexpr size_t kChangedNoted = 256;

  std::string dataDir;
  std::vector<Category> categories;  // in list order
  uint64_t filesRead = 0;

  NameMatcher matcher;
  std::vector<uint16_t> query;
  std::array<std::vector<FindResult>, kTiers> tiers;
  std::vector<FindResult> results;

  void NoteChange(const std::string& path) {
    // Only a category file is ever read by the index.
    const std::string_view extension = store_text::kCategoryExtension;
    if (path.size() < extension.size() ||
        !gbk::EqualsIgnoreAsciiCase(std::string_view(path).substr(path.size() - extension.size()), extension))
      return;
    std::string folded = gbk::AsciiLower(path);
    std::lock_guard<std::mutex> lock(changedMutex);
    if (changedAll) return;
    if (changed.size() < kChangedNoted) {
      changed.insert(std::move(folded));
    } else {
      changed = {};
      changedAll = true;
    }
  }

  void TakeChanges() {
    std::unordered_set<std::string> paths;
    bool all = false;
    {
      std::lock_guard<std::mutex> lock(changedMutex);
      paths.swap(changed);
      std::swap(all, changedAll);
    }
    for (Category& category : categories)
      if (all || paths.count(category.foldedPath)) category.fresh = false;
  }

  // The categories become those named, in that order; the ones known already keep what was read.
  void Follow(std::span<const GbkText> names, const std::string& folder) {
    if (folder != dataDir) {
      categories.clear();
      dataDir = folder;
    }
    bool same = names.size() == categories.size();
    for (size_t i = 0; same && i < names.size(); ++i) same = names[i] == categories[i].name;
    if (same) return;
    std::unordered_map<GbkText, Category> known;
    for (Category& category : categories) known.emplace(category.name, std::move(category));
    categories.clear();
    for (const GbkText& name : names) {
      auto found = known.find(name);
      if (found != known.end()) {
        categories.push_back(std::move(found->second));
        known.erase(found);
        continue;
      }
      Category category;
      category.name = name;
      // Only a category name becomes a path; any other stays an empty category.
      if (IsCategoryName(name)) {
        category.path = dataDir + name + store_text::kCategoryExtension;
        category.foldedPath = gbk::AsciiLower(category.path);
      } else {
        category.fresh = true;
      }
      categories.push_back(std::move(category));
    }
  }

  void Refresh() {
    for (Category& category : categories) {
      if (category.fresh) continue;
      ++filesRead;
      category.fresh = Load(category, dataDir);
    }
  }
};

FindIndex::FindIndex() : state_(std::make_unique<State>()) {
  State* state = state_.get();
  state->listener = file_io::AddChangeListener([state](const std::string& path) { state->NoteChange(path); });
}

FindIndex::~FindIndex() { file_io::RemoveChangeListener(state_->listener); }

void FindIndex::Invalidate() {
  for (Category& category : state_->categories) category.fresh = false;
}

uint64_t FindIndex::FilesRead() const { return state_->filesRead; }

const std::vector<FindResult>& FindIndex::Search(const FindQuery& query, std::span<const GbkText> categories,
                                                 const GbkText& openCategory, const std::string& dataDir) {
  State& s = *state_;
  s.results.clear();
  if (query.Empty()) return s.results;
  s.TakeChanges();
  s.Follow(categories, dataDir);
  s.Refresh();
  FoldQuery(query.Text(), s.query);
  const size_t length = s.query.size();
  for (auto& tier : s.tiers) tier.clear();

  auto search = [&](size_t index) {
    const Category& category = s.categories[index];
    const FoldedUnit* units = category.units.data();
    for (const Item& item : category.items) {
      MatchTier tier = MatchTier::kNone;
      if (length <= item.nameCapacity) tier = s.matcher.Match(s.query, units + item.nameBegin, item.nameCount);
      if (tier == MatchTier::kNone && length <= item.stemCapacity) {
        tier = s.matcher.Match(s.query, units + item.stemBegin, item.stemCount);
        if (tier != MatchTier::kNone) tier = static_cast<MatchTier>(static_cast<int>(tier) + 4);
      }
      if (tier == MatchTier::kNone) continue;
      s.tiers[static_cast<size_t>(tier)].push_back(
          {index, category.name, item.section, item.name, item.iconFile, tier});
    }
  };
  // The open category first, then the others in list order: within a tier, results keep this order.
  size_t open = s.categories.size();
  for (size_t i = 0; i < s.categories.size(); ++i)
    if (s.categories[i].name == openCategory) { open = i; break; }
  if (open < s.categories.size()) search(open);
  for (size_t i = 0; i < s.categories.size(); ++i)
    if (i != open) search(i);
  for (const auto& tier : s.tiers) s.results.insert(s.results.end(), tier.begin(), tier.end());
  return s.results;
}

const std::vector<FindResult>& FindInCategories(const FindQuery& query) {
  static FindIndex index;
  static std::vector<GbkText> names;
  names.clear();
  for (const CategoryEntry& entry : GetCategoryList()) names.push_back(entry.name);
  return index.Search(query, names, GetCurrentCategory().name, CurrentAppDirs().dataDir);
}

}  // namespace find

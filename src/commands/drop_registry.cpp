// src/commands/drop_registry.cpp
#include "commands/drop_registry.h"

#include <algorithm>

// Linear scan over the entries, answered 1-based so that 0 can mean "not registered": a window at
// index 2 gives 3.
size_t DropTargetRegistry::Find(std::uintptr_t window) const {
  auto at = std::find_if(entries_.begin(), entries_.end(),
                         [window](const DropRegistration& r) { return r.window == window; });
  return at == entries_.end() ? 0 : static_cast<size_t>(at - entries_.begin()) + 1;
}

std::optional<DropRegistration> DropTargetRegistry::Lookup(std::uintptr_t window) const {
  const size_t position = Find(window);
  if (position == 0) return std::nullopt;
  return entries_[position - 1];
}

// Checking Find first keeps the rule that a window appears at most once; a second Add for it
// leaves the list untouched.
bool DropTargetRegistry::Add(const DropRegistration& registration) {
  if (Find(registration.window) != 0) return false;
  entries_.push_back(registration);
  return true;
}

std::optional<DropRegistration> DropTargetRegistry::Remove(std::uintptr_t window) {
  const size_t position = Find(window);
  if (position == 0) return std::nullopt;
  // Copied out before the erase, which moves every later entry up one place.
  DropRegistration removed = entries_[position - 1];
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position - 1));
  return removed;
}

// A function-local static, so the registry is built on first use.
DropTargetRegistry& ProcessDropRegistry() {
  static DropTargetRegistry registry;
  return registry;
}

GbkText DropExtension(const GbkText& path) {
  // "." is never the second byte of a double-byte character, so the last one is a real dot.
  const size_t dot = path.rfind('.');
  return dot == GbkText::npos ? path : path.substr(dot + 1);
}

// The name is the last piece gbk::Split gives for the separator "\".
DroppedFile::DroppedFile(GbkText wholePath) : path(std::move(wholePath)), name(gbk::Split(path, "\\").back()) {}

void DeliverDroppedFiles(const std::vector<DroppedFile>& files, DropCallback callback) {
  if (callback == nullptr) return;
  std::vector<const DroppedFile*> readable;
  for (const DroppedFile& file : files)
    if (!file.path.empty() || !file.name.empty()) readable.push_back(&file);
  const auto count = static_cast<int32_t>(readable.size());
  for (int32_t position = 1; position <= count; ++position) {
    const DroppedFile& file = *readable[static_cast<size_t>(position) - 1];
    // A file with no path gets DropExtension of the empty text, which is empty.
    callback(count, position, file, DropExtension(file.path));
  }
}

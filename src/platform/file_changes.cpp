// src/platform/file_changes.cpp
// The listeners told of the files this program changes through file_io, and of the rewrites
// that failed.
#include <mutex>
#include <utility>
#include <vector>

#include "platform/file_io.h"

namespace file_io {
namespace {
struct Listeners {
  // Held while a change is told, so a removed listener is never called afterwards.
  std::recursive_mutex mutex;
  std::vector<std::pair<ChangeListenerId, ChangeListener>> list;
  ChangeListenerId next = 1;
};
Listeners& All() {
  static Listeners listeners;
  return listeners;
}
std::function<void(const std::string& path, WriteFault fault)>& FailureListener() {
  static std::function<void(const std::string& path, WriteFault fault)> listener;
  return listener;
}
}  // namespace

ChangeListenerId AddChangeListener(ChangeListener listener) {
  Listeners& l = All();
  std::lock_guard<std::recursive_mutex> lock(l.mutex);
  const ChangeListenerId id = l.next++;
  l.list.emplace_back(id, std::move(listener));
  return id;
}

void RemoveChangeListener(ChangeListenerId id) {
  Listeners& l = All();
  std::lock_guard<std::recursive_mutex> lock(l.mutex);
  std::erase_if(l.list, [id](const auto& entry) { return entry.first == id; });
}

void SetFailureListener(std::function<void(const std::string& path, WriteFault fault)> listener) {
  FailureListener() = std::move(listener);
}

void NotifyFailed(const std::string& path, WriteFault fault) {
  if (FailureListener()) FailureListener()(path, fault);
}

void NotifyChanged(const std::string& path) {
  Listeners& l = All();
  std::lock_guard<std::recursive_mutex> lock(l.mutex);
  for (const auto& [id, listener] : l.list)
    if (listener) listener(path);
}

}  // namespace file_io

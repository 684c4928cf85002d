// src/platform/file_changes.cpp
// The listener told of the files this program changes through file_io.
#include <utility>

#include "platform/file_io.h"

namespace file_io {
namespace {
std::function<void(const std::string& path)>& Listener() {
  static std::function<void(const std::string& path)> listener;
  return listener;
}
}  // namespace

void SetChangeListener(std::function<void(const std::string& path)> listener) { Listener() = std::move(listener); }

void NotifyChanged(const std::string& path) {
  if (Listener()) Listener()(path);
}

}  // namespace file_io

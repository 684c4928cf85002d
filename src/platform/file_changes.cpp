// src/platform/file_changes.cpp
// The listeners told of the files this program changes through file_io, and of the rewrites
// that failed.
#include <utility>

#include "platform/file_io.h"

namespace file_io {
namespace {
std::function<void(const std::string& path)>& Listener() {
  static std::function<void(const std::string& path)> listener;
  return listener;
}
std::function<void(const std::string& path, WriteFault fault)>& FailureListener() {
  static std::function<void(const std::string& path, WriteFault fault)> listener;
  return listener;
}
}  // namespace

void SetFailureListener(std::function<void(const std::string& path, WriteFault fault)> listener) {
  FailureListener() = std::move(listener);
}

void NotifyFailed(const std::string& path, WriteFault fault) {
  if (FailureListener()) FailureListener()(path, fault);
}

void SetChangeListener(std::function<void(const std::string& path)> listener) { Listener() = std::move(listener); }

void NotifyChanged(const std::string& path) {
  if (Listener()) Listener()(path);
}

}  // namespace file_io

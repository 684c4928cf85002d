// src/platform/exception_boundary.cpp
#include "platform/exception_boundary.h"

#include <atomic>

namespace {
// Atomic because boundaries on several threads may swallow exceptions at once; it only ever grows.
std::atomic<std::uint64_t> g_swallowed{0};
}  // namespace

void NoteSwallowedException(const char*) noexcept { g_swallowed.fetch_add(1); }

std::uint64_t SwallowedExceptionCount() noexcept { return g_swallowed.load(); }

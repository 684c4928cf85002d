// src/store/last_opened_write.cpp
#include "store/last_opened_write.h"

#include <optional>
#include <utility>

#include "store/settings_file.h"

namespace last_opened {
namespace {
std::optional<GbkText> g_held;
}  // namespace

void Hold(const GbkText& name) { g_held = name; }

void WriteHeld() {
  if (!g_held) return;
  // Taken first: the write may tell of a failure, and whatever that runs finds nothing held.
  const GbkText name = std::move(*g_held);
  g_held.reset();
  settings::Write(settings::kCategorySection, settings::kLastOpened, name);
}

}  // namespace last_opened

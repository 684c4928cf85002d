// src/store/store_seams.cpp
#include "store/store_seams.h"

#include <utility>

namespace {
// Every hook starts empty. Until SetStoreSeams installs them, each seam below gives its fixed
// fallback answer or does nothing.
StoreSeams g_seams;
}  // namespace

// Replaces the whole set at once: a hook left empty in `seams` clears one that was set before.
void SetStoreSeams(StoreSeams seams) { g_seams = std::move(seams); }
const StoreSeams& CurrentStoreSeams() { return g_seams; }

namespace seam {

GridValues CurrentGridValues() { return g_seams.gridValues ? g_seams.gridValues() : GridValues{}; }
void SetColumnCount(int32_t columns) {
  if (g_seams.setColumnCount) g_seams.setColumnCount(columns);
}

// With no hook nothing is asked and the answer is no.
bool AskYesNo(const GbkText& text, const GbkText& title) {
  return g_seams.askYesNo ? g_seams.askYesNo(text, title) : false;
}
void SetCaption(const GbkText& caption) {
  if (g_seams.setCaption) g_seams.setCaption(caption);
}
// With no hook the answer is true, unlike the seams that answer false by default.
bool LetMessagesRun() { return g_seams.letMessagesRun ? g_seams.letMessagesRun() : true; }
void ShowBackBuffer() {
  if (g_seams.showBackBuffer) g_seams.showBackBuffer();
}
void PaintLauncher() {
  if (g_seams.paintLauncher) g_seams.paintLauncher();
}
// With no hook sounds count as on.
bool SoundsOff() { return g_seams.soundsOff ? g_seams.soundsOff() : false; }
void PlayLoadSound() {
  if (g_seams.playLoadSound) g_seams.playLoadSound();
}
void FocusCanvas() {
  if (g_seams.focusCanvas) g_seams.focusCanvas();
}
// With no hook no shortcut is written, and the answer is false.
bool WriteShortcut(const ShortcutRequest& request) {
  return g_seams.writeShortcut ? g_seams.writeShortcut(request) : false;
}
void AddItemFromPath(const GbkText& path) {
  if (g_seams.addItemFromPath) g_seams.addItemFromPath(path);
}

}  // namespace seam

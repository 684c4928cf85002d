// src/platform/gui_counts_win.cpp
#include "platform/gui_counts_win.h"

#include <atomic>
#include <vector>

namespace {

// Static atomics start at zero, one per kind, indexed by the enum value; owners add and take off,
// so each holds the number of that kind held now.
std::atomic<long> g_held[static_cast<int>(GuiKind::kKinds)];

struct WindowTally {
  DWORD process;
  long count;
};

// Every descendant handed over by EnumChildWindows adds one; returning TRUE keeps the enumeration
// going.
BOOL CALLBACK CountChild(HWND, LPARAM tally) {
  ++reinterpret_cast<WindowTally*>(tally)->count;
  return TRUE;
}

// A window of this process, with all its descendants (EnumChildWindows goes down every level).
BOOL CALLBACK CountTopLevel(HWND window, LPARAM tally) {
  auto* t = reinterpret_cast<WindowTally*>(tally);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // A window of another process is skipped, but TRUE still lets the enumeration reach the rest.
  if (process != t->process) return TRUE;
  ++t->count;
  EnumChildWindows(window, CountChild, tally);
  return TRUE;
}

// Top-level windows, then message-only windows under HWND_MESSAGE, each go through CountTopLevel,
// so the children of both are counted too.
long CountWindows() {
  WindowTally tally{GetCurrentProcessId(), 0};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&tally));
  // Message-only windows are not top-level windows for EnumWindows.
  for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
       window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr))
    CountTopLevel(window, reinterpret_cast<LPARAM>(&tally));
  return tally.count;
}

}  // namespace

void CountGuiObject(GuiKind kind, int change) { g_held[static_cast<int>(kind)] += change; }

long HeldGuiObjects(GuiKind kind) { return g_held[static_cast<int>(kind)].load(); }

GuiObjectCounts CurrentGuiObjectCounts() {
  GuiObjectCounts counts;
  for (GuiKind kind : {GuiKind::kDc, GuiKind::kBitmap, GuiKind::kPen, GuiKind::kBrush, GuiKind::kFont,
                       GuiKind::kRegion, GuiKind::kImageList})
    counts.gdi += HeldGuiObjects(kind);
  counts.windows = CountWindows();
  // Windows are added into `user` as well as reported alone.
  counts.user = HeldGuiObjects(GuiKind::kIcon) + HeldGuiObjects(GuiKind::kMenu) + counts.windows;
  return counts;
}

long MeasureGdiRoom() {
  constexpr size_t kEnough = 70000;  // above the tables of Wine (16,384; 65,536 since Wine 7) and Windows (10,000)
  std::vector<HRGN> made;
  // Reserved up front so push_back never reallocates while regions are being made.
  made.reserve(kEnough);
  while (made.size() < kEnough) {
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    if (!region) break;
    made.push_back(region);
  }
  // Regions are freed only after the loop, so the result is how many fit at once: 9,800 made means
  // 9,800 free entries.
  for (HRGN region : made) DeleteObject(region);
  return static_cast<long>(made.size());
}

UINT GuiCountsMessage() {
  // Registered on the first call only; every process that registers the same name gets the same
  // number, so a driver can send it.
  static const UINT message = RegisterWindowMessageA("TovenkGuiObjectCounts");
  return message;
}

LRESULT AnswerGuiCounts(WPARAM which) {
  const GuiObjectCounts counts = CurrentGuiObjectCounts();
  switch (which) {
    case 0: return counts.gdi;
    case 1: return counts.user;
    case 2: return counts.windows;
    case 5: return MeasureGdiRoom();
  }
  // Any other wParam falls through to -1.
  return -1;
}

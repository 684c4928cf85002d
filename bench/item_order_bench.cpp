// bench/item_order_bench.cpp
// Speed of the item order edits on a 2,000-item category whose icons are cached: one move of the
// item menu (read the file, move the section, rewrite it through the temporary file, then
// ReloadItems), warm, beside a plain ReloadItems of the same file. A reload makes no pictures (the
// paint makes those of the cells in view), and painting the window is left out.
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/item_order_commands.h"
#include "icons/icon_hash.h"
#include "icons/icon_picture_win.h"
#include "icons/pixels24.h"
#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/store_seams.h"
#include "store/store_texts.h"

namespace {

constexpr int kItems = 2000;
constexpr int kRuns = 11;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void ConnectStore() {
  StoreSeams seams;
  seams.gridValues = [] { return GridValues{64, 16, 2}; };
  seams.soundsOff = [] { return true; };
  SetStoreSeams(std::move(seams));
}

// kItems sections, each with a cached icon of its own (a 64 x 64 BMP) and the key the icon change
// leaves after the hash.
void MakeCategory() {
  Pixels24 pixels(64, 64);
  std::string text = "; bench\r\n";
  for (int i = 0; i < kItems; ++i) {
    const std::string name = "item" + std::to_string(i);
    const std::string hash = IconHash("bench", name) + ".bmp";
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        uint8_t* p = pixels.At(x, y);
        p[0] = uint8_t(i), p[1] = uint8_t(x * 4), p[2] = uint8_t(y * 4);
      }
    file_io::WriteWholeFile(CurrentAppDirs().dataDir + hash, EncodeBmp24(pixels));
    text += "[" + name + "]\r\n" + store_text::kTargetKey + "=##APP##tools\\" + name + ".exe\r\n" +
            store_text::kArgumentsKey + "=null\r\n" + store_text::kIconHashKey + "=" + hash + "\r\n" +
            store_text::kIconSourceKey + "=\r\n";
  }
  file_io::WriteWholeFile(CurrentAppDirs().dataDir + "bench.ini", text);
}

}  // namespace

int main() {
  Gdiplus::GdiplusStartupInput gdiplusInput{};
  ULONG_PTR gdiplusToken = 0;
  if (Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr) != Gdiplus::Ok) return 1;
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string runDir = std::string(temp) + "tovenk-order-bench-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(runDir.c_str(), nullptr);
  SetCurrentAppDirs(MakeAppDirs(runDir, "Tovenk.exe"));
  CreateDirectoryA(CurrentAppDirs().dataDir.c_str(), nullptr);
  ConnectStore();
  MakeCategory();
  if (!OpenCategoryFile("bench") || GetItemTable().size() != size_t(kItems)) {
    std::printf("item_order_bench: the category did not open (%zu items)\n", GetItemTable().size());
    return 1;
  }

  std::vector<double> reloads, moves, ends;
  ModalCounter modal;
  for (int run = 0; run < kRuns; ++run) {
    Clock::time_point start = Clock::now();
    ReloadItems();
    reloads.push_back(MsSince(start));
    // The middle item goes down and comes back up: two moves of one section each.
    start = Clock::now();
    MoveSelectedItem(modal, kItems / 2, run % 2 ? ItemMove::kUp : ItemMove::kDown);
    moves.push_back(MsSince(start));
    start = Clock::now();
    MoveSelectedItem(modal, 1, ItemMove::kToEnd);
    ends.push_back(MsSince(start));
  }
  const std::optional<std::string> text = file_io::ReadWholeFile(CurrentAppDirs().dataDir + "bench.ini");
  std::printf("item order: a category of %d items, %zu bytes, every icon cached, median of %d, ms\n", kItems,
              text ? text->size() : 0, kRuns);
  std::printf("  %-52s %8.2f\n", "ReloadItems", Median(reloads));
  std::printf("  %-52s %8.2f\n", "move up/down of the middle item, with its reload", Median(moves));
  std::printf("  %-52s %8.2f\n", "move of the first item to the end, with its reload", Median(ends));
  std::printf("  items shown after the moves: %zu\n", GetItemTable().size());

  CloseCurrentCategory();
  ReloadItems();
  for (int i = 0; i < kItems; ++i) DeleteFileA((CurrentAppDirs().dataDir + "item" + std::to_string(i) + ".bmp").c_str());
  DeleteFileA((CurrentAppDirs().dataDir + "bench.ini").c_str());
  DeleteFileA(CurrentAppDirs().settingsFile.c_str());
  RemoveDirectoryA(CurrentAppDirs().dataDir.c_str());
  RemoveDirectoryA(runDir.c_str());
  Gdiplus::GdiplusShutdown(gdiplusToken);
  return 0;
}

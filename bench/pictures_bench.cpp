// bench/pictures_bench.cpp
// What opening a category costs now that only the cells in view get a picture, each figure
// beside the GDI+ path that decoded every item's picture at every open (LoadItemPicture for each
// item, as the item loader did), measured in the same run on the same files:
//  - the first open of a 1,000-item category whose icons are all cached, from the label click to
//    the painted window of the default size, and the same with 10,000 items;
//  - switching back to a category opened before;
//  - growing the window so that about 300 more cells come into view;
//  - the picture memory after opening ten 1,000-item categories;
//  - the first open of a 1,000-item category whose cells in view all show PNG files, with the
//    program's PNG reader and with GDI+ decoding them;
//  - the cost of one picture by kind of cache file, both paths.
// The store is the program's; the window is a canvas of this program's own with a back buffer,
// painted as the program paints (PaintLauncherOn), the caption, sound and focus left out.
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "bench_cache_files.h"
#include "icons/cache_image.h"
#include "icons/icon_picture_win.h"
#include "icons/item_picture_win.h"
#include "platform/message_box.h"
#include "store/app_dirs.h"
#include "platform/file_io.h"
#include "store/cached_icons.h"
#include "store/category_catalogue.h"
#include "store/folder_listing.h"
#include "store/ini_document.h"
#include "store/item_store.h"
#include "store/settings_file.h"
#include "store/store_seams.h"
#include "view/item_pictures_win.h"
#include "view/launcher_layout.h"
#include "view/launcher_paint_win.h"
#include "view/launcher_view_win.h"

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kDefaultWidth = 265, kDefaultHeight = 337;  // the main window before any stored size

// --- A canvas of our own, painted as the program paints its own ------------------------------

LRESULT CALLBACK CanvasProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

class Canvas {
 public:
  Canvas() {
    WNDCLASSA canvasClass{};
    canvasClass.lpfnWndProc = CanvasProc;
    canvasClass.hInstance = GetModuleHandleA(nullptr);
    canvasClass.lpszClassName = "PicturesBenchCanvas";
    RegisterClassA(&canvasClass);
    HWND canvas = CreateWindowExA(0, "PicturesBenchCanvas", "", WS_POPUP, 0, 0, kDefaultWidth, kDefaultHeight,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(canvas, SW_SHOWNOACTIVATE);
    window_.frame = window_.canvas = canvas;
    window_.FitSurfaces();
  }
  ~Canvas() { DestroyWindow(window_.canvas); }
  void Resize(int width, int height) {
    SetWindowPos(window_.canvas, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    window_.FitSurfaces();
  }
  // One paint; true when pictures in view are still to be made.
  bool PaintOnce() {
    const bool pending = PaintLauncherOn(window_, -1);
    GdiFlush();
    return pending;
  }
  // Paints as the program does until every picture in view is made (its further paints follow
  // a timer): the number of paints, and the longest one in `longestMs`.
  int PaintUntilComplete(double* longestMs = nullptr) {
    int paints = 0;
    double longest = 0;
    bool pending = true;
    while (pending) {
      const Clock::time_point start = Clock::now();
      pending = PaintOnce();
      longest = std::max(longest, MsSince(start));
      ++paints;
    }
    if (longestMs) *longestMs = longest;
    return paints;
  }

 private:
  LauncherWindow window_;
};

Canvas* g_canvas = nullptr;
GridValues g_grid{64, 16, 2};
bool g_todaysPath = false;  // the reload decodes every item's picture, as before
int g_todaysPictures = 0;
double g_lastPaintMs = 0;  // the paint of the last reload, pictures included
// When the first paint since a click ended: the grid is on the screen from then on.
std::optional<Clock::time_point> g_paintedAt;

void ConnectStore() {
  StoreSeams seams;
  seams.gridValues = [] { return g_grid; };
  seams.setColumnCount = [](int32_t columns) { g_grid.columns = columns; };
  seams.soundsOff = [] { return true; };
  seams.paintLauncher = [] {
    if (g_todaysPath) {
      // What each reload did before: a picture of every item's cache file through GDI+.
      for (const ItemRecord& item : GetItemTable()) {
        if (HBITMAP picture = LoadItemPicture(item.iconFile, g_grid.iconSize)) {
          DeleteObject(picture);
          ++g_todaysPictures;
        }
      }
    }
    const Clock::time_point start = Clock::now();
    if (g_canvas) g_canvas->PaintUntilComplete();
    g_lastPaintMs = MsSince(start);
    if (!g_paintedAt) g_paintedAt = Clock::now();
  };
  SetStoreSeams(std::move(seams));
}

// A click on the label of category `name`: its entry selected, its file opened and its items
// loaded and painted. The ms until the grid was painted; in `handledMs`, until the click's
// handling ended (the settings file written after the paint).
double ClickLabel(const std::string& name, double* handledMs = nullptr) {
  const CategoryList& list = GetCategoryList();
  size_t index = 0;
  while (index < list.size() && list[index].name != name) ++index;
  g_paintedAt.reset();
  const Clock::time_point start = Clock::now();
  SelectCategoryLabel(index);
  OpenCategoryFile(name);
  const double handled = MsSince(start);
  if (handledMs) *handledMs = handled;
  return g_paintedAt ? std::chrono::duration<double, std::milli>(*g_paintedAt - start).count() : handled;
}

// The same click with every picture decoded, as the item loader did before (the paint then finds
// the pictures in view already made, as it did).
double ClickLabelTodaysWay(const std::string& name) {
  g_todaysPath = true;
  const double ms = ClickLabel(name);
  g_todaysPath = false;
  return ms;
}

size_t CellsInView(int width, int height) {
  size_t cells = 0;
  for (const ItemRecord& item : GetItemTable())
    cells += view::ItemMeetsCanvas({item.cell.left, item.cell.top, item.cell.width, item.cell.height},
                                   CategoryPanelWidth(), width, height);
  return cells;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Row(const char* figure, double now, double before, const char* goal) {
  std::printf("  %-52s %9.1f ms %11.1f ms %7.1fx   %s\n", figure, now, before, now > 0 ? before / now : 0, goal);
}

// ms per picture of each kind, both ways: the GDI+ path and the program's reader with GDI+'s
// scaling.
void PrintPictureCosts(const std::string& dataDir, const CacheSamples& samples) {
  std::printf("one picture at icon size 64, ms (median of each file of the kind, 3 rounds):\n");
  std::printf("  %-8s %7s %12s %12s %14s\n", "kind", "files", "GDI+ path", "new path", "reader alone");
  const std::pair<const char*, const std::vector<std::string>*> kinds[] = {
      {"png", &samples.png}, {"ico", &samples.ico}, {"bmp", &samples.bmp}};
  for (const auto& [kind, pool] : kinds) {
    std::vector<double> old, now, reader;
    for (int round = 0; round < 3; ++round) {
      for (size_t i = 0; i < pool->size(); ++i) {
        const std::string file = dataDir + "sample" + std::to_string(i) + "." + kind;
        WriteQuickly(file, (*pool)[i]);
        Clock::time_point start = Clock::now();
        if (HBITMAP picture = LoadItemPicture(file, 64)) DeleteObject(picture);
        old.push_back(MsSince(start));
        start = Clock::now();
        BuildItemPictureFromFile(file, 64);
        now.push_back(MsSince(start));
        start = Clock::now();
        cache_image::Read((*pool)[i]);  // the decoding of the bytes alone, GDI+'s scaling left out
        reader.push_back(MsSince(start));
      }
    }
    size_t ownReader = 0;
    for (const std::string& bytes : *pool) ownReader += cache_image::Read(bytes).kind == cache_image::Kind::kPixels;
    std::printf("  %-8s %7zu %12.3f %12.3f %14.3f   (%zu decoded by the program's reader, the rest by GDI+)\n",
                kind, pool->size(), Median(old), Median(now), Median(reader), ownReader);
  }
}

}  // namespace

int main() {
  Gdiplus::GdiplusStartupInput gdiplusInput{};
  ULONG_PTR gdiplusToken = 0;
  if (Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr) != Gdiplus::Ok) return 1;
  SetMessageBoxHandler([](std::string_view, BoxButtons) { return BoxAnswer::kOk; });
  char temp[MAX_PATH] = {}, system[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  GetSystemDirectoryA(system, sizeof system);
  const std::string runDir = std::string(temp) + "tovenk-pictures-bench-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(runDir.c_str(), nullptr);
  CreateDirectoryA((runDir + "\\scratch").c_str(), nullptr);
  SetCurrentAppDirs(MakeAppDirs(runDir, "Tovenk.exe"));
  const std::string dataDir = CurrentAppDirs().dataDir;
  CreateDirectoryA(dataDir.c_str(), nullptr);

  const CacheSamples samples = MakeCacheSamples(runDir + "\\scratch", system);
  if (!HasEveryKind(samples)) {
    std::printf("pictures_bench: could not make cache files of every kind\n");
    return 1;
  }
  const std::vector<std::string> thousands = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  for (const std::string& name : thousands)
    if (!MakeCachedCategory(dataDir, name, 1000, samples)) return 1;
  if (!MakeCachedCategory(dataDir, "T", 10000, samples) || !MakeCachedCategory(dataDir, "R", 1000, samples)) return 1;
  if (!MakeCachedCategory(dataDir, "Z", 1000, samples)) return 1;  // a warm-up category
  if (!MakeCachedCategory(dataDir, "P", 1000, samples, true)) return 1;

  ConnectStore();
  Canvas canvas;
  g_canvas = &canvas;
  OpenCategory("Z");  // the catalogue's list, and GDI+'s first image, before anything is timed

  std::printf("1,000 and 10,000 items, every icon cached (PNG, ICO, BMP in turn), icon size 64, window %dx%d\n",
              kDefaultWidth, kDefaultHeight);
  std::printf("  %-52s %12s %14s %8s   %s\n", "", "now", "GDI+ path", "faster", "goal");

  ItemPictureCache().Clear();
  const double firstOpen = ClickLabel("A");
  const size_t madeFirst = ItemPictureCache().Entries();
  const double firstOpenBefore = ClickLabelTodaysWay("A");
  const int todaysPictures1000 = g_todaysPictures;
  Row("first open, 1,000 items (label click -> painted)", firstOpen, firstOpenBefore, "< 100 ms, >= 40x");

  // Every picture in view a PNG file: the program's reader against GDI+, in turns, each open
  // after another category and with no picture made before.
  {
    std::vector<double> own, gdiplus, ownPaint, gdiplusPaint;
    for (int round = 0; round < 7; ++round)
      for (PngDecoder decoder : {PngDecoder::kOwnReader, PngDecoder::kGdiplus}) {
        SetPngDecoder(decoder);
        ClickLabel("Z");
        ItemPictureCache().Clear();
        const double ms = ClickLabel("P");
        if (round == 0) continue;  // round 0 warms the files
        (decoder == PngDecoder::kOwnReader ? own : gdiplus).push_back(ms);
        (decoder == PngDecoder::kOwnReader ? ownPaint : gdiplusPaint).push_back(g_lastPaintMs);
      }
    SetPngDecoder(PngDecoder::kOwnReader);
    std::printf("  %-52s %12s %14s\n", "", "PNG reader", "GDI+ decodes");
    Row("first open, 1,000 items, PNG pictures (median of 6)", Median(own), Median(gdiplus), "<= 20 ms");
    Row("  its paint, with the 10 PNG pictures in view made", Median(ownPaint), Median(gdiplusPaint), "");
  }

  ItemPictureCache().Clear();
  const double tenThousand = ClickLabel("T");
  g_todaysPictures = 0;
  const double tenThousandBefore = ClickLabelTodaysWay("T");
  Row("first open, 10,000 items", tenThousand, tenThousandBefore, "<= 60 ms");

  // Where an open's time goes: the settings file records the category, the reload parses the
  // category file and looks at every item's cache file, the paint makes the pictures in view.
  {
    std::vector<double> writes, reloads, paints;
    for (int i = 0; i < 5; ++i) {
      Clock::time_point start = Clock::now();
      settings::Write(settings::kCategorySection, settings::kLastOpened, i % 2 ? "A" : "T");
      writes.push_back(MsSince(start));
      start = Clock::now();
      ReloadItems();
      reloads.push_back(MsSince(start) - g_lastPaintMs);
      paints.push_back(g_lastPaintMs);
    }
    std::printf("  an open of the 10,000 items, median ms: settings file written %.1f, reload without the paint "
                "%.1f, paint with its pictures made before %.1f\n",
                Median(writes), Median(reloads), Median(paints));
    ItemPictureCache().Clear();
    ClickLabel("A");
    std::printf("  the first open of 1,000 items: paint with its %zu pictures %.1f ms\n", ItemPictureCache().Entries(),
                g_lastPaintMs);
    // What a first open adds: the category file read and parsed, the data folder listed anew.
    const std::string tPath = dataDir + "T.ini";
    std::vector<double> parses, listings;
    for (int i = 0; i < 3; ++i) {
      Clock::time_point start = Clock::now();
      const IniDocument document(file_io::ReadWholeFile(tPath).value_or(""));
      parses.push_back(MsSince(start));
      cached_icons::Forget();
      start = Clock::now();
      cached_icons::Refresh(dataDir);
      listings.push_back(MsSince(start));
    }
    std::printf("  the 10,000-item file read and parsed %.1f ms; the data folder (%zu files) listed %.1f ms\n",
                Median(parses), folder_listing::FilesWithStamps(dataDir).size(), Median(listings));
  }

  // Back and forth between two categories opened before.
  ItemPictureCache().Clear();
  ClickLabel("A");
  ClickLabel("B");
  std::vector<double> switches, switchesHandled;
  const size_t entriesBefore = ItemPictureCache().Entries();
  for (int i = 0; i < 6; ++i) {
    double handled = 0;
    switches.push_back(ClickLabel(i % 2 ? "B" : "A", &handled));
    switchesHandled.push_back(handled);
  }
  const size_t madeBySwitching = ItemPictureCache().Entries() - entriesBefore;
  std::vector<double> switchesBefore;
  for (int i = 0; i < 2; ++i) switchesBefore.push_back(ClickLabelTodaysWay(i % 2 ? "B" : "A"));
  Row("switch back to a category opened before (median)", Median(switches), Median(switchesBefore), "< 5 ms");
  std::printf("  the same switch until its handling ends, the settings file written after the paint: %.1f ms\n",
              Median(switchesHandled));
  std::printf("  pictures made: %zu by the first open (%zu cells in view), %zu by 6 switches; the GDI+ path "
              "made %d at every open of A\n",
              madeFirst, CellsInView(kDefaultWidth, kDefaultHeight), madeBySwitching, todaysPictures1000);

  // The window grows: a category of small cells in many columns, about 300 more cells in view.
  g_grid = {32, 4, 19};
  ItemPictureCache().Clear();
  ClickLabel("R");
  const size_t before = ItemPictureCache().Entries();
  const int bigWidth = 1000, bigHeight = 900;
  const size_t newCells = CellsInView(bigWidth, bigHeight) - CellsInView(kDefaultWidth, kDefaultHeight);
  canvas.Resize(bigWidth, bigHeight);
  const uint64_t madeBefore = PicturesMade();
  double longest = 0;
  const Clock::time_point resizeStart = Clock::now();
  const int paints = canvas.PaintUntilComplete(&longest);
  const double allShown = MsSince(resizeStart);
  const uint64_t made = PicturesMade() - madeBefore;
  // Before, every picture was made at the open: growing the window was one paint.
  const Clock::time_point paintStart = Clock::now();
  canvas.PaintOnce();
  const double onePaint = MsSince(paintStart);
  std::printf("grow the window %dx%d -> %dx%d at icon size 32, 19 columns: %zu more cells in view\n", kDefaultWidth,
              kDefaultHeight, bigWidth, bigHeight, newCells);
  std::printf("  longest paint (the window answers after it) %.1f ms   [goal < 200 ms; GDI+ path: one paint %.1f ms, "
              "its pictures made at the open]\n",
              longest, onePaint);
  std::printf("  every new picture made in %.1f ms over %d paints; pictures made %llu for %zu cells (%zu before)\n",
              allShown, paints, static_cast<unsigned long long>(made), newCells,
              before);
  canvas.Resize(kDefaultWidth, kDefaultHeight);
  g_grid = {64, 16, 2};

  // Memory after ten 1,000-item categories, in the default window and in a full-screen one.
  for (const auto& [width, height, columns] : {std::tuple{kDefaultWidth, kDefaultHeight, 2}, std::tuple{1280, 1024, 7}}) {
    g_grid.columns = columns;
    canvas.Resize(width, height);
    ItemPictureCache().Clear();
    for (const std::string& name : thousands) ClickLabel(name);
    const size_t todays = 1000 * ((size_t(64) * 3 + 3) / 4 * 4) * 64;  // the open category's 24-bit pictures
    std::printf("picture memory after opening ten 1,000-item categories, window %dx%d: %.1f MB in %zu pictures "
                "(budget %.0f MB); GDI+ path: %.1f MB, the open category's 1,000 pictures alone, growing with its items\n",
                width, height, ItemPictureCache().Bytes() / 1048576.0, ItemPictureCache().Entries(),
                ItemPictureCache().Budget() / 1048576.0, todays / 1048576.0);
  }
  canvas.Resize(kDefaultWidth, kDefaultHeight);
  g_grid = {64, 16, 2};

  PrintPictureCosts(dataDir, samples);

  g_canvas = nullptr;
  CloseCurrentCategory();
  ReloadItems();
  SetMessageBoxHandler(nullptr);
  Gdiplus::GdiplusShutdown(gdiplusToken);
  for (const std::string& folder : {dataDir, runDir + "\\scratch\\"}) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) continue;
    do DeleteFileA((folder + found.cFileName).c_str());
    while (FindNextFileA(search, &found));
    FindClose(search);
    RemoveDirectoryA(folder.c_str());
  }
  RemoveDirectoryA(runDir.c_str());
  return 0;
}

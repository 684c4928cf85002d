// bench/paint_bench.cpp
// The launcher's paint with a 200-item category at icon size 64: milliseconds per paint on a
// window of the default size and on one large enough to show every item; then pointer moves
// sent to the canvas, with the paints they caused (moves over the grid should cause none, moves
// along the title bar one per change of the hovered button).
#include <windows.h>
#include <gdiplus.h>

#include "platform/dib_win.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "icons/pixels24.h"
#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/store_seams.h"
#include "view/launcher_paint_win.h"
#include "view/launcher_view_win.h"

namespace {

constexpr int kItems = 200;
constexpr int kIconSize = 64;
constexpr int kPaints = 200;

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// A run folder with one category of kItems items, each with a cached icon file.
bool MakeCategory(int columns) {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string run = std::string(temp) + "tovenk-paint-bench-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(run.c_str(), nullptr);
  CreateDirectoryA((run + "\\data").c_str(), nullptr);
  SetCurrentAppDirs(MakeAppDirs(run, "paint_bench.exe"));
  const std::string data = CurrentAppDirs().dataDir;
  const std::string kIcon = std::string(32, 'c') + ".bmp";  // a cached icon's name
  std::string ini;
  for (int j = 1; j <= kItems; ++j) {
    const std::string name = "Program " + std::to_string(j) + " with a long name";
    ini += "[" + name + "]\r\n\xCE\xC4\xBC\xFE\xCE\xBB\xD6\xC3=C:\\x" + std::to_string(j) + ".exe\r\n";  // 文件位置
    ini += "\xCD\xBC\xB1\xEA" "hash=" + kIcon + "\r\n";                                                 // 图标hash
  }
  // One shared icon: the paints below measure drawing, not the making of pictures.
  Pixels24 icon(256, 256);
  for (size_t i = 0; i < icon.bgr.size(); ++i) icon.bgr[i] = static_cast<uint8_t>(i * 7);
  if (!file_io::WriteWholeFile(data + "bench.ini", ini) || !file_io::WriteWholeFile(data + kIcon, EncodeBmp24(icon)))
    return false;

  StoreSeams seams;
  seams.gridValues = [columns] { return GridValues{kIconSize, 16, columns}; };
  SetStoreSeams(seams);
  return OpenCategoryFile("bench") && GetItemTable().size() == static_cast<size_t>(kItems);
}

// The benchmark's own launcher window: one popup that is frame and canvas at once.
LauncherWindow g_window;

LRESULT CALLBACK CanvasProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (window == g_window.canvas && HandleCanvasMessage(g_window, message, wParam, lParam, &result)) return result;
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeCanvas(int width, int height) {
  WNDCLASSA canvasClass{};
  canvasClass.lpfnWndProc = CanvasProc;
  canvasClass.hInstance = GetModuleHandleA(nullptr);
  canvasClass.lpszClassName = "PaintBenchCanvas";
  RegisterClassA(&canvasClass);
  HWND window = CreateWindowExA(0, "PaintBenchCanvas", "", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  g_window.frame = g_window.canvas = window;
  g_window.FitSurfaces();
  return window;
}

void CloseCanvas() {
  DestroyWindow(g_window.canvas);
  g_window.frame = g_window.canvas = nullptr;
}

void TimePaints(const char* label, int width, int height) {
  MakeCanvas(width, height);
  std::vector<double> times;
  for (int i = 0; i < kPaints; ++i) {
    const double start = Now();
    PaintLauncherOn(g_window, i % kItems + 1);
    GdiFlush();
    times.push_back(Now() - start);
  }
  std::sort(times.begin(), times.end());
  double sum = 0;
  for (double t : times) sum += t;
  std::printf("paint %-28s %5dx%-5d  mean %6.2f ms  median %6.2f ms  max %6.2f ms\n", label, width, height,
              sum / times.size(), times[times.size() / 2], times.back());

  CloseCanvas();
}

void CountPointerPaints(int width, int height) {
  HWND canvas = MakeCanvas(width, height);
  const std::uint64_t before = LauncherPaintCount();
  const double start = Now();
  int moves = 0;
  for (int pass = 0; pass < 5; ++pass) {
    for (int y = 30; y < height; y += 7) {
      for (int x = 0; x < width; x += 11, ++moves) SendMessageA(canvas, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    }
  }
  const double gridTime = Now() - start;
  const std::uint64_t gridPaints = LauncherPaintCount() - before;

  // Along the title bar and back: "类别", "显示", "设置", "－", "×" and off again, twice.
  const std::uint64_t titleBefore = LauncherPaintCount();
  int titleMoves = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int x = 0; x < width; ++x, ++titleMoves) SendMessageA(canvas, WM_MOUSEMOVE, 0, MAKELPARAM(x, 10));
    SendMessageA(canvas, WM_MOUSEMOVE, 0, MAKELPARAM(10, 60));
    ++titleMoves;
  }
  const std::uint64_t titlePaints = LauncherPaintCount() - titleBefore;
  std::printf("pointer over the grid: %d moves, %llu paints, %.4f ms per move\n", moves,
              static_cast<unsigned long long>(gridPaints), gridTime / moves);
  std::printf("pointer along the title bar: %d moves, %llu paints (12 changes of the hovered button)\n", titleMoves,
              static_cast<unsigned long long>(titlePaints));
  CloseCanvas();
}

}  // namespace

int main() {
  Gdiplus::GdiplusStartupInput gdiplusInput{};
  ULONG_PTR gdiplusToken = 0;
  Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
  if (!MakeCategory(2)) {
    std::printf("could not set up the %d-item category\n", kItems);
    return 1;
  }
  TimePaints("default window, 2 columns", 265, 337);
  CountPointerPaints(265, 337);
  if (!MakeCategory(10)) return 1;
  // Ten columns of 182 x 72 cells: every item on the canvas.
  TimePaints("every item shown, 10 columns", 10 * 182 + 40, 20 * 72 + 40);
  return 0;
}

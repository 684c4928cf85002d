// bench/find_bench.cpp
// Speed of finding items by a typed text and of the wheel, each beside the cost of opening the
// category concerned, in one run:
//  index alone: 10,000 items in 50 categories of 200, then the same items in one category. The
//          first keystroke (a new index, which reads every category file) and the keystrokes
//          after it (the search alone, each query one character longer), ms.
//  window: a canvas of this program's own, handled by the launcher's canvas code, over the same
//          files. A keystroke from WM_CHAR to the painted window with every category listed;
//          the first keystroke, which builds the launcher's index (once cold, then after every
//          category file was rewritten through the program's write path, which makes the index
//          read them all again); a wheel notch over the 10,000-item category.
//  reader: over the same 10,000-item category, what a screen reader costs the window: the view
//          state and facts each call reads, the whole model (every item's element), one call of
//          a reader (in process, no marshalling), and the events of a moved selection.
// Every item's icon is cached (one small picture shared by all).
#include <windows.h>
#include <gdiplus.h>
#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "find/find_index.h"
#include "icons/pixels24.h"
#include "platform/file_io.h"
#include "platform/handle_win.h"
#include "platform/message_box.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/running_settings.h"
#include "store/store_seams.h"
#include "store/store_texts.h"
#include "ui/launcher_window_win.h"
#include "view/access_model.h"
#include "view/access_events_win.h"
#include "view/access_server_win.h"
#include "view/find_view_win.h"
#include "view/launcher_paint_win.h"
#include "view/launcher_view_win.h"
#include "view/view_state_win.h"

namespace {

constexpr int kItems = 10000;
constexpr int kCategories = 50;
constexpr int kRounds = 7;
const char* const kTyped[] = {"j", "js", "jsb", "jsbe", "q", "qq", "qqy", "n", "no", "notep"};
const std::string kIcon = std::string(32, 'c') + ".bmp";  // a cached icon's name
constexpr int kWidth = 800, kHeight = 600, kColumns = 4;     // the window of the window figures

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Names as people give them: two to five characters of GB2312's first level, now and then with
// a Latin word or a version number; every 97th is 记事本 with notepad.exe as its target.
uint32_t g_seed = 12345;
uint32_t Next() { return g_seed = g_seed * 1103515245u + 12345u; }
std::string ItemName(int i) {
  std::string name;
  if (i % 97 == 0) {
    name = "\xBC\xC7\xCA\xC2\xB1\xBE";  // 记事本
    name += std::to_string(i);
    return name;
  }
  if (Next() % 5 == 0) name += (Next() % 2 ? "QQ" : "Office ");
  const int characters = 2 + static_cast<int>(Next() % 4);
  for (int c = 0; c < characters; ++c) {
    name += static_cast<char>(0xB0 + Next() % 0x28);
    name += static_cast<char>(0xA1 + Next() % 0x5E);
  }
  if (Next() % 7 == 0) {
    name += ' ';
    name += std::to_string(Next() % 20);
  }
  name += '#';  // names are unique in their category
  name += std::to_string(i);
  return name;
}
std::string ItemSection(int i) {
  std::string target = "C:\\Windows\\notepad.exe";
  if (i % 97 != 0) {
    target = "C:\\Program Files\\app";
    target += std::to_string(i);
    target += "\\run.exe";
  }
  std::string section = "[";
  for (const std::string& part : {ItemName(i), std::string("]\r\n"), std::string(store_text::kTargetKey), std::string("="), target,
                                  std::string("\r\n"), std::string(store_text::kArgumentsKey), std::string("=null\r\n"),
                                  std::string(store_text::kIconHashKey), std::string("="), kIcon, std::string("\r\n")})
    section += part;
  return section;
}

std::string UseRunFolder(const std::string& base, const std::string& name) {
  const std::string runDir = base + "\\" + name;
  CreateDirectoryA(runDir.c_str(), nullptr);
  SetCurrentAppDirs(MakeAppDirs(runDir, "Tovenk.exe"));
  CreateDirectoryA(CurrentAppDirs().dataDir.c_str(), nullptr);
  Pixels24 icon(48, 48);
  for (size_t i = 0; i < icon.bgr.size(); ++i) icon.bgr[i] = static_cast<uint8_t>(i * 7);
  file_io::WriteWholeFile(CurrentAppDirs().dataDir + kIcon, EncodeBmp24(icon));
  return runDir;
}

// Writes the categories (items spread over them in turn) and lists them as the launcher does.
std::vector<GbkText> MakeCategories(int count) {
  std::vector<std::string> texts(static_cast<size_t>(count));
  g_seed = 12345;
  for (int i = 0; i < kItems; ++i) texts[static_cast<size_t>(i % count)] += ItemSection(i);
  std::vector<GbkText> names;
  for (int c = 0; c < count; ++c) {
    names.push_back("cat" + std::to_string(c));
    file_io::WriteWholeFile(CurrentAppDirs().dataDir + names.back() + store_text::kCategoryExtension, texts[static_cast<size_t>(c)]);
  }
  return names;
}

void TimeFind(const char* label, const std::vector<GbkText>& names) {
  std::vector<double> first;
  size_t found = 0;
  for (int round = 0; round < kRounds; ++round) {
    find::FindIndex index;
    find::FindQuery query;
    query.AddByte('j');
    const Clock::time_point start = Clock::now();
    found = index.Search(query, names, names[0], CurrentAppDirs().dataDir).size();
    first.push_back(MsSince(start));
  }
  std::printf("  %-6s first keystroke \"j\" (builds the index): %7.2f ms median of %d, %zu results\n", label,
              Median(first), kRounds, found);
  find::FindIndex index;
  find::FindQuery warm;
  warm.AddByte('x');
  index.Search(warm, names, names[0], CurrentAppDirs().dataDir);
  for (const char* typed : kTyped) {
    find::FindQuery query;
    for (const char* c = typed; *c; ++c) query.AddByte(static_cast<unsigned char>(*c));
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
      const Clock::time_point start = Clock::now();
      found = index.Search(query, names, names[0], CurrentAppDirs().dataDir).size();
      times.push_back(MsSince(start));
    }
    std::printf("  %-6s keystroke, query \"%s\": %7.2f ms median, %7.2f ms worst, %zu results\n", label, typed,
                Median(times), *std::max_element(times.begin(), times.end()), found);
  }
}

// Opening the category as a click on its label does (its items loaded), ms, median of 3.
double TimeOpen(const char* label, const GbkText& name) {
  std::vector<double> times;
  for (int round = 0; round < 3; ++round) {
    const Clock::time_point start = Clock::now();
    OpenCategoryFile(name);
    times.push_back(MsSince(start));
  }
  std::printf("  %-6s OpenCategoryFile of \"%s\" (%zu items): %7.2f ms median of 3\n", label, name.c_str(),
              GetItemTable().size(), Median(times));
  return Median(times);
}

// --- The window: a popup that is frame and canvas at once, handled by the launcher's code ------

LauncherWindow g_window;

LRESULT CALLBACK CanvasProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (window == g_window.canvas && HandleCanvasMessage(g_window, message, wParam, lParam, &result)) return result;
  return DefWindowProcA(window, message, wParam, lParam);
}

void MakeWindow() {
  WNDCLASSA canvasClass{};
  canvasClass.lpfnWndProc = CanvasProc;
  canvasClass.hInstance = GetModuleHandleA(nullptr);
  canvasClass.lpszClassName = "FindBenchCanvas";
  RegisterClassA(&canvasClass);
  HWND window = CreateWindowExA(0, "FindBenchCanvas", "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  g_window.frame = g_window.canvas = window;
  g_window.FitSurfaces();
}

// Runs the messages waiting (the timer that makes the pictures still missing among them), so
// each timed message starts from a quiet queue.
void Settle() {
  for (int round = 0; round < 50; ++round) {
    MSG message;
    bool any = false;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      DispatchMessageA(&message);
    }
    if (!any) break;
    Sleep(1);
  }
}

// One message to the canvas, ms until what it painted is on the window.
double TimeMessage(UINT message, WPARAM wParam) {
  const Clock::time_point start = Clock::now();
  SendMessageA(g_window.canvas, message, wParam, 0);
  GdiFlush();
  return MsSince(start);
}

// Opens the category with every category listed, and paints it whole (pictures in view made).
void OpenInWindow(const GbkText& name) {
  OpenCategory(name);
  while (PaintLauncherOn(g_window, -1)) {}
  Settle();
}

struct Figure {
  double median = 0, worst = 0;
  size_t count = 0;
};
Figure Summary(const std::vector<double>& times) {
  return {Median(times), times.empty() ? 0 : *std::max_element(times.begin(), times.end()), times.size()};
}

struct WindowFigures {
  double coldFirst = 0;
  Figure first, keystroke, backspace;
  Figure search, paint;  // of a keystroke: the index's search alone, a paint of the results alone
};

// Keystrokes over every category of the run folder, the open one being names[0].
WindowFigures TimeKeystrokes(const std::vector<GbkText>& names) {
  WindowFigures figures;
  OpenInWindow(names[0]);
  figures.coldFirst = TimeMessage(WM_CHAR, 'j');  // the launcher's index is made here
  TimeMessage(WM_CHAR, '\b');
  Settle();
  std::vector<double> first;
  for (int round = 0; round < kRounds; ++round) {
    // Rewritten through the program's write path: the index reads every file again.
    for (const GbkText& name : names) {
      const std::string path = CurrentAppDirs().dataDir + name + store_text::kCategoryExtension;
      file_io::WriteWholeFile(path, file_io::ReadWholeFile(path).value_or(""));
    }
    first.push_back(TimeMessage(WM_CHAR, 'j'));
    TimeMessage(WM_CHAR, '\b');
    Settle();
  }
  figures.first = Summary(first);
  std::vector<double> typed, erased, searched, painted;
  for (int round = 0; round < 3; ++round) {
    for (const char* text : kTyped) {
      find::FindQuery query;
      for (const char* c = text; *c; ++c) {
        typed.push_back(TimeMessage(WM_CHAR, static_cast<unsigned char>(*c)));
        Settle();
        query.AddByte(static_cast<unsigned char>(*c));
        Clock::time_point start = Clock::now();
        find::FindInCategories(query);
        searched.push_back(MsSince(start));
        start = Clock::now();
        PaintLauncherOn(g_window, -1);
        GdiFlush();
        painted.push_back(MsSince(start));
      }
      for (const char* c = text; *c; ++c) {
        erased.push_back(TimeMessage(WM_CHAR, '\b'));
        Settle();
      }
    }
  }
  figures.keystroke = Summary(typed);
  figures.backspace = Summary(erased);
  figures.search = Summary(searched);
  figures.paint = Summary(painted);
  return figures;
}

// Wheel notches down the open category to its end, then back up.
Figure TimeWheel() {
  std::vector<double> times;
  for (int notch = 0; notch < 60; ++notch) {
    times.push_back(TimeMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))));
    Settle();
  }
  for (int notch = 0; notch < 20; ++notch) {
    times.push_back(TimeMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)));
    Settle();
  }
  return Summary(times);
}

struct ReaderFigures {
  Figure snapshot, model, call, events;
  bool focused = false;
};

// A screen reader over the open category: the objects answer as they would across processes.
ReaderFigures TimeReader() {
  ReaderFigures figures;
  std::vector<double> snapshots, models, calls, events;
  ComInitialization com;  // as the launcher's thread has it
  // A focused canvas: a moved selection is announced with a focus and a selection event.
  SetForegroundWindow(g_window.canvas);
  SetFocus(g_window.canvas);
  Settle();
  figures.focused = GetFocus() == g_window.canvas;
  IAccessible* client = nullptr;
  AccessibleObjectFromWindow(g_window.canvas, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                             reinterpret_cast<void**>(&client));
  IAccessible* list = nullptr;
  if (client) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = access_model::kListChild;
    IDispatch* dispatch = nullptr;
    if (client->get_accChild(id, &dispatch) == S_OK && dispatch) {
      dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&list));
      dispatch->Release();
    }
  }
  for (int round = 0; round < kRounds; ++round) {
    Clock::time_point start = Clock::now();
    const view::ViewState state = CurrentViewState(g_window);
    access_model::Situation situation;
    situation.selected = ShownSelection();
    situation.finding = FindViewActive();
    snapshots.push_back(MsSince(start));
    start = Clock::now();
    size_t named = 0;
    for (int item = 1; item <= static_cast<int>(state.items.size()); ++item) {
      named += access_model::ListItemElement(state, situation, item).name.size();
    }
    models.push_back(MsSince(start) + snapshots.back());
    if (list) {
      VARIANT item;
      VariantInit(&item);
      item.vt = VT_I4;
      item.lVal = 5000 + round;
      BSTR name = nullptr;
      start = Clock::now();
      list->get_accName(item, &name);
      calls.push_back(MsSince(start));
      SysFreeString(name);
    }
    // A moved selection: what the window adds to the paint that shows it.
    SetShownSelection(round + 2);
    start = Clock::now();
    AnnounceAccessChanges(g_window, state);
    events.push_back(MsSince(start));
    if (named == 0) std::printf("  (no names)\n");
  }
  if (list) list->Release();
  if (client) client->Release();
  figures.snapshot = Summary(snapshots);
  figures.model = Summary(models);
  figures.call = Summary(calls);
  figures.events = Summary(events);
  return figures;
}

void PrintFigure(const char* what, const Figure& f, const char* goal) {
  std::printf("  %-62s %7.2f ms median %7.2f ms worst (%zu) %s\n", what, f.median, f.worst, f.count, goal);
}

}  // namespace

int main() {
  Gdiplus::GdiplusStartupInput gdiplusInput{};
  ULONG_PTR gdiplusToken = 0;
  Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
  SetMessageBoxHandler([](std::string_view, BoxButtons) { return BoxAnswer::kOk; });
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string base = std::string(temp) + "tovenk_find_bench_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(base.c_str(), nullptr);
  StoreSeams seams;
  // The grid as the program keeps it: the loader reads these values through the seam, and the
  // find view reads the running values themselves.
  Running().iconSize = 64;
  Running().nameLength = 16;
  Running().columns = kColumns;
  seams.gridValues = [] { return GridValues{Running().iconSize, Running().nameLength, Running().columns}; };
  seams.soundsOff = [] { return true; };
  SetStoreSeams(std::move(seams));

  std::printf("find: %d items, names of 2 to 5 GB2312 characters, some with Latin words\n", kItems);
  std::printf("index alone:\n");
  UseRunFolder(base, "spread");
  const std::vector<GbkText> spread = MakeCategories(kCategories);
  TimeFind("spread", spread);
  const double openSpread = TimeOpen("spread", spread[0]);
  UseRunFolder(base, "one");
  const std::vector<GbkText> one = MakeCategories(1);
  TimeFind("one", one);
  const double openOne = TimeOpen("one", one[0]);

  std::printf("window %dx%d, %d columns, icon size 64:\n", kWidth, kHeight, kColumns);
  MakeWindow();
  UseRunFolder(base, "spread");
  const WindowFigures keys = TimeKeystrokes(spread);
  UseRunFolder(base, "one");
  OpenInWindow(one[0]);
  const Figure wheel = TimeWheel();
  const ReaderFigures reader = TimeReader();
  DestroyWindow(g_window.canvas);
  g_window.frame = g_window.canvas = nullptr;

  std::printf("  %-62s %7.2f ms (one)\n", "first keystroke, cold: WM_CHAR -> painted, builds the index", keys.coldFirst);
  PrintFigure("first keystroke, every file read again: WM_CHAR -> painted", keys.first, "goal < 60 ms");
  PrintFigure("keystroke in a query, 10,000 items in 50 categories", keys.keystroke, "goal < 16 ms");
  PrintFigure("  of which the index's search alone", keys.search, "");
  PrintFigure("  of which a paint of the found items alone", keys.paint, "");
  PrintFigure("Backspace, back to the open category at the last", keys.backspace, "");
  std::printf("  %-62s %7.2f ms\n", "  beside: opening one of the 50 categories (200 items)", openSpread);
  PrintFigure("wheel notch, 10,000-item category: WM_MOUSEWHEEL -> painted", wheel, "goal < 16 ms");
  std::printf("  %-62s %7.2f ms\n", "  beside: opening the 10,000-item category", openOne);
  std::printf("screen reader, 10,000-item category:\n");
  PrintFigure("view state and facts a reader's call reads", reader.snapshot, "");
  PrintFigure("the whole model: every item's element", reader.model, "goal < 5 ms");
  PrintFigure("one reader's call, get_accName of an item, through Wine's COM", reader.call, "goal < 16 ms");
  PrintFigure(reader.focused ? "events of a moved selection, canvas focused (2 events)"
                             : "events of a moved selection, canvas not focused (none)", reader.events, "goal < 1 ms");
  std::printf("  %-62s %7.2f ms\n", "  beside: opening the 10,000-item category", openOne);

  SetStoreSeams(StoreSeams{});
  for (const char* run : {"spread", "one"}) {
    const std::string data = base + "\\" + run + "\\data";
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((data + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do DeleteFileA((data + "\\" + found.cFileName).c_str());
      while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(data.c_str());
    RemoveDirectoryA((base + "\\" + run).c_str());
  }
  RemoveDirectoryA(base.c_str());
  return 0;
}

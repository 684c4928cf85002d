// bench/shortcut_bench.cpp
// Speed of the shortcut writer: the program's own (the shell's link object) beside the Script
// Host's shell object, the way the program once wrote its shortcuts, in one run.
//  rebuild: items whose cached icon is gone, rebuilt by the item loader (ReloadItems): each is
//           written as a temporary shortcut, then taken in by the item maker. 200 items: 100
//           programs of the system folder and 100 shortcuts to notepad.exe whose icon location
//           names an icon of a system library (as items_bench's cold items). Milliseconds per
//           item to write the temporary shortcut, to take it in, and the whole reload; the median
//           of 3 rounds, the two writers in turn.
//  write:   WriteShortcut alone, 200 shortcuts into one folder: milliseconds per shortcut, the
//           median of 5 rounds: the program's temporary shortcut (written from the link's
//           stream), its kept one (saved by the shell, as the user's shortcuts are) and the
//           Script Host's.
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_folders.h"
#include "commands/shell_automation_win.h"
#include "commands/shortcut_writer.h"
#include "icons/item_intake.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "reference/script_host_shell_win.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/category_file.h"
#include "store/item_store.h"
#include "store/store_seams.h"
#include "store/store_texts.h"

namespace {

constexpr int kItems = 200;
constexpr int kRebuildRounds = 3;
constexpr int kWriteRounds = 5;
const std::string kCategory = "\xB3\xCC\xD0\xF2";  // 程序

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The writers compared; nullptr stands for the program's own.
struct Writer {
  const char* name;
  ShortcutShell* shell;
};

// Time spent writing temporary shortcuts and taking them in, while a reload is timed.
struct RebuildTimes {
  double writeMs = 0, takeInMs = 0;
  int writes = 0;
};
RebuildTimes* g_times = nullptr;

void ConnectStore() {
  StoreSeams seams;
  seams.gridValues = [] { return GridValues{64, 16, 0}; };
  seams.soundsOff = [] { return true; };
  seams.writeShortcut = [](const ShortcutRequest& request) {
    const Clock::time_point start = Clock::now();
    const bool written = WriteShortcutRequest(request);
    if (g_times) g_times->writeMs += MsSince(start), ++g_times->writes;
    return written;
  };
  seams.addItemFromPath = [](const GbkText& path) {
    const Clock::time_point start = Clock::now();
    RebuildItemFromShortcut(path);
    if (g_times) g_times->takeInMs += MsSince(start);
  };
  SetStoreSeams(std::move(seams));
}

// The items: the programs of the system folder, then shortcuts to notepad.exe with an icon of a
// system library each (written by the program's own writer).
std::vector<std::string> ItemPaths(const std::string& scratch) {
  const std::string system = SystemDir();
  std::vector<std::string> paths;
  for (const std::string& name : FilesIn(system, "*.exe")) {
    if (int(paths.size()) == kItems / 2) break;
    paths.push_back(system + "\\" + name);
  }
  const std::vector<std::pair<std::string, int>> libraries = {
      {"shell32.dll", 150}, {"comdlg32.dll", 10}, {"user32.dll", 7}, {"comctl32.dll", 4}};
  for (int i = 0; int(paths.size()) < kItems; ++i) {
    const auto& [library, icons] = libraries[size_t(i) % libraries.size()];
    const int index = (i / int(libraries.size())) % icons;
    GbkText shortcut = scratch + "\\" + library.substr(0, library.size() - 4) + "-" + std::to_string(i) + ".lnk";
    if (!WriteShortcut(shortcut, system + "\\notepad.exe", "", system + "\\" + library + "," + std::to_string(index)))
      break;
    paths.push_back(shortcut);
  }
  return paths;
}

void RemoveCachedIcons() {
  const std::string& dataDir = CurrentAppDirs().dataDir;
  for (const GbkText& name : category_file::SectionNames())
    file_io::RemoveFile(dataDir + category_file::Read(name, store_text::kIconHashKey));
}

struct RebuildFigures {
  std::vector<double> write, takeIn, reload;  // ms per item, one per round
  bool allShown = true;
  int messages = 0;  // in all rounds
};

void PrintRebuild(const std::vector<Writer>& writers, const std::vector<RebuildFigures>& figures, size_t items) {
  std::printf("rebuild: ReloadItems of %zu items whose cached icons are gone, median of %d rounds, ms per item\n",
              items, kRebuildRounds);
  std::printf("  %-34s %12s %12s %12s %14s\n", "writer", "write .lnk", "take it in", "reload", "messages/round");
  for (size_t w = 0; w < writers.size(); ++w)
    std::printf("  %-34s %12.3f %12.3f %12.3f %14d%s\n", writers[w].name, Median(figures[w].write),
                Median(figures[w].takeIn), Median(figures[w].reload), figures[w].messages / kRebuildRounds,
                figures[w].allShown ? "" : "  (items missing)");
}

// WriteShortcut alone: ms per shortcut.
double TimeWrites(const std::string& folder, int round, ShortcutUse use) {
  const std::string target = SystemDir() + "\\notepad.exe", icon = SystemDir() + "\\shell32.dll,3";
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kItems; ++i) {
    GbkText path = folder + "\\" + std::to_string(round) + "-" + std::to_string(i) + ".lnk";
    WriteShortcut(path, target, "-x", icon, 0, {}, {}, use);
  }
  return MsSince(start) / kItems;
}

}  // namespace

int main() {
  Gdiplus::GdiplusStartupInput gdiplusInput{};
  ULONG_PTR gdiplusToken = 0;
  if (Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr) != Gdiplus::Ok) {
    std::printf("shortcut_bench: GDI+ did not start\n");
    return 1;
  }
  if (!ProcessShellAutomation().created) {
    std::printf("shortcut_bench: no shell link object\n");
    return 1;
  }
  std::vector<Writer> writers = {{"shell link object (the program's)", nullptr}};
  if (ShortcutShell* scriptHost = ScriptHostShortcutShell())
    writers.push_back({"Script Host (the reference)", scriptHost});
  else
    std::printf("shortcut_bench: no Script Host here; the program's writer alone\n");

  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string base = std::string(temp) + "tovenk-shortcut-bench-" + std::to_string(GetCurrentProcessId());
  const std::string scratch = base + "\\scratch", runDir = base + "\\run", links = base + "\\links";
  for (const std::string& folder : {base, scratch, runDir, links}) CreateDirectoryA(folder.c_str(), nullptr);
  SetCurrentAppDirs(MakeAppDirs(runDir, "Tovenk.exe"));
  CreateDirectoryA(CurrentAppDirs().dataDir.c_str(), nullptr);
  ConnectStore();
  // The programs without an icon of their own are told as such at every rebuild ("获取图标失败"),
  // whichever writer wrote their shortcut: the count is the same for both.
  int messages = 0;
  SetMessageBoxHandler([&](std::string_view, BoxButtons) {
    ++messages;
    return BoxAnswer::kOk;
  });

  // The category, its icons cached once.
  file_io::WriteWholeFile(CurrentAppDirs().dataDir + kCategory + store_text::kCategoryExtension, "");
  OpenCategoryFile(kCategory);
  const std::vector<std::string> paths = ItemPaths(scratch);
  for (const std::string& path : paths) AddItemFromPath(path);
  ReloadItems();
  const size_t items = GetItemTable().size();

  std::vector<RebuildFigures> rebuild(writers.size());
  for (int round = 0; round < kRebuildRounds; ++round) {
    for (size_t w = 0; w < writers.size(); ++w) {
      SetShortcutShell(writers[w].shell);
      RemoveCachedIcons();
      RebuildTimes times;
      const int messagesBefore = messages;
      g_times = &times;
      const Clock::time_point start = Clock::now();
      ReloadItems();
      const double reloadMs = MsSince(start);
      g_times = nullptr;
      const double n = double(std::max(times.writes, 1));
      rebuild[w].write.push_back(times.writeMs / n);
      rebuild[w].takeIn.push_back(times.takeInMs / n);
      rebuild[w].reload.push_back(reloadMs / n);
      rebuild[w].allShown = rebuild[w].allShown && GetItemTable().size() == items && times.writes == int(items);
      rebuild[w].messages += messages - messagesBefore;
    }
  }
  PrintRebuild(writers, rebuild, items);

  std::printf("write: WriteShortcut alone, %d shortcuts (target, arguments, icon location), median of %d rounds\n",
              kItems, kWriteRounds);
  struct WriteKind {
    const char* name;
    ShortcutShell* shell;
    ShortcutUse use;
  };
  std::vector<WriteKind> kinds = {{"shell link, temporary (rebuild)", nullptr, ShortcutUse::kTemporary},
                                  {"shell link, kept (the user's)", nullptr, ShortcutUse::kKept}};
  if (writers.size() > 1) kinds.push_back({writers[1].name, writers[1].shell, ShortcutUse::kKept});
  for (const WriteKind& kind : kinds) {
    SetShortcutShell(kind.shell);
    std::vector<double> perShortcut;
    for (int round = 0; round < kWriteRounds; ++round) perShortcut.push_back(TimeWrites(links, round, kind.use));
    std::printf("  %-34s %9.3f ms per shortcut\n", kind.name, Median(perShortcut));
  }
  SetShortcutShell(nullptr);
  bool sameMessages = true;
  for (const RebuildFigures& figures : rebuild) sameMessages = sameMessages && figures.messages == rebuild[0].messages;
  std::printf("items %zu of %zu; messages the same for every writer: %s\n", items, paths.size(),
              sameMessages ? "yes" : "NO");

  CloseCurrentCategory();
  ReloadItems();  // releases the last table's pictures
  SetMessageBoxHandler(nullptr);
  RemoveTree(CurrentAppDirs().dataDir.substr(0, CurrentAppDirs().dataDir.size() - 1));
  RemoveDirectoryA(runDir.c_str());
  RemoveTree(links);
  RemoveTree(scratch);
  RemoveDirectoryA(base.c_str());
  Gdiplus::GdiplusShutdown(gdiplusToken);
  bool allShown = true;
  for (const RebuildFigures& figures : rebuild) allShown = allShown && figures.allShown;
  return items == paths.size() && allShown && sameMessages ? 0 : 1;
}

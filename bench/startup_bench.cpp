// bench/startup_bench.cpp
// Time from process start to the main window being visible, for Tovenk.exe beside this program:
// started again from the same run folder, and from one whose last category holds 1,000 items
// with every icon cached. When a Tovenk-before.exe (an earlier build) lies beside this program,
// it is timed the same way on the same folders, for comparison.
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_cache_files.h"
#include "store/settings_file.h"

namespace {

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Starts the program in `runDir`, returns the milliseconds until its window is visible, then
// closes it.
double TimeToVisible(const std::string& exe) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string command = "\"" + exe + "\"";
  double start = Now();
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return -1;
  double visibleAt = -1;
  while (Now() - start < 20000) {
    HWND window = FindWindowA("TovenkMainWindow", nullptr);
    if (window && IsWindowVisible(window)) {
      visibleAt = Now() - start;
      PostMessageA(window, WM_CLOSE, 0, 0);
      break;
    }
    Sleep(1);
  }
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return visibleAt;
}

// Runs whose window did not show within 20 s (-1) are counted apart, not as times.
void Report(const char* what, std::vector<double> times) {
  const size_t runs = times.size();
  times.erase(std::remove(times.begin(), times.end(), -1.0), times.end());
  std::sort(times.begin(), times.end());
  if (times.empty()) {
    printf("%-62s no window within 20 s in %zu runs\n", what, runs);
    return;
  }
  printf("%-62s min %7.1f ms  median %7.1f ms  max %7.1f ms  (%zu runs", what, times.front(), times[times.size() / 2],
         times.back(), times.size());
  if (times.size() < runs) printf(", %zu more without a window within 20 s", runs - times.size());
  printf(")\n");
}

// A run folder of its own holding a copy of `program`; with `items`, a last category of that many
// items whose icons are cached.
std::string RunFolder(const std::string& name, const std::string& program, int items, const CacheSamples& samples) {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string runDir = std::string(temp) + "tovenk-startup-bench-" + name;
  CreateDirectoryA(runDir.c_str(), nullptr);
  const std::string exe = runDir + "\\Tovenk.exe";
  if (!CopyFileA(program.c_str(), exe.c_str(), FALSE)) return {};
  if (items > 0) {
    const std::string data = runDir + "\\data\\";
    CreateDirectoryA(data.c_str(), nullptr);
    const std::string category = "\xB3\xA3\xD3\xC3";  // 常用
    if (!MakeCachedCategory(data, category, items, samples)) return {};
    const std::string settings = "[" + std::string(settings::kCategorySection) + "]\r\n" +
                                 "\xC0\xE0\xB1\xF0=" + category + "#@#@#\r\n" +  // 类别
                                 settings::kLastOpened + "=" + category + "\r\n";
    if (!WriteQuickly(data + "data.s", settings)) return {};
  }
  return exe;
}

}  // namespace

int main() {
  char self[MAX_PATH] = {}, system[MAX_PATH] = {}, temp[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  GetSystemDirectoryA(system, sizeof system);
  GetTempPathA(sizeof temp, temp);
  std::string folder(self);
  folder.resize(folder.find_last_of('\\'));
  Gdiplus::GdiplusStartupInput gdiplusInput{};
  ULONG_PTR gdiplusToken = 0;
  Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
  const std::string scratch = std::string(temp) + "tovenk-startup-bench-samples";
  CreateDirectoryA(scratch.c_str(), nullptr);
  const CacheSamples samples = MakeCacheSamples(scratch, system);
  if (!HasEveryKind(samples)) {
    printf("startup: could not make cache files of every kind\n");
    return 1;
  }
  const std::pair<const char*, const char*> programs[] = {{"Tovenk.exe", "now"}, {"Tovenk-before.exe", "before"}};
  for (const auto& [program, label] : programs) {
    const std::string path = folder + "\\" + program;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
      if (std::string(label) == "now") printf("startup: Tovenk.exe not found beside this program\n");
      continue;
    }
    for (int items : {0, 1000}) {
      const std::string exe = RunFolder(std::string(label) + std::to_string(items), path, items, samples);
      if (exe.empty()) {
        printf("startup: could not set up a run folder\n");
        return 1;
      }
      std::vector<double> warm;
      TimeToVisible(exe);  // the first start makes the data folder, and brings the files into memory
      for (int i = 0; i < 11; ++i) warm.push_back(TimeToVisible(exe));
      const std::string what = std::string(program) + (items ? ", 1,000-item last category" : ", no category") +
                               " (" + label + ")";
      Report(what.c_str(), warm);
    }
  }
  Gdiplus::GdiplusShutdown(gdiplusToken);
  return 0;
}

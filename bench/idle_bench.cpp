// bench/idle_bench.cpp
// CPU time of the idle program: Tovenk.exe beside this program is started from a run folder of
// its own (not a first start), left alone with its edge watcher and reminder tick running, and
// its process time over the idle period is set against the wall time. Under Wine the system
// does not report another process's CPU time, so the time is read from the Linux process's
// /proc/<pid>/stat (through drive Z:) when there is one.
//   idle_bench [SECONDS]   (60 when not given)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

double Seconds(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 1e7;
}

double CpuSeconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return -1;
  return Seconds(kernel) + Seconds(user);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The Linux process (under Wine) whose command line names `exeName`, as its /proc folder.
std::string LinuxProcessFolder(const std::string& exeName) {
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA("Z:\\proc\\*", &found);
  if (find == INVALID_HANDLE_VALUE) return "";
  std::string folder;
  do {
    if (found.cFileName[0] < '0' || found.cFileName[0] > '9') continue;
    const std::string candidate = std::string("Z:\\proc\\") + found.cFileName;
    std::string command = ReadText(candidate + "\\cmdline");
    for (char& c : command) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (command.find(exeName) != std::string::npos) {
      folder = candidate;
      break;
    }
  } while (FindNextFileA(find, &found));
  FindClose(find);
  return folder;
}

// utime + stime of /proc/<pid>/stat, in seconds (clock ticks of 1/100 s); -1 when unreadable.
double LinuxCpuSeconds(const std::string& folder) {
  const std::string stat = ReadText(folder + "\\stat");
  const size_t afterName = stat.rfind(')');
  if (afterName == std::string::npos) return -1;
  std::istringstream fields(stat.substr(afterName + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += atof(field.c_str());
  return ticks / 100.0;
}

}  // namespace

int main(int argc, char** argv) {
  const int idleSeconds = argc > 1 ? atoi(argv[1]) : 60;
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string folder(self);
  folder.resize(folder.find_last_of('\\'));
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string runDir = std::string(temp) + "tovenk-idle-bench";
  CreateDirectoryA(runDir.c_str(), nullptr);
  CreateDirectoryA((runDir + "\\data").c_str(), nullptr);
  // The lock file of an earlier start: no donation panel.
  HANDLE lock = CreateFileA((runDir + "\\data\\tvk.s").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (lock != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(lock, "", 1, &written, nullptr);
    CloseHandle(lock);
  }
  const std::string exe = runDir + "\\Tovenk.exe";
  if (!CopyFileA((folder + "\\Tovenk.exe").c_str(), exe.c_str(), FALSE)) {
    printf("idle: Tovenk.exe not found beside this program\n");
    return 1;
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string command = "\"" + exe + "\"";
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, runDir.c_str(), &startup,
                      &process)) {
    printf("idle: could not start Tovenk.exe\n");
    return 1;
  }
  WaitForInputIdle(process.hProcess, 20000);
  HWND window = nullptr;
  for (int i = 0; i < 2000 && !(window && IsWindowVisible(window)); ++i) {
    window = FindWindowA("TovenkMainWindow", nullptr);
    Sleep(10);
  }
  Sleep(1000);  // start-up's one-shot repaint and item load are over
  const std::string linux = LinuxProcessFolder("tovenk-idle-bench\\tovenk.exe");
  auto cpuNow = [&] { return linux.empty() ? CpuSeconds(process.hProcess) : LinuxCpuSeconds(linux); };
  const double cpuBefore = cpuNow();
  const DWORD wallBefore = GetTickCount();
  Sleep(static_cast<DWORD>(idleSeconds) * 1000);
  const double cpu = cpuNow() - cpuBefore;
  printf("CPU time read from %s\n", linux.empty() ? "GetProcessTimes" : (linux + "\\stat").c_str());
  const double wall = (GetTickCount() - wallBefore) / 1000.0;
  printf("%-44s %.3f s CPU in %.1f s wall = %.3f %%\n", "idle program (edge watcher + reminder tick)", cpu, wall,
         100.0 * cpu / wall);
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}

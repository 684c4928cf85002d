// tests/wine/profile_torn_write_test.cpp
// A rewrite of a category file killed at any moment leaves the file whole: either the complete
// old text or the complete new one, never a mix, a cut or nothing. torn_writer.exe rewrites the
// file in a loop through the program's rewrite path, switching between a short and a long text;
// this test kills it at random moments (TerminateProcess) and looks at the folder each time.
// Several writers are started at once, each on its own file, and set going and killed in turn:
// start-up is most of the cost of a kill under Wine.
// A killed rewrite may leave its own temporary file ("<file>.~<pid>-<n>.tmp") behind, at most one
// per kill; nothing else may appear.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "wine/wine_test_support.h"

namespace {

using wine_test::ReadAll;
using wine_test::ScratchFolder;

constexpr int kKills = 200;
constexpr int kLanes = 4;
constexpr DWORD kKilledCode = 99;
constexpr int kStartTries = 3;

// A category file of `items` items, as the program writes them (code page 936, CR LF).
std::string CategoryText(int items) {
  std::string text;
  for (int i = 1; i <= items; ++i) {
    const std::string n = std::to_string(i);
    text += "[\xBC\xC7\xCA\xC2\xB1\xBE" + n + "]\r\n";                                    // [记事本N]
    text += "\xCE\xC4\xBC\xFE\xCE\xBB\xD6\xC3=C:\\Tools\\notepad" + n + ".exe\r\n";      // 文件位置=
    text += "\xD4\xCB\xD0\xD0\xB2\xCE\xCA\xFD=null\r\n";                                   // 运行参数=null
    text += "\xCD\xBC\xB1\xEA" "hash=0123456789abcdef0123456789abcdef" + n + ".ico\r\n";  // 图标hash=
  }
  return text;
}

std::string Beside(const std::string& name) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path = self;
  return path.substr(0, path.find_last_of('\\') + 1) + name;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// Whether `name` is a temporary of a rewrite of `file` by process `pid`: "<file>.~<pid>-<n>.tmp".
bool IsTemporaryOf(const std::string& name, const std::string& file, DWORD pid) {
  const std::string prefix = file + ".~" + std::to_string(pid) + "-";
  if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0) return false;
  if (name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
  const std::string counter = name.substr(prefix.size(), name.size() - prefix.size() - 4);
  return counter.find_first_not_of("0123456789") == std::string::npos;
}

// One writer at work on its own category file. The events are named, not inherited: a writer
// inherits no handle of the test, so none of them keeps the test's output open.
struct Lane {
  std::string folder, file, go, ready;
  std::set<std::string> leftovers;  // temporaries left by earlier kills
  PROCESS_INFORMATION process{};
  HANDLE goEvent = nullptr, readyEvent = nullptr;

  // Kills a writer that is still there (a failed check leaves the loop early) and drops the events.
  void Finish() {
    if (process.hProcess) {
      TerminateProcess(process.hProcess, kKilledCode);
      WaitForSingleObject(process.hProcess, 20000);
      CloseHandle(process.hProcess);
      CloseHandle(process.hThread);
    }
    if (goEvent) CloseHandle(goEvent);
    if (readyEvent) CloseHandle(readyEvent);
    process.hProcess = process.hThread = goEvent = readyEvent = nullptr;
  }
  Lane() = default;
  Lane(const Lane&) = delete;
  Lane& operator=(const Lane&) = delete;
  ~Lane() { Finish(); }
};

TEST(TornWriteWine, ARewriteKilledAtAnyMomentLeavesTheOldOrTheNewTextWhole) {
  const std::string writer = Beside("torn_writer.exe");
  ASSERT_NE(GetFileAttributesA(writer.c_str()), INVALID_FILE_ATTRIBUTES) << writer;
  const std::string texts = ScratchFolder("torn_texts");
  const std::string name = "\xB3\xA3\xD3\xC3.ini";  // 常用.ini
  const std::string shortText = CategoryText(3), longText = CategoryText(400);
  ASSERT_TRUE(file_io::WriteWholeFile(texts + "\\a.txt", shortText));
  ASSERT_TRUE(file_io::WriteWholeFile(texts + "\\b.txt", longText));
  std::vector<Lane> lanes(kLanes);
  std::vector<Lane*> killOrder;
  for (Lane& lane : lanes) {
    lane.folder = ScratchFolder("torn");
    lane.file = lane.folder + "\\" + name;
    const std::string events = "tovenk-torn-" + lane.folder.substr(lane.folder.find_last_of('\\') + 1);
    lane.go = events + "-go";
    lane.ready = events + "-ready";
    ASSERT_TRUE(file_io::WriteWholeFile(lane.file, shortText));
    killOrder.push_back(&lane);
  }

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<DWORD> delayMs(0, 12);
  int shortSeen = 0, longSeen = 0, left = 0;
  for (int round = 0; round < kKills / kLanes; ++round) {
    for (Lane& lane : lanes) {
      lane.goEvent = CreateEventA(nullptr, TRUE, FALSE, lane.go.c_str());
      lane.readyEvent = CreateEventA(nullptr, TRUE, FALSE, lane.ready.c_str());
      ASSERT_TRUE(lane.goEvent && lane.readyEvent);
      std::string command = "\"" + writer + "\" \"" + lane.file + "\" \"" + texts + "\\a.txt\" \"" + texts +
                            "\\b.txt\" " + lane.go + " " + lane.ready;
      // Without a console: Wine would start a console host for every writer, which costs a
      // process per kill and keeps the test's output open when the test ends early.
      // ERROR_INTERNAL_ERROR is Wine's word for a new process that ended before it ran any code
      // of its own (its loader never reached the server): a failure of the machine, not of the
      // rewrite under test. The one cause seen, a brk heap over Wine's shared user data page, is
      // kept away by the session (scripts/with-wine.sh); a start that still fails this way is
      // tried again, and every retry is printed.
      DWORD error = 0;
      for (int attempt = 1; attempt <= kStartTries; ++attempt) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string line = command;  // CreateProcessA may write into it
        if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                           &lane.process)) {
          error = 0;
          break;
        }
        error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR) break;
        printf("retry: round %d: start %d of at most %d of a writer failed with error %lu"
               " (the new process ended before it ran)\n",
               round, attempt, kStartTries, error);
        fflush(stdout);
      }
      ASSERT_EQ(error, 0u) << "round " << round << ": no writer started, error " << error;
    }
    std::shuffle(killOrder.begin(), killOrder.end(), random);
    for (Lane* killed : killOrder) {
      Lane& lane = *killed;
      SetEvent(lane.goEvent);
      const DWORD started = WaitForSingleObject(lane.readyEvent, 20000);
      if (started == WAIT_OBJECT_0) Sleep(delayMs(random));
      const bool terminated = TerminateProcess(lane.process.hProcess, kKilledCode) != 0;
      WaitForSingleObject(lane.process.hProcess, 20000);
      DWORD code = 0;
      GetExitCodeProcess(lane.process.hProcess, &code);
      lane.Finish();  // keeps the process id, which names the writer's temporaries
      ASSERT_EQ(started, WAIT_OBJECT_0) << "round " << round << ": a writer never finished a rewrite (exit " << code
                                        << ")";
      ASSERT_TRUE(terminated && code == kKilledCode) << "round " << round << ": a writer ended by itself with " << code;
    }
    for (Lane& lane : lanes) {
      const std::string now = ReadAll(lane.file);
      if (now == shortText) {
        ++shortSeen;
      } else if (now == longText) {
        ++longSeen;
      } else {
        FAIL() << "round " << round << ": " << lane.file << " holds " << now.size() << " bytes, neither text whole ("
               << shortText.size() << " or " << longText.size() << " bytes)";
      }
      int fresh = 0;
      for (const std::string& entry : FolderEntries(lane.folder)) {
        if (entry == name || lane.leftovers.count(entry)) continue;
        ASSERT_TRUE(IsTemporaryOf(entry, name, lane.process.dwProcessId))
            << "round " << round << ": a stray file " << entry << " of no rewrite of the killed writer";
        lane.leftovers.insert(entry);
        ++fresh;
      }
      ASSERT_LE(fresh, 1) << "round " << round << ": one killed rewrite left " << fresh << " temporary files";
      left += fresh;
    }
  }
  // Both texts must have been met, or the kills never fell between two rewrites.
  EXPECT_GT(shortSeen, 0);
  EXPECT_GT(longSeen, 0);
  printf("%d kills: the short text %d times, the long text %d times; %d killed rewrites left their temporary file\n",
         kKills, shortSeen, longSeen, left);
}

}  // namespace

// tests/tools/torn_writer.cpp
// Rewrites one category file over and over through the program's whole-file rewrite path
// (profile::EditWholeFile), switching between two complete texts, until it is killed. The
// torn-write test kills it at random moments and looks at what is left on disk.
//   torn_writer FILE TEXT_A_FILE TEXT_B_FILE GO_EVENT READY_EVENT   (inherited event handles)
// It starts rewriting once the go event is set, and sets the ready event when the first rewrite
// is done, so a kill lands while rewrites are running, not during start-up; writers started side
// by side do not spin while the others start.
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/file_io.h"
#include "store/profile_file.h"

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  const std::optional<std::string> a = file_io::ReadWholeFile(argv[2]);
  const std::optional<std::string> b = file_io::ReadWholeFile(argv[3]);
  if (!a || !b || *a == *b) return 2;
  HANDLE go = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(strtoull(argv[4], nullptr, 10)));
  HANDLE ready = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(strtoull(argv[5], nullptr, 10)));
  if (WaitForSingleObject(go, INFINITE) != WAIT_OBJECT_0) return 4;
  for (bool first = true;; first = false) {
    const bool rewritten = profile::EditWholeFile(
        argv[1], [&](std::string_view now) -> std::optional<std::string> { return now == *a ? *b : *a; });
    if (!rewritten) return 3;
    if (first && !SetEvent(ready)) return 5;
  }
}

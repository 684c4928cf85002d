// tests/tools/torn_writer.cpp
// Rewrites one category file over and over through the program's whole-file rewrite path
// (profile::EditWholeFile), switching between two complete texts, until it is killed. The
// torn-write test kills it at random moments and looks at what is left on disk.
//   torn_writer FILE TEXT_A_FILE TEXT_B_FILE GO_EVENT_NAME READY_EVENT_NAME
// It starts rewriting once the go event is set, and sets the ready event when the first rewrite
// is done, so a kill lands while rewrites are running, not during start-up; writers started side
// by side do not spin while the others start. A writer never set going ends by itself.
#include <windows.h>

#include <optional>
#include <string>

#include "platform/file_io.h"
#include "store/profile_file.h"

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  const std::optional<std::string> a = file_io::ReadWholeFile(argv[2]);
  const std::optional<std::string> b = file_io::ReadWholeFile(argv[3]);
  if (!a || !b || *a == *b) return 2;
  HANDLE go = OpenEventA(SYNCHRONIZE, FALSE, argv[4]);
  HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[5]);
  if (!go || !ready || WaitForSingleObject(go, 60000) != WAIT_OBJECT_0) return 4;
  for (bool first = true;; first = false) {
    const bool rewritten = profile::EditWholeFile(
        argv[1], [&](std::string_view now) -> std::optional<std::string> { return now == *a ? *b : *a; });
    if (!rewritten) return 3;
    if (first && !SetEvent(ready)) return 5;
  }
}

/*
 * Switches start with the system on or off through a RunValue and the menu check marks, and builds
 * and recognises the command text of the Run value from the program path.
 */
#include "desktop/start_with_system.h"

#include "platform/message_box.h"

void ToggleStartWithSystem(RunValue& run, CheckMarks& marks, const std::string& command) {
  const bool wasSet = marks.isChecked(Command::kStartWithSystem);
  // The current check mark, not the registry, decides between removing and writing.
  const bool done = wasSet ? run.remove() : run.write(command);
  if (!done) {
    ShowMessage(kStartFailed);
    return;
  }
  ShowMessage(wasSet ? kStartRemoved : kStartSet);
  marks.setChecked(Command::kStartWithSystem, !wasSet);
}

std::string StartCommandFor(std::string_view programPath) {
  if (programPath.find(' ') == std::string_view::npos) return std::string(programPath);
  return "\"" + std::string(programPath) + "\"";
}

bool IsStartCommandOf(std::string_view value, std::string_view programPath) {
  if (value == programPath) return true;
  // The quoted form is exactly two bytes longer, with quotes at both ends and the path between
  // them.
  return value.size() == programPath.size() + 2 && value.front() == '"' && value.back() == '"' &&
         value.substr(1, programPath.size()) == programPath;
}

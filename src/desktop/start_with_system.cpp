#include "desktop/start_with_system.h"

#include "platform/message_box.h"

void ToggleStartWithSystem(RunValue& run, CheckMarks& marks, const std::string& command) {
  const bool wasSet = marks.isChecked(Command::kStartWithSystem);
  const bool done = wasSet ? run.remove() : run.write(command);
  if (!done) {
    ShowMessage(kStartFailed);
    return;
  }
  ShowMessage(wasSet ? kStartRemoved : kStartSet);
  marks.setChecked(Command::kStartWithSystem, !wasSet);
}

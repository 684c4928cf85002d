/*
 * A table pairs each switch's menu entry with its settings key. BehaviourSwitches hands that table
 * out, and ToggleSwitch finds an entry in it, flips the entry's check mark and writes the new
 * state.
 */
#include "desktop/behaviour_switches.h"

#include "store/settings_file.h"

namespace {
constexpr BehaviourSwitch kSwitches[] = {
    {Command::kSoundsOff, settings::kSound},
    {Command::kHideOnClose, settings::kHideOnClose},
    {Command::kAutoHide, settings::kAutoHide},
};
}  // namespace

std::span<const BehaviourSwitch> BehaviourSwitches() { return kSwitches; }

void ToggleSwitch(CheckMarks& marks, Command entry) {
  for (const BehaviourSwitch& s : kSwitches) {
    if (s.entry != entry) continue;
    // The new state comes from the current mark, so the mark must already match the settings.
    const bool checked = !marks.isChecked(entry);
    marks.setChecked(entry, checked);
    settings::Write(settings::kCategorySection, s.key, checked ? settings::kOn : settings::kOff);
    return;
  }
}

// src/store/running_settings.cpp
#include "store/running_settings.h"

#include <utility>

#include "store/settings_file.h"

// Built on the first call and shared by every later caller. Its fields start at the header's
// defaults until ApplyStoredPreferences or a command changes them.
RunningSettings& Running() {
  static RunningSettings running;
  return running;
}

namespace {

// Only these five sizes have a menu entry. Each mark is set to whether its size equals the stored
// one, so a stored 40 leaves all five unchecked while iconSize still becomes 40.
constexpr std::pair<int32_t, Command> kSizePresets[] = {
    {64, Command::kIconSize64}, {48, Command::kIconSize48}, {32, Command::kIconSize32},
    {28, Command::kIconSize28}, {22, Command::kIconSize22}};
// Indexed by column count minus one. A count of 3 picks kColumnEntries[2], kThreeColumns; any
// count above 4 picks kCustomColumns.
constexpr Command kColumnEntries[] = {Command::kOneColumn, Command::kTwoColumns, Command::kThreeColumns,
                                      Command::kFourColumns, Command::kCustomColumns};

// "T" checks, "F" unchecks, anything else leaves the mark as it is.
void ApplySwitch(const GbkText& stored, Command entry, CheckMarks& marks) {
  if (stored == settings::kOn) marks.setChecked(entry, true);
  else if (stored == settings::kOff) marks.setChecked(entry, false);
}

}  // namespace

void ApplyStoredPreferences(const std::function<GbkText(std::string_view key)>& read, RunningSettings& running,
                            CheckMarks& marks) {
  GbkText iconSize = read(settings::kIconSize);
  // An empty stored size keeps the current size and its marks untouched.
  if (!iconSize.empty()) {
    running.iconSize = gbk::LeadingInteger(iconSize);
    for (auto [size, entry] : kSizePresets) marks.setChecked(entry, size == running.iconSize);
  }

  // running.columns takes the parsed value even when it is below 1. In that case no column mark is
  // changed.
  running.columns = gbk::LeadingInteger(read(settings::kColumns));
  if (running.columns >= 1) {
    Command checked = running.columns > 4 ? Command::kCustomColumns : kColumnEntries[running.columns - 1];
    for (Command entry : kColumnEntries) marks.setChecked(entry, entry == checked);
  }

  running.nameLength = gbk::LeadingInteger(read(settings::kNameLength));
  // Only a parsed 0 falls back to the default of 16; a negative length is kept as read.
  if (running.nameLength == 0) running.nameLength = kDefaultNameLength;

  // The stored sound value drives the sounds-off entry directly, so "T" checks kSoundsOff.
  ApplySwitch(read(settings::kSound), Command::kSoundsOff, marks);
  ApplySwitch(read(settings::kHideOnClose), Command::kHideOnClose, marks);
  ApplySwitch(read(settings::kAutoHide), Command::kAutoHide, marks);

  GbkText title = read(settings::kTitle);
  if (!title.empty()) running.caption = title;

  GbkText ringTone = read(settings::kRingTone);
  if (!ringTone.empty()) running.ringTone = gbk::LeadingInteger(ringTone);

  GbkText background = read(settings::kBackground);
  // Unlike the other keys, an empty background does not keep the current colour but restores the
  // default.
  running.background = background.empty() ? kDefaultBackground : static_cast<uint32_t>(gbk::LeadingInteger(background));
}

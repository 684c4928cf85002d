// src/view/display_commands.cpp
#include "view/display_commands.h"

#include "store/settings_file.h"

namespace {

// A menu entry and the number it selects, e.g. kIconSize48 and 48.
struct Preset {
  Command command;
  int32_t value;
};
constexpr Preset kSizes[] = {{Command::kIconSize64, 64}, {Command::kIconSize48, 48}, {Command::kIconSize32, 32},
                             {Command::kIconSize28, 28}, {Command::kIconSize22, 22}};
constexpr Preset kColumns[] = {{Command::kOneColumn, 1}, {Command::kTwoColumns, 2}, {Command::kThreeColumns, 3},
                               {Command::kFourColumns, 4}};

// Exactly `checked` of the group is checked (none when it is kNone).
template <size_t N>
void CheckOnly(CheckMarks& marks, const Preset (&group)[N], Command checked) {
  // Passing kNone clears the whole group, since no preset entry is kNone.
  for (const Preset& entry : group) marks.setChecked(entry.command, entry.command == checked);
}

void Store(std::string_view key, std::string_view value) { settings::Write(settings::kCategorySection, key, value); }

void SetIconSize(RunningSettings& running, CheckMarks& marks, DisplayCommandHost& host, Command entry, int32_t size,
                 std::string_view stored) {
  CheckOnly(marks, kSizes, entry);
  running.iconSize = size;
  // The value is stored before ReloadItems, so a reload already sees the new running size.
  Store(settings::kIconSize, stored);
  host.ReloadItems();
}

void SetColumns(RunningSettings& running, CheckMarks& marks, DisplayCommandHost& host, Command entry, int32_t columns,
                std::string_view stored) {
  CheckOnly(marks, kColumns, entry);
  // kCustomColumns is outside kColumns, so its mark is set on its own; picking a preset clears it.
  marks.setChecked(Command::kCustomColumns, entry == Command::kCustomColumns);
  running.columns = columns;
  Store(settings::kColumns, stored);
  host.ReloadItems();
}

}  // namespace

// Preset tables are searched first: kTwoColumns sets columns to 2 and stores "2". Returns true for
// every display command, also when the input box was cancelled.
bool RunDisplayCommand(Command command, RunningSettings& running, CheckMarks& marks, DisplayCommandHost& host) {
  for (const Preset& preset : kSizes) {
    if (command == preset.command) {
      SetIconSize(running, marks, host, command, preset.value, gbk::FromInteger(preset.value));
      return true;
    }
  }
  for (const Preset& preset : kColumns) {
    if (command == preset.command) {
      SetColumns(running, marks, host, command, preset.value, gbk::FromInteger(preset.value));
      return true;
    }
  }
  switch (command) {
    case Command::kCustomNameLength: {
      const std::optional<GbkText> typed = host.AskText(display_text::kLengthPrompt, display_text::kLengthTitle, "16");
      if (!typed) return true;
      // The running length takes the leading integer, while the text is stored as typed.
      running.nameLength = gbk::LeadingInteger(*typed);
      Store(settings::kNameLength, *typed);
      host.ReloadItems();
      return true;
    }
    case Command::kCustomIconSize: {
      const std::optional<GbkText> typed = host.AskText(display_text::kSizePrompt, display_text::kSizeTitle, "128");
      if (!typed) return true;
      const int32_t size = gbk::LeadingInteger(*typed);
      // kNone clears every size mark, and what is stored is the parsed number rendered again, not
      // the typed text.
      SetIconSize(running, marks, host, Command::kNone, size, gbk::FromInteger(size));
      return true;
    }
    case Command::kCustomColumns: {
      const std::optional<GbkText> typed = host.AskText(display_text::kColumnsPrompt, display_text::kColumnsTitle, "1");
      if (!typed) return true;
      // Unlike icon size, the typed text is stored verbatim, with only the running value parsed.
      SetColumns(running, marks, host, Command::kCustomColumns, gbk::LeadingInteger(*typed), *typed);
      return true;
    }
    case Command::kCustomTitle: {
      // The box opens showing the current caption.
      const std::optional<GbkText> typed = host.AskText(display_text::kTitlePrompt, display_text::kTitleTitle,
                                                        running.caption);
      // Cancel goes back to the default title, also at the next start.
      running.caption = typed ? *typed : GbkText(kDefaultTitle);
      // Cancel writes an empty value for the title key.
      Store(settings::kTitle, typed ? *typed : GbkText());
      // The caption is only repainted; the grid is not reloaded.
      host.ShowCaption(running.caption);
      return true;
    }
    default:
      // Any other command is left untouched.
      return false;
  }
}

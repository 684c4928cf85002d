// src/view/preference_commands_win.cpp
#include "view/preference_commands_win.h"

#include <cstdlib>

#include "commands/input_box.h"
#include "store/item_store.h"
#include "store/running_settings.h"
#include "store/settings_file.h"
#include "ui/menus_win.h"
#include "view/colour_picker_win.h"
#include "view/colour_theme.h"
#include "view/display_commands.h"
#include "view/launcher_view_win.h"

namespace {

// Adapts the display commands to this window: prompts go to an input box owned by the frame, item
// reloads go to the store, and captions are set on the frame and then repainted. It holds a
// reference to the window, so it lives only for one RunDisplayCommand call.
class WindowDisplayHost : public DisplayCommandHost {
 public:
  explicit WindowDisplayHost(LauncherWindow& window) : window_(window) {}
  std::optional<GbkText> AskText(const GbkText& prompt, const GbkText& title, const GbkText& initial) override {
    // AskForText takes the frame handle as an integer, so the HWND is cast to std::uintptr_t.
    return AskForText(reinterpret_cast<std::uintptr_t>(window_.frame), prompt, title, initial);
  }
  // The :: qualifier calls the global ReloadItems; unqualified, the call would resolve to this
  // member and recurse.
  void ReloadItems() override { ::ReloadItems(); }
  void ShowCaption(const GbkText& caption) override {
    SetWindowTextA(window_.frame, caption.c_str());
    // The repaint after the new caption passes -1, so no item is highlighted.
    PaintLauncher(window_, -1);
  }

 private:
  LauncherWindow& window_;
};

// The new background: the title bar and the labels follow it, the settings keep it.
void UseBackground(LauncherWindow& window, view::Colour background) {
  // The running value must change first, because ApplyTheme reads Running().background to derive
  // the title bar and label colours.
  Running().background = background;
  ApplyTheme();
  settings::Write(settings::kCategorySection, settings::kBackground, gbk::FromInteger(background));
  PaintLauncher(window, -1);
}

// The picker's callback; the dialog's colour is limited before it becomes the background.
void PickedTheme(LauncherWindow& window, std::uint32_t colour) { UseBackground(window, view::LimitPickedColour(colour)); }

}  // namespace

void RunDisplayMenuCommand(LauncherWindow& window, Command command) {
  WindowDisplayHost host(window);
  RunDisplayCommand(command, Running(), MenuCheckMarks(), host);
}

void RunRandomThemeCommand(LauncherWindow& window) {
  // The generator is handed over as a callable, one std::rand draw per call, widened to 32 bits.
  UseBackground(window, view::RandomBackground([] { return static_cast<std::uint32_t>(std::rand()); }));
}

void RunCustomColourCommand(LauncherWindow& window) {
  // The picker is clicked only when ColourPickerOf returns a window; its chosen colour comes back
  // through PickedTheme.
  if (HWND picker = ColourPickerOf(window, Running().background, PickedTheme)) SendMessageA(picker, BM_CLICK, 0, 0);
}

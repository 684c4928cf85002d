// src/desktop/hotkey.h
// The global hotkey as the settings store it: "<modifier code>+<key code>", both decimal, where
// the modifier code adds Ctrl 1, Shift 2, Alt 4, Win 8. Empty means Win + the key left of "1".
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/gbk_text.h"
#include "ui/monitors.h"

struct HotkeyCombination {
  int32_t modifierCode = 8;
  int32_t keyCode = 192;
  bool operator==(const HotkeyCombination&) const = default;
};

// The combination to register, or nothing when the stored text does not split at "+" into
// exactly two pieces (then nothing is registered).
std::optional<HotkeyCombination> ParseStoredHotkey(std::string_view stored);

// True when a text the hotkey window would store reads as "<modifier code>+<key code>": two
// decimal numbers and nothing else, a modifier code of the four modifiers (0 to 15) and a
// virtual-key code (1 to 254). The capture box shows "*" until a key is pressed, which is not one.
bool IsSettableHotkeyText(std::string_view text);

// The modifier code translated bit by bit into the system's MOD_ flags
// (Ctrl -> MOD_CONTROL 2, Shift -> MOD_SHIFT 4, Alt -> MOD_ALT 1, Win -> MOD_WIN 8).
uint32_t ToModifierFlags(int32_t modifierCode);

// Registration identifiers are given out from here upward, one per registration.
inline constexpr int kFirstHotkeyId = 33001;

// What a press of the hotkey does with the main window. A visible window lying wholly on one
// monitor (left >= its left, top >= its top, left + width <= its right) is put away to its edge;
// any other is brought forward, and a hidden one is marked as shown from hiding.
enum class HotkeyToggle { kHide, kShow, kShowFromHidden };
HotkeyToggle DecideHotkeyToggle(bool visible, int left, int top, int width, const monitors::MonitorList& monitors);

// The capture box's text for a key going down: "<modifier state>+<key code>", where the state adds
// Ctrl 1, Shift 2 and Alt 4 as they are held, leaving out the pressed key itself (Ctrl alone gives
// "0+17"), and keypad keys read as the main keyboard's (keypad 7 gives 55, minus 189, point 190,
// divide 191). The Win key is never part of the state.
GbkText CapturedKeyText(uint32_t virtualKey, bool ctrlDown, bool shiftDown, bool altDown);

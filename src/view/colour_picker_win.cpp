// src/view/colour_picker_win.cpp
#include "view/colour_picker_win.h"

#include <commdlg.h>

#include "platform/exception_boundary.h"
#include "platform/window_class_win.h"

namespace {

// State of one picker, made with new in ColourPickerOf and deleted on WM_NCDESTROY; `custom` is
// what the dialog's lpCustColors points at, so custom colours edited in the dialog carry over to
// its next opening.
struct PickerState {
  LauncherWindow* window;
  ColourChosen chosen;
  COLORREF colour;
  COLORREF custom[16];
};

// The one picker handed out, cleared when that window is destroyed so that the next call makes a
// fresh one.
HWND g_picker = nullptr;

void OpenDialog(HWND picker, PickerState& state) {
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetParent(picker);
  dialog.rgbResult = state.colour;
  dialog.lpCustColors = state.custom;
  dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
  // On OK the colour is kept, so the next opening starts from it through CC_RGBINIT, and only then
  // is the callback told.
  if (!ChooseColorA(&dialog)) return;  // cancelled: nothing changes
  state.colour = dialog.rgbResult;
  if (state.chosen && state.window) state.chosen(*state.window, static_cast<std::uint32_t>(state.colour));
}

LRESULT PickerMessage(HWND picker, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages sent during CreateWindowExA arrive before the state is attached, so `state` can be
  // null here.
  auto* state = reinterpret_cast<PickerState*>(GetWindowLongPtrA(picker, GWLP_USERDATA));
  switch (message) {
    case BM_CLICK:
      if (state) OpenDialog(picker, *state);
      return 0;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the window's last message; the cleared user data keeps a stray later read
      // from reaching freed memory, and break still lets DefWindowProcA run.
      delete state;
      SetWindowLongPtrA(picker, GWLP_USERDATA, 0);
      if (picker == g_picker) g_picker = nullptr;
      break;
  }
  return DefWindowProcA(picker, message, wParam, lParam);
}

LRESULT CALLBACK PickerProc(HWND picker, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] { return PickerMessage(picker, message, wParam, lParam); });
}

}  // namespace

HWND ColourPickerOf(LauncherWindow& window, std::uint32_t initial, ColourChosen chosen) {
  // Reused only while it exists and belongs to this frame; then `initial` and `chosen` are
  // ignored, and a picker of another frame is replaced in g_picker.
  if (g_picker && IsWindow(g_picker) && GetParent(g_picker) == window.frame) return g_picker;
  // Registers the class on the first call only; a failed registration stays remembered, so every
  // later call returns null.
  static const bool registered = [] {
    ProgramWindowClass picker{kColourPickerClass, PickerProc};
    picker.faceBackground = false;  // never shown
    return RegisterProgramWindowClass(picker);
  }();
  if (!registered || !window.frame) return nullptr;
  // Never shown: it lies behind the canvas and only its click is used.
  g_picker = CreateWindowExA(0, kColourPickerClass, "", WS_CHILD, 0, 0, 1, 1, window.frame, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  if (g_picker) {
    auto* state = new PickerState{&window, chosen, static_cast<COLORREF>(initial), {}};
    // All sixteen custom slots start white.
    for (COLORREF& colour : state->custom) colour = RGB(255, 255, 255);
    SetWindowLongPtrA(g_picker, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  }
  return g_picker;
}

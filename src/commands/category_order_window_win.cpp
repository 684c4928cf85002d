// src/commands/category_order_window_win.cpp
#include "commands/category_order_window_win.h"

#include <memory>
#include <utility>
#include <vector>

#include "commands/category_order_list.h"
#include "platform/exception_boundary.h"
#include "platform/gui_objects_win.h"
#include "platform/modal_window_win.h"
#include "store/category_catalogue.h"
#include "store/category_order.h"
#include "store/settings_file.h"
#include "platform/window_class_win.h"
#include "ui/display_scale.h"
#include "ui/display_scale_win.h"
#include "ui/monitors_win.h"

namespace {

constexpr char kCaption[] = "\xC5\xC5\xC1\xD0\xC0\xE0\xB1\xF0\xD0\xF2\xC1\xD0";  // 排列类别序列
constexpr char kLabelText[] = "\xC0\xE0\xB1\xF0\xCF\xEE\xC4\xBF";                // 类别项目
constexpr char kSongTi[] = "\xCB\xCE\xCC\xE5";                                   // 宋体
constexpr int kClientWidth = 232;
constexpr int kClientHeight = 285;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// With no WS_VISIBLE in the style, the window is created hidden.
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

struct ButtonPlace {
  int id;
  const char* text;
  int top;
  OrderButton button;
};
// Each entry ties a control id to its caption, its 96-DPI top edge in the button column and its
// button.
constexpr ButtonPlace kButtons[] = {
    {kOrderUpId, "\xC9\xCF\xD2\xC6", 16, OrderButton::kUp},                         // 上移
    {kOrderDownId, "\xCF\xC2\xD2\xC6", 48, OrderButton::kDown},                     // 下移
    {kOrderFirstId, "\xD2\xC6\xB6\xAF\xCA\xD7\xCE\xBB", 96, OrderButton::kToFirst},  // 移动首位
    {kOrderLastId, "\xD2\xC6\xB6\xAF\xC4\xA9\xCE\xB2", 128, OrderButton::kToLast},   // 移动末尾
};

// The window's own copy of the names, in the order the list shows them.
struct OrderWindowState {
  // The list box is created without LBS_SORT, so line i of the list always shows names[i].
  std::vector<GbkText> names;
};

// The window's font, 12 pixels high at 96 DPI: made once for each DPI met, and kept.
HFONT WindowFont(int dpi) {
  // The fonts are kept for the whole run and keyed by scaled height, so two DPIs that scale to the
  // same height share one font. A failed creation is not cached, and a later call tries again.
  static std::vector<std::pair<int, GdiObject<HFONT>>> fonts;
  const int height = display_scale::Scaled(-12, dpi);
  for (const auto& [kept, font] : fonts) {
    if (kept == height) return font.Get();
  }
  GdiObject<HFONT> font = NewFont(height, FW_NORMAL, kSongTi);
  if (!font) return nullptr;
  fonts.emplace_back(height, std::move(font));
  return fonts.back().second.Get();
}

// A control placed by its 96-DPI figures at the window's DPI.
HWND AddControl(HWND parent, const char* cls, const char* text, DWORD style, DWORD exStyle, int x, int y, int width,
                int height, int id) {
  // Each size is the difference of two scaled edges rather than a scaled width, so the right and
  // bottom edges land on the scaled figures of x + width and y + height.
  const int dpi = WindowDpi(parent);
  auto at = [dpi](int v) { return display_scale::Scaled(v, dpi); };
  HWND control = CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, at(x), at(y), at(x + width) - at(x),
                                 at(y + height) - at(y), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  // WM_SETFONT with FALSE asks for no redraw, because the parent is still hidden. A null font from
  // WindowFont leaves the control on the system font.
  if (control) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont(dpi)), FALSE);
  return control;
}

// Redraw is switched off while the list is emptied and refilled. Switching it back on does not
// repaint, so the list is invalidated afterwards.
void FillList(HWND list, const std::vector<GbkText>& names) {
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const GbkText& name : names) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void MakeControls(HWND window, OrderWindowState& state) {
  // The label sits at (9, 0), 120 x 16. The list sits at (8, 16), 136 x 232, and
  // LBS_NOINTEGRALHEIGHT keeps it that height instead of shrinking it to whole lines. The buttons
  // form a column at x 152.
  AddControl(window, "STATIC", kLabelText, SS_LEFT | SS_NOPREFIX, 0, 9, 0, 120, 16, kOrderLabelId);
  HWND list = AddControl(window, "LISTBOX", "", WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                         WS_EX_CLIENTEDGE, 8, 16,
                         136, 232, kOrderListId);
  for (const ButtonPlace& place : kButtons)
    AddControl(window, "BUTTON", place.text, BS_PUSHBUTTON | WS_TABSTOP, 0, 152, place.top, 64, 24, place.id);
  state.names = SplitCategoryOrder(settings::Read(settings::kCategorySection, settings::kCategories));
  FillList(list, state.names);
}

void ButtonPressed(HWND window, OrderWindowState& state, OrderButton button) {
  HWND list = GetDlgItem(window, kOrderListId);
  const LRESULT current = SendMessageA(list, LB_GETCURSEL, 0, 0);
  // LB_GETCURSEL answers LB_ERR when no line is selected. The size check keeps the index inside
  // the window's own copy of the names.
  if (current == LB_ERR || current < 0 || static_cast<size_t>(current) >= state.names.size()) return;
  const int selected = PressOrderButton(state.names, static_cast<int>(current), button);
  FillList(list, state.names);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  settings::Write(settings::kCategorySection, settings::kCategories, JoinCategoryOrder(state.names));
}

LRESULT OrderWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state is null before WM_CREATE stores it and after WM_NCDESTROY clears it. Messages in
  // those stretches go straight to DefWindowProcA.
  auto* state = reinterpret_cast<OrderWindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_CREATE: {
      // If MakeControls throws, the unique_ptr frees the state and nothing is stored. The window
      // then lives without state, and its commands do nothing.
      auto owned = std::make_unique<OrderWindowState>();
      MakeControls(window, *owned);
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owned.release()));
      return 0;
    }
    case WM_COMMAND:
      if (!state) break;
      if (LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(window);
        return 0;
      }
      // Only button clicks are handled here. List notifications such as selection changes fall
      // through to DefWindowProcA.
      if (HIWORD(wParam) == BN_CLICKED) {
        for (const ButtonPlace& place : kButtons)
          if (LOWORD(wParam) == place.id) ButtonPressed(window, *state, place.button);
        return 0;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    // WM_NCDESTROY is the last message the window receives, so its state is freed here. The slot
    // is zeroed so that no later lookup finds the freed pointer.
    case WM_NCDESTROY:
      delete state;
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK OrderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A message whose handling throws is answered with 0.
  return ExceptionBoundary(LRESULT{0}, [&] { return OrderWindowMessage(window, message, wParam, lParam); });
}

bool RegisterOrderWindowClass() {
  // The function-local static registers the class on the first call only. It also remembers a
  // failure, so registration is not retried.
  static const bool registered = RegisterProgramWindowClass({kCategoryOrderClass, OrderWindowProc});
  return registered;
}

}  // namespace

HWND CreateCategoryOrderWindow(HWND owner) {
  if (!RegisterOrderWindowClass()) return nullptr;
  // The client size is a 96-DPI figure, taken at the DPI of the launcher the window belongs to.
  const int dpi = WindowDpi(owner && IsWindow(owner) ? owner : nullptr);
  // AdjustWindowRectEx grows the scaled client rectangle to the outer size that the caption and
  // the modal frame need.
  RECT frame{0, 0, display_scale::Scaled(kClientWidth, dpi), display_scale::Scaled(kClientHeight, dpi)};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Centred on its owner, the launcher; without one on the primary monitor.
  monitors::Position at = CentredNear(nullptr, width, height);
  if (owner && IsWindow(owner)) at = monitors::CentredOn(WindowRect(owner), width, height);
  // The owner is passed as the parent of a popup, which makes it the window's owner.
  return CreateWindowExA(kExStyle, kCategoryOrderClass, kCaption, kStyle, at.left, at.top, width, height, owner, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

void RunCategoryOrderCommand(LauncherWindow& launcher) {
  {
    ModalScope open(launcher.modal);
    HWND window = CreateCategoryOrderWindow(launcher.frame);
    if (!window) return;
    RunModalWindow(window, launcher.frame);
  }
  // Names whose files are gone meanwhile leave the list here.
  if (launcher.frame && IsWindow(launcher.frame)) ReopenLastCategory();
}

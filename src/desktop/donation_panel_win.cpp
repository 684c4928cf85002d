/*
 * The donation panel is a child window laid over the launcher's frame. It holds a group box titled
 * with the program's name, the bundled picture, a thanks text and a close button.
 * ShowDonationPanel makes the panel the first time, remembers the frame's outer size before the
 * first showing, enlarges the frame and places the panel scaled to the frame's DPI. The close
 * button hides the panel and gives the frame its remembered size back. The panel window, its
 * picture bitmap and the remembered size live in one process-wide PanelState.
 */
#include "desktop/donation_panel_win.h"

#include <optional>
#include <string_view>
#include <vector>

#include "icons/pixels24.h"
#include "platform/dib_win.h"
#include "platform/exception_boundary.h"
#include "resources/media.h"
#include "store/running_settings.h"
#include "platform/gui_objects_win.h"
#include "platform/window_class_win.h"
#include "ui/display_scale.h"
#include "ui/display_scale_win.h"

namespace {

// The panel's place and size are in 96-DPI units; they are scaled when the panel is shown.
constexpr int kPanelLeft = 16, kPanelTop = 32, kPanelWidth = 282, kPanelHeight = 376;
constexpr int kPictureSize = 128;
constexpr char kCloseText[] = "\xB9\xD8\xB1\xD5";  // 关闭
// 感谢您使用 Tovenk！ / 愿它让您的桌面井井有条。
constexpr char kThanks[] =
    "\xB8\xD0\xD0\xBB\xC4\xFA\xCA\xB9\xD3\xC3 Tovenk\xA3\xA1\r\n\r\n"
    "\xD4\xB8\xCB\xFC\xC8\xC3\xC4\xFA\xB5\xC4\xD7\xC0\xC3\xE6\xBE\xAE\xBE\xAE\xD3\xD0\xCC\xF5\xA1\xA3";

// The picture is owned here so that the bitmap outlives the static control that shows it. The
// remembered size is the frame's outer size, which is valid while shown is true.
struct PanelState {
  HWND panel = nullptr;
  bool shown = false;
  int rememberedWidth = 0;
  int rememberedHeight = 0;
  GdiObject<HBITMAP> picture;
};

PanelState& Panel() {
  static PanelState state;
  return state;
}

// The bundled picture as a bitmap of the screen's kind; nothing when its bytes cannot be read.
GdiObject<HBITMAP> MakePicture() {
  const media::FileBytes file = media::DonationPicture();
  const std::optional<Pixels24> pixels =
      DecodeBmp24(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  if (!pixels) return {};
  // Each row of a 24-bit DIB is padded to a multiple of 4 bytes: a width of 127 gives 381 bytes,
  // padded to 384.
  const size_t stride = (size_t(pixels->width) * 3 + 3) / 4 * 4;
  std::vector<uint8_t> rows(stride * size_t(pixels->height), 0);
  for (int y = 0; y < pixels->height; ++y)
    std::copy_n(pixels->At(0, y), size_t(pixels->width) * 3, rows.data() + stride * size_t(y));
  const BITMAPINFO info = TopDownBitmapInfo(pixels->width, pixels->height, 24);
  WindowDc screen(nullptr);
  return NewBitmapFromRows(screen.Get(), info, rows.data());
}

void Hide(HWND panel) {
  PanelState& state = Panel();
  ShowWindow(panel, SW_HIDE);
  // A second close, or a close before any showing, only hides the panel; the frame keeps its size.
  if (!state.shown) return;
  state.shown = false;
  SetWindowPos(GetParent(panel), nullptr, 0, 0, state.rememberedWidth, state.rememberedHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT PanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only a click of the close button is handled here; every other message gets the default
  // handling.
  if (message == WM_COMMAND && LOWORD(wParam) == kDonationCloseButtonId && HIWORD(wParam) == BN_CLICKED) {
    Hide(panel);
    return 0;
  }
  return DefWindowProcA(panel, message, wParam, lParam);
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  // The handling runs inside ExceptionBoundary with 0 as its fallback result.
  return ExceptionBoundary(LRESULT{0}, [&] { return PanelMessage(panel, message, wParam, lParam); });
}

// Places are 96-DPI figures, taken at the launcher's DPI (the stock font is the system's, made at
// its DPI; the picture keeps its own size, centred in its box).
int At(int at96, int dpi) { return display_scale::Scaled(at96, dpi); }

HWND Child(HWND parent, const char* className, const char* text, DWORD style, int left, int top, int width, int height,
           int id = 0) {
  // The parent passed in is the panel, so its parent, the frame, gives the DPI.
  const int dpi = WindowDpi(GetParent(parent));
  // The width and height are the difference of the scaled edges, so neighbouring controls meet
  // without gaps from rounding.
  HWND child = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, At(left, dpi), At(top, dpi),
                               At(left + width, dpi) - At(left, dpi), At(top + height, dpi) - At(top, dpi), parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (child) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return child;
}

// The panel and its parts, made once. It lies above the canvas, which leaves it out of its
// painting (the canvas clips its siblings).
HWND MakePanel(HWND frame) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  // The class is registered each time the panel has to be made again, for example after its window
  // was destroyed.
  ProgramWindowClass panelClass{kDonationPanelClass, PanelProc};
  panelClass.instance = instance;
  RegisterProgramWindowClass(panelClass);
  // The panel is made at its 96-DPI place and stays hidden; ShowDonationPanel moves it to the
  // scaled place and shows it.
  HWND panel = CreateWindowExA(0, kDonationPanelClass, "", WS_CHILD | WS_CLIPSIBLINGS, kPanelLeft, kPanelTop,
                               kPanelWidth, kPanelHeight, frame, nullptr, instance, nullptr);
  if (!panel) return nullptr;
  // The same title heads the group box and the message text.
  const GbkText title = kDefaultTitle;  // the program's name and version
  Child(panel, "BUTTON", title.c_str(), BS_GROUPBOX, 4, 4, kPanelWidth - 8, kPanelHeight - 8);
  PanelState& state = Panel();
  state.picture = MakePicture();
  HWND picture = Child(panel, "STATIC", "", SS_BITMAP | SS_CENTERIMAGE, (kPanelWidth - kPictureSize) / 2, 32,
                       kPictureSize, kPictureSize);
  // Without a decoded picture the static control stays empty, and the rest of the panel is still
  // made.
  if (picture && state.picture)
    SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(state.picture.Get()));
  Child(panel, "STATIC", (title + "\r\n\r\n" + kThanks).c_str(), SS_CENTER | SS_NOPREFIX, 16, 176, kPanelWidth - 32,
        120);
  Child(panel, "BUTTON", kCloseText, BS_PUSHBUTTON | WS_TABSTOP, (kPanelWidth - 88) / 2, kPanelHeight - 56, 88, 28,
        kDonationCloseButtonId);
  return panel;
}

}  // namespace

void ShowDonationPanel(LauncherWindow& window) {
  HWND frame = window.frame;
  if (!frame || !IsWindow(frame)) return;
  PanelState& state = Panel();
  // A panel window that no longer exists is made again, with a new picture.
  if (!state.panel || !IsWindow(state.panel)) state.panel = MakePanel(frame);
  if (!state.panel) return;
  // Shown again while it is up: the size to give back is still the one from before the first.
  if (!state.shown) {
    RECT rect{};
    GetWindowRect(frame, &rect);
    state.rememberedWidth = rect.right - rect.left;
    state.rememberedHeight = rect.bottom - rect.top;
    state.shown = true;
  }
  const int dpi = WindowDpi(frame);
  SetWindowPos(frame, nullptr, 0, 0, At(kDonationWindowWidth, dpi), At(kDonationWindowHeight, dpi),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // HWND_TOP keeps the panel above its siblings, and SWP_SHOWWINDOW shows it in the same call.
  SetWindowPos(state.panel, HWND_TOP, At(kPanelLeft, dpi), At(kPanelTop, dpi),
               At(kPanelLeft + kPanelWidth, dpi) - At(kPanelLeft, dpi),
               At(kPanelTop + kPanelHeight, dpi) - At(kPanelTop, dpi), SWP_SHOWWINDOW);
}

/*
 * Drives the program's notification-area icon: ProcessTrayIcon gives a process-wide TrayIcon that
 * fills one NOTIFYICONDATAA record, fits its texts to the record's fields and hands it to the
 * shell through a replaceable function. add sets the window and the icon. hookWindow does nothing
 * until add has set that window; it then stores the callback message, the TaskbarCreated message,
 * the event routine and the previous window procedure as window properties and puts TrayWindowProc
 * in front. TrayWindowProc turns those messages into routine codes before passing messages on.
 * remove puts the previous procedure back and deletes the icon.
 */
#include "desktop/tray_icon_win.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "desktop/tray_fields.h"
#include "icons/ico_file.h"
#include "platform/exception_boundary.h"
#include "platform/gui_objects_win.h"

#ifdef _WIN64
// cbSize is set from kNotifyRecordSize on every call, so these checks tie it to one record size
// for each pointer width.
static_assert(kNotifyRecordSize == 504, "the 64-bit balloon record is 504 bytes");
#else
static_assert(kNotifyRecordSize == 488, "the 32-bit balloon record is 488 bytes");
#endif

namespace {

// The properties through which the tray window procedure learns what to do on the window it
// runs for.
constexpr char kPropWinProc[] = "WinProc";
constexpr char kPropCallbackMessage[] = "CallbackMessage";
constexpr char kPropTaskbarCreated[] = "TaskbarCreatedMessage";
constexpr char kPropEvent[] = "Exec Event";


BOOL SystemShellNotify(DWORD message, NOTIFYICONDATAA* record) { return Shell_NotifyIconA(message, record); }
// setShellNotify can replace this function; passing null goes back to Shell_NotifyIconA.
ShellNotifyFunction g_shellNotify = SystemShellNotify;

// Numbers travel as handle-sized property values. PropNumber reads one back, and it reads 0 when
// the property is absent, which TrayMessage treats as not set.
HANDLE AsProp(UINT value) { return reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(value)); }
UINT PropNumber(HWND window, const char* name) {
  return static_cast<UINT>(reinterpret_cast<UINT_PTR>(GetPropA(window, name)));
}

// The whole field is zeroed first. The fitted text is at most fieldBytes - 1 bytes, so the field
// always ends in a zero and no bytes of an earlier, longer text remain.
void CopyField(char* field, size_t fieldBytes, const GbkText& text) {
  const GbkText fitted = tray::FitToField(text, fieldBytes);
  std::memset(field, 0, fieldBytes);
  std::memcpy(field, fitted.data(), fitted.size());
}

LRESULT CALLBACK TrayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The routine runs inside its own boundary: whatever it throws, the message still reaches the
// window's own procedure (WM_DESTROY above all).
void RunEvent(TrayEventRoutine routine, UINT code) {
  ExceptionBoundary([&] { routine(code); });
}

LRESULT TrayMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Read before the routine runs: it may unhook the window, and this message still goes on to
  // the procedure that was in place when it arrived.
  const auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, kPropWinProc));
  const UINT callbackMessage = PropNumber(window, kPropCallbackMessage);
  const UINT taskbarCreated = PropNumber(window, kPropTaskbarCreated);
  const auto routine = reinterpret_cast<TrayEventRoutine>(GetPropA(window, kPropEvent));
  // For the icon's callback message, lParam carries the mouse message, for example 515 for a left
  // double click. It becomes the routine's code, and the message stops here.
  if (routine && callbackMessage != 0 && message == callbackMessage) {
    RunEvent(routine, static_cast<UINT>(lParam));
    return 0;
  }
  // When the taskbar is recreated, the routine gets 1120 so it can add the icon again. Like the
  // callback message, this message is not forwarded.
  if (routine && taskbarCreated != 0 && message == taskbarCreated) {
    RunEvent(routine, tray::kTaskbarCreated);
    return 0;
  }
  // WM_DESTROY first gives the routine 1130 and then, unlike the two cases above, still reaches
  // the earlier procedure.
  if (routine && message == WM_DESTROY) RunEvent(routine, tray::kWindowDestroyed);
  // A missing previous procedure, or one that is this procedure itself, falls back to
  // DefWindowProcA, so the message never loops back into TrayWindowProc.
  if (!previous || previous == TrayWindowProc) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(previous, window, message, wParam, lParam);
}

LRESULT CALLBACK TrayWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] { return TrayMessage(window, message, wParam, lParam); });
}

}  // namespace

// The TaskbarCreated number is registered once here and stored on the window by hookWindow.
TrayIcon::TrayIcon() : taskbarCreatedMessage_(RegisterWindowMessageA("TaskbarCreated")) {
  notifyData_.cbSize = kNotifyRecordSize;
  notifyData_.uID = tray::kIconId;
}

TrayIcon& ProcessTrayIcon() {
  static TrayIcon tray;
  return tray;
}

WNDPROC TrayIcon::trayWindowProc() { return TrayWindowProc; }

void TrayIcon::setShellNotify(ShellNotifyFunction notify) { g_shellNotify = notify ? notify : SystemShellNotify; }

bool TrayIcon::notify(DWORD message) {
  // cbSize and uID are rewritten before each call, so every add, modify or delete names icon 1 of
  // the window set by add.
  notifyData_.cbSize = kNotifyRecordSize;
  notifyData_.uID = tray::kIconId;
  return g_shellNotify(message, &notifyData_) != FALSE;
}

void TrayIcon::takeIcon(HICON icon) {
  ownIcon_ = IconHandle(icon);  // the one made before is no longer in the record
}

bool TrayIcon::add(HWND window, media::FileBytes iconFile, bool useIconFile, const GbkText& tip) {
  if (!IsWindow(window)) return false;
  window_ = window;
  HICON icon = nullptr;
  if (useIconFile) {
    icon = iconFromIconFile(iconFile, 0).icon;
    takeIcon(icon);
  } else {
    // The window's own small icon is used without taking ownership, so ownIcon_ is emptied.
    icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0));
    takeIcon(nullptr);
  }
  notifyData_.hWnd = window;
  notifyData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  notifyData_.uCallbackMessage = tray::kCallbackMessage;
  notifyData_.hIcon = icon;
  CopyField(notifyData_.szTip, sizeof notifyData_.szTip, tip);
  return notify(NIM_ADD);
}

bool TrayIcon::remove() {
  // The procedure is restored only when hookWindow replaced it and the window still exists.
  if (previousWindowProc_ && IsWindow(window_))
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousWindowProc_));
  window_ = nullptr;
  previousWindowProc_ = nullptr;
  return notify(NIM_DELETE);  // the record still names the window the icon was added for
}

bool TrayIcon::setTip(const GbkText& tip) {
  notifyData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  CopyField(notifyData_.szTip, sizeof notifyData_.szTip, tip);
  return notify(NIM_MODIFY);
}

bool TrayIcon::showBalloon(const GbkText& title, const GbkText& text, DWORD balloonFlags) {
  // With only NIF_INFO set, the icon, tip and callback stay as they were, and only the balloon
  // title, text and flags are sent.
  notifyData_.uFlags = NIF_INFO;
  notifyData_.dwInfoFlags = balloonFlags;
  notifyData_.uTimeout = 0;
  CopyField(notifyData_.szInfoTitle, sizeof notifyData_.szInfoTitle, title);
  CopyField(notifyData_.szInfo, sizeof notifyData_.szInfo, text);
  return notify(NIM_MODIFY);
}

bool TrayIcon::setIcon(media::FileBytes iconFile) {
  // The new icon is built first. When that fails, the record and the current icon stay as they are
  // and false is returned. ownIcon_ changes only after the shell call, so the old handle lives
  // while the shell may still use it.
  IconHandle icon(iconFromIconFile(iconFile, 0).icon);
  if (!icon) return false;
  notifyData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  notifyData_.hIcon = icon.Get();
  const bool shown = notify(NIM_MODIFY);
  ownIcon_ = std::move(icon);
  return shown;
}

IconFromFile TrayIcon::iconFromIconFile(media::FileBytes iconFile, size_t index) {
  const std::string_view bytes(reinterpret_cast<const char*>(iconFile.data()), iconFile.size());
  const std::optional<IcoImage> image = IcoEntryImage(bytes, index);
  if (!image) return {};
  // In an ICO directory entry, a width or height byte of 0 stands for 256.
  const int width = image->entry.width != 0 ? image->entry.width : 256;
  const int height = image->entry.height != 0 ? image->entry.height : 256;
  // Release hands the handle to the caller. Any failure gives an empty IconFromFile.
  HICON icon = NewIconFromImage(image->data.data(), image->data.size(), width, height).Release();
  if (!icon) return {};
  return {icon, width, height};
}

void TrayIcon::hookWindow(TrayEventRoutine routine, bool withEvent) {
  if (!IsWindow(window_)) return;
  SetPropA(window_, kPropCallbackMessage, AsProp(tray::kCallbackMessage));
  SetPropA(window_, kPropTaskbarCreated, AsProp(taskbarCreatedMessage_));
  // With withEvent false, a routine stored by an earlier call stays in place.
  if (withEvent) SetPropA(window_, kPropEvent, reinterpret_cast<HANDLE>(routine));
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC));
  // On a second call the properties are refreshed, but the procedure is not wrapped again.
  // previousWindowProc_ therefore keeps the original procedure.
  if (current == TrayWindowProc) return;  // one tray procedure in the chain, never two
  // The property is in place before the first message can reach the new procedure.
  SetPropA(window_, kPropWinProc, reinterpret_cast<HANDLE>(current));
  previousWindowProc_ =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TrayWindowProc)));
}

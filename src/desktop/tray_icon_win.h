// src/desktop/tray_icon_win.h
// The notification-area icon: one TrayIcon for the process, made at start-up before the main
// window. It hands the shell one record (texts cut to their fields), and hooks the window the
// icon belongs to with the tray window procedure, which turns the icon's mouse messages, the
// taskbar's re-creation and the window's destruction into calls of an event routine.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <cstddef>

#include "platform/handle_win.h"
#include "resources/media.h"
#include "store/gbk_text.h"

// The balloon version of the record, at the size of this platform's layout (488 bytes on 32-bit
// Windows, 504 on 64-bit): the shell takes no other size for it.
// (NOTIFYICONDATAA_V2_SIZE, written so that it is a constant.)
inline constexpr DWORD kNotifyRecordSize = offsetof(NOTIFYICONDATAA, guidItem);

// The shell's Shell_NotifyIconA; tests put a recorder in front of it (TrayIcon::setShellNotify).
using ShellNotifyFunction = BOOL (*)(DWORD message, NOTIFYICONDATAA* record);

// Receives the icon's mouse message numbers, tray::kTaskbarCreated and tray::kWindowDestroyed.
using TrayEventRoutine = void (*)(UINT eventCode);

// An icon made from one entry of an icon file; the caller owns it.
struct IconFromFile {
  HICON icon = nullptr;  // nullptr when the entry is unusable
  int width = 0;
  int height = 0;
};

class TrayIcon {
 public:
  TrayIcon();  // registers "TaskbarCreated"
  // Frees the icon the object made; the icon in the notification area stays as it is.
  ~TrayIcon() = default;
  // One object per icon: a copy would hand the shell the same icon and hook the window twice.
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  UINT taskbarCreatedMessage() const { return taskbarCreatedMessage_; }
  HWND window() const { return window_; }
  WNDPROC previousWindowProc() const { return previousWindowProc_; }

  // Adds the icon for `window` (false at once when it is not a window): entry 0 of `iconFile`
  // when `useIconFile`, else the window's small icon; with the tooltip. The shell's answer.
  bool add(HWND window, media::FileBytes iconFile, bool useIconFile, const GbkText& tip);
  // Puts the hooked window's procedure back, forgets the window and deletes the icon.
  bool remove();
  bool setTip(const GbkText& tip);
  // A balloon on the icon (NIF_INFO), texts cut to their fields; true when the shell took it.
  bool showBalloon(const GbkText& title, const GbkText& text, DWORD balloonFlags);
  // Replaces the picture by entry 0 of `iconFile`; false, changing nothing, when it has none.
  bool setIcon(media::FileBytes iconFile);
  // Hooks the icon's window with the tray window procedure (nothing when there is no window).
  // A window already hooked keeps its one hook: only the event routine is replaced.
  void hookWindow(TrayEventRoutine routine, bool withEvent);

  // The icon of directory entry `index` of the icon file bytes, bounds-checked.
  static IconFromFile iconFromIconFile(media::FileBytes iconFile, size_t index);
  // The tray window procedure, for tests that walk a window's chain of procedures.
  static WNDPROC trayWindowProc();
  // Every record goes to the shell through this function (nullptr puts Shell_NotifyIconA back).
  static void setShellNotify(ShellNotifyFunction notify);

 private:
  bool notify(DWORD message);
  void takeIcon(HICON icon);

  UINT taskbarCreatedMessage_ = 0;
  NOTIFYICONDATAA notifyData_{};  // tip, balloon text and balloon title start zeroed
  WNDPROC previousWindowProc_ = nullptr;
  HWND window_ = nullptr;
  IconHandle ownIcon_{nullptr};  // the icon made from a file, while the record uses it
};

TrayIcon& ProcessTrayIcon();

// src/app/main_window_win.cpp
#include "app/main_window_win.h"

#include "app/command_dispatch_win.h"
#include "app/creation_sequence_win.h"
#include "desktop/hotkey_win.h"
#include "desktop/tray_program_win.h"
#include "platform/exception_boundary.h"
#include "platform/gui_counts_win.h"
#include "platform/gui_objects_win.h"
#include "platform/heap_usage_win.h"
#include "platform/message_pump_win.h"
#include "ui/menus_win.h"
#include "view/item_pictures_win.h"
#include "view/launcher_view_win.h"
#include "view/window_placement_win.h"
#include "platform/window_class_win.h"
#include "ui/display_scale.h"
#include "ui/display_scale_win.h"
#include "ui/monitors_win.h"

namespace {

// Both windows carry the launcher window they belong to, from their first message on: WM_NCCREATE
// hands over the creation parameter, and the window takes its place in it (`role`) at once, as the
// messages of its creation (WM_SIZE among them) already act on it.
LauncherWindow* LauncherOf(HWND hwnd, UINT message, LPARAM lParam, HWND LauncherWindow::*role) {
  if (message == WM_NCCREATE) {
    auto* window = static_cast<LauncherWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    if (window) window->*role = hwnd;
    return window;
  }
  return reinterpret_cast<LauncherWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

LRESULT CanvasMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LauncherWindow* window = LauncherOf(hwnd, message, lParam, &LauncherWindow::canvas);
  if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
  LRESULT handled = 0;
  if (HandleCanvasMessage(*window, message, wParam, lParam, &handled)) return handled;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      const CanvasSurface& back = window->backBuffer;
      if (back.Dc()) BitBlt(dc, 0, 0, back.Width(), back.Height(), back.Dc(), 0, 0, SRCCOPY);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the back buffer covers everything
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The GDI and USER counts, (3, 4) the bytes and entries of the item picture cache, and (6, 7) the
// KB in use in the process's heaps and committed to them.
LRESULT AnswerCounts(WPARAM which) {
  if (which == 3) return static_cast<LRESULT>(ItemPictureCache().Bytes());
  if (which == 4) return static_cast<LRESULT>(ItemPictureCache().Entries());
  if (which == 6) return static_cast<LRESULT>(CurrentHeapUsage().inUse / 1024);
  if (which == 7) return static_cast<LRESULT>(CurrentHeapUsage().committed / 1024);
  return AnswerGuiCounts(which);
}

LRESULT MainWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == GuiCountsMessage()) return AnswerCounts(wParam);  // a driver reading the counts
  LauncherWindow* window = LauncherOf(hwnd, message, lParam, &LauncherWindow::frame);
  if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
  LRESULT handled = 0;
  if (HandleMainWindowMessage(*window, message, wParam, lParam, &handled)) return handled;
  switch (message) {
    case WM_CLOSE:  // Alt+F4, the taskbar, the painted "×": always leave
      ExitProgram(*window);
      return 0;
    case WM_DESTROY:
      SaveGeometry(hwnd);
      PostQuitMessage(0);
      return 0;
    case WM_DPICHANGED:
      MainWindowDpiChanged(*window, LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_HOTKEY:
      HotkeyPressed(*window, wParam);
      break;  // and on to the default handling
    case WM_COMMAND:
      if (lParam == 0) {
        RunMenuCommand(static_cast<Command>(LOWORD(wParam)), *window);
        return 0;
      }
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CanvasProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] { return CanvasMessage(hwnd, message, wParam, lParam); });
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] { return MainWindowMessage(hwnd, message, wParam, lParam); });
}

bool RegisterClasses(HINSTANCE instance) {
  // Both paint all of themselves: no background brush.
  ProgramWindowClass main{kMainWindowClass, MainWindowProc};
  main.faceBackground = false;
  main.icon = ProgramIcon(instance);
  main.instance = instance;
  ProgramWindowClass canvas{kCanvasClass, CanvasProc, CS_DBLCLKS};
  canvas.faceBackground = false;
  canvas.instance = instance;
  return RegisterProgramWindowClass(main) && RegisterProgramWindowClass(canvas);
}

}  // namespace

bool CreateMainWindow(HINSTANCE instance, LauncherWindow& window) {
  if (!RegisterClasses(instance)) return false;
  // Centred on the primary monitor until the stored place is applied.
  const monitors::Position at = CentredNear(nullptr, kFormWidth, kFormHeight);
  window.frame = CreateWindowExA(WS_EX_APPWINDOW, kMainWindowClass, "", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                                 at.left, at.top, kFormWidth, kFormHeight, nullptr, nullptr, instance, &window);
  if (!window.frame) return false;
  // The form's size is a 96-DPI figure: at another DPI the window starts that much larger.
  if (const int dpi = WindowDpi(window.frame); dpi != display_scale::kBaseDpi) {
    const int width = display_scale::Scaled(kFormWidth, dpi);
    const int height = display_scale::Scaled(kFormHeight, dpi);
    const monitors::Position scaled = CentredNear(nullptr, width, height);
    SetWindowPos(window.frame, nullptr, scaled.left, scaled.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT client{0, 0, kFormWidth, kFormHeight};
  GetClientRect(window.frame, &client);
  // The canvas leaves out of its painting what lies over it (the donation panel).
  window.canvas = CreateWindowExA(0, kCanvasClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, client.right,
                                  client.bottom, window.frame, nullptr, instance, &window);
  CreateMenus();
  WireMenuCommands();
  RunCreationSequence(window);
  ShowWindow(window.frame, SW_SHOW);
  UpdateWindow(window.frame);
  return true;
}

LauncherWindow* LauncherWindowOf(HWND frame) {
  LauncherWindow* window = reinterpret_cast<LauncherWindow*>(GetWindowLongPtrA(frame, GWLP_USERDATA));
  return window && window->frame == frame ? window : nullptr;
}

void ExitProgram(LauncherWindow& window) {
  RemoveTrayIcon();
  RunPendingMessages();
  // The destruction saves the geometry and posts the quit that ends the message loop.
  if (window.frame && IsWindow(window.frame)) DestroyWindow(window.frame);
  RunPendingMessages();  // stops at the quit and leaves it for the loop
}

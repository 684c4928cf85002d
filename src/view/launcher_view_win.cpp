// src/view/launcher_view_win.cpp
// Routes the canvas's and the main window's messages to the launcher view: pointer events to the
// pointer handlers, size and move events to the window placement.
#include "view/launcher_view_win.h"

#include "view/access_events_win.h"
#include "view/access_server_win.h"
#include "view/find_view_win.h"
#include "view/grid_input_win.h"
#include "view/launcher_paint_win.h"
#include "view/pointer_state_win.h"
#include "view/view_state_win.h"
#include "view/window_placement_win.h"

namespace {

int X(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int Y(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

}  // namespace

bool HandleCanvasMessage(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  *result = 0;
  if (HandleFindViewMessage(window, message, wParam, lParam)) return true;
  if (RunAccessAction(window, message)) return true;
  switch (message) {
    case WM_GETOBJECT:
      return AnswerAccessibleObject(window, wParam, lParam, result);
    case WM_SETFOCUS:
      AnnounceAccessFocus(window, true);
      return false;
    case WM_MOUSEMOVE:
      CanvasPointerMoved(window, X(lParam), Y(lParam), PointerKeyState(wParam));
      return true;
    case WM_LBUTTONDOWN:
      TakeKeyboardFocus(window);
      CanvasLeftPress(window, X(lParam), Y(lParam), PointerKeyState(wParam), true);
      return true;
    case WM_LBUTTONUP:
      LauncherPointer().lastPointer = WindowPoint(window, window.canvas, lParam);
      return true;
    case WM_RBUTTONDOWN:
      TakeKeyboardFocus(window);
      CanvasRightPress(window, X(lParam), Y(lParam), PointerKeyState(wParam));
      return true;
    case WM_MOUSEWHEEL:
      return GridWheel(window, wParam);
    case WM_KEYDOWN:
      return GridKeyDown(window, wParam);
    case WM_CHAR:
      return FindViewChar(window, wParam);
    case WM_CONTEXTMENU:
      return GridContextKey(window, lParam);
    case WM_LBUTTONDBLCLK:
      CanvasDoubleClick(window, X(lParam), Y(lParam));
      return true;
    case WM_KILLFOCUS:
      HideSwapLabel();  // the partner stays
      AnnounceAccessFocus(window, false);
      return false;
    default:
      return false;
  }
}

bool HandleMainWindowMessage(LauncherWindow& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  *result = 0;
  switch (message) {
    case WM_SIZE:
      // A minimised window has no size of its own to fit.
      if (wParam != SIZE_MINIMIZED) MainWindowSized(window);
      return true;
    case WM_MOVE:
      MainWindowMoved();
      return false;
    case WM_GETOBJECT:
      return AnswerAccessibleObject(window, wParam, lParam, result);
    case WM_DESTROY:
      DisconnectAccessibleObjects();
      MainWindowClosing();
      return false;  // the main window saves the geometry and leaves the message loop
    case WM_MOUSEMOVE:
      TrackWindowEdge(window, WindowPoint(window, window.frame, lParam));
      return true;
    case WM_LBUTTONDOWN:
      StartWindowDrag(window);
      return true;
    case WM_LBUTTONUP:
      LauncherPointer().lastPointer = WindowPoint(window, window.frame, lParam);
      return true;
    case WM_SETFOCUS:
      // Keys typed on the launcher go to its canvas.
      if (window.canvas) SetFocus(window.canvas);
      return true;
    case WM_MOUSEWHEEL:
      return GridWheel(window, wParam);
    case WM_SETTINGCHANGE:  // the high-contrast mode may have been switched
    case WM_SYSCOLORCHANGE:
      if (RefreshSystemContrast()) PaintLauncher(window, LastPaintedHighlight());
      return false;  // and on to the default handling
    default:
      return false;
  }
}

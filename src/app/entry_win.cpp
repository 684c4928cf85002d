// src/app/entry_win.cpp
// Program start-up: the process-wide objects, the exit clean-up, GDI+, the main window and its
// message loop; and the way out, which leaves through the loop and returns from here.
#include <windows.h>
#include <gdiplus.h>

#include <cstdlib>

#include "app/main_window_win.h"
#include "app/start_step.h"
#include "commands/drop_registry.h"
#include "commands/shell_automation_win.h"
#include "platform/exception_boundary.h"
#include "desktop/tray_icon_win.h"
#include "platform/worker_threads_win.h"
#include "reminders/reminder_loop_win.h"
#include "reminders/reminder_window_win.h"
#include "reminders/tune_player_win.h"
#include "ui/launcher_window_win.h"
#include "view/launcher_view_win.h"

namespace {
void ReleaseProcessObjects() { ReleaseShellAutomation(); }
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Each step of the start runs on its own (start_step::Run): one that fails is named in a box,
  // and the program goes on with what the others made.
  using namespace start_step;
  Run(kPrepareSystemObjects, [] {
    // 1. Process-wide objects: shell automation, tray icon object, the timers (stopped), the
    // drop-target registry.
    ProcessShellAutomation();
    ProcessTrayIcon();
    ReminderTimer();
    ProcessDropRegistry();
    // 2. Their release when the process ends.
    atexit(ReleaseProcessObjects);
  });
  // 3. GDI+, for as long as the launcher runs: icon decoding relies on it.
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Run(kStartGraphics, [&] { Gdiplus::GdiplusStartup(&token, &input, nullptr); });
  {
    // 4. The main window and its creation sequence (whose steps run on their own in turn).
    LauncherWindow window;
    bool created = false;
    Run(kCreateMainWindow, [&] { created = CreateMainWindow(instance, window); });
    if (!created && window.frame && IsWindow(window.frame)) {
      ShowWindow(window.frame, SW_SHOW);  // made, but a later part of its making failed
      created = true;
    }
    if (created) {
      // 5. The message loop, until the main window's destruction (the exit command) posts the quit.
      MSG msg;
      while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ExceptionBoundary([&] {
          if (TakeReminderWindowKeys(msg)) return;
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        });
      }
    }
    // The tray icon is gone and the geometry saved by now; the reminder window closes as on any
    // close (it writes the ring tone). Nothing may run on after this point: the timers stop, the
    // tune stops, and the workers end (their boxes are closed) before the window goes.
    ExceptionBoundary(CloseReminderWindow);
    ExceptionBoundary(StopEdgeWatcher);
    ExceptionBoundary([] { ReminderTimer().stop(); });
    ExceptionBoundary(StopTune);
    ExceptionBoundary([] { ProgramWorkers().JoinAll(); });
  }
  if (token) Gdiplus::GdiplusShutdown(token);
  return 0;
}

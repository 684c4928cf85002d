// src/app/write_fault_wiring_win.cpp
#include "app/write_fault_wiring_win.h"

#include <windows.h>

#include "app/main_window_win.h"
#include "platform/exception_boundary.h"
#include "platform/message_box.h"
#include "store/write_faults.h"

namespace {

constexpr UINT_PTR kWriteFaultTimer = 3;  // the frame's one-shot timers are 1 and 2
constexpr UINT kTellDelayMs = 50;

void CALLBACK TellWriteFaults(HWND frame, UINT, UINT_PTR id, DWORD) {
  ExceptionBoundary([&] {
    LauncherWindow* window = LauncherWindowOf(frame);
    // A box of the operation is still up: it is not over yet, and the timer asks again.
    if (window && (window->modal.AnyOpen() || OpenMessageBoxes() > 0)) return;
    KillTimer(frame, id);
    write_faults::Report& report = write_faults::ProgramReport();
    const std::optional<GbkText> text = report.TakeMessage();
    if (!text) return;
    report.BeginTelling();
    ShowMessage(*text);
    report.EndTelling();
  });
}

}  // namespace

void ConnectWriteFaults(LauncherWindow& window) {
  const HWND frame = window.frame;
  const DWORD windowThread = GetCurrentThreadId();
  write_faults::RecordFailedWrites([frame, windowThread] {
    if (GetCurrentThreadId() == windowThread) SetTimer(frame, kWriteFaultTimer, kTellDelayMs, TellWriteFaults);
  });
}

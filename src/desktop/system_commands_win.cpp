/*
 * Broadcasts the monitor power-off system command to the top-level windows, waiting at most three
 * seconds for each window.
 */
#include "desktop/system_commands_win.h"

#include <windows.h>

namespace {
constexpr LPARAM kMonitorPowerOff = 2;
constexpr UINT kPerWindowTimeoutMs = 3000;
}  // namespace

void TurnMonitorsOff() {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(HWND_BROADCAST, WM_SYSCOMMAND, SC_MONITORPOWER, kMonitorPowerOff, SMTO_ABORTIFHUNG | SMTO_NORMAL,
                      kPerWindowTimeoutMs, &result);
}

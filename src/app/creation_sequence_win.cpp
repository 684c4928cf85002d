// src/app/creation_sequence_win.cpp
#include "app/creation_sequence_win.h"

#include <string>

#include "app/instance_lock_win.h"
#include "app/launcher_state_win.h"
#include "app/main_window_win.h"
#include "app/start_step.h"
#include "app/store_wiring_win.h"
#include "commands/drop_target_win.h"
#include "desktop/donation_panel_win.h"
#include "desktop/hotkey_win.h"
#include "desktop/start_with_system_win.h"
#include "desktop/tray_program_win.h"
#include "platform/ansi_path_win.h"
#include "platform/exception_boundary.h"
#include "platform/file_io.h"
#include "reminders/reminder_loop_win.h"
#include "store/app_dirs.h"
#include "store/running_settings.h"
#include "store/settings_file.h"
#include "ui/menus_win.h"
#include "ui/monitors_win.h"
#include "view/launcher_view_win.h"

namespace {

constexpr UINT_PTR kFirstStartTimer = 1;
constexpr UINT_PTR kRepaintTimer = 2;
constexpr UINT kOneShotDelayMs = 100;

// The one-shot actions that start-up schedules 100 ms ahead run on the user-interface thread.
void CALLBACK OneShot(HWND frame, UINT, UINT_PTR id, DWORD) {
  KillTimer(frame, id);
  ExceptionBoundary([&] {
    LauncherWindow* window = LauncherWindowOf(frame);
    if (!window) return;
    if (id == kFirstStartTimer) ShowDonationPanel(*window);
    if (id == kRepaintTimer) PaintLauncher(*window, -1);
  });
}

// Read in Unicode and kept as the program keeps paths: a folder named outside the code page would
// come with "?" in its name, and the data folder beside the program would be sought elsewhere.
std::string PathOfThisProgram() {
  wchar_t wide[MAX_PATH * 2] = {};
  const DWORD wideLength = GetModuleFileNameW(nullptr, wide, MAX_PATH * 2 - 1);
  std::string path = ToAnsiPath(std::wstring(wide, wideLength)).path;
  if (!path.empty()) return path;
  char ansi[MAX_PATH * 2] = {};
  const DWORD length = GetModuleFileNameA(nullptr, ansi, sizeof ansi - 1);
  return std::string(ansi, length);
}

AppDirs DirsOfThisProgram() {
  const std::string full = PathOfThisProgram();
  size_t slash = full.find_last_of('\\');
  if (slash == std::string::npos) return MakeAppDirs(".", full);
  return MakeAppDirs(full.substr(0, slash), full.substr(slash + 1));
}

// Each stored value is applied alone, so a file holding only "左边" moves the window sideways.
// A place that meets no monitor any more comes up on the primary one; the file keeps the stored
// values until the geometry is next saved.
void RestoreGeometry(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  int left = rect.left, top = rect.top, width = rect.right - rect.left, height = rect.bottom - rect.top;
  auto apply = [](const char* key, int& value) {
    GbkText stored = settings::Read(settings::kWindowSection, key);
    if (!stored.empty()) value = gbk::LeadingInteger(stored);
  };
  apply(settings::kLeft, left);
  apply(settings::kTop, top);
  apply(settings::kWidth, width);
  apply(settings::kHeight, height);
  const monitors::Frame placed = monitors::PlaceStoredWindow(DesktopMonitors(), {left, top, width, height});
  SetWindowPos(window, nullptr, placed.left, placed.top, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ReadSettingsAtStart(LauncherWindow& window) {
  ConnectStoreToProgram(window);
  ApplyStoredPreferences([](std::string_view key) { return settings::Read(settings::kCategorySection, key); },
                         Running(), MenuCheckMarks());
  SetWindowTextA(window.frame, Running().caption.c_str());
  ApplyTheme();
}

}  // namespace

void RunCreationSequence(LauncherWindow& window) {
  // Every step runs on its own (start_step::Run): one that fails is named in a box and the rest
  // go on with what the others made, so no data file can stop every start.
  using namespace start_step;
  HWND mainWindow = window.frame;
  AppDirs dirs;
  Run(kPrepareDataFolder, [&] {
    // 1. The default title.
    Running().caption = kDefaultTitle;
    // 2. The instance lock. The data folder is made first: without it no lock file could be
    // written, and a first start would run unguarded next to a second one.
    dirs = DirsOfThisProgram();
    file_io::MakeDirectory(dirs.runDir + "\\data");
    InstanceLock lock = AcquireInstanceLock(dirs.lockFile);
    if (lock == InstanceLock::kHeldElsewhere) ExitProcess(0);
    if (lock == InstanceLock::kFirstStart) SetTimer(mainWindow, kFirstStartTimer, kOneShotDelayMs, OneShot);
    // 3. The caption.
    SetWindowTextA(mainWindow, Running().caption.c_str());
    // 4.-5. The data folder (made above) and the paths below it.
    SetCurrentAppDirs(dirs);
  });
  Run(kRestoreGeometry, [&] {
    // 6. Icon size.
    Running().iconSize = kDefaultIconSize;
    // 7. Window geometry.
    RestoreGeometry(mainWindow);
  });
  // 8. Global hotkey. 9. The handle is kept for window dragging: the launcher window's frame.
  Run(kRegisterHotkey, [&] { InstallHotkey(mainWindow); });
  Run(kMakeBuffers, [&] {
    // 10. Drop shadow.
    SetClassLongPtrA(mainWindow, GCL_STYLE, GetClassLongPtrA(mainWindow, GCL_STYLE) | CS_DROPSHADOW);
    // 11. BackBuffer and IconBuffer.
    window.FitSurfaces();
    // 12. Item display length.
    Running().nameLength = kDefaultNameLength;
  });
  // 13. Stored settings, the last category and its items, start with the system.
  Run(kReadSettings, [&] { ReadSettingsAtStart(window); });
  Run(kOpenLastCategory, ReopenLastCategoryAtStart);
  Run(kReadStartWithSystem, [&] { MenuCheckMarks().setChecked(Command::kStartWithSystem, IsStartWithSystemSet(dirs)); });
  // 14. Tray icon.
  Run(kInstallTrayIcon, [&] { InstallTrayIcon(window); });
  Run(kInstallDrop, [&] {
    // 15. Edge hiding state (the window's modal count starts at zero with it).
    ClearEdgeHidingState();
    // 16. Drop target on the canvas.
    InstallCanvasDrop(window);
  });
  // 17. Reminder tick.
  Run(kLoadReminders, StartReminderLoop);
  Run(kStartEdgeWatcher, [&] {
    // 18. One repaint, 100 ms from now.
    SetTimer(mainWindow, kRepaintTimer, kOneShotDelayMs, OneShot);
    // 19. Edge watcher.
    StartEdgeWatcher(window);
  });
}

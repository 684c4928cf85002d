// src/app/store_wiring_win.cpp
#include "app/store_wiring_win.h"

#include <windows.h>
#include <mmsystem.h>

#include "app/write_fault_wiring_win.h"
#include "commands/shortcut_writer.h"
#include "icons/item_intake.h"
#include "platform/message_pump_win.h"
#include "resources/media.h"
#include "store/running_settings.h"
#include "store/store_seams.h"
#include "ui/menus_win.h"
#include "view/grid_input_win.h"
#include "view/launcher_view_win.h"

namespace {

// The box is task-modal with no owner, so the thread's top-level windows are disabled while it is
// up. Only a Yes answer gives true; any other answer, or a box that could not be shown, gives
// false.
bool AskYesNoTitled(const GbkText& text, const GbkText& title) {
  return MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_TASKMODAL | MB_YESNO) == IDYES;
}

}  // namespace

// Write faults are connected before the seams are handed over. Several seams capture `window` by
// reference, so they act on whatever frame and canvas it holds when they are called.
void ConnectStoreToProgram(LauncherWindow& window) {
  ConnectWriteFaults(window);
  StoreSeams seams;
  // The values are read from Running() at each call, so a later change of size, name length or
  // columns is seen without reconnecting.
  seams.gridValues = [] {
    const RunningSettings& running = Running();
    return GridValues{running.iconSize, running.nameLength, running.columns};
  };
  seams.setColumnCount = [](int32_t columns) { Running().columns = columns; };
  seams.askYesNo = AskYesNoTitled;
  seams.setCaption = [&window](const GbkText& caption) { SetWindowTextA(window.frame, caption.c_str()); };
  seams.letMessagesRun = RunPendingMessages;
  // The canvas is invalidated without erasing, and UpdateWindow paints it at once rather than when
  // the loop next runs.
  seams.showBackBuffer = [&window] {
    InvalidateRect(window.canvas, nullptr, FALSE);
    UpdateWindow(window.canvas);
  };
  seams.paintLauncher = [&window] {
    ResetGridScroll();
    PaintLauncher(window, -1);
  };
  seams.soundsOff = [] { return MenuCheckMarks().isChecked(Command::kSoundsOff); };
  seams.playLoadSound = [] {
    // SND_MEMORY takes the pointer as the sound itself. SND_ASYNC returns at once. SND_NODEFAULT
    // plays nothing when the sound cannot be played.
    PlaySoundA(reinterpret_cast<LPCSTR>(media::LoadSound().data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
  };
  seams.focusCanvas = [&window] { SetFocus(window.canvas); };
  seams.writeShortcut = WriteShortcutRequest;
  seams.addItemFromPath = RebuildItemFromShortcut;
  SetStoreSeams(std::move(seams));
}

// src/commands/drop_target_win.cpp
#include "commands/drop_target_win.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "commands/drop_intake.h"
#include "icons/item_intake.h"
#include "platform/ansi_path_win.h"
#include "platform/exception_boundary.h"
#include "platform/message_box.h"
#include "store/item_store.h"

namespace {

// The program keeps paths in a buffer of this size; a longer path would not fit whole and would
// name another file, so it is read as nothing and skipped.
constexpr size_t kDropPathBuffer = 260;

std::uintptr_t Key(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

// The files are read in Unicode, as the system names them: read in the code page, a name with
// characters outside it would come with "?" in their place and name no file.
std::vector<DroppedFile> DroppedFiles(HDROP drop) {
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<DroppedFile> files;
  files.reserve(count);
  for (UINT index = 0; index < count; ++index) {
    const UINT needed = DragQueryFileW(drop, index, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed) + 1, L'\0');
    wide.resize(DragQueryFileW(drop, index, wide.data(), needed + 1));
    AnsiPath ansi = wide.empty() ? AnsiPath{} : ToAnsiPath(wide);
    if (ansi.path.size() >= kDropPathBuffer) ansi = AnsiPath{};
    files.emplace_back(std::move(ansi.path), std::move(ansi.name));
  }
  return files;
}

// The launcher window whose canvas InstallCanvasDrop hooked last: the launcher's callback has no
// other way to learn it.
LauncherWindow* g_dropWindow = nullptr;

class ProgramDropIntake : public DropIntakeSystem {
 public:
  explicit ProgramDropIntake(ModalCounter& modal) : modal_(modal) {}
  std::vector<GbkText> ItemNames() override {
    std::vector<GbkText> names;
    for (const ItemRecord& item : GetItemTable()) names.push_back(item.name);
    return names;
  }
  ModalCounter& ModalBoxes() override { return modal_; }
  void ShowMessage(const GbkText& text) override { ::ShowMessage(text); }
  void AddItemFromPath(const GbkText& path, const GbkText& fileName) override { ::AddItemFromPath(path, fileName); }
  void ReloadItems() override { ::ReloadItems(); }

 private:
  ModalCounter& modal_;
};

LRESULT HandleHookedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A copy: a callback may show boxes, and whatever runs meanwhile may change the registry.
  const std::optional<DropRegistration> registration = ProcessDropRegistry().Lookup(Key(window));
  if (!registration) return 1;
  if (message != WM_DROPFILES) {
    const LRESULT result =
        CallWindowProcA(reinterpret_cast<WNDPROC>(registration->savedWindowProc), window, message, wParam, lParam);
    // A destroyed window's handle may come back for a new window, which must not look hooked.
    if (message == WM_NCDESTROY) ProcessDropRegistry().Remove(Key(window));
    return result;
  }
  HDROP drop = reinterpret_cast<HDROP>(wParam);
  const std::vector<DroppedFile> files = DroppedFiles(drop);
  // Released before the callback runs: the files are ours now, and a callback that shows boxes
  // must not hold the drop's memory meanwhile.
  DragFinish(drop);
  DeliverDroppedFiles(files, registration->callback);
  return 1;
}

}  // namespace

void DropTarget::installDropHook(HWND window, DropCallback callback) {
  DropTargetRegistry& registry = ProcessDropRegistry();
  if (!IsWindow(window) || registry.Find(Key(window)) != 0) return;
  DropRegistration registration;
  registration.window = Key(window);
  registration.callback = callback;
  registration.savedExStyle = static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_EXSTYLE));
  SetWindowLongPtrA(window, GWL_EXSTYLE, static_cast<LONG_PTR>(registration.savedExStyle | WS_EX_ACCEPTFILES));
  // Registered before the procedure is swapped, so that the first message finds it.
  registration.savedWindowProc = static_cast<std::uintptr_t>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  registry.Add(registration);
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DropHookWindowProc));
}

void DropTarget::removeDropHook(HWND window) {
  std::optional<DropRegistration> removed = ProcessDropRegistry().Lookup(Key(window));
  if (!removed) return;
  SetWindowLongPtrA(window, GWLP_WNDPROC, static_cast<LONG_PTR>(removed->savedWindowProc));
  SetWindowLongPtrA(window, GWL_EXSTYLE, static_cast<LONG_PTR>(removed->savedExStyle));
  ProcessDropRegistry().Remove(Key(window));
}

LRESULT CALLBACK DropHookWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] { return HandleHookedMessage(window, message, wParam, lParam); });
}

int32_t LauncherDropCallback(int32_t count, int32_t position, const DroppedFile& file, const GbkText&) {
  static DropIntake intake;
  static ModalCounter unmarked;  // no launcher window hooked: a test's own drop
  ProgramDropIntake system(g_dropWindow ? g_dropWindow->modal : unmarked);
  return intake.TakeFile(system, count, position, file);
}

void InstallCanvasDrop(LauncherWindow& window) {
  g_dropWindow = &window;
  DropTarget target;
  target.removeDropHook(window.canvas);
  target.installDropHook(window.canvas, LauncherDropCallback);
  target.release();
}

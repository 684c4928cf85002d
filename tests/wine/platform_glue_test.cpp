// tests/wine/platform_glue_test.cpp
// The thin Win32 layer under the launcher: what the exception boundaries catch at a thread, a
// timer callback and a window hook; how the exit waits for the workers (closing the box one
// shows); the owners of GDI objects and the canvas surfaces, which leave no bitmap behind; the
// count of what the owners hold.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <new>
#include <utility>
#include <string>

#include "commands/drop_target_win.h"
#include "desktop/timer.h"
#include "platform/dib_win.h"
#include "platform/exception_boundary.h"
#include "platform/gui_counts_win.h"
#include "platform/gui_objects_win.h"
#include "platform/handle_win.h"
#include "platform/message_pump_win.h"
#include "platform/worker_threads_win.h"
#include "ui/launcher_window_win.h"

namespace {

// Waits up to 10 s for `done`, letting this thread's messages run.
template <typename Predicate>
bool WaitFor(Predicate done) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > 10000) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(10);
  }
  return true;
}

TEST(WorkerThreads, AThrowingWorkerEndsQuietlyAndTheExitClosesTheBoxOfAnotherAndWaitsForIt) {
  WorkerThreads workers;
  const std::uint64_t swallowed = SwallowedExceptionCount();
  ASSERT_TRUE(workers.Start([] { throw std::bad_alloc(); }));
  EXPECT_TRUE(WaitFor([&] { return workers.Running() == 0; }));
  EXPECT_EQ(SwallowedExceptionCount(), swallowed + 1);

  // A worker in a box of its own, as the double click's "项目错误".
  std::atomic<int> answer{0};
  std::atomic<bool> after{false};
  ASSERT_TRUE(workers.Start([&] {
    answer = MessageBoxA(nullptr, "worker box", "glue test", MB_OK | MB_TASKMODAL);
    after = true;
  }));
  ASSERT_TRUE(WaitFor([] { return FindWindowA("#32770", "glue test") != nullptr; }));
  workers.JoinAll();
  EXPECT_EQ(workers.Running(), 0);
  EXPECT_TRUE(after) << "the worker ran to its end before JoinAll returned";
  EXPECT_NE(answer, 0);
  EXPECT_EQ(FindWindowA("#32770", "glue test"), nullptr);

  bool ran = false;
  EXPECT_FALSE(workers.Start([&] { ran = true; })) << "no worker starts once the exit has begun";
  Sleep(50);
  EXPECT_FALSE(ran);
}

TEST(ExceptionBoundary, ATimerWhoseCallbackThrowsKeepsFiring) {
  Timer timer;
  int calls = 0;
  ASSERT_TRUE(timer.start(20, [&] {
    ++calls;
    throw std::bad_alloc();
  }));
  EXPECT_TRUE(WaitFor([&] { return calls >= 3; }));
  timer.stop();
}

int32_t ThrowingDropCallback(int32_t, int32_t, const DroppedFile&, const GbkText&) { throw std::bad_alloc(); }

TEST(ExceptionBoundary, AHookedWindowSurvivesACallbackThatThrows) {
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window);
  DropTarget().installDropHook(window, ThrowingDropCallback);
  const std::string path = "C:\\x.txt";
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + path.size() + 2);
  auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), path.c_str(), path.size());
  GlobalUnlock(memory);
  const std::uint64_t swallowed = SwallowedExceptionCount();
  SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  EXPECT_EQ(SwallowedExceptionCount(), swallowed + 1);
  EXPECT_TRUE(IsWindow(window));
  SetWindowTextA(window, "still here");  // the hook passes other messages on as before
  char text[32] = {};
  GetWindowTextA(window, text, sizeof text);
  EXPECT_STREQ(text, "still here");
  DropTarget().removeDropHook(window);
  DestroyWindow(window);
}

TEST(MessagePump, AQuitMetWhileMessagesRunIsLeftForTheMessageLoop) {
  PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
  PostQuitMessage(7);
  EXPECT_FALSE(RunPendingMessages());
  EXPECT_FALSE(RunPendingMessages()) << "the quit is still waiting";
  MSG msg{};
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_TRUE(RunPendingMessages());
}

TEST(GdiOwners, SelectionPutsTheOldObjectBackAndTheOwnerDeletesTheNew) {
  MemoryDc dc(nullptr);
  ASSERT_TRUE(dc);
  const HGDIOBJ original = GetCurrentObject(dc.Get(), OBJ_BRUSH);
  HBRUSH made = nullptr;
  {
    GdiObject<HBRUSH> brush(CreateSolidBrush(RGB(1, 2, 3)));
    made = brush.Get();
    ObjectSelection selected(dc.Get(), brush.Get());
    ASSERT_TRUE(selected);
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BRUSH), made);
  }
  EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BRUSH), original);
  EXPECT_EQ(GetObjectType(made), 0u) << "deleted with its owner";
}

TEST(CanvasSurface, FollowsTheSizeInTheSameDcAndDeletesTheBitmapsItReplaces) {
  HWND canvas = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(canvas);
  HGDIOBJ first = nullptr;
  {
    CanvasSurface surface;
    surface.Fit(canvas, 30, 20);
    HDC dc = surface.Dc();
    ASSERT_TRUE(dc);
    first = GetCurrentObject(dc, OBJ_BITMAP);
    surface.Fit(canvas, 30, 20);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), first) << "the same size keeps the bitmap";
    surface.Fit(canvas, 0, -5);
    EXPECT_EQ(surface.Dc(), dc);
    EXPECT_EQ((std::pair{surface.Width(), surface.Height()}), (std::pair{1, 1}));
    BITMAP now{};
    ASSERT_TRUE(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof now, &now));
    EXPECT_EQ((std::pair{now.bmWidth, now.bmHeight}), (std::pair<LONG, LONG>{1, 1}));
    EXPECT_EQ(GetObjectType(first), 0u) << "the replaced bitmap is deleted";
  }
  DestroyWindow(canvas);
}

// The count a soak reads must come back to where it was once everything made is let go, whichever
// way it went: deleted by its owner, moved between owners, handed over, or replaced.
TEST(GuiCounts, EveryOwnerCountsWhatItHoldsUntilItLetsItGo) {
  // The first window of a thread brings the system's input method window with it, made when it is
  // first asked for and kept while the thread has a window: it is asked for now, and one window is
  // kept all through.
  HWND first = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
  using ImeWindowOf = HWND(WINAPI*)(HWND);
  if (HMODULE imm = LoadLibraryA("imm32.dll"))
    if (auto imeWindowOf = reinterpret_cast<ImeWindowOf>(reinterpret_cast<void*>(GetProcAddress(imm, "ImmGetDefaultIMEWnd"))))
      imeWindowOf(first);
  const GuiObjectCounts start = CurrentGuiObjectCounts();
  long startKinds[static_cast<int>(GuiKind::kKinds)];
  for (int kind = 0; kind < static_cast<int>(GuiKind::kKinds); ++kind)
    startKinds[kind] = HeldGuiObjects(static_cast<GuiKind>(kind));
  const auto held = [&](GuiKind kind) { return HeldGuiObjects(kind) - startKinds[static_cast<int>(kind)]; };
  HRGN handedOver = nullptr;
  {
    GdiObject<HBRUSH> brush = NewSolidBrush(RGB(1, 2, 3));
    GdiObject<HPEN> pen = NewSolidPen(1, RGB(1, 2, 3));
    GdiObject<HFONT> font = NewFont(-12, FW_NORMAL, "Tahoma");
    GdiObject<HRGN> region = NewRoundRectRegion(0, 0, 10, 10, 4, 4);
    void* bits = nullptr;
    GdiObject<HBITMAP> bitmap = NewDibSection(TopDownBitmapInfo(4, 4, 24), &bits);
    MemoryDc dc(nullptr);
    WindowDc screen(nullptr);
    ImageListHandle list = NewImageList(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
    ASSERT_TRUE(brush && pen && font && region && bitmap && dc && screen && list);
    EXPECT_EQ(CurrentGuiObjectCounts().gdi, start.gdi + 8);

    GdiObject<HBRUSH> moved = std::move(brush);  // moves count once
    brush = std::move(moved);
    EXPECT_EQ(CurrentGuiObjectCounts().gdi, start.gdi + 8);
    handedOver = region.Release();  // given to someone else: no longer ours
    EXPECT_EQ(held(GuiKind::kRegion), 0);
    pen.Reset(CreatePen(PS_SOLID, 2, RGB(3, 2, 1)));  // the old one deleted, the new one held
    EXPECT_EQ(held(GuiKind::kPen), 1);

    OwnedMenu menu = NewPopupMenu();
    OwnedMenu other = std::move(menu);
    static const BYTE andMask[32 * 4] = {}, xorMask[32 * 4] = {};
    IconHandle icon(CreateIcon(nullptr, 32, 32, 1, 1, andMask, xorMask));
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(other && icon && window);
    const GuiObjectCounts now = CurrentGuiObjectCounts();
    EXPECT_EQ(now.windows, start.windows + 1);
    EXPECT_EQ(now.user, start.user + 3);
    DestroyWindow(window);
  }
  DeleteObject(handedOver);
  const GuiObjectCounts end = CurrentGuiObjectCounts();
  EXPECT_EQ((std::pair{end.gdi, end.user}), (std::pair{start.gdi, start.user}));
  for (int kind = 0; kind < static_cast<int>(GuiKind::kKinds); ++kind)
    EXPECT_EQ(held(static_cast<GuiKind>(kind)), 0) << "kind " << kind;
  DestroyWindow(first);
}

}  // namespace

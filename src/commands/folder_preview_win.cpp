// src/commands/folder_preview_win.cpp
// The folder preview list "列表框1": a list box of the main window, made hidden on first use
// (designed 120 x 136 pixels), shown over the canvas by "预览内容(目录)". Its double click and
// focus loss are caught by a procedure of our own in front of the list box's.
#include <windows.h>

#include "commands/item_commands_win.h"
#include "platform/exception_boundary.h"
#include "ui/menus_win.h"

namespace {

HWND g_list = nullptr;
WNDPROC g_listProc = nullptr;
LauncherWindow* g_listWindow = nullptr;  // the launcher window the list belongs to
GbkText g_previewFolder;
bool g_closing = false;

GbkText CurrentEntryText(HWND list) {
  const LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return {};
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR || length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT read = SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(read == LB_ERR ? 0 : static_cast<size_t>(read));
  return text;
}

void OpenChosenFile(LauncherWindow& window, HWND list) {
  if (g_previewFolder.empty()) return;
  const GbkText entry = CurrentEntryText(list);
  // A double click below the last entry chooses nothing: the folder itself is not opened.
  if (!entry.empty()) {
    ProgramItemCommands system(window);
    system.ShellOpen(g_previewFolder + entry, {});
  }
  ClosePreviewList(window);
  g_previewFolder.clear();
}

LRESULT CALLBACK PreviewListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  return ExceptionBoundary(LRESULT{0}, [&] {
    const LRESULT result = CallWindowProcA(g_listProc, list, message, wParam, lParam);
    if (g_listWindow && message == WM_LBUTTONDBLCLK) OpenChosenFile(*g_listWindow, list);
    if (g_listWindow && message == WM_KILLFOCUS) ClosePreviewList(*g_listWindow);
    return result;
  });
}

HWND MakePreviewList(LauncherWindow& window) {
  if (g_list && IsWindow(g_list)) return g_list;
  HWND owner = window.frame;
  if (!owner) return nullptr;
  // Designed outside the visible part of the window; only shown where the pointer is.
  g_list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VSCROLL | WS_CLIPSIBLINGS | LBS_NOINTEGRALHEIGHT,
                           -2 * kPreviewListMinWidth, 0, kPreviewListMinWidth, kPreviewListHeight, owner, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  if (!g_list) return nullptr;
  SendMessageA(g_list, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  g_listWindow = &window;
  g_listProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(g_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PreviewListProc)));
  return g_list;
}

}  // namespace

void OfferFolderPreview(const GbkText& folderWithBackslash) {
  g_previewFolder = folderWithBackslash;
  SetMenuEntryVisible(MenuId::kItem, Command::kPreviewFolder, true);
}

void RunPreviewFolderCommand(LauncherWindow& window) {
  if (g_previewFolder.empty()) return;
  HWND list = MakePreviewList(window);
  if (!list) return;
  ProgramItemCommands system(window);
  const PreviewContent content = ListPreviewFolder(system, g_previewFolder);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const GbkText& name : content.names) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);

  POINT pointer{};
  GetCursorPos(&pointer);
  RECT frame{};
  GetWindowRect(window.frame, &frame);
  RECT current{};
  GetWindowRect(list, &current);
  SetWindowPos(list, HWND_TOP, PreviewListLeft(pointer.x, frame.left, content.width),
               PreviewListTop(pointer.y, frame.top), content.width, current.bottom - current.top, SWP_SHOWWINDOW);
  InvalidateRect(list, nullptr, TRUE);
  SetFocus(list);
}

void ClosePreviewList(const LauncherWindow& window) {
  // Hiding the list and moving the focus make it lose the focus again: once is enough.
  if (g_closing) return;
  g_closing = true;
  if (g_list) ShowWindow(g_list, SW_HIDE);
  SetMenuEntryVisible(MenuId::kItem, Command::kPreviewFolder, false);
  // Only while the launcher is the active window: a list that lost the focus to another
  // program must not pull the launcher back to the front.
  if (window.canvas && GetActiveWindow() == window.frame) SetFocus(window.canvas);
  g_closing = false;
}

HWND PreviewListHandle() { return g_list; }

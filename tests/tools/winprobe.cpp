// tests/tools/winprobe.cpp
// Looks at and drives the windows of a running program from outside, for the end-to-end
// scenarios. Texts are printed as hex bytes (code page 936) so that no console encoding
// stands between the program and the test.
//   winprobe window CLASS [WAIT_MS]     -> "hwnd visible left top right bottom caption-hex"
//   winprobe msgbox [WAIT_MS]           -> "hwnd caption-hex text-hex" of a message box
//   winprobe msgboxes                   -> the same, one line for every message box on screen
//   winprobe press HWND CONTROL_ID      -> clicks a button of a dialog (posted)
//   winprobe post HWND MSG WPARAM LPARAM
//   winprobe close CLASS                -> posts WM_CLOSE to the window of that class
//   winprobe count CLASS                -> how many top-level windows of that class exist
//   winprobe place CLASS L T W H        -> SetWindowPos of that window (no z-order change)
//   winprobe moves CLASS N MS DX        -> N moves of DX pixels sideways, MS apart
//   winprobe topmost CLASS              -> "1" when the window is topmost, else "0"
//   winprobe menu [WAIT_MS]             -> "hwnd left top right bottom" of a shown popup menu
//   winprobe child CLASS CHILDCLASS     -> like "window", for the first child of that class (its WM_GETTEXT)
//   winprobe temp                       -> the temporary folder (GetTempPathA) as hex
//   winprobe shortname PATH             -> the path's short (8.3) form (GetShortPathNameA) as hex
//   winprobe browse WAIT_MS PATH-HEX    -> picks the folder in another program's folder browser
//                                          and presses OK (exit code 1 when it could not)
//   winprobe browse-wide WAIT_MS PATH-HEX -> the same with the path as UTF-16LE hex, for names
//                                          outside code page 936
//   winprobe threads CLASS              -> how many threads the process of that window has now
//   winprobe answers CLASS [WAIT_MS]    -> exit code 0 once that window's thread has answered a
//                                          message sent now (WM_NULL), 1 when it did not in time
//   winprobe control HWND ID            -> "hwnd enabled checked left top right bottom text-hex" of a
//                                          child control (screen rectangle)
//   winprobe settext HWND ID TEXT-HEX   -> sets the text of a child control (sent, so it is done)
//   winprobe settext-wide HWND ID TEXT-HEX -> the same with the text as UTF-16LE hex
//   winprobe send HWND MSG WPARAM LPARAM -> the result of SendMessage, in decimal
//   winprobe rect HWND                  -> "left top right bottom" of a window on screen
//   winprobe hold PATH                  -> opens the file for reading, sharing reading only (as a sync
//                                          client or a scanner does), prints "held" and keeps it open
//                                          until its standard input ends
//   winprobe balloons                   -> "hwnd text-hex", one line for every balloon tip on screen
//                                          (the shell's tray shows balloons as tooltips)
//   winprobe listbox CLASS              -> "hwnd selected item-height left top" and one hex line
//                                          per entry, of the first list box in that window
//   winprobe prop CLASS NAME            -> the window property NAME of that window, as hex
//   winprobe trayicons                  -> how many icons the shell's notification area shows
//   winprobe broadcast NAME             -> posts the registered message NAME to every top-level window
//   winprobe keys VK[,VK...]            -> presses the keys in order (SendInput), releases them in reverse
//   winprobe dpichanged CLASS DPI L T R B -> sends WM_DPICHANGED with that suggested rectangle, written
//                                          into the window's process; exit code 1 when it could not
//   winprobe dpi                        -> the system's DPI (LOGPIXELSX of the screen)
//   winprobe guicounts CLASS [room]     -> "gdi user windows picture-bytes pictures [gdi-room]": the GDI
//                                          and USER objects the program of that window holds and its
//                                          picture cache, as it answers its private message; with
//                                          "room", the room left in its GDI table as well
//   winprobe heap CLASS                 -> "in-use committed": the KB in use in the heaps of the program
//                                          of that window and the KB committed to them
//   winprobe cycle N MENU HWND MSG WPARAM LPARAM [HWND MSG WPARAM LPARAM ...]
//                                       -> N rounds of: with MENU 0, send each message in order (each
//                                          is handled before the next is sent); with MENU 1, post them
//                                          (a menu's loop would hold a sent one), wait for the popup
//                                          menu, close it with Escape and wait until it is gone; each
//                                          round ends once the first window's thread has answered.
//                                          Prints the rounds done; exit code 1 when a round failed (no
//                                          menu, a menu that stayed, no answer)
//   winprobe focus CLASS                -> "foreground focus-class": 1 when that window is the
//                                          foreground window, and the class of the window of its
//                                          thread that has the keyboard focus ("-" for none)
#include <windows.h>
#include <shlobj.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Hex(const char* text) {
  std::string out;
  char byte[3];
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    snprintf(byte, sizeof byte, "%02x", *p);
    out += byte;
  }
  return out.empty() ? "-" : out;
}

// Window handles travel as the hex digits printed by "%p".
HWND Parse(const char* text) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoull(text, nullptr, 16))); }

int Wait(DWORD ms, HWND (*find)(const char*), const char* arg, HWND* found) {
  DWORD start = GetTickCount();
  for (;;) {
    if ((*found = find(arg))) return 0;
    if (GetTickCount() - start >= ms) return 1;
    Sleep(50);
  }
}

HWND FindByClass(const char* cls) { return FindWindowA(cls, nullptr); }

HWND FindPopupMenu(const char*) {
  HWND menu = nullptr;
  while ((menu = FindWindowExA(nullptr, menu, "#32768", nullptr)))
    if (IsWindowVisible(menu)) return menu;
  return nullptr;
}

// Enumeration callbacks are stdcall on 32-bit Windows, which a plain lambda is not.
BOOL CALLBACK MatchMessageBox(HWND window, LPARAM found) {
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (strcmp(cls, "#32770") == 0 && IsWindowVisible(window) && GetDlgItem(window, 0xFFFF)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

HWND FindMessageBox(const char*) {
  HWND found = nullptr;
  EnumWindows(MatchMessageBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

// A folder browser (SHBrowseForFolder): a dialog with a tree.
BOOL CALLBACK TakeIfBrowser(HWND window, LPARAM data) {
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (strcmp(cls, "#32770") == 0 && IsWindowVisible(window) && FindWindowExA(window, nullptr, "SysTreeView32", nullptr)) {
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
  }
  return TRUE;
}
HWND FindBrowser(const char*) {
  HWND found = nullptr;
  EnumWindows(TakeIfBrowser, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string Unhex(const char* hex) {
  std::string out;
  for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
    out += static_cast<char>(std::stoi(std::string(hex + i, 2), nullptr, 16));
  return out;
}

std::wstring UnhexWide(const char* hex) {
  const std::string bytes = Unhex(hex);
  std::wstring out;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    out += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  return out;
}

std::wstring WideOf(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<size_t>(
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

// The browser lives in another process: the path it is sent and the tree item it is asked about
// must lie in that process's memory. Both go in Unicode, which the browser takes whether it was
// opened in Unicode or in the code page. The tree entry (TVITEMW) is laid out for the browser's
// word size, which may differ from ours.
class RemoteBrowser {
 public:
  explicit RemoteBrowser(HWND browser)
      : browser_(browser), tree_(FindWindowExA(browser, nullptr, "SysTreeView32", nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(browser, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
                           FALSE, pid);
    if (process_)
      memory_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    BOOL wow = FALSE;
    if (process_) IsWow64Process(process_, &wow);
    narrow_ = wow || sizeof(void*) == 4;
  }
  ~RemoteBrowser() {
    if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  bool Ready() const { return memory_ != nullptr && tree_ != nullptr; }
  // The tree holds its root once the browser has filled it.
  bool Filled() const { return SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_ROOT, 0) != 0; }

  void Select(const std::wstring& path) {
    WriteProcessMemory(process_, memory_, path.c_str(), (path.size() + 1) * sizeof(wchar_t), nullptr);
    SendMessageW(browser_, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(memory_));
  }

  std::wstring SelectedText() {
    const LRESULT item = SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0);
    if (!item) return L"";
    char* text = memory_ + 2048;
    unsigned char entry[64] = {};
    const UINT mask = TVIF_TEXT, length = 512;  // characters
    memcpy(entry, &mask, 4);
    if (narrow_) {  // mask, hItem, state, stateMask, pszText, cchTextMax: 4 bytes each
      const uint32_t handle = static_cast<uint32_t>(item);
      const uint32_t pointer = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text));
      memcpy(entry + 4, &handle, 4);
      memcpy(entry + 16, &pointer, 4);
      memcpy(entry + 20, &length, 4);
    } else {  // the same with an 8-byte handle and pointer, each aligned to 8
      const uint64_t handle = static_cast<uint64_t>(item);
      const uint64_t pointer = reinterpret_cast<uintptr_t>(text);
      memcpy(entry + 8, &handle, 8);
      memcpy(entry + 24, &pointer, 8);
      memcpy(entry + 32, &length, 4);
    }
    WriteProcessMemory(process_, memory_ + 1024, entry, sizeof entry, nullptr);
    WriteProcessMemory(process_, text, L"", sizeof(wchar_t), nullptr);
    SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(memory_ + 1024));
    wchar_t read[513] = {};
    ReadProcessMemory(process_, text, read, 512 * sizeof(wchar_t), nullptr);
    return read;
  }

 private:
  HWND browser_, tree_;
  HANDLE process_ = nullptr;
  char* memory_ = nullptr;
  bool narrow_ = false;
};

// Prints every message box on screen as "msgbox" does (stdcall, as enumeration callbacks must be).
BOOL CALLBACK PrintIfMessageBox(HWND window, LPARAM) {
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (strcmp(cls, "#32770") != 0 || !IsWindowVisible(window) || !GetDlgItem(window, 0xFFFF)) return TRUE;
  char caption[512] = {}, text[4096] = {};
  GetWindowTextA(window, caption, sizeof caption);
  GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
  printf("%p %s %s\n", static_cast<void*>(window), Hex(caption).c_str(), Hex(text).c_str());
  return TRUE;
}

// Prints every visible balloon tooltip as "balloons" does.
BOOL CALLBACK PrintIfBalloon(HWND window, LPARAM) {
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (strcmp(cls, TOOLTIPS_CLASSA) != 0 || !IsWindowVisible(window) ||
      !(GetWindowLongPtrA(window, GWL_STYLE) & TTS_BALLOON))
    return TRUE;
  char text[4096] = {};  // WM_GETTEXT gives the tip's text
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  printf("%p %s\n", static_cast<void*>(window), Hex(text).c_str());
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  // Places and sizes in screen pixels as the launcher (DPI aware) has them: a prober the system
  // took for unaware would see every window of another DPI scaled to 96.
  SetProcessDPIAware();
  std::string verb = argv[1];
  if (verb == "dpi") {
    HDC screen = GetDC(nullptr);
    printf("%d\n", screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0);
    if (screen) ReleaseDC(nullptr, screen);
    return screen ? 0 : 1;
  }
  if (verb == "hold" && argc >= 3) {
    HANDLE file = CreateFileA(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    printf("held\n");
    fflush(stdout);
    while (getchar() != EOF) {
    }
    CloseHandle(file);
    return 0;
  }
  if (verb == "window" && argc >= 3) {
    HWND window = nullptr;
    if (Wait(argc >= 4 ? atoi(argv[3]) : 0, FindByClass, argv[2], &window)) return 1;
    RECT r{};
    GetWindowRect(window, &r);
    char caption[1024] = {};
    GetWindowTextA(window, caption, sizeof caption);
    printf("%p %d %ld %ld %ld %ld %s\n", static_cast<void*>(window), IsWindowVisible(window) ? 1 : 0, r.left, r.top,
           r.right, r.bottom, Hex(caption).c_str());
    return 0;
  }
  if (verb == "msgbox") {
    HWND box = nullptr;
    if (Wait(argc >= 3 ? atoi(argv[2]) : 0, FindMessageBox, nullptr, &box)) return 1;
    char caption[512] = {}, text[4096] = {};
    GetWindowTextA(box, caption, sizeof caption);
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    printf("%p %s %s\n", static_cast<void*>(box), Hex(caption).c_str(), Hex(text).c_str());
    return 0;
  }
  if (verb == "press" && argc >= 4) {
    HWND button = GetDlgItem(Parse(argv[2]), atoi(argv[3]));
    return button && PostMessageA(button, BM_CLICK, 0, 0) ? 0 : 1;
  }
  if (verb == "post" && argc >= 6) {
    return PostMessageA(Parse(argv[2]), strtoul(argv[3], nullptr, 0), strtoull(argv[4], nullptr, 0),
                        strtoll(argv[5], nullptr, 0))
               ? 0
               : 1;
  }
  if (verb == "close" && argc >= 3) {
    HWND window = FindWindowA(argv[2], nullptr);
    return window && PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (verb == "count" && argc >= 3) {
    int count = 0;
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, argv[2], nullptr))) ++count;
    printf("%d\n", count);
    return 0;
  }
  if (verb == "place" && argc >= 7) {
    HWND window = FindWindowA(argv[2], nullptr);
    return window && SetWindowPos(window, nullptr, atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), atoi(argv[6]),
                                  SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
  }
  if (verb == "moves" && argc >= 6) {
    HWND window = FindWindowA(argv[2], nullptr);
    if (!window) return 1;
    for (int i = 0; i < atoi(argv[3]); ++i) {
      RECT r{};
      GetWindowRect(window, &r);
      SetWindowPos(window, nullptr, r.left + atoi(argv[5]), r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      Sleep(atoi(argv[4]));
    }
    return 0;
  }
  if (verb == "answers" && argc >= 3) {
    HWND window = FindWindowA(argv[2], nullptr);
    DWORD_PTR result = 0;
    UINT wait = argc >= 4 ? static_cast<UINT>(atoi(argv[3])) : 10000;
    return window && SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, wait, &result) ? 0 : 1;
  }
  if (verb == "topmost" && argc >= 3) {
    HWND window = FindWindowA(argv[2], nullptr);
    if (!window) return 1;
    printf("%d\n", (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
    return 0;
  }
  if (verb == "child" && argc >= 4) {
    HWND parent = FindWindowA(argv[2], nullptr);
    HWND child = parent ? FindWindowExA(parent, nullptr, argv[3], nullptr) : nullptr;
    if (!child) return 1;
    RECT r{};
    GetWindowRect(child, &r);
    // Asked of the control itself: an edit box keeps its text where GetWindowText cannot see it
    // from another process.
    char text[1024] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                             &copied))
      GetWindowTextA(child, text, sizeof text);
    printf("%p %d %ld %ld %ld %ld %s\n", static_cast<void*>(child), IsWindowVisible(child) ? 1 : 0, r.left, r.top,
           r.right, r.bottom, Hex(text).c_str());
    return 0;
  }
  if (verb == "msgboxes") {
    EnumWindows(PrintIfMessageBox, 0);
    return 0;
  }
  if (verb == "threads" && argc >= 3) {
    HWND window = FindWindowA(argv[2], nullptr);
    DWORD process = 0;
    if (!window || !GetWindowThreadProcessId(window, &process)) return 1;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
      if (entry.th32OwnerProcessID == process) ++count;
    CloseHandle(snapshot);
    printf("%d\n", count);
    return 0;
  }
  if (verb == "control" && argc >= 4) {
    HWND control = GetDlgItem(Parse(argv[2]), atoi(argv[3]));
    if (!control) return 1;
    char text[4096] = {};  // asked with WM_GETTEXT: GetWindowTextA does not ask another process's controls
    SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    RECT r{};
    GetWindowRect(control, &r);
    printf("%p %d %d %ld %ld %ld %ld %s\n", static_cast<void*>(control), IsWindowEnabled(control) ? 1 : 0,
           SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0, r.left, r.top, r.right, r.bottom,
           Hex(text).c_str());
    return 0;
  }
  if (verb == "settext" && argc >= 5) {
    HWND control = GetDlgItem(Parse(argv[2]), atoi(argv[3]));
    const std::string text = Unhex(argv[4]);
    return control && SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) ? 0 : 1;
  }
  if (verb == "settext-wide" && argc >= 5) {
    HWND control = GetDlgItem(Parse(argv[2]), atoi(argv[3]));
    const std::wstring text = UnhexWide(argv[4]);
    return control && SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) ? 0 : 1;
  }
  if (verb == "send" && argc >= 6) {
    printf("%lld\n", static_cast<long long>(SendMessageA(Parse(argv[2]), strtoul(argv[3], nullptr, 0),
                                                         strtoull(argv[4], nullptr, 0), strtoll(argv[5], nullptr, 0))));
    return 0;
  }
  if (verb == "dpichanged" && argc >= 8) {
    HWND window = FindWindowA(argv[2], nullptr);
    DWORD pid = 0;
    if (!window || !GetWindowThreadProcessId(window, &pid)) return 1;
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return 1;
    const RECT suggested{atoi(argv[4]), atoi(argv[5]), atoi(argv[6]), atoi(argv[7])};
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written = remote && WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr);
    const WORD dpi = static_cast<WORD>(atoi(argv[3]));
    if (written) SendMessageA(window, 0x02E0, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return written ? 0 : 1;
  }
  if (verb == "balloons") {
    EnumWindows(PrintIfBalloon, 0);
    return 0;
  }
  if (verb == "rect" && argc >= 3) {
    RECT r{};
    if (!GetWindowRect(Parse(argv[2]), &r)) return 1;
    printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    return 0;
  }
  if (verb == "listbox" && argc >= 3) {
    HWND parent = FindWindowA(argv[2], nullptr);
    HWND list = parent ? FindWindowExA(parent, nullptr, "ListBox", nullptr) : nullptr;
    if (!list) return 1;
    RECT r{};
    GetWindowRect(list, &r);
    printf("%p %ld %ld %ld %ld\n", static_cast<void*>(list), static_cast<long>(SendMessageA(list, LB_GETCURSEL, 0, 0)),
           static_cast<long>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0)), r.left, r.top);
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char text[1024] = {};
      if (SendMessageA(list, LB_GETTEXTLEN, i, 0) < LRESULT(sizeof text))
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      printf("%s\n", Hex(text).c_str());
    }
    return 0;
  }
  if (verb == "guicounts" && argc >= 3) {
    HWND window = FindWindowA(argv[2], nullptr);
    const UINT message = RegisterWindowMessageA("TovenkGuiObjectCounts");
    if (!window) return 1;
    const WPARAM asked = argc >= 4 && strcmp(argv[3], "room") == 0 ? 6 : 5;
    for (WPARAM which = 0; which < asked; ++which) {
      DWORD_PTR result = 0;
      if (!SendMessageTimeoutA(window, message, which, 0, SMTO_NORMAL, 10000, &result)) return 1;
      printf(which + 1 < asked ? "%lld " : "%lld\n", static_cast<long long>(static_cast<LRESULT>(result)));
    }
    return 0;
  }
  if (verb == "heap" && argc >= 3) {
    HWND window = FindWindowA(argv[2], nullptr);
    const UINT message = RegisterWindowMessageA("TovenkGuiObjectCounts");
    if (!window) return 1;
    DWORD_PTR inUse = 0, committed = 0;
    if (!SendMessageTimeoutA(window, message, 6, 0, SMTO_NORMAL, 10000, &inUse) ||
        !SendMessageTimeoutA(window, message, 7, 0, SMTO_NORMAL, 10000, &committed))
      return 1;
    printf("%lld %lld\n", static_cast<long long>(static_cast<LRESULT>(inUse)),
           static_cast<long long>(static_cast<LRESULT>(committed)));
    return 0;
  }
  if (verb == "cycle" && argc >= 8 && (argc - 4) % 4 == 0) {
    const long rounds = atol(argv[2]);
    const bool menu = atoi(argv[3]) == 1;
    const HWND first = Parse(argv[4]);
    auto waitMenu = [](bool shown) {
      for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(1))
        if ((FindPopupMenu(nullptr) != nullptr) == shown) return true;
      return false;
    };
    // Posted messages wait behind each other while a sent one is handled at once: posting round
    // after round would leave a queue that the program works through long after the last round
    // "ended", so whatever is asked of it next waits behind that queue.
    long done = 0;
    for (; done < rounds; ++done) {
      bool answered = true;
      for (int at = 4; at + 3 < argc; at += 4) {
        const HWND to = Parse(argv[at]);
        const UINT message = strtoul(argv[at + 1], nullptr, 0);
        const WPARAM wParam = strtoull(argv[at + 2], nullptr, 0);
        const LPARAM lParam = strtoll(argv[at + 3], nullptr, 0);
        DWORD_PTR ignored = 0;
        if (menu) {
          PostMessageA(to, message, wParam, lParam);
        } else if (!SendMessageTimeoutA(to, message, wParam, lParam, SMTO_NORMAL, 10000, &ignored)) {
          answered = false;
        }
      }
      if (!answered) break;
      if (menu) {
        if (!waitMenu(true)) break;
        PostMessageA(FindPopupMenu(nullptr), WM_KEYDOWN, VK_ESCAPE, 0);
        if (!waitMenu(false)) break;
      }
      DWORD_PTR result = 0;
      if (!SendMessageTimeoutA(first, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result)) break;
    }
    printf("%ld\n", done);
    return done == rounds ? 0 : 1;
  }
  if (verb == "menu") {
    HWND menu = nullptr;
    if (Wait(argc >= 3 ? atoi(argv[2]) : 0, FindPopupMenu, nullptr, &menu)) return 1;
    RECT r{};
    GetWindowRect(menu, &r);
    printf("%p %ld %ld %ld %ld\n", static_cast<void*>(menu), r.left, r.top, r.right, r.bottom);
    return 0;
  }
  if (verb == "temp") {
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(sizeof temp, temp);
    printf("%s\n", Hex(temp).c_str());
    return 0;
  }
  if (verb == "shortname" && argc >= 3) {
    char shortPath[MAX_PATH + 1] = {};
    const DWORD length = GetShortPathNameA(argv[2], shortPath, sizeof shortPath);
    if (length == 0 || length > MAX_PATH) return 1;
    printf("%s\n", Hex(shortPath).c_str());
    return 0;
  }
  if ((verb == "browse" || verb == "browse-wide") && argc >= 4) {
    const DWORD wait = static_cast<DWORD>(atoi(argv[2]));
    const DWORD start = GetTickCount();
    HWND browser = nullptr;
    if (Wait(wait, FindBrowser, nullptr, &browser)) return 1;
    RemoteBrowser remote(browser);
    if (!remote.Ready()) return 1;
    const std::wstring path = verb == "browse" ? WideOf(Unhex(argv[3])) : UnhexWide(argv[3]);
    const std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
    // The browser fills its tree after it shows, and a selection made before that is lost:
    // select until the tree shows it, within the same wait (a busy machine fills it late).
    // A selection sent before the browser has filled its tree leaves it with none for good
    // (Wine): wait for the tree's root first.
    while (!remote.Filled() && IsWindow(browser) && GetTickCount() - start < wait) Sleep(50);
    bool chosen = false;
    std::wstring selected;
    do {
      remote.Select(path);
      Sleep(100);
      selected = remote.SelectedText();
      chosen = selected == name;
    } while (!chosen && IsWindow(browser) && GetTickCount() - start < wait);
    if (!chosen) {
      // What the tree showed instead, for the test's message (UTF-16LE hex).
      for (wchar_t c : selected) printf("%02x%02x", c & 0xFF, (c >> 8) & 0xFF);
      printf("\n");
      return 1;
    }
    return PostMessageA(GetDlgItem(browser, IDOK), BM_CLICK, 0, 0) ? 0 : 1;
  }
  if (verb == "prop" && argc >= 4) {
    HWND window = FindWindowA(argv[2], nullptr);
    if (!window) return 1;
    printf("%llx\n", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(GetPropA(window, argv[3]))));
    return 0;
  }
  if (verb == "trayicons") {
    // One window per icon in Wine's tray (winex11's stand-alone tray in Wine 8, explorer's later).
    int count = 0;
    auto iconsIn = [&count](HWND parent) {
      for (const char* iconClass : {"__winex11_tray_icon", "__wine_tray_icon"}) {
        HWND icon = nullptr;
        while ((icon = FindWindowExA(parent, icon, iconClass, nullptr))) ++count;
      }
    };
    iconsIn(nullptr);
    for (const char* trayClass : {"__winex11_standalone_tray", "Shell_TrayWnd"}) {
      HWND tray = nullptr;
      while ((tray = FindWindowExA(nullptr, tray, trayClass, nullptr))) iconsIn(tray);
    }
    printf("%d\n", count);
    return 0;
  }
  if (verb == "broadcast" && argc >= 3) {
    const UINT message = RegisterWindowMessageA(argv[2]);
    return message && PostMessageA(HWND_BROADCAST, message, 0, 0) ? 0 : 1;
  }
  if (verb == "keys" && argc >= 3) {
    INPUT inputs[16] = {};
    WORD keys[8] = {};
    int count = 0;
    for (char* key = strtok(argv[2], ","); key && count < 8; key = strtok(nullptr, ",")) keys[count++] = static_cast<WORD>(strtoul(key, nullptr, 0));
    for (int i = 0; i < count; ++i) {
      inputs[i].type = INPUT_KEYBOARD;
      inputs[i].ki.wVk = keys[i];
      inputs[2 * count - 1 - i].type = INPUT_KEYBOARD;
      inputs[2 * count - 1 - i].ki.wVk = keys[i];
      inputs[2 * count - 1 - i].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    return SendInput(2 * count, inputs, sizeof(INPUT)) == static_cast<UINT>(2 * count) ? 0 : 1;
  }
  if (verb == "focus" && argc >= 3) {
    HWND window = FindWindowA(argv[2], nullptr);
    if (!window) return 1;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    char focusClass[256] = "-";
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus) {
      GetClassNameA(info.hwndFocus, focusClass, sizeof focusClass);
    }
    printf("%d %s\n", GetForegroundWindow() == window ? 1 : 0, focusClass);
    return 0;
  }
  return 2;
}

// tests/tools/msaa_client.cpp
// A screen reader's view of the launcher through Active Accessibility, from another process, for
// the end-to-end scenarios. Texts are printed as UTF-16LE hex ("-" for none), numbers in hex.
//   msaa_client tree                  -> one line per part, walking down from the main window's
//                                        client object: "PATH role=R state=S loc=L,T,W,H name=N
//                                        desc=D action=A" (PATH: client, tablist, tab:K, list, item:I,
//                                        button:C); with "tree N", at most N items
//   msaa_client act PATH              -> accDoDefaultAction on that part; "hr=..."
//   msaa_client select I FLAGS        -> accSelect(FLAGS, item I) on the grid; "hr=..."
//   msaa_client hit X Y               -> accHitTest from the client object down: the part at that
//                                        screen point ("outside" for none)
//   msaa_client nav I DIR             -> accNavigate(DIR, item I) on the grid: "to=J" or "to=none"
//   msaa_client focus                 -> get_accFocus and get_accSelection of the grid: "focus=F selection=S"
//   msaa_client bad                   -> the answers to child 0, -1, one past the count, an unknown
//                                        VARIANT type, a hit test outside the window: "CASE hr=..."
//   msaa_client stale TAB             -> keeps the grid's object and item 1, opens tab TAB by its
//                                        default action, waits for the new list and asks the old one
//                                        again: "old=HR new=HR newname=..."
//   msaa_client walk PREFIX [TAB]     -> reads every item's name of the grid's object, checking it is
//                                        PREFIX followed by the item's number; with TAB, opens that
//                                        tab once a third of the way through. "read=N wrong=W
//                                        stopped=HR at=I slowest=MS"
//   msaa_client closed                -> keeps the client and grid objects, closes the main window,
//                                        waits until it is gone and asks both again: "gone=1
//                                        client=HR list=HR"
//   msaa_client events MS             -> hooks focus, selection, reorder and name change events of
//                                        the launcher's process (out of context), prints "ready",
//                                        then for MS milliseconds one line per event: "EVENT object
//                                        child role=R state=S name=N"
#include <windows.h>
#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr char kMainClass[] = "TovenkMainWindow";

HWND MainWindow() { return FindWindowA(kMainClass, nullptr); }

std::string Hex(const wchar_t* text, UINT length) {
  if (!text || length == 0) return "-";
  std::string out;
  char byte[3];
  for (UINT i = 0; i < length; ++i) {
    for (int b = 0; b < 2; ++b) {
      std::snprintf(byte, sizeof byte, "%02x", (static_cast<unsigned>(text[i]) >> (8 * b)) & 0xFF);
      out += byte;
    }
  }
  return out;
}

std::string HexOf(BSTR text) {
  std::string out = Hex(text, text ? SysStringLen(text) : 0);
  SysFreeString(text);
  return out;
}

VARIANT Id(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

IAccessible* Client() {
  HWND window = MainWindow();
  IAccessible* client = nullptr;
  if (!window || FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&client)))) {
    return nullptr;
  }
  return client;
}

// The client's child object `id` (1 the category column, 2 the grid).
IAccessible* ChildObject(IAccessible* parent, LONG id) {
  IDispatch* dispatch = nullptr;
  if (parent->get_accChild(Id(id), &dispatch) != S_OK || !dispatch) return nullptr;
  IAccessible* child = nullptr;
  dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
  dispatch->Release();
  return child;
}

LONG NumberOf(HRESULT hr, const VARIANT& v) { return SUCCEEDED(hr) && v.vt == VT_I4 ? v.lVal : -1; }

void PrintPart(IAccessible* object, LONG id, const std::string& path) {
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  const LONG r = NumberOf(object->get_accRole(Id(id), &role), role);
  const LONG s = NumberOf(object->get_accState(Id(id), &state), state);
  long left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, Id(id));
  BSTR name = nullptr, description = nullptr, action = nullptr;
  object->get_accName(Id(id), &name);
  object->get_accDescription(Id(id), &description);
  object->get_accDefaultAction(Id(id), &action);
  std::printf("%s role=%lx state=%lx loc=%ld,%ld,%ld,%ld name=%s desc=%s action=%s\n", path.c_str(),
              static_cast<unsigned long>(r), static_cast<unsigned long>(s), left, top, width, height,
              HexOf(name).c_str(), HexOf(description).c_str(), HexOf(action).c_str());
}

int Tree(long most) {
  IAccessible* client = Client();
  if (!client) return 1;
  PrintPart(client, CHILDID_SELF, "client");
  long count = 0;
  client->get_accChildCount(&count);
  for (LONG c = 1; c <= count; ++c) {
    IAccessible* child = ChildObject(client, c);
    if (!child) {
      PrintPart(client, c, "button:" + std::to_string(c));
      continue;
    }
    const bool list = c == 2;
    PrintPart(child, CHILDID_SELF, list ? "list" : "tablist");
    long children = 0;
    child->get_accChildCount(&children);
    for (LONG i = 1; i <= children && (!list || i <= most); ++i) {
      PrintPart(child, i, (list ? "item:" : "tab:") + std::to_string(i));
    }
    child->Release();
  }
  client->Release();
  return 0;
}

// "item:3", "tab:2", "button:5", "list", "client"
bool ParsePath(const std::string& path, LONG& object, LONG& id) {
  const size_t colon = path.find(':');
  const std::string kind = path.substr(0, colon);
  id = colon == std::string::npos ? CHILDID_SELF : std::atol(path.c_str() + colon + 1);
  if (kind == "item" || kind == "list") object = 2;
  else if (kind == "tab" || kind == "tablist") object = 1;
  else if (kind == "button" || kind == "client") object = 0;
  else return false;
  return true;
}

int Act(const std::string& path) {
  LONG object = 0, id = 0;
  if (!ParsePath(path, object, id)) return 2;
  IAccessible* client = Client();
  if (!client) return 1;
  IAccessible* target = object == 0 ? client : ChildObject(client, object);
  if (!target) return 1;
  std::printf("hr=%08lx\n", static_cast<unsigned long>(target->accDoDefaultAction(Id(id))));
  if (target != client) target->Release();
  client->Release();
  return 0;
}

int Select(LONG item, long flags) {
  IAccessible* client = Client();
  IAccessible* list = client ? ChildObject(client, 2) : nullptr;
  if (!list) return 1;
  std::printf("hr=%08lx\n", static_cast<unsigned long>(list->accSelect(flags, Id(item))));
  list->Release();
  client->Release();
  return 0;
}

int Hit(long x, long y) {
  IAccessible* object = Client();
  if (!object) return 1;
  std::string path = "client";
  for (int depth = 0; depth < 3; ++depth) {
    VARIANT hit;
    VariantInit(&hit);
    const HRESULT hr = object->accHitTest(x, y, &hit);
    if (hr != S_OK || hit.vt == VT_EMPTY) {
      if (depth == 0) path = "outside";
      break;
    }
    if (hit.vt == VT_I4) {
      if (hit.lVal != CHILDID_SELF) path += ">" + std::to_string(hit.lVal);
      break;
    }
    if (hit.vt != VT_DISPATCH || !hit.pdispVal) break;
    IAccessible* next = nullptr;
    hit.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&next));
    hit.pdispVal->Release();
    if (!next) break;
    VARIANT role;
    VariantInit(&role);
    path += NumberOf(next->get_accRole(Id(CHILDID_SELF), &role), role) == ROLE_SYSTEM_LIST ? ">list" : ">tablist";
    object->Release();
    object = next;
  }
  object->Release();
  std::printf("%s\n", path.c_str());
  return 0;
}

int Navigate(LONG item, long direction) {
  IAccessible* client = Client();
  IAccessible* list = client ? ChildObject(client, 2) : nullptr;
  if (!list) return 1;
  VARIANT end;
  VariantInit(&end);
  const HRESULT hr = list->accNavigate(direction, Id(item), &end);
  if (hr == S_OK && end.vt == VT_I4) std::printf("to=%ld\n", end.lVal);
  else std::printf("to=none hr=%08lx\n", static_cast<unsigned long>(hr));
  list->Release();
  client->Release();
  return 0;
}

int Focus() {
  IAccessible* client = Client();
  IAccessible* list = client ? ChildObject(client, 2) : nullptr;
  if (!list) return 1;
  VARIANT focus, selection;
  VariantInit(&focus);
  VariantInit(&selection);
  const LONG f = NumberOf(list->get_accFocus(&focus), focus);
  const LONG s = NumberOf(list->get_accSelection(&selection), selection);
  std::printf("focus=%ld selection=%ld\n", f, s);
  list->Release();
  client->Release();
  return 0;
}

int Bad() {
  IAccessible* client = Client();
  IAccessible* list = client ? ChildObject(client, 2) : nullptr;
  if (!list) return 1;
  long count = 0;
  list->get_accChildCount(&count);
  BSTR name = nullptr;
  auto ask = [&](const char* what, LONG id) {
    const HRESULT hr = list->get_accName(Id(id), &name);
    std::printf("%s hr=%08lx name=%s\n", what, static_cast<unsigned long>(hr), HexOf(name).c_str());
    name = nullptr;
  };
  ask("child0", CHILDID_SELF);
  ask("minus1", -1);
  ask("pastcount", count + 1);
  ask("last", count);
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"1");
  std::printf("bstr hr=%08lx\n", static_cast<unsigned long>(list->get_accName(text, &name)));
  VariantClear(&text);
  VARIANT hit;
  VariantInit(&hit);
  const HRESULT hr = client->accHitTest(-30000, -30000, &hit);
  std::printf("outside hr=%08lx vt=%d\n", static_cast<unsigned long>(hr), hit.vt);
  std::printf("null hr=%08lx\n", static_cast<unsigned long>(list->get_accName(Id(1), nullptr)));
  IDispatch* none = nullptr;
  std::printf("itemchild hr=%08lx\n", static_cast<unsigned long>(list->get_accChild(Id(1), &none)));
  list->Release();
  client->Release();
  return 0;
}

HRESULT NameOf(IAccessible* object, LONG id, std::string* hex = nullptr) {
  BSTR name = nullptr;
  const HRESULT hr = object->get_accName(Id(id), &name);
  const std::string text = HexOf(name);
  if (hex) *hex = text;
  return hr;
}

// Waits until the client's grid is no longer `oldName`; the new grid's object, or null.
IAccessible* NewList(IAccessible* client, const std::string& oldName, std::string* newName) {
  for (int tries = 0; tries < 200; ++tries) {
    IAccessible* list = ChildObject(client, 2);
    if (list && SUCCEEDED(NameOf(list, CHILDID_SELF, newName)) && *newName != oldName) return list;
    if (list) list->Release();
    Sleep(50);
  }
  return nullptr;
}

int Stale(LONG tab) {
  IAccessible* client = Client();
  IAccessible* list = client ? ChildObject(client, 2) : nullptr;
  IAccessible* column = client ? ChildObject(client, 1) : nullptr;
  if (!list || !column) return 1;
  std::string oldName, newName;
  NameOf(list, CHILDID_SELF, &oldName);
  column->accDoDefaultAction(Id(tab));
  IAccessible* fresh = NewList(client, oldName, &newName);
  const HRESULT old = NameOf(list, 1);
  const HRESULT now = fresh ? NameOf(fresh, 1) : E_FAIL;
  std::printf("old=%08lx new=%08lx newname=%s\n", static_cast<unsigned long>(old), static_cast<unsigned long>(now),
              newName.c_str());
  if (fresh) fresh->Release();
  column->Release();
  list->Release();
  client->Release();
  return 0;
}

int Walk(const std::string& prefix, LONG tab) {
  IAccessible* client = Client();
  IAccessible* list = client ? ChildObject(client, 2) : nullptr;
  IAccessible* column = client ? ChildObject(client, 1) : nullptr;
  if (!list || !column) return 1;
  long count = 0;
  list->get_accChildCount(&count);
  long read = 0, wrong = 0, at = 0;
  HRESULT stopped = S_OK;
  double slowest = 0;
  for (LONG i = 1; i <= count; ++i) {
    if (tab > 0 && i == count / 3) column->accDoDefaultAction(Id(tab));
    BSTR name = nullptr;
    const auto start = std::chrono::steady_clock::now();
    const HRESULT hr = list->get_accName(Id(i), &name);
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (FAILED(hr)) {
      SysFreeString(name);
      stopped = hr;
      at = i;
      break;
    }
    std::wstring expected;
    for (char c : prefix + std::to_string(i)) expected += static_cast<wchar_t>(c);
    if (!name || expected != std::wstring(name, SysStringLen(name))) ++wrong;
    SysFreeString(name);
    ++read;
  }
  std::printf("count=%ld read=%ld wrong=%ld stopped=%08lx at=%ld slowest=%.2f\n", count, read, wrong,
              static_cast<unsigned long>(stopped), at, slowest);
  column->Release();
  list->Release();
  client->Release();
  return 0;
}

int Closed() {
  HWND window = MainWindow();
  IAccessible* client = Client();
  IAccessible* list = client ? ChildObject(client, 2) : nullptr;
  if (!list) return 1;
  PostMessageA(window, WM_CLOSE, 0, 0);
  for (int tries = 0; tries < 200 && IsWindow(window); ++tries) Sleep(50);
  long count = 0;
  const HRESULT a = client->get_accChildCount(&count);
  const HRESULT b = NameOf(list, 1);
  std::printf("gone=%d client=%08lx list=%08lx\n", IsWindow(window) ? 0 : 1, static_cast<unsigned long>(a),
              static_cast<unsigned long>(b));
  list->Release();
  client->Release();
  return 0;
}

const char* EventName(DWORD event) {
  switch (event) {
    case EVENT_OBJECT_FOCUS:
      return "focus";
    case EVENT_OBJECT_SELECTION:
      return "selection";
    case EVENT_OBJECT_REORDER:
      return "reorder";
    case EVENT_OBJECT_NAMECHANGE:
      return "namechange";
    default:
      return "other";
  }
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  IAccessible* accessible = nullptr;
  VARIANT id;
  VariantInit(&id);
  if (FAILED(AccessibleObjectFromEvent(window, object, child, &accessible, &id)) || !accessible) {
    std::printf("%s %ld %ld unreadable\n", EventName(event), object, child);
    std::fflush(stdout);
    return;
  }
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  const LONG r = NumberOf(accessible->get_accRole(id, &role), role);
  const LONG s = NumberOf(accessible->get_accState(id, &state), state);
  BSTR name = nullptr;
  accessible->get_accName(id, &name);
  std::printf("%s %ld %ld role=%lx state=%lx name=%s\n", EventName(event), object, child, static_cast<unsigned long>(r),
              static_cast<unsigned long>(s), HexOf(name).c_str());
  std::fflush(stdout);
  accessible->Release();
}

int Events(DWORD milliseconds) {
  HWND window = MainWindow();
  DWORD process = 0;
  if (!window || !GetWindowThreadProcessId(window, &process)) return 1;
  HWINEVENTHOOK hooks[2] = {
      SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_SELECTION, nullptr, OnEvent, process, 0, WINEVENT_OUTOFCONTEXT),
      SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnEvent, process, 0,
                      WINEVENT_OUTOFCONTEXT),
  };
  if (!hooks[0] || !hooks[1]) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  const DWORD end = GetTickCount() + milliseconds;
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  for (HWINEVENTHOOK hook : hooks) UnhookWinEvent(hook);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SetProcessDPIAware();  // places in the launcher's own pixels
  CoInitialize(nullptr);
  const std::string verb = argc >= 2 ? argv[1] : "";
  int code = 2;
  if (verb == "tree") code = Tree(argc >= 3 ? std::atol(argv[2]) : 0x7FFFFFFF);
  else if (verb == "act" && argc >= 3) code = Act(argv[2]);
  else if (verb == "select" && argc >= 4) code = Select(std::atol(argv[2]), std::atol(argv[3]));
  else if (verb == "hit" && argc >= 4) code = Hit(std::atol(argv[2]), std::atol(argv[3]));
  else if (verb == "nav" && argc >= 4) code = Navigate(std::atol(argv[2]), std::atol(argv[3]));
  else if (verb == "focus") code = Focus();
  else if (verb == "bad") code = Bad();
  else if (verb == "stale" && argc >= 3) code = Stale(std::atol(argv[2]));
  else if (verb == "walk" && argc >= 3) code = Walk(argv[2], argc >= 4 ? std::atol(argv[3]) : 0);
  else if (verb == "closed") code = Closed();
  else if (verb == "events" && argc >= 3) code = Events(static_cast<DWORD>(std::atol(argv[2])));
  std::fflush(stdout);
  CoUninitialize();
  return code;
}

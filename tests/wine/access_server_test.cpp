// The launcher's accessibility objects in process: what they answer for an empty launcher, the
// arguments they refuse, and that every object handed out answers CO_E_OBJNOTCONNECTED once the
// window has gone.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/handle_win.h"
#include "ui/launcher_window_win.h"
#include "view/access_server_win.h"
#include "view/launcher_view_win.h"

namespace {

LauncherWindow g_window;

// Only messages for g_window's canvas go to HandleCanvasMessage, and its result is returned only
// when that call claims the message. Every other message, or one it leaves, goes to
// DefWindowProcA. The WM_GETOBJECT that AccessibleObjectFromWindow sends arrives here.
LRESULT CALLBACK CanvasProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (window == g_window.canvas && HandleCanvasMessage(g_window, message, wParam, lParam, &result)) return result;
  return DefWindowProcA(window, message, wParam, lParam);
}

// Builds a plain VT_I4 child id. It holds no allocation, so callers pass it by value and never
// clear it.
VARIANT Id(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

class AccessServer : public testing::Test {
 protected:
  // The popup at 10,20 sized 300 x 200 is both frame and canvas, so the client object's location
  // must come out as exactly those figures. Client child 2 is the item grid; it is handed out as
  // IDispatch and is kept only as IAccessible.
  void SetUp() override {
    WNDCLASSA canvasClass{};
    canvasClass.lpfnWndProc = CanvasProc;
    canvasClass.hInstance = GetModuleHandleA(nullptr);
    canvasClass.lpszClassName = "AccessServerTestCanvas";
    RegisterClassA(&canvasClass);
    HWND window = CreateWindowExA(0, "AccessServerTestCanvas", "", WS_POPUP, 10, 20, 300, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    g_window.frame = g_window.canvas = window;
    ASSERT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         client_.PutVoid()),
              S_OK);
    IDispatch* list = nullptr;
    ASSERT_EQ(client_->get_accChild(Id(2), &list), S_OK);
    ASSERT_NE(list, nullptr);
    list->QueryInterface(__uuidof(IAccessible), list_.PutVoid());
    list->Release();
    // The QueryInterface result is not checked directly; an empty list_ fails here instead.
    ASSERT_TRUE(list_);
  }
  // The window is destroyed before the disconnect, and the handles are nulled after it, so
  // CanvasProc stops routing to the launcher for the next test.
  void TearDown() override {
    if (g_window.canvas) DestroyWindow(g_window.canvas);
    DisconnectAccessibleObjects();
    g_window.frame = g_window.canvas = nullptr;
  }

  // Returns an empty string when no name comes back, and reports the HRESULT only if hr is given.
  // SysFreeString accepts the null name left by a failed call.
  std::wstring Name(IAccessible* object, LONG id, HRESULT* hr = nullptr) {
    BSTR name = nullptr;
    const HRESULT result = object->get_accName(Id(id), &name);
    if (hr) *hr = result;
    std::wstring text = name ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    return text;
  }

  // com_ is declared before the two pointers, so COM is initialised before they are filled and
  // uninitialised only after both are released.
  ComInitialization com_;
  ComPtr<IAccessible> client_;
  ComPtr<IAccessible> list_;
};

TEST_F(AccessServer, TheWindowsPartsAndTheirNames) {
  long count = 0;
  EXPECT_EQ(client_->get_accChildCount(&count), S_OK);
  // The client object has seven children. Child 2 is the list, and 3, 6 and 7 carry the names
  // checked below.
  EXPECT_EQ(count, 7);
  VARIANT role;
  VariantInit(&role);
  ASSERT_EQ(list_->get_accRole(Id(CHILDID_SELF), &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_LIST);
  EXPECT_EQ(Name(client_.Get(), 3), L"\u7C7B\u522B");        // 类别
  EXPECT_EQ(Name(client_.Get(), 6), L"\u6700\u5C0F\u5316");  // 最小化
  EXPECT_EQ(Name(client_.Get(), 7), L"\u5173\u95ED");        // 关闭
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(client_->accLocation(&left, &top, &width, &height, Id(CHILDID_SELF)), S_OK);
  EXPECT_EQ((std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," + std::to_string(height)),
            "10,20,300,200");
}

TEST_F(AccessServer, RefusesChildrenThatDoNotExistAndBadArguments) {
  long count = -1;
  ASSERT_EQ(list_->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 0);  // nothing loaded: an empty grid
  // Nothing is loaded, so ids 1 and 2 are refused like -1 and the largest LONG.
  for (LONG id : {-1L, 1L, 2L, 0x7FFFFFFFL}) {
    HRESULT hr = S_OK;
    Name(list_.Get(), id, &hr);
    EXPECT_EQ(hr, E_INVALIDARG) << id;
  }
  HRESULT hr = S_OK;
  Name(client_.Get(), 8, &hr);
  EXPECT_EQ(hr, E_INVALIDARG);
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"1");
  BSTR name = nullptr;
  // A child id must be a VT_I4. A string holding "1" is refused, not converted.
  EXPECT_EQ(client_->get_accName(text, &name), E_INVALIDARG);
  VariantClear(&text);
  EXPECT_EQ(client_->get_accName(Id(CHILDID_SELF), nullptr), E_POINTER);
  EXPECT_EQ(list_->accSelect(SELFLAG_TAKESELECTION, Id(1)), E_INVALIDARG);
  EXPECT_EQ(list_->accDoDefaultAction(Id(1)), E_INVALIDARG);
  VARIANT hit;
  VariantInit(&hit);
  // A point far off the window hits nothing: S_FALSE, with the VARIANT left empty.
  EXPECT_EQ(client_->accHitTest(-5000, -5000, &hit), S_FALSE);
  EXPECT_EQ(hit.vt, VT_EMPTY);
  VARIANT end;
  VariantInit(&end);
  EXPECT_EQ(list_->accNavigate(NAVDIR_FIRSTCHILD, Id(CHILDID_SELF), &end), S_FALSE);  // no items
  EXPECT_EQ(list_->accNavigate(99, Id(CHILDID_SELF), &end), E_INVALIDARG);
}

TEST_F(AccessServer, ObjectsKeptAfterTheWindowHasGoneAnswerNotConnected) {
  DestroyWindow(g_window.canvas);
  g_window.canvas = g_window.frame = nullptr;
  // client_ and list_ are still held here, so the calls that follow reach objects whose window no
  // longer exists.
  DisconnectAccessibleObjects();
  long count = 0;
  EXPECT_EQ(client_->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  HRESULT hr = S_OK;
  Name(list_.Get(), CHILDID_SELF, &hr);
  EXPECT_EQ(hr, CO_E_OBJNOTCONNECTED);
  long left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(list_->accLocation(&left, &top, &width, &height, Id(CHILDID_SELF)), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(client_->accDoDefaultAction(Id(7)), CO_E_OBJNOTCONNECTED);
  VARIANT focus;
  VariantInit(&focus);
  EXPECT_EQ(list_->get_accFocus(&focus), CO_E_OBJNOTCONNECTED);
}

}  // namespace

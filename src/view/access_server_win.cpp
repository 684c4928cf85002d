// src/view/access_server_win.cpp
#include "view/access_server_win.h"

#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>

#include "commands/item_commands_win.h"
#include "platform/ansi_path_win.h"
#include "platform/exception_boundary.h"
#include "platform/handle_win.h"
#include "view/access_events_win.h"
#include "view/access_model.h"
#include "view/click_sound_win.h"
#include "view/find_view_win.h"
#include "view/grid_input_win.h"
#include "view/grid_state_win.h"
#include "view/launcher_paint_win.h"
#include "view/pointer_state_win.h"
#include "view/view_state_win.h"

namespace {

// These asserts tie the model's plain numbers to the oleacc values, so access_model can stay free
// of that header.
static_assert(access_model::kRoleClient == ROLE_SYSTEM_CLIENT && access_model::kRoleList == ROLE_SYSTEM_LIST &&
              access_model::kRoleListItem == ROLE_SYSTEM_LISTITEM && access_model::kRolePageTab == ROLE_SYSTEM_PAGETAB &&
              access_model::kRolePageTabList == ROLE_SYSTEM_PAGETABLIST &&
              access_model::kRolePushButton == ROLE_SYSTEM_PUSHBUTTON &&
              access_model::kRoleButtonMenu == ROLE_SYSTEM_BUTTONMENU);
static_assert(access_model::kStateSelected == STATE_SYSTEM_SELECTED && access_model::kStateFocused == STATE_SYSTEM_FOCUSED &&
              access_model::kStateOffscreen == STATE_SYSTEM_OFFSCREEN &&
              access_model::kStateFocusable == STATE_SYSTEM_FOCUSABLE &&
              access_model::kStateSelectable == STATE_SYSTEM_SELECTABLE &&
              access_model::kStateHasPopup == STATE_SYSTEM_HASPOPUP);

// A reader's default action, posted to the canvas.
constexpr UINT kAccessActionMessage = WM_APP + 1;

// Shared by every object handed out: the window while it lives.
struct AccessHost {
  // DisconnectAccessibleObjects sets this to null. Every object shares the host, so each one sees
  // that the window is gone.
  LauncherWindow* window = nullptr;
};
// A single host for all objects handed out. It is reset on disconnect, and the next WM_GETOBJECT
// makes a new one; objects still alive keep the old host, whose window is null.
std::shared_ptr<AccessHost>& Host() {
  static std::shared_ptr<AccessHost> host;
  return host;
}

// What a call reads: the view as the painter would now paint it, and the rest of the reader's facts.
struct Snapshot {
  view::ViewState view;
  access_model::Situation situation;
};

// Each call takes a fresh snapshot, so an answer reflects the state at that moment. Nothing is
// kept between calls.
Snapshot TakeSnapshot(const LauncherWindow& window) {
  return {CurrentViewState(window), ReaderSituation(window)};
}

// Converts the code page 936 text to wide characters. A failed allocation returns null, which Text
// turns into E_OUTOFMEMORY.
BSTR MakeBstr(const GbkText& text) {
  const std::wstring wide = WideFromAnsi(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// The pending default action: one at a time, the latest wins.
enum class ActionKind { None, Item, Tab, Button };
// A single slot: each Post overwrites it and RunAccessAction empties it.
struct PendingAction {
  ActionKind kind = ActionKind::None;
  int index = 0;
  uint64_t generation = 0;  // of the list the item was asked for
};
PendingAction g_action;

enum class Kind { Client, List, TabList };

// One class serves three kinds of object: the client, with the column, the grid and the title
// buttons; the grid, with its items; and the column, with its tabs. Items, tabs and buttons are
// simple children, named by child number and answered for by their parent object.
class AccessibleObject final : public IAccessible {
 public:
  // The object starts with one reference, owned by its creator. The generation recorded here is
  // what Live checks for a grid object, so a grid object goes stale once the shown list changes.
  AccessibleObject(std::shared_ptr<AccessHost> host, Kind kind)
      : host_(std::move(host)), kind_(kind), generation_(ShownListGeneration()) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // All three interfaces resolve to the same pointer.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // The destructor is private, so only this method deletes the object, and it does so at zero
  // references.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: readers use the IAccessible methods; no type information is offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return Guard([&]() -> HRESULT {
      if (!parent) return E_POINTER;
      *parent = nullptr;
      if (const HRESULT live = Live(); live != S_OK) return live;
      // The client's parent is the system's object for the frame window. The grid and the column
      // get a new client object as their parent.
      if (kind_ == Kind::Client) {
        return AccessibleObjectFromWindow(host_->window->frame, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                          reinterpret_cast<void**>(parent));
      }
      *parent = new AccessibleObject(host_, Kind::Client);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return Guard([&]() -> HRESULT {
      if (!count) return E_POINTER;
      *count = 0;
      if (const HRESULT live = Live(); live != S_OK) return live;
      *count = ChildCount(TakeSnapshot(*host_->window));
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return Guard([&]() -> HRESULT {
      if (!out) return E_POINTER;
      *out = nullptr;
      if (const HRESULT live = Live(); live != S_OK) return live;
      const Snapshot s = TakeSnapshot(*host_->window);
      const LONG id = ChildOf(child, s);
      // A child number that is not valid, or the object itself, is rejected.
      if (id <= CHILDID_SELF) return E_INVALIDARG;
      // Only the client hands out child objects, and only for the column and the grid.
      if (kind_ == Kind::Client && (id == access_model::kTabListChild || id == access_model::kListChild)) {
        *out = new AccessibleObject(host_, id == access_model::kListChild ? Kind::List : Kind::TabList);
        return S_OK;
      }
      return S_FALSE;  // a simple element: its parent answers for it
    });
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Text(child, name, [](const access_model::Element& e) { return e.name; });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    // No part has a value, so the answer is always S_FALSE.
    return Text(child, value, [](const access_model::Element&) { return GbkText(); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Text(child, description, [](const access_model::Element& e) { return e.description; });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Number(child, role, [](const access_model::Element& e) { return static_cast<LONG>(e.role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Number(child, state, [](const access_model::Element& e) { return static_cast<LONG>(e.state); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return Text(child, help, [](const access_model::Element&) { return GbkText(); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return Guard([&]() -> HRESULT {
      if (!file || !topic) return E_POINTER;
      *file = nullptr;
      *topic = 0;
      if (const HRESULT live = Live(); live != S_OK) return live;
      // No part has a help topic. A valid child gets S_FALSE and an invalid one gets E_INVALIDARG.
      if (ChildOf(child, TakeSnapshot(*host_->window)) < CHILDID_SELF) return E_INVALIDARG;
      return S_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return Text(child, shortcut, [](const access_model::Element&) { return GbkText(); });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return Guard([&]() -> HRESULT {
      if (!focus) return E_POINTER;
      VariantInit(focus);
      if (const HRESULT live = Live(); live != S_OK) return live;
      const Snapshot s = TakeSnapshot(*host_->window);
      // Nothing has the focus while the canvas lacks the keyboard focus.
      if (!s.situation.canvasFocused) return S_FALSE;
      // The client points to a new grid object. The column never holds the focus. The grid reports
      // its selected item, or itself when no item is selected.
      if (kind_ == Kind::Client) return Dispatch(focus, Kind::List);
      if (kind_ == Kind::TabList) return S_FALSE;
      const int selected = access_model::ReaderSelection(s.view, s.situation);
      return Child(focus, selected == -1 ? CHILDID_SELF : selected);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return Guard([&]() -> HRESULT {
      if (!selection) return E_POINTER;
      VariantInit(selection);
      if (const HRESULT live = Live(); live != S_OK) return live;
      const Snapshot s = TakeSnapshot(*host_->window);
      // The client has no selection. A value of 0 or -1 means nothing is selected and gives
      // S_FALSE.
      const int selected = kind_ == Kind::List      ? access_model::ReaderSelection(s.view, s.situation)
                           : kind_ == Kind::TabList ? access_model::OpenTab(s.view)
                                                    : -1;
      return selected > 0 ? Child(selection, selected) : S_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Text(child, action, [](const access_model::Element& e) { return GbkText(e.defaultAction); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return Guard([&]() -> HRESULT {
      if (const HRESULT live = Live(); live != S_OK) return live;
      LauncherWindow& window = *host_->window;
      const Snapshot s = TakeSnapshot(window);
      const LONG id = ChildOf(child, s);
      // The object itself and every client child, buttons included, cannot be selected. Only an
      // invalid child number gets E_INVALIDARG.
      if (id <= CHILDID_SELF || kind_ == Kind::Client) return id < CHILDID_SELF ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
      if (flags & ~(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) return E_INVALIDARG;  // one item is selected at a time
      if (kind_ == Kind::TabList) {
        // A tab is selected later through the posted action. Taking the focus alone does nothing
        // for a tab but still answers S_OK.
        if (flags & SELFLAG_TAKESELECTION) Post(ActionKind::Tab, id);
        return S_OK;
      }
      // An item is selected at once, after the canvas takes the keyboard focus if that was asked
      // for.
      if (flags & SELFLAG_TAKEFOCUS) TakeKeyboardFocus(window);
      if (flags & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) SelectShownItem(window, id);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return Guard([&]() -> HRESULT {
      if (!left || !top || !width || !height) return E_POINTER;
      *left = *top = *width = *height = 0;
      if (const HRESULT live = Live(); live != S_OK) return live;
      const Snapshot s = TakeSnapshot(*host_->window);
      const LONG id = ChildOf(child, s);
      if (id < CHILDID_SELF) return E_INVALIDARG;
      const view::Box place = ElementOf(s, id).place;
      POINT corner{place.left, place.top};
      // Places are canvas-relative and are moved to screen coordinates here. A failed conversion
      // means the canvas is gone.
      if (!ClientToScreen(host_->window->canvas, &corner)) return CO_E_OBJNOTCONNECTED;
      *left = corner.x;
      *top = corner.y;
      *width = place.width;
      *height = place.height;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return Guard([&]() -> HRESULT {
      if (!end) return E_POINTER;
      VariantInit(end);
      if (const HRESULT live = Live(); live != S_OK) return live;
      const Snapshot s = TakeSnapshot(*host_->window);
      const LONG from = ChildOf(start, s);
      if (from < CHILDID_SELF) return E_INVALIDARG;
      const LONG count = ChildCount(s);
      LONG to = -1;
      // From the object itself, only first and last child lead anywhere. The other valid
      // directions give S_FALSE.
      if (from == CHILDID_SELF) {
        if (direction == NAVDIR_FIRSTCHILD && count > 0) to = 1;
        if (direction == NAVDIR_LASTCHILD && count > 0) to = count;
        if (direction < NAVDIR_UP || direction > NAVDIR_LASTCHILD) return E_INVALIDARG;
      } else if (kind_ == Kind::List) {
        // Grid items move as the arrow keys do, through NavigateItems.
        to = NavigateItem(s, from, direction);
      } else {
        // The column and the window's parts follow each other in their order.
        if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT) to = from + 1;
        if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP || direction == NAVDIR_LEFT) to = from - 1;
        if (direction < NAVDIR_UP || direction > NAVDIR_LASTCHILD) return E_INVALIDARG;
        // For example, from the grid (child 2), next gives 3, the first button; previous gives 1,
        // which becomes a new column object below.
        if (to < 1 || to > count) to = -1;
      }
      if (to == -1) return S_FALSE;
      if (kind_ == Kind::Client && (to == access_model::kTabListChild || to == access_model::kListChild)) {
        return Dispatch(end, to == access_model::kListChild ? Kind::List : Kind::TabList);
      }
      return Child(end, to);
    });
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    return Guard([&]() -> HRESULT {
      if (!hit) return E_POINTER;
      VariantInit(hit);
      if (const HRESULT live = Live(); live != S_OK) return live;
      POINT at{x, y};
      // Readers pass screen points; HitAt works in canvas points.
      if (!ScreenToClient(host_->window->canvas, &at)) return CO_E_OBJNOTCONNECTED;
      const Snapshot s = TakeSnapshot(*host_->window);
      const access_model::Hit found = access_model::HitAt(s.view, {at.x, at.y});
      using access_model::Part;
      switch (kind_) {
        case Kind::Client:
          // The client answers with an object for the grid or the column and a child number for a
          // button. The grid and the column each answer only for their own parts.
          if (found.part == Part::List || found.part == Part::Item) return Dispatch(hit, Kind::List);
          if (found.part == Part::TabList || found.part == Part::Tab) return Dispatch(hit, Kind::TabList);
          if (found.part == Part::Button) return Child(hit, found.index);
          if (found.part == Part::Client) return Child(hit, CHILDID_SELF);
          break;
        case Kind::List:
          if (found.part == Part::Item) return Child(hit, found.index);
          if (found.part == Part::List) return Child(hit, CHILDID_SELF);
          break;
        case Kind::TabList:
          if (found.part == Part::Tab) return Child(hit, found.index);
          if (found.part == Part::TabList) return Child(hit, CHILDID_SELF);
          break;
      }
      return S_FALSE;  // not over this object
    });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return Guard([&]() -> HRESULT {
      if (const HRESULT live = Live(); live != S_OK) return live;
      const LONG id = ChildOf(child, TakeSnapshot(*host_->window));
      // The action is posted and runs later in RunAccessAction. The object itself and the client's
      // column and grid children have no action.
      if (id < CHILDID_SELF) return E_INVALIDARG;
      if (kind_ == Kind::List && id > CHILDID_SELF) return Post(ActionKind::Item, id);
      if (kind_ == Kind::TabList && id > CHILDID_SELF) return Post(ActionKind::Tab, id);
      if (kind_ == Kind::Client && id >= access_model::kFirstButtonChild) return Post(ActionKind::Button, id);
      return DISP_E_MEMBERNOTFOUND;
    });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~AccessibleObject() = default;

  // No exception leaves a call: it answers E_FAIL instead.
  template <typename Body>
  static HRESULT Guard(Body&& body) noexcept {
    // Any exception thrown by the body becomes E_FAIL, so none crosses the COM boundary.
    return ExceptionBoundary(E_FAIL, std::forward<Body>(body));
  }

  // S_OK while the window lives and, for the grid, while its items are those this object was
  // made for.
  HRESULT Live() const {
    // Fails when the host, its window or the canvas is gone, or when the canvas handle no longer
    // names a window.
    if (!host_ || !host_->window || !host_->window->canvas || !IsWindow(host_->window->canvas)) {
      return CO_E_OBJNOTCONNECTED;
    }
    if (kind_ == Kind::List && ShownListGeneration() != generation_) return CO_E_OBJNOTCONNECTED;
    return S_OK;
  }

  // The client's count is fixed. The item and tab counts are capped at the largest LONG.
  LONG ChildCount(const Snapshot& s) const {
    switch (kind_) {
      case Kind::Client:
        return access_model::kClientChildCount;
      case Kind::List:
        return static_cast<LONG>(std::min<size_t>(s.view.items.size(), 0x7FFFFFFF));
      case Kind::TabList:
        return static_cast<LONG>(std::min<size_t>(s.view.categories.size(), 0x7FFFFFFF));
    }
    return 0;
  }

  // The child a VARIANT names, CHILDID_SELF for the object itself, -1 for none.
  LONG ChildOf(const VARIANT& child, const Snapshot& s) const {
    // Only a VT_I4 is accepted. For example, 0 names the object itself, and 5 in a grid of 3 items
    // gives -1.
    if (child.vt != VT_I4) return -1;
    const LONG id = child.lVal;
    if (id == CHILDID_SELF) return id;
    return id >= 1 && id <= ChildCount(s) ? id : -1;
  }

  access_model::Element ElementOf(const Snapshot& s, LONG id) const {
    switch (kind_) {
      case Kind::Client:
        if (id == access_model::kTabListChild) return access_model::TabListElement(s.view);
        if (id == access_model::kListChild) return access_model::ListElement(s.view, s.situation);
        // Client children from kFirstButtonChild on are the title buttons. The object itself is
        // the client element.
        if (id >= access_model::kFirstButtonChild) return access_model::ButtonElement(s.view, id);
        return access_model::ClientElement(s.view);
      case Kind::List:
        return id == CHILDID_SELF ? access_model::ListElement(s.view, s.situation)
                                  : access_model::ListItemElement(s.view, s.situation, id);
      case Kind::TabList:
        return id == CHILDID_SELF ? access_model::TabListElement(s.view) : access_model::TabElement(s.view, id);
    }
    return {};
  }

  template <typename Field>
  HRESULT Text(const VARIANT& child, BSTR* out, Field field) const {
    return Guard([&]() -> HRESULT {
      if (!out) return E_POINTER;
      *out = nullptr;
      if (const HRESULT live = Live(); live != S_OK) return live;
      const Snapshot s = TakeSnapshot(*host_->window);
      const LONG id = ChildOf(child, s);
      if (id < CHILDID_SELF) return E_INVALIDARG;
      const GbkText text = field(ElementOf(s, id));
      // Empty text answers S_FALSE with a null string. Otherwise the caller receives the BSTR and
      // must free it.
      if (text.empty()) return S_FALSE;
      *out = MakeBstr(text);
      return *out ? S_OK : E_OUTOFMEMORY;
    });
  }

  template <typename Field>
  HRESULT Number(const VARIANT& child, VARIANT* out, Field field) const {
    return Guard([&]() -> HRESULT {
      if (!out) return E_POINTER;
      VariantInit(out);
      if (const HRESULT live = Live(); live != S_OK) return live;
      const Snapshot s = TakeSnapshot(*host_->window);
      const LONG id = ChildOf(child, s);
      if (id < CHILDID_SELF) return E_INVALIDARG;
      return Child(out, field(ElementOf(s, id)));
    });
  }

  static HRESULT Child(VARIANT* out, LONG id) {
    out->vt = VT_I4;
    out->lVal = id;
    return S_OK;
  }
  HRESULT Dispatch(VARIANT* out, Kind kind) const {
    out->vt = VT_DISPATCH;
    // The new object's single reference goes to the VARIANT, so the caller's VariantClear releases
    // it.
    out->pdispVal = new AccessibleObject(host_, kind);
    return S_OK;
  }

  LONG NavigateItem(const Snapshot& s, LONG from, long direction) const {
    using access_model::Step;
    Step step = Step::Right;
    switch (direction) {
      case NAVDIR_UP:
        step = Step::Up;
        break;
      case NAVDIR_DOWN:
        step = Step::Down;
        break;
      case NAVDIR_LEFT:
      // Previous and next move as left and right do.
      case NAVDIR_PREVIOUS:
        step = Step::Left;
        break;
      case NAVDIR_RIGHT:
      case NAVDIR_NEXT:
        step = Step::Right;
        break;
      default:
        return -1;  // first and last child only from the list itself
    }
    return access_model::NavigateItems(s.view, from, step);
  }

  HRESULT Post(ActionKind kind, int index) const {
    // Records the action with this object's generation, overwriting any action still pending. If
    // posting fails, the slot keeps the action anyway.
    g_action = {kind, index, generation_};
    return PostMessageA(host_->window->canvas, kAccessActionMessage, 0, 0) ? S_OK : E_FAIL;
  }

  std::shared_ptr<AccessHost> host_;
  // One of Client, List or TabList. It decides which parts the object answers for.
  Kind kind_;
  uint64_t generation_;
  // Starts at 1 for the reference held by the object's creator.
  ULONG references_ = 1;
};

}  // namespace

bool AnswerAccessibleObject(LauncherWindow& window, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Answers WM_GETOBJECT for the client object and for the two object numbers of the grid and the
  // column. Any other id returns false and is left to default handling.
  const LONG id = static_cast<LONG>(lParam);
  Kind kind = Kind::Client;
  if (id == OBJID_CLIENT) {
    kind = Kind::Client;
  } else if (id == kListObjectId) {
    kind = Kind::List;
  } else if (id == kTabListObjectId) {
    kind = Kind::TabList;
  } else {
    return false;
  }
  std::shared_ptr<AccessHost>& host = Host();
  // The host is made on the first request and pointed at this window.
  if (!host) host = std::make_shared<AccessHost>();
  host->window = &window;
  ComPtr<IAccessible> object(new AccessibleObject(host, kind));
  *result = LresultFromObject(__uuidof(IAccessible), wParam, object.Get());
  return true;
}

bool RunAccessAction(LauncherWindow& window, UINT message) {
  if (message != kAccessActionMessage) return false;
  // Taking the action empties the slot. When several Posts happen before the messages arrive, the
  // first message runs the latest action and each later one finds None, yet still returns true.
  const PendingAction action = std::exchange(g_action, PendingAction{});
  switch (action.kind) {
    case ActionKind::Item:
      // As a double click: the press before it selects the item, the second click opens it.
      if (action.generation != ShownListGeneration() || !view::IsItemPosition(action.index, ShownItems().size())) break;
      SetShownSelection(action.index);
      PaintLauncher(window, action.index);
      PlayClickSound();
      if (FindViewActive()) {
        OpenFoundItem(window, action.index);
      } else {
        OpenItemOnWorker(window, action.index);
      }
      break;
    case ActionKind::Tab:
      // As a press on the label: the found items give way to the category.
      if (FindViewActive()) LeaveFindView(window);
      // Tabs are 1-based here, while CategoryLabelPressed takes a 0-based label.
      CategoryLabelPressed(static_cast<size_t>(action.index - 1));
      break;
    case ActionKind::Button:
      TitleButtonPressed(window, access_model::TitleButtonOfChild(action.index));
      break;
    case ActionKind::None:
      break;
  }
  return true;
}

void DisconnectAccessibleObjects() {
  // With the window set to null, every object handed out answers CO_E_OBJNOTCONNECTED. Dropping
  // the static reference leaves the host to the objects that are still alive.
  if (std::shared_ptr<AccessHost>& host = Host()) host->window = nullptr;
  Host().reset();
}

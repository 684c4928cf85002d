// src/view/access_model.h
// What a screen reader is told about the launcher: the parts of the painted window as Active
// Accessibility sees them (roles, names, states, places, default actions) and the events that
// announce a change. Everything is read from the same view state that the painter and the hit
// test read, one part at a time, so a reader walking a large grid costs the window little per
// call. Names stay in code page 936 here; the window layer converts them to Unicode.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/gbk_text.h"
#include "view/view_model.h"

namespace access_model {

// The values Active Accessibility gives these roles, states and events.
inline constexpr int kRoleClient = 0x0A;
inline constexpr int kRoleList = 0x21;
inline constexpr int kRoleListItem = 0x22;
inline constexpr int kRolePageTab = 0x25;
inline constexpr int kRolePushButton = 0x2B;
inline constexpr int kRoleButtonMenu = 0x39;
inline constexpr int kRolePageTabList = 0x3C;

inline constexpr std::uint32_t kStateSelected = 0x2;
inline constexpr std::uint32_t kStateFocused = 0x4;
inline constexpr std::uint32_t kStateOffscreen = 0x10000;
inline constexpr std::uint32_t kStateFocusable = 0x100000;
inline constexpr std::uint32_t kStateSelectable = 0x200000;
inline constexpr std::uint32_t kStateHasPopup = 0x40000000;

// The window's parts below its client object, by child number: the category column, the grid,
// then the title-bar buttons in reading order ("类别", "显示", "设置", "最小化", "关闭").
inline constexpr int kTabListChild = 1;
inline constexpr int kListChild = 2;
inline constexpr int kFirstButtonChild = 3;
inline constexpr int kButtonChildCount = 5;
inline constexpr int kClientChildCount = kFirstButtonChild + kButtonChildCount - 1;
// The title-bar button (view::kCloseButton ...) of a child number, view::kNoButton for others.
int TitleButtonOfChild(int child);

// What a reader is told besides the view state.
struct Situation {
  int selected = -1;           // the grid's selection as the painter frames it (1-based)
  bool canvasFocused = false;  // the canvas holds the keyboard focus
  bool finding = false;        // the grid shows found items
  // While finding, the category of each result, in result order (may be null or short).
  const std::vector<GbkText>* foundCategories = nullptr;
};

// One part as a reader sees it. The place is in canvas pixels (left, top, width, height).
struct Element {
  int role = 0;
  GbkText name;
  GbkText description;
  std::uint32_t state = 0;
  view::Box place;
  const char* defaultAction = "";  // empty: none
};

// The item a reader is told is selected: the framed one, and while finding with none picked the
// first result, which Enter would open. -1 for none.
int ReaderSelection(const view::ViewState& view, const Situation& situation);

Element ClientElement(const view::ViewState& view);
Element ListElement(const view::ViewState& view, const Situation& situation);
Element TabListElement(const view::ViewState& view);

bool IsListItem(const view::ViewState& view, int item);  // 1-based
bool IsTab(const view::ViewState& view, int tab);         // 1-based
// Valid only for an item, a tab or a button child that exists.
Element ListItemElement(const view::ViewState& view, const Situation& situation, int item);
Element TabElement(const view::ViewState& view, int tab);
Element ButtonElement(const view::ViewState& view, int child);

// The open category's tab (1-based), 0 when none is open.
int OpenTab(const view::ViewState& view);

// Moving through the grid as the arrow keys do, from item `from` (1-based). First and Last go to
// the ends of the list. -1 when there is no item that way (the edge of the grid, an empty grid,
// a `from` that is no item).
enum class Step { Left, Right, Up, Down, First, Last };
int NavigateItems(const view::ViewState& view, int from, Step step);

// The part under a canvas point.
enum class Part { Outside, Client, TabList, Tab, List, Item, Button };
struct Hit {
  Part part = Part::Outside;
  int index = 0;  // the tab or item (1-based) or the button's child number
};
Hit HitAt(const view::ViewState& view, view::Point canvasPoint);

// --- Events -------------------------------------------------------------------------------------
// What the window showed as a reader knows it, compared after each paint.
struct Summary {
  bool shown = false;            // false: nothing was summarized yet
  std::uint64_t listGeneration = 0;
  size_t itemCount = 0;
  int selected = -1;             // ReaderSelection
  bool focused = false;          // the canvas holds the keyboard focus
  int openTab = 0;
  GbkText listName;
};
Summary Summarize(const view::ViewState& view, const Situation& situation, std::uint64_t listGeneration);

enum class EventKind { Focus, Selection, Reorder, NameChange };
enum class EventTarget { List, Item, Tab };
struct Event {
  EventKind kind = EventKind::Focus;
  EventTarget target = EventTarget::List;
  int index = 0;  // the item or tab (1-based); 0 for the list itself
  bool operator==(const Event&) const = default;
};
// The events that announce the change from `before` to `after`, in the order they are sent.
std::vector<Event> EventsBetween(const Summary& before, const Summary& after);

}  // namespace access_model

// src/view/access_events_win.cpp
#include "view/access_events_win.h"

#include <vector>

#include "view/access_model.h"
#include "view/grid_state_win.h"
#include "view/view_state_win.h"

namespace {

// What readers were last told.
access_model::Summary g_announced;

// Tab events name the tab-list object; list and item events name the grid object. The index is the
// child number, and 0 names the object itself.
void Notify(const LauncherWindow& window, const access_model::Event& e) {
  DWORD event = EVENT_OBJECT_FOCUS;
  switch (e.kind) {
    case access_model::EventKind::Focus:
      event = EVENT_OBJECT_FOCUS;
      break;
    case access_model::EventKind::Selection:
      event = EVENT_OBJECT_SELECTION;
      break;
    case access_model::EventKind::Reorder:
      event = EVENT_OBJECT_REORDER;
      break;
    case access_model::EventKind::NameChange:
      event = EVENT_OBJECT_NAMECHANGE;
      break;
  }
  const LONG object = e.target == access_model::EventTarget::Tab ? kTabListObjectId : kListObjectId;
  NotifyWinEvent(event, window.canvas, object, e.index);
}

// The new summary replaces the stored one before any event goes out. Each announcement is
// therefore measured against the last one, whether or not it produced any events.
void Announce(const LauncherWindow& window, const view::ViewState& view, const access_model::Situation& situation) {
  const access_model::Summary now = access_model::Summarize(view, situation, ShownListGeneration());
  const std::vector<access_model::Event> events = access_model::EventsBetween(g_announced, now);
  g_announced = now;
  for (const access_model::Event& e : events) Notify(window, e);
}

}  // namespace

void AnnounceAccessChanges(const LauncherWindow& window, const view::ViewState& painted) {
  if (window.canvas) Announce(window, painted, ReaderSituation(window));
}

void AnnounceAccessFocus(const LauncherWindow& window, bool canvasFocused) {
  // Nothing is announced before a paint has set a summary. The focus flag comes from the caller
  // rather than from ReaderSituation.
  if (!window.canvas || !g_announced.shown) return;
  access_model::Situation situation = ReaderSituation(window);
  situation.canvasFocused = canvasFocused;
  Announce(window, CurrentViewState(window), situation);
}

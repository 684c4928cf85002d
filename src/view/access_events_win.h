// src/view/access_events_win.h
// The events (NotifyWinEvent) that tell screen readers what changed: derived in one place, by
// comparing what a reader knew at the last announcement with the view just shown.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"
#include "view/view_model.h"

// Object numbers of the grid and the category column on the canvas: the events name them, and
// WM_GETOBJECT answers them (positive numbers are the window's own).
inline constexpr LONG kListObjectId = 1;
inline constexpr LONG kTabListObjectId = 2;

// After a paint: the events for what changed since the last announcement; `painted` is the view
// just painted, so a reader hears of a change once it shows.
void AnnounceAccessChanges(const LauncherWindow& window, const view::ViewState& painted);
// The same when the canvas takes or loses the keyboard focus, from the view as it is.
void AnnounceAccessFocus(const LauncherWindow& window, bool canvasFocused);

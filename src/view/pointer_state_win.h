// src/view/pointer_state_win.h
// The launcher's pointer state (selected item, hovered button, resize edge, swap partner) and
// the pointer handlers the window procedures route to. Everything runs on the window's thread.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"
#include "view/grid_state_win.h"  // LauncherPointer
#include "view/pointer_hit.h"

// Key state of a pointer event: 1 Ctrl + 2 Shift + 4 Alt, as held at the event.
int PointerKeyState(WPARAM wParam);

// The event's position on `from` in the coordinates of the launcher's frame.
view::Point WindowPoint(const LauncherWindow& window, HWND from, LPARAM lParam);

// --- Edges and dragging (pointer_drag_win.cpp) -----------------------------------------------
// Notes the pointer position (frame coordinates) and the resize edge under it; over an edge,
// shows that edge's sizing cursor.
void TrackWindowEdge(const LauncherWindow& window, view::Point windowPoint);
// Lets the system move the frame with the pointer, or resize it from the edge of the last
// move, until the left button is released. Only for a press of the left button.
void StartWindowDrag(const LauncherWindow& window);

// --- Canvas events (pointer_move_win.cpp, pointer_press_win.cpp) ---------------------------
void CanvasPointerMoved(LauncherWindow& window, int x, int y, int keys);
// Hides the Ctrl swap hint and forgets the swap partner.
void HideSwapHint();
// The whole left press; `dragWindow` is false when a right press runs it (the left button is
// up then, and the system's move loop must not start).
void CanvasLeftPress(LauncherWindow& window, int x, int y, int keys, bool dragWindow);
void CanvasRightPress(LauncherWindow& window, int x, int y, int keys);
void CanvasDoubleClick(LauncherWindow& window, int x, int y);
// What a press on "－" does: the window goes away (the tray or the hotkey bring it back).
void HideButtonPressed(const LauncherWindow& window);
// A press on title-bar button `button` (view::kCloseButton ...): its menu, the window hidden, or
// the question before leaving.
void TitleButtonPressed(LauncherWindow& window, int button);
// A press on label `index` (0-based): that category is selected and opened.
void CategoryLabelPressed(size_t index);
// A folder item (1-based) offers "预览内容(目录)" in its menu.
void OfferFolderOfItem(int item);

// --- The swap hint "标签1" (swap_hint_win.cpp) --------------------------------------------------
// Made on first use as a child of the frame, above the canvas.
void ShowSwapLabel(const LauncherWindow& window, const GbkText& caption, const view::Box& place);
void HideSwapLabel();

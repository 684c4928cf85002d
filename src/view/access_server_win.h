// src/view/access_server_win.h
// The launcher's Active Accessibility server: the IAccessible objects a screen reader reaches
// through WM_GETOBJECT. The objects hold no state of their own: every call asks the view model
// (view/access_model.h) about the view as it is now, so what a reader is told is what the window
// shows. Nothing is made until a reader asks; nothing is written, nothing painted for it.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"
#include "view/access_model.h"

// WM_GETOBJECT on the frame or the canvas: the window's client object for OBJID_CLIENT, the grid
// and the category column for their own object numbers. True when answered.
bool AnswerAccessibleObject(LauncherWindow& window, WPARAM wParam, LPARAM lParam, LRESULT* result);

// A default action a reader asked for runs from the canvas's message queue, after the reader's
// call has returned (an action may open a menu or a box). True when `message` was one.
bool RunAccessAction(LauncherWindow& window, UINT message);

// The window is going: every object handed out answers CO_E_OBJNOTCONNECTED from now on.
void DisconnectAccessibleObjects();

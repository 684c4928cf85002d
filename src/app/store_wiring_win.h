// src/app/store_wiring_win.h
#pragma once
#include "ui/launcher_window_win.h"

// Connects the catalogue and the item store to the launcher window, the menus, the sounds, the
// icon pictures, the shortcut writer and the item maker, and has the writes that fail told
// (start-up, before the settings load).
// The window must outlive every use of the store.
void ConnectStoreToProgram(LauncherWindow& window);

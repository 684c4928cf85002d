// src/app/write_fault_wiring_win.h
#pragma once
#include "ui/launcher_window_win.h"

// Tells the user of the data that could not be saved (store/write_faults.h): the failures of one
// operation are gathered and shown in one box once it is over, that is, once the window's thread
// is back in its loop with no box of the program up. Failures on other threads are shown with
// the next ones of the window's thread.
void ConnectWriteFaults(LauncherWindow& window);

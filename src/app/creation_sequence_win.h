// src/app/creation_sequence_win.h
#pragma once
#include "ui/launcher_window_win.h"

// The main window's creation sequence, from the default title to the edge watch timer, for the
// launcher window whose frame and canvas have just been made. Ends the process with exit code 0
// when another instance holds the lock, before anything is written.
void RunCreationSequence(LauncherWindow& window);

// src/desktop/donation_panel_win.h
// The donation panel: shown about 100 ms after the very first start and by "给作者捐助". The main
// window grows to 314 x 424 and a panel (a group box with the program's picture, its name and
// version and a short thank-you, and a close button) lies over the launcher at 16,32; the close
// button hides the panel and gives the window back the size it had.
#pragma once
#include "ui/launcher_window_win.h"

inline constexpr char kDonationPanelClass[] = "TovenkDonationPanel";
inline constexpr int kDonationCloseButtonId = 201;
inline constexpr int kDonationWindowWidth = 314;
inline constexpr int kDonationWindowHeight = 424;

void ShowDonationPanel(LauncherWindow& window);

// src/app/main_window_win.h
// MainWindow (form "窗口"): a borderless popup whose whole surface is the canvas "画板2"
// (LauncherCanvas). Its creation sequence lays out the program's folders, takes the instance
// lock, restores the geometry, registers the hotkey and loads the settings.
#pragma once
#include <windows.h>

#include "ui/launcher_window_win.h"

inline constexpr char kMainWindowClass[] = "TovenkMainWindow";
inline constexpr char kCanvasClass[] = "TovenkCanvas";
inline constexpr int kFormWidth = 265;   // the form's size before any stored geometry
inline constexpr int kFormHeight = 337;

// Registers the classes, creates the main window and its canvas into `window` (which both
// windows' procedures use from then on, so it must outlive them), runs the creation sequence and
// shows it. False when the windows could not be made.
bool CreateMainWindow(HINSTANCE instance, LauncherWindow& window);

// The launcher window that CreateMainWindow made `frame` for (nullptr for another window).
LauncherWindow* LauncherWindowOf(HWND frame);

// The exit command: removes the tray icon, lets pending messages run and destroys the main
// window, whose destruction saves the geometry and ends the message loop (exit code 0).
void ExitProgram(LauncherWindow& window);

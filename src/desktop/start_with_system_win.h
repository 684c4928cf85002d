// src/desktop/start_with_system_win.h
// Start with the system: the value "Tovenk" under HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run.
#pragma once
#include <string>

#include "desktop/start_with_system.h"
#include "store/app_dirs.h"

inline constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char kRunValueName[] = "Tovenk";

// The value in the registry.
class RegistryRunValue : public RunValue {
 public:
  bool write(const std::string& command) override;
  bool remove() override;
};

// The text the value holds when start with the system is on: run directory + "\" + file name,
// quoted when it holds a blank (StartCommandFor).
std::string StartWithSystemCommand(const AppDirs& dirs);

// True when the stored value is that path, bare or quoted (IsStartCommandOf).
bool IsStartWithSystemSet(const AppDirs& dirs);

// "设置开机启动" of the settings menu: writes or removes the value for this program and says so.
void RunToggleStartWithSystemCommand();

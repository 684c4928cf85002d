// src/desktop/start_with_system_win.cpp
#include "desktop/start_with_system_win.h"

#include <windows.h>

#include <vector>

#include "desktop/start_with_system.h"
#include "platform/handle_win.h"
#include "ui/menus_win.h"

bool RegistryRunValue::write(const std::string& command) {
  RegistryKey run;
  // Create opens the Run key, or makes it, with set-value access only. Any failure returns false,
  // which ToggleStartWithSystem reports as kStartFailed.
  if (run.Create(HKEY_LOCAL_MACHINE, kRunKey, KEY_SET_VALUE) != ERROR_SUCCESS) return false;
  // The size counts the terminating zero, as REG_SZ data carries it.
  return RegSetValueExA(run.Get(), kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                        static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
}

bool RegistryRunValue::remove() {
  RegistryKey run;
  if (run.Open(HKEY_LOCAL_MACHINE, kRunKey, KEY_SET_VALUE) == ERROR_SUCCESS &&
      RegDeleteValueA(run.Get(), kRunValueName) == ERROR_SUCCESS)
    return true;
  // As a fallback, the key is opened again with read access and a subkey named like the value is
  // deleted.
  RegistryKey parent;
  return parent.Open(HKEY_LOCAL_MACHINE, kRunKey, KEY_READ) == ERROR_SUCCESS &&
         RegDeleteKeyA(parent.Get(), kRunValueName) == ERROR_SUCCESS;
}

std::string StartWithSystemCommand(const AppDirs& dirs) { return StartCommandFor(dirs.runDir + "\\" + dirs.exeName); }

bool IsStartWithSystemSet(const AppDirs& dirs) {
  RegistryKey key;
  if (key.Open(HKEY_LOCAL_MACHINE, kRunKey, KEY_READ) != ERROR_SUCCESS) return false;
  DWORD type = 0, size = 0;
  std::string value;
  if (RegQueryValueExA(key.Get(), kRunValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && size > 0 &&
      size < 65536) {
    std::vector<char> buffer(size + 1, '\0');
    if (RegQueryValueExA(key.Get(), kRunValueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
            ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ))
      value.assign(buffer.data());  // up to the terminating zero
  }
  // Any failure leaves value empty. The path always holds "\", so an empty value never matches it.
  return IsStartCommandOf(value, dirs.runDir + "\\" + dirs.exeName);
}

void RunToggleStartWithSystemCommand() {
  RegistryRunValue run;
  ToggleStartWithSystem(run, MenuCheckMarks(), StartWithSystemCommand(CurrentAppDirs()));
}

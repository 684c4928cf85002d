// src/desktop/system_commands_win.h
// Commands of the tray menu that act on the system.
#pragma once

// "关闭显示器": asks every top-level window to power the monitors off (moving the mouse or
// pressing a key wakes them). A window that does not answer within a few seconds is not waited
// for further, so a hung program elsewhere cannot hang the launcher.
void TurnMonitorsOff();

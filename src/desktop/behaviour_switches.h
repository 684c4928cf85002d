// src/desktop/behaviour_switches.h
// The three on/off switches of the settings menu: "关闭声音", "关闭窗口时隐藏" and
// "自动后台隐藏（30秒）". Their state is the menu check mark, which the parts of the program that
// act on them read when they need it; the settings file keeps it as "T" or "F".
#pragma once
#include <span>

#include "ui/check_marks.h"
#include "ui/menu_table.h"

struct BehaviourSwitch {
  Command entry;
  const char* key;  // in section "类别数据"
};

std::span<const BehaviourSwitch> BehaviourSwitches();

// Flips the entry's mark and stores the new state under its key ("T" checked, "F" unchecked).
// An entry that is no switch is left alone.
void ToggleSwitch(CheckMarks& marks, Command entry);

// src/commands/chosen_path_win.h
// A path the user chose in one of the system's dialogs, taken as a dropped file is: the dialogs
// answer in Unicode, the program keeps paths in code page 936.
#pragma once
#include <string>

#include "store/gbk_text.h"

// The path as ToAnsiPath gives it (whole where the code page holds it, else with the components
// that it does not hold in their short form). When the program has no path for it (a component
// outside the code page without a short name), the message its name +
// " 文件名含有不支持的字符！请改名后重试。" is shown, as for a drop, and the answer is empty, as if
// the dialog had been cancelled.
GbkText UsableChosenPath(const std::wstring& chosen);

// src/commands/open_file_dialog_posix.cpp
// No dialog in the native build: only a test's handler chooses.
#include "commands/open_file_dialog.h"

GbkText ShowSystemOpenFileDialog(const OpenFileRequest&) { return {}; }

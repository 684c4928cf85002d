// src/platform/message_pump_win.h
#pragma once

// Dispatches the messages waiting in this thread's queue and returns when it is empty (true). A
// WM_QUIT met there is posted again and ends the run (false), so that the message loop still sees
// it and the program leaves.
bool RunPendingMessages();

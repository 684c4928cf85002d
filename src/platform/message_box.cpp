// src/platform/message_box.cpp
#include "platform/message_box.h"

#include <atomic>
#include <string>
#include <utility>

// The system box, in message_box_win.cpp (or its native stand-in).
BoxAnswer ShowSystemMessage(const std::string& text, BoxButtons buttons);

namespace {
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

std::atomic<int> gOpen{0};

// Counts a box up for as long as it lives, whatever leaves it.
struct OpenBox {
  OpenBox() { gOpen.fetch_add(1); }
  ~OpenBox() { gOpen.fetch_sub(1); }
};
}  // namespace

BoxAnswer ShowMessage(std::string_view text, BoxButtons buttons) {
  OpenBox open;
  if (Handler()) return Handler()(text, buttons);
  return ShowSystemMessage(std::string(text), buttons);
}

int OpenMessageBoxes() { return gOpen.load(); }

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

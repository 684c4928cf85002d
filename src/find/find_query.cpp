// src/find/find_query.cpp
#include "find/find_query.h"

#include "find/pinyin_table.h"

namespace find {

bool FindQuery::AddByte(unsigned char byte) {
  if (pendingLead_ >= 0) {
    const uint16_t code = static_cast<uint16_t>(pendingLead_ << 8 | byte);
    pendingLead_ = -1;
    if (pinyin::IsCp936Char(code)) return AddChar(code);
    // Not a trail byte: the lead byte is dropped and this byte stands on its own.
  }
  if (gbk::IsLeadByte(byte)) {
    pendingLead_ = byte;
    return false;
  }
  return AddChar(byte);
}

bool FindQuery::AddChar(uint16_t code) {
  if (!pinyin::IsCp936Char(code)) return false;
  const size_t length = code > 0xFF ? 2 : 1;
  if (text_.size() + length > kMaxBytes) return false;
  if (length == 2) text_.push_back(static_cast<char>(code >> 8));
  text_.push_back(static_cast<char>(code & 0xFF));
  return true;
}

bool FindQuery::Backspace() {
  if (pendingLead_ >= 0) {
    pendingLead_ = -1;
    return false;
  }
  if (text_.empty()) return false;
  // The last character starts at the last character boundary.
  size_t last = 0;
  for (size_t pos = 0; pos < text_.size(); pos += gbk::CharLength(text_, pos)) last = pos;
  text_.resize(last);
  return true;
}

void FindQuery::Clear() {
  text_.clear();
  pendingLead_ = -1;
}

}  // namespace find

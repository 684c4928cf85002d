// src/find/find_query.h
// The text typed to find items: code page 936 (GBK) characters as the launcher canvas receives
// them in WM_CHAR, one byte at a time (an input method's double-byte character comes as its lead
// byte, then its trail byte). Only whole characters that code page 936 defines join the text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "store/gbk_text.h"

namespace find {

class FindQuery {
 public:
  // Longest text kept, in bytes; further characters are ignored (no name is this long).
  static constexpr size_t kMaxBytes = 8192;

  // One byte of WM_CHAR. A printable ASCII byte (0x20..0x7E) is a character; a lead byte
  // (0x81..0xFE) waits for its trail byte and the pair joins the text when it is a character of
  // code page 936. Control bytes, a lone trail byte and an undefined pair are ignored. True when
  // the text changed.
  bool AddByte(unsigned char byte);
  // A whole character: below 0x80 one byte, otherwise lead byte * 256 + trail byte. Ignored
  // (false) when it is a control character or no character of code page 936.
  bool AddChar(uint16_t code);
  // Takes the last whole character off; a waiting lead byte is only dropped. True when the
  // text changed.
  bool Backspace();
  void Clear();

  bool Empty() const { return text_.empty(); }
  // The characters typed, as typed (letter case and full-width forms kept), for showing.
  const GbkText& Text() const { return text_; }

 private:
  GbkText text_;
  int pendingLead_ = -1;
};

}  // namespace find

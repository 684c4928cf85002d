// tests/unit/gbk_literal.h
// Code page 936 text written as UTF-8 in a test's source: Gbk("记事本") gives the bytes the program
// stores. Uses the C library's converter, as the native tests run on Linux.
#pragma once
#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace gbk_literal {

inline std::string Gbk(std::string_view utf8) {
  iconv_t converter = iconv_open("CP936", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP936 converter");
  std::string in(utf8), out(utf8.size() * 2 + 4, '\0');
  char* source = in.data();
  char* target = out.data();
  size_t sourceLeft = in.size(), targetLeft = out.size();
  const size_t done = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
  iconv_close(converter);
  if (done == static_cast<size_t>(-1)) throw std::runtime_error("not in code page 936: " + std::string(utf8));
  out.resize(out.size() - targetLeft);
  return out;
}

}  // namespace gbk_literal

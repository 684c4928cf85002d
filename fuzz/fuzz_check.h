// fuzz/fuzz_check.h
// What the fuzz targets share: a check that stops the run with the failed condition (libFuzzer
// then saves the input), and splitting an input into leading lines and the rest.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                             \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first `count` lines of `input` (each up to an LF, which is dropped; empty when the input
// runs out) and, last, everything after them.
inline std::vector<std::string_view> LeadingLines(std::string_view input, size_t count) {
  std::vector<std::string_view> parts;
  for (size_t i = 0; i < count; ++i) {
    const size_t lf = input.find('\n');
    parts.push_back(input.substr(0, lf));
    input = lf == std::string_view::npos ? std::string_view() : input.substr(lf + 1);
  }
  parts.push_back(input);
  return parts;
}

}  // namespace fuzz

// fuzz/shell_link_fuzz.cpp
// The show command read from a shortcut file's bytes. Checks: a value comes only from a whole
// shortcut header, and it is the header's 32-bit field at 0x3C.
#include <cstring>

#include "fuzz_check.h"
#include "icons/shell_link.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<int32_t> show = ShowCommandInLinkBytes(fuzz::Bytes(data, size));
  if (show) {
    FUZZ_CHECK(size >= 0x4C && data[0] == 0x4C && data[4] == 0x01 && data[5] == 0x14 && data[19] == 0x46);
    uint32_t field = 0;
    std::memcpy(&field, data + 0x3C, 4);  // little-endian hosts only, as the fuzz build is
    FUZZ_CHECK(static_cast<uint32_t>(*show) == field);
  }
  return 0;
}

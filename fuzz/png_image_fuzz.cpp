// fuzz/png_image_fuzz.cpp
// The PNG reader on any bytes. The first byte of an input is not part of the file: when it is
// odd, the CRC of every chunk is put right before the file is read, so that the fuzzer reaches
// past the CRC check into the chunk order, the inflate, the filters and the passes. Checks: a decoded picture has
// the sides its header gives, within the caps, and exactly the bytes its layout needs.
#include <zlib.h>

#include <string>

#include "fuzz_check.h"
#include "icons/byte_layout.h"
#include "icons/png_image.h"

namespace {

// The bytes with the CRC of every whole chunk computed anew.
std::string WithCrcsPutRight(std::string png) {
  size_t at = 8;
  while (at + 12 <= png.size()) {
    const uint64_t length = byte_layout::BigU32(png, at);
    if (length > png.size() - at - 12) break;
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), uInt(length + 4)));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + size_t(i)] = char(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string file(fuzz::Bytes(data + 1, size - 1));
  if (data[0] % 2 == 1) file = WithCrcsPutRight(file);
  const png_image::Decoded decoded = png_image::Decode(file);
  if (decoded.outcome == png_image::Outcome::kPixels) {
    const cache_image::Pixels& p = decoded.pixels;
    FUZZ_CHECK(p.width >= 1 && p.width <= cache_image::kMaxSide && p.height >= 1 && p.height <= cache_image::kMaxSide);
    FUZZ_CHECK(uint32_t(p.width) == byte_layout::BigU32(file, 16) && uint32_t(p.height) == byte_layout::BigU32(file, 20));
    FUZZ_CHECK(p.bytes.size() == size_t(p.width) * size_t(p.height) * size_t(p.BytesPerPixel()));
  }
  return 0;
}

// fuzz/cache_image_fuzz.cpp
// The icon cache reader on any bytes, and the picture cache under any order of stores and
// lookups. Checks: decoded pixels have sane sides and exactly the bytes their layout needs, and
// only BMP, ICO and PNG content is decoded; the picture cache never holds more than its budget and
// finds what it says it holds.
#include <string>

#include "fuzz_check.h"
#include "icons/cache_image.h"
#include "icons/picture_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = fuzz::Bytes(data, size);
  const cache_image::Image image = cache_image::Read(file);
  if (image.kind == cache_image::Kind::kPixels) {
    const cache_image::Pixels& p = image.pixels;
    FUZZ_CHECK(p.width >= 1 && p.width <= cache_image::kMaxSide && p.height >= 1 && p.height <= cache_image::kMaxSide);
    FUZZ_CHECK(p.bytes.size() == size_t(p.width) * size_t(p.height) * size_t(p.BytesPerPixel()));
    FUZZ_CHECK(file.substr(0, 2) == "BM" || file.substr(0, 4) == std::string_view("\0\0\1\0", 4) ||
               file.substr(0, 4) == "\x89PNG");
  }
  if (image.kind != cache_image::Kind::kBroken) FUZZ_CHECK(size <= cache_image::kMaxFileBytes);

  // The bytes as a script of stores (an even byte) and lookups (an odd one) of small pictures.
  PictureCache cache(PictureCache::CostOf({"f", {}, 8}, std::make_shared<ItemPicture>()) * 3 + 4096);
  for (size_t i = 0; i + 1 < size && i < 4096; i += 2) {
    const PictureKey key{std::string(1, char('a' + data[i + 1] % 8)), {data[i + 1] % 3u, 0}, 8 + data[i] % 5};
    if (data[i] % 2 == 0) {
      auto picture = std::make_shared<ItemPicture>();
      picture->size = key.size;
      picture->pixels.assign(size_t(key.size) * size_t(key.size), 0xFFFFFF);
      cache.Store(key, data[i] % 4 == 0 ? nullptr : picture);
      PictureRef found;
      FUZZ_CHECK(cache.Lookup(key, found));
    } else {
      PictureRef found;
      if (cache.Lookup(key, found) && found) FUZZ_CHECK(found->size == key.size);
    }
    FUZZ_CHECK(cache.Bytes() <= cache.Budget());
  }
  return 0;
}

// fuzz/ico_file_fuzz.cpp
// The icon file readers on any bytes: ICO directories, PNG chunk walks, the icon reducer and
// 24-bit BMP files. Checks: every image read lies inside the file and is judged as IsWholePng
// judges its bytes alone; the images packed anew read back the same; the reducer keeps the
// first PNG or one sound image; an entry taken by its place lies inside the file; a decoded BMP
// encodes and decodes to the same pixels.
#include <string>

#include "fuzz_check.h"
#include "icons/ico_file.h"
#include "icons/icon_cache.h"
#include "icons/pixels24.h"

namespace {

bool SameImage(const IcoImage& a, const IcoImage& b) {
  const IcoEntry &x = a.entry, &y = b.entry;
  return a.data == b.data && a.isPng == b.isPng && x.width == y.width && x.height == y.height &&
         x.colourCount == y.colourCount && x.reserved == y.reserved && x.planes == y.planes &&
         x.bitCount == y.bitCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = fuzz::Bytes(data, size);
  IsWholePng(file);

  IsSoundIco(file);
  const auto images = ReadIcoImages(file);
  if (images) {
    for (const IcoImage& image : *images) {
      FUZZ_CHECK(!image.data.empty() && image.data.data() >= file.data() &&
                 image.data.data() + image.data.size() <= file.data() + file.size());
      FUZZ_CHECK(image.isPng == HasPngSignature(image.data));
      if (image.isPng) FUZZ_CHECK(IsWholePng(image.data));
    }
    const std::string packed = AssembleIco(*images);
    const auto again = ReadIcoImages(packed);
    FUZZ_CHECK(again && again->size() == images->size());
    for (size_t i = 0; i < images->size(); ++i) FUZZ_CHECK(SameImage((*again)[i], (*images)[i]));
    FUZZ_CHECK(images->empty() || IsSoundIco(packed));
  }

  // Every entry by its place in the directory, as the tray icon takes one.
  for (size_t index = 0; index < 4; ++index) {
    if (const auto image = IcoEntryImage(file, index)) {
      FUZZ_CHECK(image->data.data() >= file.data() && image->data.data() + image->data.size() <= file.data() + file.size());
      FUZZ_CHECK(IsWholeIconImage(image->data));
    }
  }

  const ReducedIcon reduced = ReduceIconBytes(file);
  if (reduced.kind == "png") {
    std::optional<std::string_view> firstPng;
    for (size_t i = 0; images && i < images->size() && !firstPng; ++i)
      if ((*images)[i].isPng) firstPng = (*images)[i].data;
    FUZZ_CHECK(firstPng && reduced.bytes == std::string(*firstPng));
  } else if (reduced.bytes && !reduced.bytes->empty()) {
    const auto kept = ReadIcoImages(*reduced.bytes);
    FUZZ_CHECK(kept && kept->size() == 1 && IsSoundIco(*reduced.bytes));
  }

  if (const auto pixels = DecodeBmp24(file)) {
    const auto decoded = DecodeBmp24(EncodeBmp24(*pixels));
    FUZZ_CHECK(decoded && decoded->width == pixels->width && decoded->height == pixels->height &&
               decoded->bgr == pixels->bgr);
  }
  return 0;
}

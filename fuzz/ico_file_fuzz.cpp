// fuzz/ico_file_fuzz.cpp
// The icon file readers on any bytes: ICO directories, PNG chunk walks, the icon reducer and
// 24-bit BMP files. Checks: a whole PNG begins with its IHDR chunk and stays whole exactly from
// the end of one chunk walk onwards, as the file is cut shorter; an icon is sound exactly when
// its header is an icon's and every directory entry, read straight from the bytes, lies inside
// the file with data that is not empty and, if it is a PNG, whole; every image read lies inside
// the file and is judged as IsWholePng judges its bytes alone; the images packed anew read back
// the same; the reducer keeps the first PNG or one sound image; an entry taken by its place lies
// inside the file; a decoded BMP encodes and decodes to the same pixels.
#include <string>

#include "fuzz_check.h"
#include "icons/byte_layout.h"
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

// The shortest start of `data` that IsWholePng takes, found by halving: a PNG is whole from
// the end of its IEND chunk onwards. Only for data that is whole.
size_t WholePngEnd(std::string_view data) {
  size_t low = 8, high = data.size();  // IsWholePng(data.substr(0, high)) holds
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (IsWholePng(data.substr(0, middle))) high = middle; else low = middle + 1;
  }
  return high;
}

// Soundness worked out from the bytes alone: an icon header with entries, each entry's record
// inside the file, its data inside the file and not empty, PNG data whole.
bool EveryEntryReads(std::string_view file) {
  using namespace byte_layout;
  if (file.size() < 6 || U16(file, 0) != 0 || U16(file, 2) != 1 || U16(file, 4) == 0) return false;
  for (uint64_t i = 0; i < *U16(file, 4); ++i) {
    const uint64_t record = 6 + 16 * i;
    if (record + 16 > file.size()) return false;
    const uint64_t size = *U32(file, record + 8), offset = *U32(file, record + 12);
    if (size == 0 || offset + size > file.size()) return false;
    const std::string_view data = file.substr(offset, size);
    if (HasPngSignature(data) && !IsWholePng(data)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = fuzz::Bytes(data, size);
  if (IsWholePng(file)) {
    FUZZ_CHECK(HasPngSignature(file) && file.size() >= 33 && file.substr(12, 4) == "IHDR" &&
               byte_layout::BigU32(file, 8) == 13);
    const size_t end = WholePngEnd(file);
    FUZZ_CHECK(IsWholePng(file.substr(0, end)) && !IsWholePng(file.substr(0, end - 1)));
    FUZZ_CHECK(end >= 45);  // signature, IHDR and an IEND chunk at the least
  } else {
    FUZZ_CHECK(!IsWholePng(file.substr(0, file.size() / 2)));
  }

  FUZZ_CHECK(IsSoundIco(file) == EveryEntryReads(file));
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

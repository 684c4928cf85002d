// src/icons/cache_image.h
// Reads the bytes of an icon cache file for the picture builder: the BMP files the program
// writes, PNG files and single-image ICO files whose image is a DIB are decoded here, into the
// pixels that GDI+ itself would decode from them; the PNG, BMP and ICO variants not decoded here
// are handed on to GDI+, once their sizes are known to be sane. The kind is found from the content,
// never the file name. Every field is checked against the end of the bytes; nothing is trusted.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace cache_image {

// Sides beyond this are never decoded, here or by GDI+: cache images are at most 256 pixels.
inline constexpr int kMaxSide = 2048;
// Cache files larger than this are not read at all (the largest real ones are below 300 KB).
inline constexpr uint64_t kMaxFileBytes = 16ull * 1024 * 1024;

// Memory layouts of GDI+'s PixelFormat24bppRGB (blue, green, red) and PixelFormat32bppARGB
// (blue, green, red, alpha, not premultiplied).
enum class Layout { kBgr24, kBgra32 };

struct Pixels {
  int width = 0;
  int height = 0;
  Layout layout = Layout::kBgra32;
  std::vector<uint8_t> bytes;  // rows top to bottom, width x (3 or 4) bytes each, no padding
  int BytesPerPixel() const { return layout == Layout::kBgr24 ? 3 : 4; }
};

enum class Kind {
  kPixels,      // decoded here: `pixels`
  kForGdiplus,  // a PNG, BMP or ICO variant not decoded here: GDI+ decodes the whole file
  kBroken,      // no picture: not an image of the cache's kinds, cut short, or of insane size
};

struct Image {
  Kind kind = Kind::kBroken;
  Pixels pixels;  // for kPixels
};

// in: the whole cache file. out: what becomes of it (see Kind).
// - "BM" files: 24-bit uncompressed ones are decoded (GDI+ reads them as 24bppRGB); other BMP
//   files whose header is sound go to GDI+.
// - ICO files with one image: a DIB of 1, 4, 8, 24 or 32 bits without compression is decoded to
//   ARGB as GDI+ does it: 32-bit images keep their alpha unless it is 0 everywhere; otherwise
//   the AND mask makes its pixels fully transparent (all four bytes 0) and the others opaque
//   (a mask that does not fit in the image data leaves every pixel opaque). Files whose image
//   is PNG data, other DIBs, and files of several images go to GDI+ when every image's own
//   header gives sane sides.
// - PNG files whose header gives sane sides are decoded by icons/png_image.h, or go to GDI+
//   where that reader leaves them (see there).
//   With `decodePng` false they go to GDI+ as they did before that reader.
// Anything else, or an image with a side of 0 or beyond kMaxSide, or data cut short: kBroken.
Image Read(std::string_view file, bool decodePng = true);

}  // namespace cache_image

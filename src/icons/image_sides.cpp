// src/icons/image_sides.cpp
#include "icons/image_sides.h"

#include <algorithm>

#include "icons/byte_layout.h"

using namespace byte_layout;

namespace image_sides {
namespace {

// substr clamps to the end, so bytes shorter than the prefix compare unequal instead of throwing.
bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// Big-endian, unlike the unqualified byte_layout readers; nothing when the two bytes run past the
// end.
std::optional<uint16_t> BigU16(std::string_view bytes, uint64_t offset) {
  if (!Fits(offset, 2, bytes.size())) return std::nullopt;
  return static_cast<uint16_t>(uint8_t(bytes[offset]) << 8 | uint8_t(bytes[offset + 1]));
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

// Bytes 8 to 11 are IHDR's length and bytes 12 to 15 its type; width and height are big-endian at
// 16 and 20, so 24 bytes must be there.
std::optional<Sides> Png(std::string_view file) {
  // The first chunk is IHDR: its width and height open its data.
  if (!Fits(0, 24, file.size()) || file.substr(12, 4) != "IHDR") return std::nullopt;
  return Sides{BigU32(file, 16), BigU32(file, 20)};
}

// BITMAPCOREHEADER has 16-bit sides; the longer headers 32-bit signed ones (negative height:
// rows top-down). `halfHeight`: an icon's DIB counts its mask in the height.
std::optional<Sides> Dib(std::string_view dib, bool halfHeight) {
  // Header size 12 is the core header, and sizes 13 to 39 are refused. Signs are dropped, and an
  // icon image of 32 x 64 reads as 32 x 32.
  const auto size = U32(dib, 0);
  if (!size) return std::nullopt;
  int64_t width = 0, height = 0;
  if (*size == 12) {
    const auto w = U16(dib, 4), h = U16(dib, 6);
    if (!w || !h) return std::nullopt;
    width = *w;
    height = *h;
  } else {
    const auto w = U32(dib, 4), h = U32(dib, 8);
    if (*size < 40 || !w || !h) return std::nullopt;
    width = int32_t(*w);
    height = int32_t(*h);
  }
  width = width < 0 ? -width : width;
  height = height < 0 ? -height : height;
  return Sides{width, halfHeight ? height / 2 : height};
}

std::optional<Sides> Gif(std::string_view file) {
  const auto screenWidth = U16(file, 6), screenHeight = U16(file, 8);
  const auto flags = U8(file, 10);
  if (!screenWidth || !screenHeight || !flags) return std::nullopt;
  Sides sides{*screenWidth, *screenHeight};
  // A global colour table follows the 13-byte header when flag 0x80 is set, with 2 << (flags & 7)
  // entries of 3 bytes each: flags 0xF7 put the first block at 13 + 768 = 781.
  uint64_t at = 13 + ((*flags & 0x80) ? 3u * (2u << (*flags & 7)) : 0);
  // Extensions come before the first image descriptor: each is sub-blocks up to an empty one.
  while (true) {
    const auto introducer = U8(file, at);
    if (!introducer) return sides;
    if (*introducer == 0x2C) break;
    // Anything other than an extension or an image descriptor, or the end of the bytes, leaves the
    // logical screen's sides.
    if (*introducer != 0x21) return sides;
    at += 2;
    while (true) {
      const auto length = U8(file, at);
      if (!length) return sides;
      // Each sub-block is its length byte and that many data bytes; the zero-length one ends the
      // extension.
      at += 1 + uint64_t(*length);
      if (*length == 0) break;
    }
  }
  const auto left = U16(file, at + 1), top = U16(file, at + 3), width = U16(file, at + 5), height = U16(file, at + 7);
  if (!left || !top || !width || !height) return sides;
  // An image placed at left 10 with width 100 on a screen 50 wide gives width 110.
  sides.width = std::max<int64_t>(sides.width, int64_t(*left) + *width);
  sides.height = std::max<int64_t>(sides.height, int64_t(*top) + *height);
  return sides;
}

std::optional<Sides> Jpeg(std::string_view file) {
  // Walks the segments after the SOI marker; each segment's length counts its own two bytes, so
  // the next marker lies at at + 2 + length.
  uint64_t at = 2;
  while (true) {
    // Markers may be padded with any number of 0xFF bytes.
    while (U8(file, at) == 0xFF && U8(file, at + 1) == 0xFF) ++at;
    const auto mark = U8(file, at), code = U8(file, at + 1);
    if (!mark || !code || *mark != 0xFF) return std::nullopt;
    const auto length = BigU16(file, at + 2);
    if (!length || *length < 2) return std::nullopt;
    // SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC): precision, height, width.
    if (*code >= 0xC0 && *code <= 0xCF && *code != 0xC4 && *code != 0xC8 && *code != 0xCC) {
      // A frame header holds its length, precision, then height and width, hence offsets 5 and 7.
      const auto height = BigU16(file, at + 5), width = BigU16(file, at + 7);
      if (!height || !width) return std::nullopt;
      return Sides{*width, *height};
    }
    if (*code == 0xDA || *code == 0xD9) return std::nullopt;  // image data before any frame header
    at += 2 + uint64_t(*length);
  }
}

std::optional<Sides> Tiff(std::string_view file) {
  // Read sends only bytes starting with II or MM here, so the first byte decides the byte order.
  const bool little = file[0] == 'I';
  auto u16 = [&](uint64_t at) -> std::optional<uint32_t> {
    if (little) return U16(file, at);
    return BigU16(file, at);
  };
  auto u32 = [&](uint64_t at) -> std::optional<uint32_t> {
    if (little) return U32(file, at);
    if (!Fits(at, 4, file.size())) return std::nullopt;
    return BigU32(file, size_t(at));
  };
  const auto directory = u32(4);
  if (!directory) return std::nullopt;
  const auto count = u16(*directory);
  if (!count) return std::nullopt;
  std::optional<int64_t> width, height;
  for (uint32_t i = 0; i < *count; ++i) {
    // Each 12-byte entry holds tag, type, count and value; tags 256 and 257 are width and height,
    // of type 3 (16-bit) or 4 (32-bit), and a later duplicate overrides an earlier one.
    const uint64_t entry = uint64_t(*directory) + 2 + 12 * uint64_t(i);
    const auto tag = u16(entry), type = u16(entry + 2);
    if (!tag || !type) return std::nullopt;
    if (*tag != 256 && *tag != 257) continue;
    const auto value = *type == 3 ? u16(entry + 8) : *type == 4 ? u32(entry + 8) : std::nullopt;
    if (!value) return std::nullopt;
    (*tag == 256 ? width : height) = *value;
  }
  if (!width || !height) return std::nullopt;
  return Sides{*width, *height};
}

// ICO (type 1) and CUR (type 2): every entry's image by its own header, the largest sides.
std::optional<Sides> IconFile(std::string_view file) {
  // Entries of 16 bytes follow the 6-byte header, with size at +8 and offset at +12; one
  // unreadable entry refuses the whole file. Entries of 16 x 16 and 256 x 256 give 256 x 256.
  const auto count = U16(file, 4);
  if (!count || *count == 0) return std::nullopt;
  Sides largest;
  for (uint32_t i = 0; i < *count; ++i) {
    const uint64_t entry = 6 + 16 * uint64_t(i);
    const auto size = U32(file, entry + 8), offset = U32(file, entry + 12);
    if (!size || !offset || !Fits(*offset, *size, file.size())) return std::nullopt;
    const std::string_view image = file.substr(*offset, *size);
    const std::optional<Sides> sides = StartsWith(image, kPngSignature) ? Png(image) : Dib(image, true);
    if (!sides) return std::nullopt;
    largest.width = std::max(largest.width, sides->width);
    largest.height = std::max(largest.height, sides->height);
  }
  return largest;
}

}  // namespace

std::optional<Sides> Read(std::string_view file) {
  if (StartsWith(file, kPngSignature)) return Png(file);
  if (StartsWith(file, "GIF87a") || StartsWith(file, "GIF89a")) return Gif(file);
  // The 14-byte file header is skipped; a shorter file leaves an empty view, which Dib refuses.
  if (StartsWith(file, "BM")) return Dib(file.substr(std::min<size_t>(14, file.size())), false);
  if (StartsWith(file, "\xFF\xD8")) return Jpeg(file);
  if (StartsWith(file, std::string_view("II*\0", 4)) || StartsWith(file, std::string_view("MM\0*", 4))) return Tiff(file);
  if (StartsWith(file, std::string_view("\0\0\1\0", 4)) || StartsWith(file, std::string_view("\0\0\2\0", 4)))
    return IconFile(file);
  return std::nullopt;
}

bool MayDecode(std::string_view file) {
  const std::optional<Sides> sides = Read(file);
  // Each side is capped before the product is taken: 32768 x 2048 is exactly kMaxPixels and
  // passes, while 32768 x 2049 does not.
  return sides && sides->width >= 1 && sides->width <= kMaxSide && sides->height >= 1 && sides->height <= kMaxSide &&
         sides->width * sides->height <= kMaxPixels;
}

}  // namespace image_sides

// src/icons/cache_image.cpp
#include "icons/cache_image.h"

#include <optional>

#include "icons/byte_layout.h"
#include "icons/ico_file.h"
#include "icons/pixels24.h"
#include "icons/png_image.h"

using namespace byte_layout;

namespace cache_image {
namespace {

constexpr uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER: 16-bit sides
constexpr uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER and the longer ones after it
constexpr uint32_t kLongestHeaderSize = 124;  // BITMAPV5HEADER

bool SaneSides(int64_t width, int64_t height) {
  return width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide;
}

int64_t Magnitude(int32_t value) { return value < 0 ? -int64_t(value) : int64_t(value); }

// What a DIB's header says, the image's own header as an ICO file or a BMP file holds it.
struct DibHeader {
  uint32_t headerSize = 0;
  int64_t width = 0;
  int32_t height = 0;  // as stored: negative for rows top-down; an icon's counts the mask too
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
};

std::optional<DibHeader> ReadDibHeader(std::string_view dib) {
  DibHeader h;
  auto size = U32(dib, 0);
  if (!size) return std::nullopt;
  h.headerSize = *size;
  if (h.headerSize == kCoreHeaderSize) {
    auto width = U16(dib, 4), height = U16(dib, 6), bits = U16(dib, 10);
    if (!width || !height || !bits) return std::nullopt;
    h.width = *width;
    h.height = *height;
    h.bitCount = *bits;
    return h;
  }
  if (h.headerSize < kInfoHeaderSize || h.headerSize > kLongestHeaderSize || !Fits(0, h.headerSize, dib.size()))
    return std::nullopt;
  h.width = static_cast<int32_t>(*U32(dib, 4));
  h.height = static_cast<int32_t>(*U32(dib, 8));
  h.bitCount = *U16(dib, 14);
  h.compression = *U32(dib, 16);
  h.coloursUsed = *U32(dib, 32);
  return h;
}

bool SanePng(std::string_view png) {
  if (!IsWholePng(png)) return false;  // begins with a 13-byte IHDR, checked there
  return SaneSides(BigU32(png, 16), BigU32(png, 20));
}

// An image of an ICO file whose sides GDI+ may be left to decode.
bool SaneIcoImage(const IcoImage& image) {
  if (image.isPng) return SanePng(image.data);
  std::optional<DibHeader> h = ReadDibHeader(image.data);
  return h && SaneSides(h->width, Magnitude(h->height) / 2);
}

bool Decodable(const DibHeader& h) {
  const uint16_t b = h.bitCount;
  return h.headerSize >= kInfoHeaderSize && h.compression == 0 && (b == 1 || b == 4 || b == 8 || b == 24 || b == 32);
}

uint64_t RowBytes(int64_t width, int bits) { return (uint64_t(width) * uint64_t(bits) + 31) / 32 * 4; }

// The DIB of an ICO image as GDI+ decodes it: ARGB, alpha from the image's own alpha channel
// or from the AND mask. Nothing when its colour data does not fit.
std::optional<Pixels> DecodeIconDib(std::string_view dib, const DibHeader& h) {
  const int64_t width = h.width;
  const int64_t height = Magnitude(h.height) / 2;
  if (!SaneSides(width, height)) return std::nullopt;
  const bool topDown = h.height < 0;
  const int bits = h.bitCount;

  std::vector<uint8_t> palette;  // 4 bytes per colour: blue, green, red, unused
  uint64_t at = h.headerSize;
  if (bits <= 8) {
    const uint32_t most = 1u << bits;
    const uint32_t colours = h.coloursUsed == 0 ? most : h.coloursUsed;
    if (colours > most || !Fits(at, uint64_t(colours) * 4, dib.size())) return std::nullopt;
    palette.assign(dib.begin() + at, dib.begin() + at + colours * 4);
    at += uint64_t(colours) * 4;
  }
  const uint64_t rowBytes = RowBytes(width, bits);
  if (!Fits(at, rowBytes * uint64_t(height), dib.size())) return std::nullopt;
  const uint64_t maskAt = at + rowBytes * uint64_t(height);
  const uint64_t maskRowBytes = RowBytes(width, 1);

  Pixels out;
  out.width = int(width);
  out.height = int(height);
  out.layout = Layout::kBgra32;
  out.bytes.assign(size_t(width) * size_t(height) * 4, 0);
  auto sourceRow = [&](int64_t y) { return topDown ? y : height - 1 - y; };
  bool anyAlpha = false;
  for (int64_t y = 0; y < height; ++y) {
    const uint8_t* row = reinterpret_cast<const uint8_t*>(dib.data()) + at + uint64_t(sourceRow(y)) * rowBytes;
    uint8_t* pixel = &out.bytes[size_t(y) * size_t(width) * 4];
    for (int64_t x = 0; x < width; ++x, pixel += 4) {
      if (bits == 32 || bits == 24) {
        const uint8_t* p = row + x * (bits / 8);
        pixel[0] = p[0];
        pixel[1] = p[1];
        pixel[2] = p[2];
        pixel[3] = bits == 32 ? p[3] : 0xFF;
        anyAlpha = anyAlpha || (bits == 32 && p[3] != 0);
        continue;
      }
      const int perByte = 8 / bits;
      const uint8_t packed = row[x / perByte];
      const int shift = 8 - bits * int(x % perByte + 1);
      const size_t index = (packed >> shift) & ((1u << bits) - 1);
      if (index * 4 < palette.size()) {
        pixel[0] = palette[index * 4];
        pixel[1] = palette[index * 4 + 1];
        pixel[2] = palette[index * 4 + 2];
      }
      pixel[3] = 0xFF;
    }
  }
  if (anyAlpha) return out;

  // No alpha of its own: every pixel opaque, then the AND mask's transparent ones cleared.
  for (size_t i = 3; i < out.bytes.size(); i += 4) out.bytes[i] = 0xFF;
  if (!Fits(maskAt, maskRowBytes * uint64_t(height), dib.size())) return out;
  for (int64_t y = 0; y < height; ++y) {
    const uint8_t* row = reinterpret_cast<const uint8_t*>(dib.data()) + maskAt + uint64_t(sourceRow(y)) * maskRowBytes;
    uint8_t* pixel = &out.bytes[size_t(y) * size_t(width) * 4];
    for (int64_t x = 0; x < width; ++x, pixel += 4) {
      if (row[x / 8] & (0x80 >> (x % 8))) pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
    }
  }
  return out;
}

Image Decoded(Pixels pixels) {
  Image image;
  image.kind = Kind::kPixels;
  image.pixels = std::move(pixels);
  return image;
}

Image ForGdiplus() {
  Image image;
  image.kind = Kind::kForGdiplus;
  return image;
}

// A PNG file through the program's own reader; what it leaves alone goes to GDI+.
Image ReadPng(std::string_view file) {
  png_image::Decoded decoded = png_image::Decode(file);
  if (decoded.outcome == png_image::Outcome::kPixels) return Decoded(std::move(decoded.pixels));
  return ForGdiplus();
}

Image ReadBmp(std::string_view file) {
  std::optional<DibHeader> h = ReadDibHeader(file.substr(std::min<size_t>(14, file.size())));
  if (!h || !SaneSides(h->width, Magnitude(h->height))) return {};
  if (h->headerSize >= kInfoHeaderSize && h->bitCount == 24 && h->compression == 0) {
    std::optional<Pixels24> rgb = DecodeBmp24(file);
    if (!rgb) return {};
    Pixels pixels;
    pixels.width = rgb->width;
    pixels.height = rgb->height;
    pixels.layout = Layout::kBgr24;
    pixels.bytes = std::move(rgb->bgr);
    return Decoded(std::move(pixels));
  }
  return ForGdiplus();
}

Image ReadIco(std::string_view file) {
  if (!IsSoundIco(file)) return {};
  const std::vector<IcoImage> images = *ReadIcoImages(file);
  for (const IcoImage& image : images)
    if (!SaneIcoImage(image)) return {};
  if (images.size() == 1 && !images[0].isPng) {
    const DibHeader h = *ReadDibHeader(images[0].data);
    if (Decodable(h)) {
      std::optional<Pixels> pixels = DecodeIconDib(images[0].data, h);
      return pixels ? Decoded(std::move(*pixels)) : Image{};
    }
  }
  return ForGdiplus();
}

}  // namespace

Image Read(std::string_view file, bool decodePng) {
  if (file.size() > kMaxFileBytes) return {};
  if (file.substr(0, 2) == "BM") return ReadBmp(file);
  if (HasPngSignature(file)) {
    if (!SanePng(file)) return {};
    return decodePng ? ReadPng(file) : ForGdiplus();
  }
  if (file.substr(0, 4) == std::string_view("\0\0\1\0", 4)) return ReadIco(file);
  return {};
}

}  // namespace cache_image

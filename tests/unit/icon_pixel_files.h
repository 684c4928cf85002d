// tests/unit/icon_pixel_files.h
// Icon and bitmap files with real pixels, made in code, and the ARGB pixels an image reader must
// give for them: the icon's own alpha when it has any, otherwise opaque colour with the AND
// mask's pixels cleared to 0. Shared by the native decoder tests and the Wine tests that compare
// the program's pictures with GDI+'s.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace icon_pixels {

inline void Put16(std::string& out, uint16_t v) { out += char(v & 0xFF), out += char(v >> 8); }
inline void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// One icon image: `bits` 1, 4, 8 (palette), 24 or 32; rows stored bottom-up unless topDown.
struct IconSpec {
  const char* name;
  int width;
  int height;
  int bits;
  bool topDown = false;
  bool alpha = false;  // 32 bits: an alpha channel of its own (otherwise all alpha bytes 0)
};

// The colour of pixel (x, y) as 0xAARRGGBB: a pattern that tells rows, columns and channels
// apart, with an alpha ramp for icons that carry alpha.
inline uint32_t SourceArgb(const IconSpec& s, int x, int y) {
  const uint32_t a = s.bits == 32 && s.alpha ? uint32_t((x * 255) / (s.width > 1 ? s.width - 1 : 1)) : 0xFF;
  return a << 24 | uint32_t((x * 37 + y * 11) & 0xFF) << 16 | uint32_t((y * 53 + 7) & 0xFF) << 8 |
         uint32_t((x * y * 5 + 90) & 0xFF);
}
inline int PaletteSize(const IconSpec& s) { return s.bits <= 8 ? (s.bits == 8 ? 20 : 1 << s.bits) : 0; }
inline uint32_t PaletteArgb(int i) { return 0xFF000000u | uint32_t(i * 40 & 0xFF) << 16 | uint32_t(255 - i * 9) << 8 | uint32_t(i * 13); }
inline int PaletteIndex(const IconSpec& s, int x, int y) { return (x * 3 + y) % PaletteSize(s); }
// The AND mask: a diagonal band and the left column are transparent.
inline bool Masked(int x, int y) { return x == 0 || (x + y) % 5 == 0; }

// The pixel a reader must give for (x, y), as 0xAARRGGBB.
inline uint32_t ExpectedArgb(const IconSpec& s, int x, int y) {
  uint32_t colour = s.bits <= 8 ? PaletteArgb(PaletteIndex(s, x, y)) : SourceArgb(s, x, y);
  if (s.bits == 32 && s.alpha) return colour;
  return Masked(x, y) ? 0 : (colour | 0xFF000000u);
}

inline size_t RowBytes(int width, int bits) { return (size_t(width) * size_t(bits) + 31) / 32 * 4; }

// The image's DIB as an ICO file holds it: header (height counting the mask), palette, colour
// rows, mask rows.
inline std::string IconDib(const IconSpec& s) {
  std::string dib;
  Put32(dib, 40);
  Put32(dib, uint32_t(s.width));
  Put32(dib, uint32_t(s.topDown ? -2 * s.height : 2 * s.height));
  Put16(dib, 1);
  Put16(dib, uint16_t(s.bits));
  Put32(dib, 0);
  Put32(dib, 0);
  Put32(dib, 0), Put32(dib, 0);
  Put32(dib, s.bits == 8 ? uint32_t(PaletteSize(s)) : 0);  // colours used: 8-bit icons name theirs
  Put32(dib, 0);
  for (int i = 0; i < PaletteSize(s); ++i) Put32(dib, PaletteArgb(i) & 0xFFFFFF);
  auto storedRow = [&](int r) { return s.topDown ? r : s.height - 1 - r; };
  for (int r = 0; r < s.height; ++r) {
    const int y = storedRow(r);
    std::string row(RowBytes(s.width, s.bits), '\0');
    for (int x = 0; x < s.width; ++x) {
      if (s.bits <= 8) {
        const int perByte = 8 / s.bits;
        const int shift = 8 - s.bits * (x % perByte + 1);
        row[size_t(x / perByte)] = char(uint8_t(row[size_t(x / perByte)]) | PaletteIndex(s, x, y) << shift);
      } else {
        const uint32_t c = SourceArgb(s, x, y);
        const size_t at = size_t(x) * size_t(s.bits / 8);
        row[at] = char(c & 0xFF), row[at + 1] = char(c >> 8 & 0xFF), row[at + 2] = char(c >> 16 & 0xFF);
        if (s.bits == 32) row[at + 3] = char(s.alpha ? c >> 24 : 0);
      }
    }
    dib += row;
  }
  for (int r = 0; r < s.height; ++r) {
    const int y = storedRow(r);
    std::string row(RowBytes(s.width, 1), '\0');
    for (int x = 0; x < s.width; ++x)
      if (Masked(x, y)) row[size_t(x / 8)] = char(uint8_t(row[size_t(x / 8)]) | 0x80 >> (x % 8));
    dib += row;
  }
  return dib;
}

// A one-image ICO file holding `image` (a DIB or PNG data).
inline std::string SingleIco(int width, int height, int bits, const std::string& image) {
  std::string out;
  Put16(out, 0), Put16(out, 1), Put16(out, 1);
  out += char(width & 0xFF), out += char(height & 0xFF), out += '\0', out += '\0';
  Put16(out, 1), Put16(out, uint16_t(bits));
  Put32(out, uint32_t(image.size())), Put32(out, 22);
  return out + image;
}

inline std::string IconFile(const IconSpec& s) { return SingleIco(s.width, s.height, s.bits, IconDib(s)); }

// The icon images every reader must get right: each depth, odd widths that pad their rows, both
// row orders, 32 bits with and without an alpha channel.
inline std::vector<IconSpec> IconSpecs() {
  return {
      {"1-bit", 13, 9, 1},          {"4-bit", 11, 7, 4},
      {"8-bit", 10, 6, 8},          {"24-bit", 7, 5, 24},
      {"24-bit top-down", 7, 5, 24, true}, {"32-bit no alpha", 9, 4, 32},
      {"32-bit alpha", 9, 4, 32, false, true}, {"48 px 32-bit alpha", 48, 48, 32, false, true},
      {"128 px 24-bit", 128, 128, 24},
  };
}

}  // namespace icon_pixels

// tests/unit/image_sides_test.cpp
// The sides an image file's headers give, for each kind GDI+ reads from a drop, and which sides
// may be decoded.
#include "icons/image_sides.h"

#include <gtest/gtest.h>

#include <string>

#include "icons/byte_layout.h"

namespace {

using image_sides::Sides;
using namespace byte_layout;
using std::string_literals::operator""s;

// Big-endian fields, as PNG, JPEG and MM-TIFF headers store them.
std::string Big16(uint16_t v) { return {char(v >> 8), char(v & 0xFF)}; }
std::string Big32(uint32_t v) { return Big16(uint16_t(v >> 16)) + Big16(uint16_t(v & 0xFFFF)); }
std::string Le16(uint16_t v) { std::string s; PutU16(s, v); return s; }
std::string Le32(uint32_t v) { std::string s; PutU32(s, v); return s; }

// Only the signature and IHDR: length 13, width, height, depth 8, colour type 6 and three zero
// bytes, with no CRC or later chunk, since the sides sit in IHDR.
std::string Png(uint32_t w, uint32_t h) {
  return std::string("\x89PNG\r\n\x1A\n", 8) + Big32(13) + "IHDR" + Big32(w) + Big32(h) + std::string("\x08\x06\0\0\0", 5);
}
// Only 16 bytes of a 40-byte info header: size, signed width and height, one plane, 32 bits; a
// negative height marks rows stored top-down.
std::string InfoDib(int32_t w, int32_t h) { return Le32(40) + Le32(uint32_t(w)) + Le32(uint32_t(h)) + Le16(1) + Le16(32); }
// File size and reserved fields are zero; 54 is the 14-byte file header plus a 40-byte info
// header.
std::string Bmp(std::string dib) { return "BM" + Le32(0) + Le32(0) + Le32(54) + dib; }
// The packed byte 0x80 sets the global colour table flag with size bits 0, so six table bytes
// follow the background and aspect bytes, and `after` starts where blocks begin.
std::string Gif(uint16_t w, uint16_t h, std::string after) {
  return "GIF89a" + Le16(w) + Le16(h) + std::string("\x80\0\0", 3) + std::string(6, '\0') + after;  // 2-colour table
}
// Ends with a progressive frame header (0xFFC2) cut after its component count: length, precision
// 8, then height before width.
std::string Jpeg(std::string segments, uint16_t w, uint16_t h) {
  return "\xFF\xD8" + segments + "\xFF\xC2" + Big16(8) + "\x08" + Big16(h) + Big16(w) + "\x03";
}
// Each 16-byte directory entry leaves width, height, colours, planes and bit count at zero, so
// only the images themselves give sides; offsets run from the end of the directory.
std::string Ico(const std::vector<std::string>& images) {
  std::string head = std::string("\0\0\1\0", 4) + Le16(uint16_t(images.size())), data;
  const uint32_t first = uint32_t(6 + 16 * images.size());
  for (const std::string& image : images) {
    head += std::string(8, '\0') + Le32(uint32_t(image.size())) + Le32(first + uint32_t(data.size()));
    data += image;
  }
  return head + data;
}

TEST(ImageSides, ReadsTheSidesEachKindsHeadersGive) {
  const std::string exif = "\xFF\xE1" + Big16(2 + 300) + std::string(300, 'x');
  struct Case { const char* what; std::string file; std::optional<Sides> sides; };
  // Sides grow to hold every image: the gif case's image at left 5 and 60000 wide reaches 60005,
  // past its 10-wide screen. The ico case takes each side's largest: 4096 from the PNG, 32 from
  // the DIB, whose stored 64 covers two masks. The cut PNG keeps 20 bytes, ending before its
  // height field.
  const Case cases[] = {
      {"png", Png(640, 480), Sides{640, 480}},
      {"png, huge", Png(0x40000000, 3), Sides{0x40000000, 3}},
      {"bmp, info header, rows top-down", Bmp(InfoDib(300, -200)), Sides{300, 200}},
      {"bmp, core header", Bmp(Le32(12) + Le16(70) + Le16(50) + Le16(1) + Le16(24)), Sides{70, 50}},
      {"gif, logical screen", Gif(100, 60, ""), Sides{100, 60}},
      {"gif, first image past the screen after an extension",
       Gif(10, 10, "\x21\xF9\x04" + std::string(4, '\0') + std::string(1, '\0') + "\x2C" + Le16(5) + Le16(0) + Le16(60000) +
                       Le16(7)),
       Sides{60005, 10}},
      {"jpeg, frame after metadata and fill bytes", Jpeg(exif + "\xFF", 4032, 3024), Sides{4032, 3024}},
      {"tiff, little-endian, short and long", "II*\0"s + Le32(8) + Le16(2) + Le16(256) + Le16(3) + Le32(1) + Le16(90) +
                                                  Le16(0) + Le16(257) + Le16(4) + Le32(1) + Le32(70000),
       Sides{90, 70000}},
      {"tiff, big-endian", "MM\0*"s + Big32(8) + Big16(2) + Big16(256) + Big16(4) + Big32(1) + Big32(123) + Big16(257) +
                               Big16(3) + Big32(1) + Big16(45) + Big16(0),
       Sides{123, 45}},
      {"ico: the largest image, a png one among dibs", Ico({InfoDib(32, 64), Png(4096, 16)}), Sides{4096, 32}},
      // Nothing known: other kinds, cut short, pointing past the end.
      {"text", "just text", std::nullopt},
      {"empty", "", std::nullopt},
      {"png cut short", Png(1, 1).substr(0, 20), std::nullopt},
      {"jpeg scan before any frame", "\xFF\xD8\xFF\xDA" + Big16(2), std::nullopt},
      {"jpeg cut in its metadata", ("\xFF\xD8" + exif).substr(0, 100), std::nullopt},
      {"tiff without its sides", "II*\0"s + Le32(8) + Le16(0), std::nullopt},
      {"ico entry past the end", std::string("\0\0\1\0", 4) + Le16(1) + std::string(8, '\0') + Le32(40) + Le32(9999), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(image_sides::Read(c.file), c.sides) << c.what;
}

TEST(ImageSides, OnlySaneSidesMayBeDecoded) {
  struct Case { uint32_t width, height; bool may; };
  // The limits these cases pin: each side at most 32768 and at most 8192 x 8192 pixels in all; a
  // zero side, or a file without readable sides, is refused.
  const Case cases[] = {
      {1, 1, true}, {4032, 3024, true}, {256, 32768, true}, {8192, 8192, true},  // 64 M pixels
      {0, 10, false}, {10, 0, false}, {32769, 1, false}, {8192, 8193, false}, {0xFFFFFFFF, 0xFFFFFFFF, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(image_sides::MayDecode(Png(c.width, c.height)), c.may) << c.width << " x " << c.height;
  EXPECT_FALSE(image_sides::MayDecode("not an image"));
}

}  // namespace

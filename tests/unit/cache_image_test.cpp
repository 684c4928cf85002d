// tests/unit/cache_image_test.cpp
// The icon cache reader: the program's own BMP files and one-image icons decode to the pixels
// GDI+ gives for them, PNG data and the variants it leaves alone go to GDI+, and no damaged or
// oversized file gets further than "no picture".
#include <gtest/gtest.h>

#include <climits>

#include "icons/cache_image.h"
#include "icons/pixels24.h"
#include "unit/icon_pixel_files.h"
#include "unit/icon_test_files.h"

namespace {

using cache_image::Kind;
using cache_image::Layout;

// Reads one pixel from unpadded 4-byte rows, with byte 0 blue, 1 green, 2 red and 3 alpha, packed
// as 0xAARRGGBB. For width 7, pixel (2,1) starts at byte (1*7+2)*4 = 36.
uint32_t ArgbAt(const cache_image::Pixels& p, int x, int y) {
  const uint8_t* b = &p.bytes[(size_t(y) * size_t(p.width) + size_t(x)) * 4];
  return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

// Each channel depends on x, y or both, so swapped rows, swapped channels or a wrong stride change
// the bytes. At (3,2) the three channels are 27, 34 and 5.
Pixels24 Pattern(int width, int height) {
  Pixels24 p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* px = p.At(x, y);
      px[0] = uint8_t(x * 9), px[1] = uint8_t(y * 17), px[2] = uint8_t(x + y);
    }
  return p;
}

// The program's own cache files: a 256 x 256 thumbnail BMP, a reduced icon, a PNG.
std::string ValidBmp() { return EncodeBmp24(Pattern(5, 3)); }
std::string ValidIco() { return icon_pixels::IconFile({"24-bit", 7, 5, 24}); }

// Every kind from IconSpecs must decode to kPixels in kBgra32 at its declared size. Each pixel
// must equal ExpectedArgb, which combines colour with mask or alpha. ASSERT stops at the first
// wrong pixel instead of reporting hundreds.
TEST(CacheImage, IconImagesDecodeToArgbWithTheirMaskOrAlpha) {
  for (const icon_pixels::IconSpec& kind : icon_pixels::IconSpecs()) {
    SCOPED_TRACE(kind.name);
    const cache_image::Image image = cache_image::Read(icon_pixels::IconFile(kind));
    ASSERT_EQ(image.kind, Kind::kPixels);
    ASSERT_EQ(image.pixels.layout, Layout::kBgra32);
    ASSERT_EQ(image.pixels.width, kind.width);
    ASSERT_EQ(image.pixels.height, kind.height);
    for (int y = 0; y < kind.height; ++y)
      for (int x = 0; x < kind.width; ++x)
        ASSERT_EQ(ArgbAt(image.pixels, x, y), icon_pixels::ExpectedArgb(kind, x, y)) << x << "," << y;
  }
}

// A mask shorter than the rows need is not taken as damage. The image still decodes, and pixel
// (0,0) comes out as its source colour.
TEST(CacheImage, AnIconWhoseMaskIsCutOffIsOpaque) {
  const icon_pixels::IconSpec kind{"24-bit", 7, 5, 24};
  std::string dib = icon_pixels::IconDib(kind);
  dib.resize(dib.size() - 4);  // the mask's last row is missing
  const cache_image::Image image = cache_image::Read(icon_pixels::SingleIco(7, 5, 24, dib));
  ASSERT_EQ(image.kind, Kind::kPixels);
  EXPECT_EQ(ArgbAt(image.pixels, 0, 0), icon_pixels::SourceArgb(kind, 0, 0));  // masked, yet opaque
}

// Bottom-up and top-down storage must both give exactly Pattern(5,3).bgr in kBgr24. The top-down
// variant writes -3 into the height field at offset 22. It then rewrites the rows top first from
// offset 54, past the 14-byte file header and 40-byte info header. Each row holds 15 bytes of
// pixels padded to 16, because BMP rows are a multiple of four bytes.
TEST(CacheImage, ProgramBmpDecodesToGdiplusRgbLayout) {
  for (bool topDown : {false, true}) {
    std::string bmp = ValidBmp();
    if (topDown) {  // the same rows stored top first
      const Pixels24 p = Pattern(5, 3);
      icon_test::Patch32(bmp, 22, uint32_t(-3));
      for (int y = 0; y < 3; ++y) std::copy(p.At(0, y), p.At(0, y) + 15, bmp.begin() + 54 + y * 16);
    }
    const cache_image::Image image = cache_image::Read(bmp);
    ASSERT_EQ(image.kind, Kind::kPixels);
    EXPECT_EQ(image.pixels.layout, Layout::kBgr24);
    EXPECT_EQ(image.pixels.width, 5);
    EXPECT_EQ(image.pixels.height, 3);
    EXPECT_EQ(image.pixels.bytes, Pattern(5, 3).bgr) << "top-down " << topDown;
  }
}

// None of these is decoded by the reader itself, yet none is broken: kForGdiplus passes them on.
// The 32-bit BMP sets the bit count at offset 28 and appends 100 zero bytes so its wider rows
// still fit. The bit-fields icon sets the DIB header's compression field, at offset 16, to 3.
TEST(CacheImage, PngDataAndVariantsLeftToGdiplus) {
  std::string bmp32 = ValidBmp();
  icon_test::Patch16(bmp32, 28, 32);
  bmp32.append(100, '\0');
  const std::string png = icon_test::Png(256, 256);
  const std::string pngIco = icon_pixels::SingleIco(0, 0, 32, png);
  std::string bitfields = icon_pixels::IconDib({"32", 4, 4, 32});
  icon_test::Patch32(bitfields, 16, 3);
  const std::string twoImages =
      icon_test::Ico({{7, 5, 24, icon_pixels::IconDib({"24", 7, 5, 24})}, {0, 0, 32, png}});
  const std::pair<const char*, std::string> cases[] = {
      {"png file", png},
      {"icon holding png data", pngIco},
      {"32-bit bmp", bmp32},
      {"icon of bit fields", icon_pixels::SingleIco(4, 4, 32, bitfields)},
      {"icon of two images", twoImages},
  };
  for (const auto& [what, bytes] : cases)
    EXPECT_EQ(cache_image::Read(bytes).kind, Kind::kForGdiplus) << what;
}

// bmpWith patches the width (offset 18) and height (offset 22) of a valid 5x3 BMP. The file stays
// tiny while claiming huge, zero or INT_MIN sizes. Every case must be kBroken, not kForGdiplus, so
// none of them is passed further.
TEST(CacheImage, DamagedOddOrHugeFilesGiveNoPicture) {
  auto bmpWith = [](uint32_t width, uint32_t height) {
    std::string bmp = ValidBmp();
    icon_test::Patch32(bmp, 18, width);
    icon_test::Patch32(bmp, 22, height);
    return bmp;
  };
  std::string fiftyMegabytes = ValidBmp();
  // Pads a valid BMP to 50 MiB (50 << 20 bytes); the size alone must be refused.
  fiftyMegabytes.resize(50u << 20, '\x7F');
  std::string outside = ValidIco();
  icon_test::Patch32(outside, 14, 4000);  // the image's offset lies beyond the end
  std::string paletteOverflow = icon_pixels::IconFile({"8-bit", 10, 6, 8});
  // The image data starts at 22, after the 6-byte icon header and one 16-byte directory entry. The
  // colour count sits 32 bytes into its info header; it is set here to 300.
  icon_test::Patch32(paletteOverflow, 22 + 32, 300);  // more colours than 8 bits index
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "just some text"},
      {"jpeg", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"},
      {"bmp height -2147483648", bmpWith(5, uint32_t(INT_MIN))},
      {"bmp width 100000", bmpWith(100000, 3)},
      {"bmp of 4000 x 4000 pixels in 100 bytes", bmpWith(4000, 4000)},
      {"bmp width 0", bmpWith(0, 3)},
      {"50 MB", fiftyMegabytes},
      {"png 100000 pixels wide", icon_test::Png(100000, 16)},
      {"icon of no images", std::string("\0\0\1\0\0\0", 6)},
      {"icon image outside the file", outside},
      {"icon with a palette too long", paletteOverflow},
      {"icon of 4000 px png", icon_pixels::SingleIco(0, 0, 32, icon_test::Png(4000, 4000))},
      {"icon of no rows", icon_pixels::IconFile({"24", 7, 0, 24})},
  };
  for (const auto& [what, bytes] : cases) EXPECT_EQ(cache_image::Read(bytes).kind, Kind::kBroken) << what;

  // Every file cut short, at every length: the images checked here lie wholly inside their files.
  for (const std::string& whole : {ValidBmp(), ValidIco(), icon_test::Png(16, 16)}) {
    // Every proper prefix, from empty to one byte short, must be kBroken. ASSERT stops at the
    // first failing length so one bug does not report every length.
    for (size_t length = 0; length < whole.size(); ++length)
      ASSERT_EQ(cache_image::Read(whole.substr(0, length)).kind, Kind::kBroken) << length << " of " << whole.size();
  }
}

}  // namespace

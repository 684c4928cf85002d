// tests/unit/png_image_test.cpp
// The PNG reader: every colour type and bit depth, interlaced or not, with tRNS, decodes to the
// file's pixels; whatever it does not decode exactly as GDI+ does (damage, unknown or colour-
// managing chunks, chunks out of order, data that inflates wrong) is left to GDI+, and a file of
// insane size gets no picture at all.
#include <gtest/gtest.h>

#include <chrono>

#include "icons/cache_image.h"
#include "icons/png_image.h"
#include "unit/png_test_files.h"

namespace {

using png_image::Outcome;
using png_test::Chunk;
using png_test::PngKind;

uint32_t ArgbAt(const cache_image::Pixels& p, int x, int y) {
  const uint8_t* b = &p.bytes[(size_t(y) * size_t(p.width) + size_t(x)) * size_t(p.BytesPerPixel())];
  const uint32_t alpha = p.layout == cache_image::Layout::kBgra32 ? b[3] : 0xFF;
  return alpha << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

TEST(PngImage, EveryKindDecodesToItsPixels) {
  for (const PngKind& kind : png_test::DecodedKinds()) {
    SCOPED_TRACE(kind.name);
    const cache_image::Image image = cache_image::Read(png_test::Png(kind));
    ASSERT_EQ(image.kind, cache_image::Kind::kPixels);
    const cache_image::Pixels& p = image.pixels;
    ASSERT_EQ(p.width, kind.width);
    ASSERT_EQ(p.height, kind.height);
    const bool alpha = kind.colourType == 4 || kind.colourType == 6 || kind.transparency;
    EXPECT_EQ(p.layout, alpha ? cache_image::Layout::kBgra32 : cache_image::Layout::kBgr24);
    ASSERT_EQ(p.bytes.size(), size_t(p.width) * size_t(p.height) * size_t(p.BytesPerPixel()));
    for (int y = 0; y < kind.height; ++y)
      for (int x = 0; x < kind.width; ++x)
        ASSERT_EQ(ArgbAt(p, x, y), png_test::ExpectedArgb(kind, x, y)) << x << "," << y;
  }
}

TEST(PngImage, DataOfAPowerOfTwoBytesDecodes) {  // the reader's buffers are powers of two
  for (const PngKind& kind : {PngKind("511 x 512 grey", 511, 512, 0, 8), PngKind("1023 x 1024 grey", 1023, 1024, 0, 8),
                           PngKind("2047 x 1024 grey", 2047, 1024, 0, 8)}) {
    SCOPED_TRACE(kind.name);
    const png_image::Decoded decoded = png_image::Decode(png_test::Png(kind));
    ASSERT_EQ(decoded.outcome, Outcome::kPixels);
    EXPECT_EQ(ArgbAt(decoded.pixels, kind.width - 1, kind.height - 1), png_test::ExpectedArgb(kind, kind.width - 1, kind.height - 1));
  }
}

TEST(PngImage, SixteenBitSamplesKeepTheirHighByte) {
  PngKind kind{"16-bit RGB", 64, 4, 2, 16};
  const cache_image::Image image = cache_image::Read(png_test::Png(kind));
  ASSERT_EQ(image.kind, cache_image::Kind::kPixels);
  int roundedUp = 0;  // pixels where rounding would have given another byte: the table shows the rule
  for (int x = 0; x < kind.width; ++x) {
    const uint16_t red = png_test::Sample(kind, x, 0, 0);
    EXPECT_EQ((ArgbAt(image.pixels, x, 0) >> 16) & 0xFF, uint32_t(red >> 8)) << x;
    roundedUp += (red * 255 + 32767) / 65535 != (red >> 8);
  }
  EXPECT_GT(roundedUp, 0);
}

TEST(PngImage, WhatItDoesNotDecodeExactlyGoesToGdiplus) {
  for (const png_test::Damage& file : png_test::DamagedFiles()) {
    SCOPED_TRACE(file.what);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(png_image::Decode(file.bytes).outcome, Outcome::kForGdiplus);
    // As before this reader came: a file whose header gives sane sides goes to GDI+ whole.
    const cache_image::Kind kind = cache_image::Read(file.bytes).kind;
    EXPECT_NE(kind, cache_image::Kind::kPixels);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  }
}

TEST(PngImage, NothingButGoodChunksAfterIendMatters) {
  const std::string png = png_test::Png({"rgba", 5, 5, 6, 8}) + "trailing bytes";
  EXPECT_EQ(png_image::Decode(png).outcome, Outcome::kPixels);
}

TEST(PngImage, ZeroOrHugeSidesGetNoPicture) {
  const PngKind rgba{"rgba", 16, 16, 6, 8};
  const png_test::Parts good = png_test::PngParts(rgba);
  for (const auto& [width, height] : {std::pair{0, 16}, {16, 0}, {2049, 16}, {16, 2049}, {100000, 100000}, {-1, 16}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const std::string png = good.signature + Chunk("IHDR", png_test::Header({"", width, height, 6, 8})) + good.data + good.end;
    EXPECT_EQ(png_image::Decode(png).outcome, Outcome::kForGdiplus);
    EXPECT_EQ(cache_image::Read(png).kind, cache_image::Kind::kBroken);
  }
  // The largest sides are decoded.
  PngKind largest{"2048 x 2048 grey", 2048, 2048, 0, 1};
  const cache_image::Image image = cache_image::Read(png_test::Png(largest));
  ASSERT_EQ(image.kind, cache_image::Kind::kPixels);
  EXPECT_EQ(image.pixels.bytes.size(), size_t(2048) * 2048 * 3);
}

}  // namespace

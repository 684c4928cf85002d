// src/icons/png_image.h
// Decodes a PNG file of the icon cache into the pixels GDI+ itself decodes from it, so that the
// picture made from them is GDI+'s, pixel for pixel: every colour type (grey, RGB, palette,
// grey with alpha, RGBA) at every bit depth PNG allows, interlaced or not, with tRNS. 16-bit
// samples keep their high byte, as GDI+ reduces them.
// Whatever this reader does not decode exactly as GDI+ does is left to GDI+, as before: an
// unknown critical chunk, a bad CRC, chunks out of order, a colour-management chunk by which
// GDI+ may correct the colours (an ICC profile, a gamma other than 1/2.2, primaries other than
// sRGB's), a palette index past the palette, image data that inflates to more or less than the
// picture holds, a file cut short. Nothing
// is read past the end of the bytes, and nothing is allocated beyond the picture's own size:
// the inflated data is at most the size the header gives, whose sides are capped.
#pragma once
#include <string_view>

#include "icons/cache_image.h"

namespace png_image {

enum class Outcome {
  kPixels,      // decoded: `pixels`
  kForGdiplus,  // a PNG this reader leaves to GDI+
};

struct Decoded {
  Outcome outcome = Outcome::kForGdiplus;
  cache_image::Pixels pixels;  // kBgra32 when the image has alpha (an alpha channel or tRNS), else kBgr24
};

// in: the whole file; its sides checked by the caller against cache_image::kMaxSide (larger
// ones go to GDI+ here). out: its pixels, or the verdict that GDI+ decodes it.
Decoded Decode(std::string_view file);

}  // namespace png_image

// src/icons/image_sides.h
// The sides an image file says it has, read from its headers without decoding it, so that a file
// dropped on the launcher (any image GDI+ may read) reaches GDI+ only when decoding it takes a
// sane amount of memory. GDI+ sizes its bitmaps from these same header fields.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace image_sides {

// A dropped image is decoded whole before its 256 x 256 thumbnail is made: a photograph of a
// camera is taken, a header claiming sides that would ask for gigabytes is not.
inline constexpr int64_t kMaxSide = 32768;
inline constexpr int64_t kMaxPixels = int64_t(64) * 1024 * 1024;  // 256 MB at 32 bits a pixel

struct Sides {
  int64_t width = 0;
  int64_t height = 0;
  bool operator==(const Sides&) const = default;
};

// The sides of a PNG, GIF, BMP, JPEG or TIFF file, or the largest of an ICO or CUR file's images;
// nothing when the bytes are none of these or the headers are cut short. For a GIF, the larger of
// the logical screen and its first image's extent; for a TIFF, its first image.
std::optional<Sides> Read(std::string_view file);

// True when the file is one of those kinds and every side is 1 to kMaxSide, the area at most
// kMaxPixels.
bool MayDecode(std::string_view file);

}  // namespace image_sides

// src/icons/item_picture_win.cpp
#include "icons/item_picture_win.h"

#include <windows.h>
#include <gdiplus.h>
#include <objidl.h>

#include <cstring>
#include <vector>

#include "icons/cache_image.h"
#include "platform/file_io.h"
#include "platform/handle_win.h"

namespace gp = Gdiplus::DllExports;

namespace {

// Read anew on each BuildItemPicture call, so a SetPngDecoder call applies from the next picture
// built.
PngDecoder g_pngDecoder = PngDecoder::kOwnReader;

// Disposes of a GDI+ image when it goes out of scope.
struct GdipImage {
  // Stays null until a GDI+ call fills it; the destructor disposes only a non-null image.
  Gdiplus::GpImage* image = nullptr;
  GdipImage() = default;
  GdipImage(const GdipImage&) = delete;
  GdipImage& operator=(const GdipImage&) = delete;
  ~GdipImage() {
    if (image) gp::GdipDisposeImage(image);
  }
};

// A stream over a copy of the bytes, released when it goes out of scope.
class MemoryStream {
 public:
  // On any failed step the memory is freed and get() returns null, which LoadWithGdiplus treats as
  // no image.
  explicit MemoryStream(std::string_view bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return;
    if (void* at = GlobalLock(memory)) {
      std::memcpy(at, bytes.data(), bytes.size());
      GlobalUnlock(memory);
      // With TRUE the stream takes over the HGLOBAL and frees it on its last Release, so this path
      // must return before GlobalFree.
      if (CreateStreamOnHGlobal(memory, TRUE, &stream_) == S_OK) return;
    }
    GlobalFree(memory);
    stream_ = nullptr;
  }
  ~MemoryStream() {
    if (stream_) stream_->Release();
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;
  IStream* get() const { return stream_; }

 private:
  IStream* stream_ = nullptr;
};

// The decoded pixels as a GDI+ bitmap of the format GDI+'s own decoder gives them; its rows are
// copied into GDI+'s memory, as `pixels` goes away first.
bool MakeBitmap(const cache_image::Pixels& pixels, GdipImage& out) {
  // The kBgr24 layout matches GDI+'s 24 bpp byte order (B, G, R); every other layout is copied as
  // 32 bpp ARGB.
  const bool rgb = pixels.layout == cache_image::Layout::kBgr24;
  const Gdiplus::PixelFormat format = rgb ? PixelFormat24bppRGB : PixelFormat32bppARGB;
  Gdiplus::GpBitmap* bitmap = nullptr;
  // Stride 0 and a null scan0 make GDI+ allocate the pixel memory itself.
  if (gp::GdipCreateBitmapFromScan0(pixels.width, pixels.height, 0, format, nullptr, &bitmap) != Gdiplus::Ok || !bitmap)
    return false;
  // Handed to `out` before locking, so a failed lock or unlock still leaves the bitmap for out's
  // destructor to dispose.
  out.image = bitmap;
  Gdiplus::BitmapData locked{};
  Gdiplus::GpRect all(0, 0, pixels.width, pixels.height);
  if (gp::GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeWrite, format, &locked) != Gdiplus::Ok) return false;
  // Source rows are packed; destination rows step by locked.Stride, which may be larger: width 3
  // at 24 bpp copies 9 bytes per row into a stride of 12.
  const size_t rowBytes = size_t(pixels.width) * size_t(pixels.BytesPerPixel());
  for (int y = 0; y < pixels.height; ++y)
    std::memcpy(static_cast<uint8_t*>(locked.Scan0) + ptrdiff_t(y) * locked.Stride, &pixels.bytes[size_t(y) * rowBytes],
                rowBytes);
  return gp::GdipBitmapUnlockBits(bitmap, &locked) == Gdiplus::Ok;
}

bool LoadWithGdiplus(std::string_view bytes, GdipImage& out) {
  MemoryStream stream(bytes);
  return stream.get() && gp::GdipLoadImageFromStream(stream.get(), &out.image) == Gdiplus::Ok && out.image;
}

// The thumbnail's pixels through the bitmap GDI+ makes of it over transparent black, each
// black or 1, 1, 1 pixel white.
PictureRef PictureOfThumbnail(Gdiplus::GpImage* thumbnail, int size) {
  HBITMAP made = nullptr;
  // Background 0 is transparent black, so transparent pixels come out black and the loop below
  // turns them white.
  if (gp::GdipCreateHBITMAPFromBitmap(static_cast<Gdiplus::GpBitmap*>(thumbnail), &made, 0) != Gdiplus::Ok || !made)
    return nullptr;
  const GdiObject<HBITMAP> owned(made);
  HBITMAP bitmap = owned.Get();
  PictureRef result;
  DIBSECTION section{};
  // Only a 32 bpp DIB of exactly size x size is read; any other result gives null.
  if (GetObjectA(bitmap, sizeof section, &section) == sizeof section && section.dsBm.bmBits &&
      section.dsBm.bmBitsPixel == 32 && section.dsBm.bmWidth == size && section.dsBm.bmHeight == size) {
    GdiFlush();
    auto picture = std::make_shared<ItemPicture>();
    picture->size = size;
    picture->pixels.resize(size_t(size) * size_t(size));
    // A positive biHeight means bottom-up rows, so picture row y comes from row size - 1 - y; 32
    // bpp rows need no padding.
    const bool bottomUp = section.dsBmih.biHeight > 0;
    const auto* bits = static_cast<const uint8_t*>(section.dsBm.bmBits);
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(bits + size_t(bottomUp ? size - 1 - y : y) * size_t(size) * 4);
      uint32_t* out = &picture->pixels[size_t(y) * size_t(size)];
      for (int x = 0; x < size; ++x) {
        // Alpha is dropped: 0xFF010101 becomes 0x010101 and then white, while 0x00020202 stays
        // 0x020202.
        const uint32_t colour = row[x] & 0xFFFFFF;
        out[x] = colour == 0 || colour == 0x010101 ? 0xFFFFFF : colour;
      }
    }
    result = std::move(picture);
  }
  return result;
}

}  // namespace

void SetPngDecoder(PngDecoder decoder) { g_pngDecoder = decoder; }

PictureRef BuildItemPicture(std::string_view fileBytes, int size) {
  if (size < 1) return nullptr;
  // True asks cache_image::Read to decode PNG files with the program's own reader.
  cache_image::Image decoded = cache_image::Read(fileBytes, g_pngDecoder == PngDecoder::kOwnReader);
  GdipImage image;
  switch (decoded.kind) {
    case cache_image::Kind::kPixels:
      if (!MakeBitmap(decoded.pixels, image)) return nullptr;
      break;
    case cache_image::Kind::kForGdiplus:
      // GDI+ decodes the original bytes, not `decoded`.
      if (!LoadWithGdiplus(fileBytes, image)) return nullptr;
      break;
    case cache_image::Kind::kBroken:
      return nullptr;
  }
  // The decoded pixels are already copied into the GDI+ bitmap and are released before the
  // thumbnail is made.
  decoded.pixels.bytes = {};
  GdipImage thumbnail;
  if (gp::GdipGetImageThumbnail(image.image, UINT(size), UINT(size), &thumbnail.image, nullptr, nullptr) !=
          Gdiplus::Ok ||
      !thumbnail.image)
    return nullptr;
  return PictureOfThumbnail(thumbnail.image, size);
}

PictureRef BuildItemPictureFromFile(const std::string& file, int size) {
  const std::optional<file_io::FileStamp> stamp = file_io::StampOf(file);
  // The stamp gives the size without reading, so a missing or oversized file is refused before any
  // bytes are loaded.
  if (!stamp || stamp->size > cache_image::kMaxFileBytes) return nullptr;
  const std::optional<std::string> bytes = file_io::ReadWholeFile(file);
  return bytes ? BuildItemPicture(*bytes, size) : nullptr;
}

// src/icons/icon_picture_win.cpp
#include "icons/icon_picture_win.h"

#include <vector>

#include <gdiplus.h>

#include "icons/icon_cache.h"
#include "icons/image_sides.h"
#include "platform/dib_win.h"
#include "platform/gui_objects_win.h"
#include "platform/handle_win.h"

namespace gp = Gdiplus::DllExports;

namespace {

// Rows of a 24-bit DIB are padded to a multiple of four bytes: width 5 takes 15 bytes, stored as
// 16, while width 4 takes exactly 12.
size_t Stride24(int width) { return (size_t(width) * 3 + 3) / 4 * 4; }

// Copies the packed pixel rows out of a DIB buffer of height rows, each Stride24 bytes long,
// leaving the padding behind; row y of the buffer becomes row y of the pixels.
void CopyRowsOut(const uint8_t* bits, Pixels24& pixels) {
  size_t stride = Stride24(pixels.width);
  for (int y = 0; y < pixels.height; ++y)
    std::copy(bits + size_t(y) * stride, bits + size_t(y) * stride + size_t(pixels.width) * 3, pixels.At(0, y));
}

// The reverse of CopyRowsOut: each row is written at its padded place, and the padding bytes are
// left as they were.
void CopyRowsIn(const Pixels24& pixels, uint8_t* bits) {
  size_t stride = Stride24(pixels.width);
  for (int y = 0; y < pixels.height; ++y)
    std::copy(pixels.At(0, y), pixels.At(0, y) + size_t(pixels.width) * 3, bits + size_t(y) * stride);
}

// The first call asks for the length including the terminating zero, so the string is cut by one
// after the second call; an empty input (length 1) and a failed conversion (0) both end empty,
// which LoadThumbnail refuses.
std::wstring Wide(const std::string& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(size_t(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(size_t(length) - 1);
  return wide;
}

// The start of a file, enough for the headers that give an image's sides (a JPEG's frame header
// may follow its metadata); nothing when it cannot be read.
std::optional<std::string> ReadFileStart(const std::string& path) {
  // Only the first 4 MiB are read, in one ReadFile; a shorter file gives all its bytes, and an
  // empty one gives an empty string, which image_sides::Read turns down.
  constexpr DWORD kHeaderBytes = 4 * 1024 * 1024;
  Handle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string bytes(kHeaderBytes, '\0');
  DWORD done = 0;
  if (!ReadFile(file.Get(), bytes.data(), kHeaderBytes, &done, nullptr)) return std::nullopt;
  bytes.resize(done);
  return bytes;
}

}  // namespace

// GDI+ decodes the whole file, then makes the thumbnail with no abort callback, and the GDI bitmap
// is made over colour 0, transparent black. Both GDI+ images are disposed on every path, so only
// the returned HBITMAP outlives the call.
HBITMAP LoadThumbnail(const std::string& file, int width, int height) {
  if (width < 1 || height < 1) return nullptr;
  std::wstring path = Wide(file);
  if (path.empty()) return nullptr;
  Gdiplus::GpImage* image = nullptr;
  if (gp::GdipLoadImageFromFile(path.c_str(), &image) != Gdiplus::Ok || !image) return nullptr;
  Gdiplus::GpImage* thumbnail = nullptr;
  HBITMAP bitmap = nullptr;
  if (gp::GdipGetImageThumbnail(image, UINT(width), UINT(height), &thumbnail, nullptr, nullptr) == Gdiplus::Ok &&
      thumbnail) {
    if (gp::GdipCreateHBITMAPFromBitmap(static_cast<Gdiplus::GpBitmap*>(thumbnail), &bitmap, 0) != Gdiplus::Ok)
      bitmap = nullptr;
    gp::GdipDisposeImage(thumbnail);
  }
  gp::GdipDisposeImage(image);
  return bitmap;
}

// GetDIBits converts the bitmap to 24 bits into a buffer sized for padded rows; reading fewer rows
// than the height counts as failure rather than giving partly filled pixels.
std::optional<Pixels24> BitmapPixels(HBITMAP bitmap) {
  BITMAP about{};
  if (!bitmap || GetObjectA(bitmap, sizeof about, &about) == 0 || about.bmWidth < 1 || about.bmHeight < 1)
    return std::nullopt;
  Pixels24 pixels(about.bmWidth, about.bmHeight);
  std::vector<uint8_t> bits(Stride24(pixels.width) * size_t(pixels.height));
  BITMAPINFO info = TopDownBitmapInfo(pixels.width, pixels.height, 24);
  const int rows = GetDIBits(WindowDc(nullptr).Get(), bitmap, 0, UINT(pixels.height), bits.data(), &info, DIB_RGB_COLORS);
  if (rows != pixels.height) return std::nullopt;
  CopyRowsOut(bits.data(), pixels);
  return pixels;
}

std::string BitmapToBmpBytes(HBITMAP bitmap) {
  auto pixels = BitmapPixels(bitmap);
  return pixels ? EncodeBmp24(*pixels) : std::string();
}

HBITMAP BitmapFromPixels(const Pixels24& pixels) {
  if (pixels.width < 1 || pixels.height < 1) return nullptr;
  BITMAPINFO info = TopDownBitmapInfo(pixels.width, pixels.height, 24);
  void* bits = nullptr;
  GdiObject<HBITMAP> bitmap = NewDibSection(info, &bits);
  if (!bitmap || !bits) return nullptr;
  CopyRowsIn(pixels, static_cast<uint8_t*>(bits));
  // GdiFlush runs before the handle leaves, so GDI has seen the pixels written straight into the
  // section; Release hands ownership to the caller, while on the failure paths GdiObject deletes
  // the bitmap.
  GdiFlush();
  return bitmap.Release();
}

// The canvas is copied into a 24-bit section, recoloured through the Pixels24 overload of
// ReplacePixelColour, and copied back; if the first copy fails, the canvas is left untouched and
// the answer is false.
bool ReplacePixelColour(HDC canvas, int width, int height, uint32_t fromColour, uint32_t toColour) {
  if (!canvas || width < 1 || height < 1) return false;
  BITMAPINFO info = TopDownBitmapInfo(width, height, 24);
  void* bits = nullptr;
  GdiObject<HBITMAP> copy = NewDibSection(info, &bits);
  if (!copy || !bits) return false;
  MemoryDc memory(canvas);
  ObjectSelection selected(memory.Get(), copy.Get());
  if (!selected) return false;
  bool ok = BitBlt(memory.Get(), 0, 0, width, height, canvas, 0, 0, SRCCOPY) != 0;
  if (ok) {
    // Flushes the pending BitBlt before its result is read from the section's bits.
    GdiFlush();
    Pixels24 pixels(width, height);
    CopyRowsOut(static_cast<uint8_t*>(bits), pixels);
    ReplacePixelColour(pixels, fromColour, toColour);
    CopyRowsIn(pixels, static_cast<uint8_t*>(bits));
    ok = BitBlt(canvas, 0, 0, width, height, memory.Get(), 0, 0, SRCCOPY) != 0;
  }
  return ok;
}

HBITMAP LoadItemPicture(const std::string& cacheFile, int size) {
  const GdiObject<HBITMAP> thumbnail(LoadThumbnail(cacheFile, size, size));
  if (!thumbnail) return nullptr;
  auto pixels = BitmapPixels(thumbnail.Get());
  if (!pixels) return nullptr;
  ReplacePixelColour(*pixels, 0x000000, 0xFFFFFF);
  return BitmapFromPixels(*pixels);
}

std::optional<std::string> LoadThumbnailBmp(const std::string& file, int width, int height) {
  // Any file may be offered here (a drop, a shortcut's target): GDI+ decodes the whole image
  // before it makes the thumbnail, so only an image whose headers give sane sides goes to it.
  const std::optional<std::string> start = ReadFileStart(file);
  if (!start || !image_sides::MayDecode(*start)) return std::nullopt;
  const GdiObject<HBITMAP> thumbnail(LoadThumbnail(file, width, height));
  if (!thumbnail) return std::nullopt;
  std::string bytes = BitmapToBmpBytes(thumbnail.Get());
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

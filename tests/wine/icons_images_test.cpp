// tests/wine/icons_images_test.cpp
// Program icons drawn over white, thumbnails of image files through GDI+, BMP bytes of bitmaps,
// the black-to-white repaint, and the reduction of real icon groups.
#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "icons/ico_file.h"
#include "icons/icon_cache.h"
#include "icons/icon_picture_win.h"
#include "icons/pixels24.h"
#include "icons_wine_support.h"
#include "gdiplus_session.h"

using namespace icons_wine;
namespace gp = Gdiplus::DllExports;

namespace {

// The pointer is kept only so that registration runs during static initialisation, before any
// test; googletest owns the environment and calls its SetUp before the first test that reads an
// image.
const auto* const kGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusSession);

std::wstring Wide(const std::string& text) {
  // One ANSI byte yields at most one UTF-16 unit, so size plus one leaves room for the terminator
  // that the -1 length makes the call write.
  std::wstring wide(text.size() + 1, L'\0');
  int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), int(wide.size()));
  // The returned length counts that terminator, so one is dropped; a failed conversion returns 0
  // and leaves an empty string.
  wide.resize(size_t(length > 0 ? length - 1 : 0));
  return wide;
}

// Saves a width x height ARGB picture, coloured by `colour(x, y)`, in the format of the encoder.
template <typename Colour>
bool SaveImage(const std::string& path, const CLSID& encoder, int width, int height, Colour colour) {
  Gdiplus::GpBitmap* bitmap = nullptr;
  // A null scan0 with stride 0 lets GDI+ allocate the pixels itself; each pixel is then set one by
  // one from `colour`.
  if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap) != Gdiplus::Ok)
    return false;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) gp::GdipBitmapSetPixel(bitmap, x, y, colour(x, y));
  // The encoder is chosen by CLSID, not by the file's extension, so a name and its format can
  // differ.
  bool ok = gp::GdipSaveImageToFile(bitmap, Wide(path).c_str(), &encoder, nullptr) == Gdiplus::Ok;
  gp::GdipDisposeImage(bitmap);
  return ok;
}

// The encoders GDI+ has built in.
const CLSID kBmpEncoder = {0x557cf400, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const CLSID kJpegEncoder = {0x557cf401, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// Compares only the three low bytes, each within `tolerance`; alpha is ignored. With tolerance 24,
// 0x0A00F0 is near 0x0000FF, but 0x2000FF is not.
bool Near(uint32_t colour, uint32_t expected, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((colour >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

uint32_t U32At(const std::string& b, size_t at) {
  // Little-endian read; the top byte is widened to uint32_t before its shift so a byte of 0x80 or
  // more cannot overflow int.
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

}  // namespace

TEST(ExtractIconImage, ProgramIconAt128OverWhiteWithWhiteMask) {
  const std::string shell32 = SystemDir() + "\\shell32.dll";
  const std::string folder = ScratchFolder("icons_image");
  const std::string byIndex = folder + "\\index.ico";
  ExtractIconImage(shell32, 5, byIndex);
  const std::string ico = ReadAll(byIndex);
  // A 40-byte info header, 128 rows of 3*128 = 384 colour bytes (already a multiple of four), and
  // 128 mask rows of 16 bits' worth padded to 16 bytes: 40 + 49152 + 2048 = 51240.
  const size_t imageSize = 40 + 3 * 128 * 128 + 128 * 4 * 4;
  // 22 is the 6-byte directory plus one 16-byte entry; the image follows at once, so its colour
  // bits start at 22 + 40 = 62.
  ASSERT_EQ(ico.size(), 22 + imageSize);
  EXPECT_EQ(ico.substr(0, 14), std::string("\0\0\1\0\1\0\x80\x80\0\0\1\0\x18\0", 14));
  // Offset 14 is the entry's image-size field (6 directory bytes plus 8 into the entry).
  EXPECT_EQ(U32At(ico, 14), imageSize);
  EXPECT_EQ(U32At(ico, 22 + 8), 256u);  // the info header's height counts colour and mask
  // The mask bit is set exactly where the colour is written black for a white pixel; the icon
  // itself is not all white.
  size_t opaque = 0, transparent = 0;
  for (int row = 0; row < 128; ++row)
    for (int x = 0; x < 128; ++x) {
      const char* colour = ico.data() + 62 + (size_t(row) * 128 + size_t(x)) * 3;
      // Mask rows are 16 bytes after the colour block; x = 10 reads byte 1 of the row and bit 0x80
      // >> 2 = 0x20.
      bool maskBit = uint8_t(ico[62 + 3 * 128 * 128 + size_t(row) * 16 + size_t(x) / 8]) & (0x80 >> (x % 8));
      if (maskBit) {
        EXPECT_EQ(std::string(colour, 3), std::string(3, '\0'));
        ++transparent;
      } else {
        EXPECT_NE(std::string(colour, 3), std::string(3, '\xFF'));
        ++opaque;
      }
    }
  // Both counts above 500 rule out an icon that came out all opaque or all masked.
  EXPECT_GT(opaque, 500u);
  EXPECT_GT(transparent, 500u);
  HICON loaded = static_cast<HICON>(LoadImageA(nullptr, byIndex.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  EXPECT_TRUE(loaded);
  if (loaded) DestroyIcon(loaded);

  // A negative index is a resource identifier: shell32's group #4 is its sixth (two named first).
  ExtractIconImage(shell32, -4, folder + "\\byid.ico");
  EXPECT_EQ(ReadAll(folder + "\\byid.ico"), ico);
  // -1 is resource #1 too (ExtractIconA alone would answer the icon count), the third group here.
  ExtractIconImage(shell32, -1, folder + "\\id1.ico");
  ExtractIconImage(shell32, 2, folder + "\\third.ico");
  EXPECT_EQ(ReadAll(folder + "\\id1.ico").size(), ico.size());
  EXPECT_EQ(ReadAll(folder + "\\id1.ico"), ReadAll(folder + "\\third.ico"));
}

TEST(ExtractIconImage, NoIconLeavesAnEmptyFile) {
  const std::string folder = ScratchFolder("icons_noimage");
  file_io::WriteWholeFile(folder + "\\note.txt", "just text");
  const std::string sources[] = {SystemDir() + "\\shell32.dll", folder + "\\missing.exe", folder + "\\note.txt"};
  // Index 100000 lies past shell32's icons, the second source does not exist, and the third holds
  // no icon; each must still leave a file, empty.
  const int indexes[] = {100000, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::string target = folder + "\\out" + std::to_string(i) + ".ico";
    ExtractIconImage(sources[i], indexes[i], target);
    auto bytes = file_io::ReadWholeFile(target);
    // The file must exist, so the empty string is a written empty file, not a failed read.
    ASSERT_TRUE(bytes) << sources[i];
    EXPECT_EQ(*bytes, "") << sources[i];
  }
}

TEST(LoadThumbnail, StretchesAnyImageToTheAskedSquare) {
  const std::string folder = ScratchFolder("icons_thumb");
  // 400 x 100: left half red, right half blue.
  auto halves = [](int x, int) -> Gdiplus::ARGB { return x < 200 ? 0xFFFF0000 : 0xFF0000FF; };
  struct Case { std::string name; CLSID encoder; int tolerance; };
  // JPEG is lossy, so its colours get a tolerance of 24; PNG and BMP must come back exact. The BMP
  // name is in the code page, so the path goes through Wide.
  const Case cases[] = {
      {"photo.jpg", kJpegEncoder, 24},
      {"picture.png", kPngEncoder, 0},
      {"\xCD\xBC\xC6\xAC.bmp", kBmpEncoder, 0},  // 图片.bmp
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "\\" + c.name;
    ASSERT_TRUE(SaveImage(path, c.encoder, 400, 100, halves));
    HBITMAP thumbnail = LoadThumbnail(path, 256, 256);
    ASSERT_TRUE(thumbnail);
    auto pixels = BitmapPixels(thumbnail);
    DeleteObject(thumbnail);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 256);
    EXPECT_EQ(pixels->height, 256);
    // ColourAt puts red in the low byte, as 0xFF2080C0 read back as 0xC08020 shows below, so
    // 0x0000FF is red: x = 40 of 256 maps to about 62 of 400, in the red half, and x = 216 to
    // about 337, in the blue half.
    EXPECT_TRUE(Near(pixels->ColourAt(40, 10), 0x0000FF, c.tolerance)) << std::hex << pixels->ColourAt(40, 10);
    EXPECT_TRUE(Near(pixels->ColourAt(216, 245), 0xFF0000, c.tolerance)) << std::hex << pixels->ColourAt(216, 245);

    auto bmp = LoadThumbnailBmp(path, 256, 256);
    ASSERT_TRUE(bmp);
    auto decoded = DecodeBmp24(*bmp);
    ASSERT_TRUE(decoded);
    // The BMP path must carry the same pixels as the bitmap path.
    EXPECT_EQ(decoded->bgr, pixels->bgr);
  }
}

TEST(LoadThumbnail, TransparentAreasComeOutBlackAndNonImagesGiveNothing) {
  const std::string folder = ScratchFolder("icons_thumb2");
  const std::string path = folder + "\\spot.png";
  // Transparent everywhere but a green square in the middle.
  ASSERT_TRUE(SaveImage(path, kPngEncoder, 64, 64, [](int x, int y) -> Gdiplus::ARGB {
    return x >= 16 && x < 48 && y >= 16 && y < 48 ? 0xFF00FF00 : 0x00FFFFFF;
  }));
  // Halving 64 to 32 moves the square from 16..47 to 8..23, so (16, 16) lies inside it and (1, 1)
  // outside.
  HBITMAP thumbnail = LoadThumbnail(path, 32, 32);
  ASSERT_TRUE(thumbnail);
  std::string bmp = BitmapToBmpBytes(thumbnail);
  DeleteObject(thumbnail);
  auto pixels = DecodeBmp24(bmp);
  ASSERT_TRUE(pixels);
  // A fully transparent source pixel is expected to come out as black, 0.
  EXPECT_EQ(pixels->ColourAt(1, 1), 0u);
  EXPECT_EQ(pixels->ColourAt(16, 16), 0x00FF00u);

  file_io::WriteWholeFile(folder + "\\note.txt", "not a picture");
  for (const std::string& file : {folder + "\\note.txt", folder + "\\missing.png", SystemDir() + "\\notepad.exe"}) {
    EXPECT_FALSE(LoadThumbnail(file, 256, 256)) << file;
    EXPECT_FALSE(LoadThumbnailBmp(file, 256, 256)) << file;
  }
  // A zero side gives no bitmap.
  EXPECT_FALSE(LoadThumbnail(path, 0, 256));

  // An image whose sides are beyond what may be decoded for a thumbnail: GDI+ would read it, but
  // it is never handed over.
  const std::string wide = folder + "\\wide.bmp";
  ASSERT_TRUE(file_io::WriteWholeFile(wide, EncodeBmp24(Pixels24(40000, 1))));
  HBITMAP read = LoadThumbnail(wide, 256, 256);
  EXPECT_TRUE(read) << "GDI+ reads it";
  if (read) DeleteObject(read);
  // The same file is read by LoadThumbnail yet refused by LoadThumbnailBmp, so only the latter
  // bounds the sides it decodes.
  EXPECT_FALSE(LoadThumbnailBmp(wide, 256, 256));
}

TEST(ItemPicture, BlackAndNearBlackBecomeWhite) {
  const std::string folder = ScratchFolder("icons_picture");
  const std::string path = folder + "\\spot.png";
  ASSERT_TRUE(SaveImage(path, kPngEncoder, 44, 44, [](int x, int y) -> Gdiplus::ARGB {
    if (y < 22) return 0x00000000;                       // transparent
    return x < 22 ? 0xFF010101 : 0xFF2080C0;             // near black | a colour
  }));
  HBITMAP picture = LoadItemPicture(path, 22);
  ASSERT_TRUE(picture);
  auto pixels = BitmapPixels(picture);
  DeleteObject(picture);
  ASSERT_TRUE(pixels);
  // The 44 x 44 source is scaled to the asked 22, so the top half (y < 22 in the source) becomes
  // rows 0 to 10 and the near-black and coloured quarters fall left and right of x = 11.
  EXPECT_EQ(pixels->width, 22);
  EXPECT_EQ(pixels->height, 22);
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 22; ++x) {
      uint32_t c = pixels->ColourAt(x, y);
      // No pixel may stay black or near black: transparent areas, read as black, are repainted
      // too.
      EXPECT_TRUE(c != 0 && c != 0x010101) << x << "," << y;
    }
  EXPECT_EQ(pixels->ColourAt(5, 3), 0xFFFFFFu);
  EXPECT_EQ(pixels->ColourAt(5, 18), 0xFFFFFFu);
  EXPECT_EQ(pixels->ColourAt(18, 18), 0xC08020u);

  // The same repaint on a device context.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP surface = BitmapFromPixels(Pixels24(3, 1));
  HGDIOBJ old = SelectObject(dc, surface);
  SetPixel(dc, 1, 0, RGB(1, 1, 1));
  SetPixel(dc, 2, 0, RGB(2, 2, 2));
  // Pixel 0 is expected to start black, and RGB(1,1,1) counts as black here while RGB(2,2,2) does
  // not, as the three checks below show.
  ASSERT_TRUE(ReplacePixelColour(dc, 3, 1, 0x000000, 0xFFFFFF));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(2, 2, 2));
  SelectObject(dc, old);
  DeleteObject(surface);
  DeleteDC(dc);
}

TEST(ReduceIconFile, RealGroupsReduceToAPictureThatLoads) {
  const std::string folder = ScratchFolder("icons_reduce");
  const std::string shell32 = SystemDir() + "\\shell32.dll";
  int pngs = 0;
  // The positions are given to ExtractIconGroup; each group's reduced file, whatever kind it is,
  // must load at 48.
  for (int position : {1, 3, 4, 5, 20, 40}) {
    SCOPED_TRACE(position);
    const std::string stem = folder + "\\g" + std::to_string(position);
    ASSERT_TRUE(ExtractIconGroup(shell32, position, stem + ".ico"));
    std::string kind = ReduceIconFile(stem + ".ico", stem);
    // ReduceIconFile returns the extension it wrote, which the next line uses to find the file;
    // how many are PNG is only printed, not checked.
    pngs += kind == "png";
    HBITMAP picture = LoadItemPicture(stem + "." + kind, 48);
    EXPECT_TRUE(picture) << kind;
    if (picture) DeleteObject(picture);
  }
  std::printf("%d of 6 shell32 groups reduced to PNG\n", pngs);
}

TEST(ReduceIconFile, SmallPngImagesStayReadable) {
  const std::string folder = ScratchFolder("icons_smallpng");
  const std::string pngPath = folder + "\\small.png";
  ASSERT_TRUE(SaveImage(pngPath, kPngEncoder, 48, 48, [](int, int) -> Gdiplus::ARGB { return 0xFF3060C0; }));
  const std::string png = ReadAll(pngPath);
  // 3000 bytes of 0x11 stand in for a 32 x 32 DIB image, listed first, so the choice of the PNG is
  // not merely by order.
  const std::string dib(3000, '\x11');
  IcoImage pngImage, dibImage;
  pngImage.entry = {48, 48, 0, 0, 1, 32, 0, 0};
  pngImage.data = png;
  dibImage.entry = {32, 32, 0, 0, 1, 32, 0, 0};
  dibImage.data = dib;
  ASSERT_TRUE(file_io::WriteWholeFile(folder + "\\h.ico", AssembleIco({dibImage, pngImage})));
  EXPECT_EQ(ReduceIconFile(folder + "\\h.ico", folder + "\\h"), "png");
  // The PNG comes out byte for byte as it was stored in the icon.
  EXPECT_EQ(ReadAll(folder + "\\h.png"), png);
  HBITMAP thumbnail = LoadThumbnail(folder + "\\h.png", 48, 48);
  ASSERT_TRUE(thumbnail);
  auto pixels = BitmapPixels(thumbnail);
  DeleteObject(thumbnail);
  ASSERT_TRUE(pixels);
  // 0xFF3060C0 read back with red in the low byte gives 0xC06030.
  EXPECT_EQ(pixels->ColourAt(24, 24), 0xC06030u);
}

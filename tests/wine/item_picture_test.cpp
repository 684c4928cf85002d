// tests/wine/item_picture_test.cpp
// The pictures the launcher paints, made by the program's own reader and GDI+'s scaling, are
// the pictures of the GDI+ path (LoadItemPicture) pixel for pixel, for every kind of cache file
// and icon size, PNG files of every colour type, depth and interlacing included (their decoded
// pixels are GDI+'s too); PNG files the reader leaves alone give GDI+'s picture; damaged cache
// files give no picture; only the cells in view get one, each made once.
#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "icons/cache_image.h"
#include "icons/ico_file.h"
#include "icons/icon_cache.h"
#include "icons/icon_picture_win.h"
#include "icons/item_picture_win.h"
#include "icons/pixels24.h"
#include "view/item_pictures_win.h"
#include "view/launcher_layout.h"
#include "unit/icon_pixel_files.h"
#include "unit/png_test_files.h"
#include "wine/wine_test_support.h"
#include "gdiplus_session.h"

namespace gp = Gdiplus::DllExports;

namespace {

const auto* const kGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusSession);

const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
constexpr int kSizes[] = {22, 32, 64, 128};

// A PNG file's bytes of a width x height ARGB pattern with a soft transparent edge, written by
// GDI+'s own encoder.
std::string PngBytes(const std::string& folder, int width, int height) {
  std::vector<uint32_t> argb(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t alpha = x < width / 4 ? uint32_t(x * 1020 / width) : 0xFF;
      argb[size_t(y) * size_t(width) + size_t(x)] =
          alpha << 24 | uint32_t(x * 7 & 0xFF) << 16 | uint32_t(y * 3 & 0xFF) << 8 | uint32_t((x ^ y) & 0xFF);
    }
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (gp::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppARGB,
                                    reinterpret_cast<BYTE*>(argb.data()), &bitmap) != Gdiplus::Ok)
    return {};
  const std::string path = folder + "\\encoded.png";
  const std::wstring wide(path.begin(), path.end());
  const bool saved = gp::GdipSaveImageToFile(bitmap, wide.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
  gp::GdipDisposeImage(bitmap);
  return saved ? wine_test::ReadAll(path) : std::string();
}

Pixels24 Pattern(int width, int height) {
  Pixels24 p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* px = p.At(x, y);
      px[0] = uint8_t(x * 5 + y), px[1] = uint8_t(y * 9), px[2] = uint8_t(x < 10 ? 0 : x * 3);  // some black
    }
  return p;
}

struct CacheFile {
  std::string what;
  std::string bytes;
  cache_image::Kind reader;  // who decodes it
};

std::vector<CacheFile> CacheFiles(const std::string& folder) {
  std::vector<CacheFile> files;
  for (const icon_pixels::IconSpec& kind : icon_pixels::IconSpecs())
    files.push_back({std::string("ico ") + kind.name, icon_pixels::IconFile(kind), cache_image::Kind::kPixels});
  files.push_back({"bmp thumbnail 256", EncodeBmp24(Pattern(256, 256)), cache_image::Kind::kPixels});
  files.push_back({"bmp 45 x 30", EncodeBmp24(Pattern(45, 30)), cache_image::Kind::kPixels});
  const std::string png = PngBytes(folder, 256, 256);
  files.push_back({"png 256", png, cache_image::Kind::kPixels});
  files.push_back({"png 37 x 20", PngBytes(folder, 37, 20), cache_image::Kind::kPixels});
  files.push_back({"ico with png", icon_pixels::SingleIco(0, 0, 32, png), cache_image::Kind::kForGdiplus});
  // A group that was not reduced: several images, GDI+ picks one.
  files.push_back({"ico of a whole group", IconGroupBytes(wine_test::SystemDir() + "\\user32.dll", 1).value_or(""),
                   cache_image::Kind::kForGdiplus});
  return files;
}

uint32_t OldColour(const Pixels24& p, int x, int y) {  // as 0x00RRGGBB, the new pictures' order
  const uint8_t* b = p.At(x, y);
  return uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

// The picture of the file at `path` equals the GDI+ path's at every icon size.
void ExpectTheGdiplusPathsPicture(const std::string& path) {
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    HBITMAP old = LoadItemPicture(path, size);
    const PictureRef picture = BuildItemPictureFromFile(path, size);
    ASSERT_EQ(picture != nullptr, old != nullptr);
    if (!old) continue;
    const std::optional<Pixels24> expected = BitmapPixels(old);
    DeleteObject(old);
    ASSERT_TRUE(expected);
    ASSERT_EQ(picture->size, size);
    int differing = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const uint32_t now = picture->pixels[size_t(y) * size_t(size) + size_t(x)];
        if (now != OldColour(*expected, x, y) && differing++ < 3)
          ADD_FAILURE() << "at " << x << "," << y << std::hex << ": " << now << " instead of " << OldColour(*expected, x, y);
      }
    ASSERT_EQ(differing, 0);
  }
}

TEST(ItemPicture, EveryKindOfCacheFileGivesTheGdiplusPathsPicture) {
  const std::string folder = wine_test::ScratchFolder("item_picture");
  for (const CacheFile& file : CacheFiles(folder)) {
    SCOPED_TRACE(file.what);
    ASSERT_FALSE(file.bytes.empty());
    ASSERT_EQ(cache_image::Read(file.bytes).kind, file.reader);
    const std::string path = folder + "\\cache.file";
    ASSERT_TRUE(file_io::WriteWholeFile(path, file.bytes));
    ASSERT_TRUE(LoadItemPicture(path, 32));
    ExpectTheGdiplusPathsPicture(path);
  }
}

// GDI+'s own decoding of the bytes as 0xAARRGGBB pixels (not premultiplied).
std::vector<uint32_t> GdiplusArgb(const std::string& path, int width, int height) {
  const std::wstring wide(path.begin(), path.end());
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (gp::GdipCreateBitmapFromFile(wide.c_str(), &bitmap) != Gdiplus::Ok) return {};
  std::vector<uint32_t> argb(size_t(width) * size_t(height));
  Gdiplus::BitmapData locked{};
  Gdiplus::GpRect all(0, 0, width, height);
  locked.Width = UINT(width), locked.Height = UINT(height), locked.Stride = width * 4, locked.Scan0 = argb.data();
  const bool read = gp::GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                                           PixelFormat32bppARGB, &locked) == Gdiplus::Ok;
  if (read) gp::GdipBitmapUnlockBits(bitmap, &locked);
  gp::GdipDisposeImage(bitmap);
  return read ? argb : std::vector<uint32_t>{};
}

// Foreign PNG files of every kind, decoded by the program's own reader: the pixels are GDI+'s
// (16-bit samples reduced to their high byte as GDI+ reduces them; the colour of a fully
// transparent pixel never shows), and so is every picture made of them.
TEST(ItemPicture, ForeignPngFilesOfEveryKindGiveGdiplusPixelsAndPictures) {
  const std::string folder = wine_test::ScratchFolder("item_picture_png");
  for (const png_test::PngKind& kind : png_test::DecodedKinds()) {
    SCOPED_TRACE(kind.name);
    const std::string bytes = png_test::Png(kind);
    const cache_image::Image image = cache_image::Read(bytes);
    ASSERT_EQ(image.kind, cache_image::Kind::kPixels);
    const std::string path = folder + "\\foreign.png";
    ASSERT_TRUE(file_io::WriteWholeFile(path, bytes));
    const std::vector<uint32_t> gdiplus = GdiplusArgb(path, kind.width, kind.height);
    ASSERT_FALSE(gdiplus.empty());
    int differing = 0;
    for (int y = 0; y < kind.height; ++y)
      for (int x = 0; x < kind.width; ++x) {
        const uint32_t theirs = gdiplus[size_t(y) * size_t(kind.width) + size_t(x)];
        const uint32_t ours = png_test::ExpectedArgb(kind, x, y);
        if (theirs != ours && (theirs >> 24 != 0 || ours >> 24 != 0) && differing++ < 3)
          ADD_FAILURE() << "at " << x << "," << y << std::hex << ": GDI+ " << theirs << ", the file " << ours;
      }
    ExpectTheGdiplusPathsPicture(path);
  }
}

// The PNG files the program itself writes: the PNG images of the system's icon groups (Wine's
// carry gAMA and cHRM chunks of sRGB), as the intake reduces them. A group whose PNG image is
// less than 256 pixels high is written with a bad IHDR (its height's third byte set), and goes
// to GDI+ with it.
TEST(ItemPicture, PngFilesTheProgramWritesGiveTheGdiplusPathsPicture) {
  const std::string folder = wine_test::ScratchFolder("item_picture_png_own");
  int decoded = 0;
  for (const char* library : {"shell32.dll", "user32.dll", "comctl32.dll"})
    for (int group = 1; group <= 12; ++group) {
      const std::optional<std::string> ico = IconGroupBytes(wine_test::SystemDir() + "\\" + library, group);
      if (!ico) continue;
      const ReducedIcon reduced = ReduceIconBytes(*ico);
      if (reduced.kind != "png" || !reduced.bytes) continue;
      SCOPED_TRACE(std::string(library) + " group " + std::to_string(group));
      decoded += cache_image::Read(*reduced.bytes).kind == cache_image::Kind::kPixels;
      const std::string path = folder + "\\" + std::to_string(group) + ".png";
      ASSERT_TRUE(file_io::WriteWholeFile(path, *reduced.bytes));
      ExpectTheGdiplusPathsPicture(path);
    }
  EXPECT_GE(decoded, 10);
}

// What the reader leaves alone goes to GDI+ and gives GDI+'s picture, or none where GDI+ gives
// none; not a stall, not a crash.
TEST(ItemPicture, PngFilesTheReaderLeavesAloneGiveTheGdiplusPathsPicture) {
  const std::string folder = wine_test::ScratchFolder("item_picture_png_left");
  for (const png_test::Damage& file : png_test::DamagedFiles()) {
    SCOPED_TRACE(file.what);
    const cache_image::Kind kind = cache_image::Read(file.bytes).kind;
    ASSERT_NE(kind, cache_image::Kind::kPixels);
    const std::string path = folder + "\\left.png";
    ASSERT_TRUE(file_io::WriteWholeFile(path, file.bytes));
    if (kind == cache_image::Kind::kForGdiplus) ExpectTheGdiplusPathsPicture(path);
    else EXPECT_FALSE(BuildItemPictureFromFile(path, 32));  // cut short: no picture, as before the reader
  }
}

TEST(ItemPicture, DamagedCacheFilesGiveNoPicture) {
  const std::string folder = wine_test::ScratchFolder("item_picture_bad");
  const std::string bmp = EncodeBmp24(Pattern(45, 30));
  std::string tall = bmp;
  tall[22] = tall[23] = tall[24] = '\0', tall[25] = '\x80';  // height -2147483648
  std::string wide = bmp;
  wide[18] = '\xA0', wide[19] = '\x86', wide[20] = '\x01', wide[21] = '\0';  // width 100000
  std::string huge = bmp;
  huge.resize(50u << 20, '\x11');
  const std::pair<const char*, std::string> cases[] = {
      {"zero bytes", ""},
      {"bmp cut short", bmp.substr(0, bmp.size() - 1)},
      {"icon cut short", icon_pixels::IconFile({"24", 7, 5, 24}).substr(0, 60)},
      {"png cut short", PngBytes(folder, 40, 40).substr(0, 100)},
      {"text named .bmp", "not a picture"},
      {"bmp height -2147483648", tall},
      {"bmp width 100000", wide},
      {"50 MB", huge},
  };
  for (const auto& [what, bytes] : cases) {
    const std::string path = folder + "\\bad.bmp";
    ASSERT_TRUE(file_io::WriteWholeFile(path, bytes)) << what;
    EXPECT_FALSE(BuildItemPictureFromFile(path, 64)) << what;
  }
  EXPECT_FALSE(BuildItemPictureFromFile(folder + "\\missing.png", 64));
}

// A grid of 2 columns x 60 rows of 64-pixel cells, every item with a cache file of its own.
struct Grid {
  ItemTable table;
  view::ViewState state;
};

Grid GridOfItems(const std::string& folder, int count) {
  Grid grid;
  grid.state.iconSize = 64;
  grid.state.categoryPanelWidth = 60;
  for (int j = 0; j < count; ++j) {
    const std::string file = folder + "\\icon" + std::to_string(j) + ".bmp";
    EXPECT_TRUE(file_io::WriteWholeFile(file, EncodeBmp24(Pattern(16 + j % 7, 16))));
    const ItemCell cell{(j % 2) * 150, (j / 2) * 72, 150, 72};
    grid.table.push_back({"item", cell, file, *file_io::StampOf(file)});
    grid.state.items.push_back({"item", {cell.left, cell.top, cell.width, cell.height}, 0});
  }
  return grid;
}

// Attaches the pictures with time to spare; the pictures made by it.
uint64_t Attach(Grid& grid, std::vector<PictureRef>& held) {
  const uint64_t before = PicturesMade();
  EXPECT_FALSE(AttachPicturesInView(grid.state, grid.table, held, std::chrono::steady_clock::now() + std::chrono::hours(1)));
  return PicturesMade() - before;
}

size_t InView(const Grid& grid, bool withPicture) {
  size_t n = 0;
  for (const view::ItemView& item : grid.state.items) {
    const bool inView = view::ItemMeetsCanvas(item.cell, grid.state.categoryPanelWidth, grid.state.width, grid.state.height);
    EXPECT_EQ(item.picture != 0, inView && withPicture);
    n += inView;
  }
  return n;
}

TEST(ItemPicturesInView, OnlyCellsInViewGetAPictureEachMadeOnce) {
  ItemPictureCache().Clear();
  Grid grid = GridOfItems(wine_test::ScratchFolder("pictures_in_view"), 120);
  std::vector<PictureRef> held;
  grid.state.width = 265, grid.state.height = 337;
  const uint64_t first = Attach(grid, held);
  EXPECT_EQ(first, InView(grid, true));
  EXPECT_LT(first, 20u);

  grid.state.width = 420, grid.state.height = 900;  // taller: more rows come into view
  const uint64_t grown = Attach(grid, held);
  EXPECT_EQ(first + grown, InView(grid, true));
  EXPECT_GT(grown, 0u);
  EXPECT_EQ(Attach(grid, held), 0u) << "a picture made again";

  grid.state.iconSize = 32;  // another size: new pictures, the old ones kept apart
  EXPECT_EQ(Attach(grid, held), InView(grid, true));

  // Out of time: one picture made, the rest left for the next paint, drawn without one meanwhile.
  ItemPictureCache().Clear();
  grid.state.iconSize = 64;
  const uint64_t before = PicturesMade();
  EXPECT_TRUE(AttachPicturesInView(grid.state, grid.table, held, std::chrono::steady_clock::now()));
  EXPECT_EQ(PicturesMade() - before, 1u);
  EXPECT_NE(grid.state.items[0].picture, 0u);
  EXPECT_EQ(grid.state.items[1].picture, 0u);
  ItemPictureCache().Clear();
}

}  // namespace

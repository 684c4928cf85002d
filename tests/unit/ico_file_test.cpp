// tests/unit/ico_file_test.cpp
#include "icons/ico_file.h"

#include <gtest/gtest.h>

#include "icon_test_files.h"
#include "icons/icon_cache.h"

using namespace icon_test;

// A whole PNG is the signature followed by chunks that start with IHDR and end with IEND, each
// fully present, so every proper prefix down to the empty string must be rejected.
TEST(IcoFile, WholePngNeedsEveryChunkUpToIend) {
  std::string png = Png(48, 48);
  EXPECT_TRUE(IsWholePng(png));
  for (size_t cut = 0; cut < png.size(); ++cut) EXPECT_FALSE(IsWholePng(png.substr(0, cut))) << cut;
  std::string huge = png;
  // Offset 33 is 8 signature bytes, 8 for IHDR's length and type, 13 of IHDR data and 4 of CRC; a
  // chunk claiming more bytes than remain must fail instead of reading past the string.
  Patch32(huge, 8 + 8 + 13 + 4, 0xFFFFFFF0);  // IDAT length far past the end (big-endian, any value)
  EXPECT_FALSE(IsWholePng(huge));
  std::string noHeader = png;
  // Bytes 12 to 15 hold the first chunk's type; renaming IHDR shows the first chunk has to be
  // IHDR.
  noHeader.replace(12, 4, "IDAT");
  EXPECT_FALSE(IsWholePng(noHeader));
}

// Many entries begin at the same offset with different sizes, so each entry has to be judged on
// its own span, not only on where it starts.
TEST(IcoFile, EntriesSharingPngDataAreEachJudgedByTheirOwnBytes) {
  // One PNG with bytes after it; an entry for every size that starts there, and entries that
  // start inside it.
  const std::string png = Png(48, 48) + "trailing";
  std::vector<Piece> pieces;
  for (uint32_t size = 1; size <= png.size(); ++size) pieces.push_back({0, size});
  for (uint32_t offset = 1; offset < 40; ++offset) pieces.push_back({offset, uint32_t(png.size()) - offset});
  const std::string ico = IcoOver(pieces, png);
  const auto images = ReadIcoImages(ico);
  ASSERT_TRUE(images);
  size_t whole = 0;
  for (const Piece& p : pieces) whole += IsWholePng(std::string_view(png).substr(p.offset, p.size)) ? 1 : 0;
  EXPECT_EQ(whole, 9u);  // the PNG, then with 1 to 8 of the bytes after it
  size_t pngs = 0;
  for (const IcoImage& image : *images) {
    // Each entry's isPng must agree with a fresh IsWholePng over exactly the bytes it names.
    EXPECT_EQ(image.isPng, IsWholePng(image.data));
    pngs += image.isPng ? 1 : 0;
  }
  EXPECT_EQ(pngs, whole);
}

TEST(IcoFile, ManyEntriesOverOneLongTrainOfChunksAreReadInOnePass) {
  // Walking the chunks anew for every entry would take many minutes on each of these files.
  const uint32_t kChunks = 700000;
  std::string train;
  // Each empty chunk is 12 bytes (zero length, type, zero CRC), so the train is 700001 chunks and
  // 8400012 bytes.
  for (uint32_t i = 0; i < kChunks; ++i) PutBigU32(train, 0), train += "tEXt", PutBigU32(train, 0);
  PutBigU32(train, 0), train += "IEND", PutBigU32(train, 0);
  // 8 + 25 keeps the signature and the whole IHDR chunk: 4 length, 4 type, 13 data and 4 CRC
  // bytes.
  const std::string head = Png(16, 16).substr(0, 8 + 25);  // signature and IHDR
  // Every entry names the same PNG.
  const std::string png = head + train;
  // 65535 is the most entries the 16-bit count can hold; walking 700001 chunks for each would be
  // about 4.6e10 steps.
  const std::vector<Piece> same(65535, Piece{0, uint32_t(png.size())});
  // Each entry names its own PNG, whose first chunk after the header leaps to the shared train.
  std::string heads;
  // A head here is the signature, IHDR and a 12-byte skIp chunk header, so headSize is head.size()
  // + 12.
  const uint32_t kHeads = 4096, headSize = uint32_t(head.size()) + 12;
  std::vector<Piece> joining;
  for (uint32_t i = 0; i < kHeads; ++i) {
    heads += head;
    // Head i's skIp chunk claims (4095 - i) heads' worth of data, so its walk jumps over every
    // later head and lands on the shared train: head 0 skips 4095 heads, head 4095 skips none.
    PutBigU32(heads, (kHeads - 1 - i) * headSize), heads += "skIp", PutBigU32(heads, 0);
    joining.push_back({i * headSize, 0});
  }
  // Each entry runs from its own head to the end of the data, the train included.
  for (Piece& p : joining) p.size = uint32_t(heads.size() + train.size()) - p.offset;
  for (const auto& [pieces, data] : {std::pair{same, png}, std::pair{joining, heads + train}}) {
    const std::string ico = IcoOver(pieces, data);
    const auto images = ReadIcoImages(ico);
    ASSERT_TRUE(images);
    EXPECT_EQ(images->size(), pieces.size());
    // Both layouts must keep every entry and still count as a sound icon file.
    EXPECT_TRUE(IsSoundIco(ico));
  }
}

// The directory starts after the 6-byte header with 16-byte entries; size sits at +8 and offset at
// +12, so 6+8 and 6+12 patch the first entry and 6+16+8 and 6+16+12 the second. A usable count of
// -1 means the whole file is refused, 0 that the header passes but no entry survives.
TEST(IcoFile, EntriesOutsideTheFileAreLeftOut) {
  const std::string good = Ico({{16, 16, 32, Dib(100, 'a')}, {32, 32, 32, Dib(200, 'b')}});
  struct Case { const char* what; std::string bytes; int usable; };
  // A count of 65535 still yields only the two real entries; an offset of 0xFFFFFFFF plus size 100
  // wraps to 99 in 32 bits and must be dropped; a 40-byte PNG inside the file is still dropped
  // because it is not a whole PNG.
  std::vector<Case> cases = {
      {"sound", good, 2},
      {"no header", good.substr(0, 5), -1},
      {"cursor type", [&] { std::string b = good; Patch16(b, 2, 2); return b; }(), -1},
      {"count beyond the directory", [&] { std::string b = good; Patch16(b, 4, 0xFFFF); return b; }(), 2},
      {"directory cut short", good.substr(0, 6 + 16 + 8), 0},
      {"data past the end", [&] { std::string b = good; Patch32(b, 6 + 16 + 8, 201); return b; }(), 1},
      {"offset past the end", [&] { std::string b = good; Patch32(b, 6 + 16 + 12, 0xFFFFFFF0); return b; }(), 1},
      {"offset plus size wraps", [&] { std::string b = good; Patch32(b, 6 + 12, 0xFFFFFFFF); return b; }(), 1},
      {"size 0", [&] { std::string b = good; Patch32(b, 6 + 8, 0); return b; }(), 1},
      {"file cut in the data", good.substr(0, good.size() - 1), 1},
      {"truncated png", Ico({{48, 48, 32, Png(48, 48).substr(0, 40)}, {16, 16, 32, Dib(50, 'c')}}), 1},
  };
  for (const Case& c : cases) {
    auto images = ReadIcoImages(c.bytes);
    if (c.usable < 0) {
      EXPECT_FALSE(images) << c.what;
      continue;
    }
    ASSERT_TRUE(images) << c.what;
    EXPECT_EQ(int(images->size()), c.usable) << c.what;
    // Only the unaltered file is sound: any dropped or surplus entry makes IsSoundIco false, even
    // with two usable images left.
    EXPECT_EQ(IsSoundIco(c.bytes), c.usable == 2 && c.bytes == good) << c.what;
  }
}

// Icon DIB data as an icon file holds it: header, colour table, colour rows, then the AND mask.
std::string IconDib(int32_t width, int32_t height, uint16_t bits, uint32_t coloursUsed = 0, uint32_t compression = 0) {
  std::string dib;
  // The stored height is doubled because it counts the colour rows and the AND mask rows together.
  PutU32(dib, 40), PutU32(dib, uint32_t(width)), PutU32(dib, uint32_t(height) * 2);
  PutU16(dib, 1), PutU16(dib, bits), PutU32(dib, compression);
  PutU32(dib, 0), PutU32(dib, 0), PutU32(dib, 0), PutU32(dib, coloursUsed), PutU32(dib, 0);
  // A palette exists only at 8 bits or fewer: coloursUsed entries, or 2^bits when that field is 0,
  // at 4 bytes each.
  const size_t table = bits <= 8 ? 4 * (coloursUsed ? coloursUsed : 1u << bits) : 0;
  // Rows pad to whole 32-bit words: 16 pixels at 32 bits are 64 bytes a row and 1024 in all, and
  // the 1-bit mask adds 4 bytes a row, 64 in all.
  const size_t rows = (size_t(width) * bits + 31) / 32 * 4 * size_t(height);
  const size_t mask = (size_t(width) + 31) / 32 * 4 * size_t(height);
  dib.resize(dib.size() + table + rows + mask, '\x5A');
  return dib;
}

TEST(IcoFile, OneEntryIsTakenOnlyWhenItsDataFitsWhatItsHeaderSays) {
  const std::string tray = IconDib(16, 16, 32);
  // 40 + 1024 + 64 = 1128, which is 1150 less the 6-byte header and one 16-byte directory entry.
  EXPECT_EQ(tray.size(), 1150u - 6 - 16);  // the program's tray icon: one 16 x 16 image of 32 bits
  const std::string good = Ico({{16, 16, 32, tray}, {32, 32, 8, IconDib(32, 32, 8, 16)}});
  struct Case { const char* what; std::string bytes; size_t index; bool taken; };
  auto patched = [&](size_t at, uint32_t value) { std::string b = good; Patch32(b, at, value); return b; };
  // The first DIB header starts at 38, after the header and two entries; within it +4 is the
  // width, +8 the height, +14 the bit count and +16 the compression.
  const size_t firstData = 6 + 2 * 16;
  const std::vector<Case> cases = {
      {"first", good, 0, true},
      {"second", good, 1, true},
      {"past the count", good, 2, false},
      {"no header", good.substr(0, 5), 0, false},
      {"directory cut short", good.substr(0, 6 + 16 + 8), 0, false},
      {"offset past the end", patched(6 + 12, 0xFFFFFFF0), 0, false},
      {"size past the end", patched(6 + 16 + 8, 100000), 1, false},
      {"offset plus size wraps", patched(6 + 8, 0xFFFFFFFF), 0, false},
      {"size 0", patched(6 + 8, 0), 0, false},
      {"a bad first entry leaves the second where it is", patched(6 + 12, 0xFFFFFFF0), 1, true},
      {"image larger than its data", patched(firstData + 4, 256), 0, false},
      {"top-down", patched(firstData + 8, uint32_t(-32)), 0, false},
      {"no rows", patched(firstData + 8, 0), 0, false},
      {"header size past the data", patched(firstData, 0x7FFFFFFF), 0, false},
      {"odd bit count", [&] { std::string b = good; Patch16(b, firstData + 14, 7); return b; }(), 0, false},
      {"compressed", patched(firstData + 16, 1), 0, false},
      {"8 bits with a colour table of 16", Ico({{32, 32, 8, IconDib(32, 32, 8, 16)}}), 0, true},
      {"colour table beyond the bits", [&] {
         std::string dib = IconDib(8, 8, 4);
         // Offset 32 of the DIB header is the colours-used field; 17 colours exceed the 16 a 4-bit
         // image can index, so the entry is refused even with 64 spare bytes after it.
         Patch32(dib, 32, 17);
         return Ico({{8, 8, 4, dib + std::string(64, 'x')}});
       }(), 0, false},
      {"mask cut off", Ico({{16, 16, 32, tray.substr(0, tray.size() - 1)}}), 0, false},
      {"whole png", Ico({{48, 48, 32, Png(48, 48)}}), 0, true},
      {"png cut short", Ico({{48, 48, 32, Png(48, 48).substr(0, 40)}}), 0, false},
  };
  for (const Case& c : cases) {
    const std::optional<IcoImage> image = IcoEntryImage(c.bytes, c.index);
    EXPECT_EQ(image.has_value(), c.taken) << c.what;
    // A taken image's data must lie inside the input buffer, so it refers to the file's own bytes.
    if (image) EXPECT_TRUE(image->data.data() >= c.bytes.data() &&
                           image->data.data() + image->data.size() <= c.bytes.data() + c.bytes.size()) << c.what;
  }
  EXPECT_EQ(IcoEntryImage(good, 0)->data, tray);
}

// Two 3000-byte bitmaps tie for largest; the later one, whose entry reads 0 x 0 at 24 bits, is the
// one kept.
TEST(ReduceIconFile, KeepsTheLastOfTheLargestBitmapsAsAOneImageIcon) {
  TempFolder dir;
  const std::string largest1 = Dib(3000, 'x'), largest2 = Dib(3000, 'y');
  dir.Write("in.ico", Ico({{16, 16, 4, Dib(300, 'a')}, {48, 48, 8, largest1}, {32, 32, 8, Dib(1200, 'b')},
                           {0, 0, 24, largest2}}));
  EXPECT_EQ(ReduceIconFile(dir / "in.ico", dir / "stem"), "ico");
  std::string out = dir.Read("stem.ico");
  // The rewritten entry says 32 bits with its data at offset 22, right after the 6-byte header and
  // the single 16-byte entry, although the chosen entry said 24 bits.
  std::string expected("\0\0\1\0\1\0" "\0\0\0\0" "\1\0\x20\0", 14);  // 256 x 256, planes 1, bit count 32
  PutU32(expected, 3000), PutU32(expected, 22);
  EXPECT_EQ(out, expected + largest2);
  EXPECT_FALSE(dir.Exists("stem.png"));
}

TEST(ReduceIconFile, ReducesTheCacheIconInPlace) {
  TempFolder dir;
  const std::string big = Dib(2000, 'z');
  dir.Write("h.ico", Ico({{16, 16, 32, Dib(100, 'a')}, {48, 48, 32, big}}));
  // Source and stem name the same file, so the one-image icon replaces the original, and the kept
  // entry keeps its width of 48.
  EXPECT_EQ(ReduceIconFile(dir / "h.ico", dir / "h"), "ico");
  const std::string reduced = dir.Read("h.ico");
  auto images = ReadIcoImages(reduced);
  ASSERT_TRUE(images && images->size() == 1);
  EXPECT_EQ((*images)[0].data, big);
  EXPECT_EQ((*images)[0].entry.width, 48);
}

// The first whole PNG wins over a larger bitmap and a later PNG and is written byte for byte as
// stem.png, with no .ico beside it.
TEST(ReduceIconFile, TakesTheFirstWholePngUnchanged) {
  TempFolder dir;
  // A 48-pixel PNG: the third byte of its height field is 0, and must stay 0.
  const std::string png48 = Png(48, 48), png256 = Png(256, 256, 500);
  dir.Write("small.ico", Ico({{16, 16, 32, Dib(5000, 'a')}, {48, 48, 32, png48}, {0, 0, 32, png256}}));
  EXPECT_EQ(ReduceIconFile(dir / "small.ico", dir / "a"), "png");
  EXPECT_EQ(dir.Read("a.png"), png48);
  EXPECT_FALSE(dir.Exists("a.ico"));

  // A cut PNG in the first entry is passed over, and the whole 256-pixel PNG further on is taken.
  dir.Write("cut.ico", Ico({{0, 0, 32, png256.substr(0, 60)}, {16, 16, 32, Dib(100, 'a')}, {0, 0, 32, png256}}));
  EXPECT_EQ(ReduceIconFile(dir / "cut.ico", dir / "b"), "png");
  EXPECT_EQ(dir.Read("b.png"), png256);

  // With no whole PNG at all, the reduction falls back to the bitmaps and writes a one-image .ico.
  dir.Write("onlycut.ico", Ico({{0, 0, 32, png256.substr(0, 60)}, {16, 16, 32, Dib(100, 'q')}}));
  EXPECT_EQ(ReduceIconFile(dir / "onlycut.ico", dir / "c"), "ico");
  EXPECT_FALSE(dir.Exists("c.png"));
  const std::string reduced = dir.Read("c.ico");
  EXPECT_EQ(ReadIcoImages(reduced)->at(0).data, Dib(100, 'q'));
}

// Every failure still returns "ico". An empty or missing source reduced to another stem creates no
// file, while an unusable source reduced in place ends up empty.
TEST(ReduceIconFile, UnusableFilesLeaveNothingToShow) {
  TempFolder dir;
  dir.Write("empty.ico", "");
  EXPECT_EQ(ReduceIconFile(dir / "empty.ico", dir / "e"), "ico");
  EXPECT_FALSE(dir.Exists("e.ico"));
  EXPECT_EQ(ReduceIconFile(dir / "missing.ico", dir / "m"), "ico");
  EXPECT_FALSE(dir.Exists("m.ico"));

  std::string broken = Ico({{16, 16, 32, Dib(100, 'a')}});
  // Offset 5000 points past this small file, so its only entry is dropped.
  Patch32(broken, 6 + 12, 5000);
  for (const std::string& bytes : {broken, std::string("not an icon at all")}) {
    dir.Write("x.ico", bytes);
    EXPECT_EQ(ReduceIconFile(dir / "x.ico", dir / "x"), "ico");
    EXPECT_EQ(dir.Read("x.ico"), "");  // empty: the caller's failure fallback takes over
  }
}

// An icon source whose entries are all sound is copied unchanged; index 2 is refused and writes
// nothing.
TEST(ExtractIconGroup, AnIconFileIsOneGroup) {
  TempFolder dir;
  const std::string ico = Ico({{16, 16, 32, Dib(100, 'a')}, {32, 32, 32, Png(32, 32)}});
  dir.Write("Some.ICO", ico);
  EXPECT_TRUE(ExtractIconGroup(dir / "Some.ICO", 0, dir / "out1.ico"));
  EXPECT_EQ(dir.Read("out1.ico"), ico);
  EXPECT_FALSE(ExtractIconGroup(dir / "Some.ICO", 2, dir / "out2.ico"));
  EXPECT_FALSE(dir.Exists("out2.ico"));

  // A broken entry is dropped; the rest is packed anew.
  std::string partly = ico;
  // The first entry now claims 100000 bytes, so it is dropped and the PNG that remains is packed
  // into a new file.
  Patch32(partly, 6 + 8, 100000);
  dir.Write("partly.ico", partly);
  EXPECT_TRUE(ExtractIconGroup(dir / "partly.ico", 1, dir / "out3.ico"));
  const std::string repacked = dir.Read("out3.ico");
  auto images = ReadIcoImages(repacked);
  ASSERT_TRUE(images && images->size() == 1);
  EXPECT_EQ((*images)[0].data, Png(32, 32));

  // Entries sharing one image: packed one after the other they would come to gigabytes.
  std::vector<Piece> shared(65535, Piece{0, 65536});
  shared.back().size = 65537;  // one entry reaches past the end, so the file is packed anew
  const std::string large = IcoOver(shared, Dib(65536, 's'));
  dir.Write("shared.ico", large);
  EXPECT_TRUE(ExtractIconGroup(dir / "shared.ico", 1, dir / "out5.ico"));
  const std::string group = dir.Read("out5.ico");
  // 65535 entries over one 65536-byte image would come to about 4.3 GB packed one by one, so the
  // group may be no larger than its source and must stay sound.
  EXPECT_LE(group.size(), large.size());
  EXPECT_TRUE(IsSoundIco(group));

  std::string none = ico.substr(0, 6 + 16);
  dir.Write("none.ico", none);
  dir.Write("text.txt", ico);
  // An entry with no data, valid icon bytes under a .txt name, and a missing file each fail
  // without leaving an output file.
  for (const char* source : {"none.ico", "text.txt", "missing.ico"}) {
    EXPECT_FALSE(ExtractIconGroup(dir / source, 1, dir / "out4.ico")) << source;
    EXPECT_FALSE(dir.Exists("out4.ico")) << source;
  }
}

// fuzz/make_seeds.cpp
// Writes the fuzz targets' seed inputs: make_seeds <corpus folder> fills <folder>/<target>/ with
// a few small inputs each, in the shapes the targets take (see each *_fuzz.cpp), some of them
// the inputs of faults found by hand. Run it again after changing a seed here; the files are kept
// in the repository, beside the inputs of faults the fuzzer found, which are kept as it found them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "icon_pixel_files.h"
#include "icon_test_files.h"
#include "icons/pixels24.h"
#include "pe_test_files.h"
#include "png_test_files.h"

namespace {

using namespace icon_test;
using std::string_literals::operator""s;
using Seeds = std::vector<std::pair<std::string, std::string>>;  // file name, bytes

// Both key prefixes are stored as code page 936 bytes, so the seeds join them straight into
// documents. kHash is nine bytes long: four bytes, then "hash=".
const std::string kHash = "\xCD\xBC\xB1\xEA" "hash=";  // 图标hash=
const std::string kTarget = "\xCE\xC4\xBC\xFE\xCE\xBB\xD6\xC3=";  // 文件位置=

// Each seed is section LF key LF value LF document. The "nul-name" seed needs the s suffix,
// because a plain literal would end the string at its NUL and drop everything after "[ab". The
// "gbk" key takes the first eight bytes of kHash, which is that key name without its "=".
Seeds IniDocumentSeeds() {
  return {
      {"two-sections", "S\nk\nv\n[S]\r\nk=1\r\nj=2\r\n[T]\r\nk=3\r\n"},
      {"quoted-duplicate", "a\nx\n\"quoted\"\n; note\r\n[a]\r\nx = y \r\n[A]\r\nx=dup\r\n"},
      {"refused-key", "S\n;bad\nv\n[S]\r\nk=1"},
      {"line-ends", "S\nk\nv\rw\n[S]\nk\n[T]\r\r\nk=old\r"},
      {"nul-name", "ab\nk\nv\n[ab\0cd]\r\nk=1\r\n[AB]\r\nk=2\r\n[ab]\r\n"s},
      {"gbk", "\xC0\xE0\xB1\xF0\n" + kHash.substr(0, 8) + "\n\xD6\xB5\n[\xC0\xE0\xB1\xF0]\r\n" + kHash + "1.ico\r\n"},
  };
}

// Each seed opens with two lines of names, followed by the document. The item string is one whole
// section [a] holding both keys, and it is reused, so some documents carry it twice.
Seeds SectionBlockSeeds() {
  const std::string item = "[a]\r\n" + kTarget + "C:\\a.exe\r\n" + kHash + "a.ico\r\n";
  return {
      {"category", "b\nc\n" + item + "[b]\r\n" + kTarget + "C:\\[b]\\b.exe\r\n" + kHash + "b.ico\r\n[c]\r\n" + kHash + "c"},
      {"copy-inside-a-line", "a\nz\n[x[a]\r\n" + kHash + "H\r\n[a]\r\n" + kHash + "H\r\n"},
      {"bracket-in-name", "a\nb\n[a]x]\r\n" + kHash + "1\r\n[a]\r\n" + kHash + "2"},
      {"lone-cr-header", "a\nb\n[a]\r\nk=1\r[x]\r\n" + kHash + "h\r\n"},
      {"lead-byte-names", "\x81\nb\x81\n[\x81]\r\n" + kHash + "h\r\n[a]\r\n" + kHash + "h\r\n"},
      {"near-misses", "a\nb\nx[a]x[a]x[a]\r\n[a]\r\n" + kHash + "h\r\n" + item},
      {"moves", "b\na\n; note\r\n" + item + "[b]\r\n" + kHash + "b.ico\r\n\xCD\xBC\xB1\xEA\xCE\xBB\xD6\xC3=\r\n[c]\r\n" +
                    kHash + "c"},
  };
}

// The "cut" seed's first entry holds only the first 40 bytes of a PNG, so that image is not whole.
Seeds IcoFileSeeds() {
  const std::string png = Png(8, 8, 12);
  std::string cut = Ico({{32, 32, 32, Png(32, 32).substr(0, 40)}, {16, 16, 32, Dib(48, 'c')}});
  Pixels24 pixels(3, 2);
  // The uint8_t cast wraps each value at 256, so the bytes vary across the picture. For example, i
  // = 7 gives 259, which is stored as 3.
  for (size_t i = 0; i < pixels.bgr.size(); ++i) pixels.bgr[i] = uint8_t(i * 37);
  return {
      {"dib-and-png", Ico({{16, 16, 32, Dib(64, 'a')}, {32, 32, 32, Png(32, 32)}})},
      {"cut-png", cut},
      {"shared-pieces", IcoOver({{0, uint32_t(png.size())}, {0, uint32_t(png.size())}, {0, 20}, {3, 30}}, png)},
      {"bmp", EncodeBmp24(pixels)},
      {"png", png},
  };
}

// One resource list is built twice, as PE32 and as PE32+, chosen by the second argument of
// BuildPe.
Seeds PeResourcesSeeds() {
  using namespace pe_test;
  const std::vector<Resource> library = {
      {14, 0, u"MAIN", 0x0409, GroupData({{32, 32, 32, 1, 5}, {16, 16, 32, 60, 6}})},
      {14, 7, u"", 0x0409, GroupData({{16, 16, 32, 60, 6}})},
      {14, 7, u"", 0x0000, GroupData({{16, 16, 32, 60, 8}})},
      {3, 5, u"", 0x0409, Png(8, 8, 4)},
      {3, 6, u"", 0x0804, Dib(44, 'x')},
      {3, 6, u"", 0x0409, Dib(44, 'y')},
      {3, 8, u"", 0x0409, ""},
  };
  return {
      {"library-pe32", BuildPe(library, false).bytes},
      {"library-pe32plus", BuildPe(library, true).bytes},
      {"shared-language-directory", HostilePe({4, 4, 3, 40})},
      {"named-groups", HostilePe({1, 1, 1, 40, 3, 5})},
  };
}

// Each seed is needle LF replacement LF, then one byte read as a signed length, then the text. The
// byte "\xFE" reads -2, so the find starts at 2. "beyond-32-bits" has an empty needle and
// replacement, a length of 5, and a number that strtoll clamps; the check then clamps it to the
// 32-bit minimum.
Seeds GbkTextSeeds() {
  return {
      {"brackets", "[a]\n[b]\n\x0Cx[a]\xB9\xA4[a]"},
      {"full-width", "\xA3\xC1\n\n\x06\xA3\xC1\xA3\xC2\xA1\xA1" "abc\xA3\xA4"},
      {"trail-byte-needle", "\xA4\n-\n\x05\xB9\xA4\xB9\xA4"},
      {"negative-length", "ab\nX\n\xFE  -123abab\x81"},
      {"beyond-32-bits", "\n\n\x05 \t-99999999999999999999"},
  };
}

// The seeds are pieces joined by "#$#", with runs closed by "#*#". The "lead-bytes" seed puts a
// lone lead byte before a marker and another at the very end.
Seeds ReminderFileSeeds() {
  const std::string pattern = "2024\xC4\xEA" "5\xD4\xC2" "20\xC8\xD5" "8\xCA\xB1" "30\xB7\xD6";  // 2024年5月20日8时30分
  return {
      {"two-records", pattern + "#$##$#\xBF\xAA\xBB\xE1#$##*#" + pattern + "#$#2 3 #$#x\r\ny#$##*#"},
      {"separators", "#*##*##$##$##$##*##*#"},
      {"short-and-long-pieces", "p#$#w#$##*#p#$#w#$#c#$#d#$#e#$##*#q#$#v"},
      {"lead-bytes", "p\xB0#$#w#$#c#$#d#$##*#a#$#b#$#c#$\xB0"},
      {"lines", "2024\n1 \nmeet\n"},
  };
}

Seeds ShellLinkSeeds() {
  // The header is 0x4C zero bytes whose first 20 bytes are then replaced, so its first four bytes
  // hold 0x4C as a little-endian 32-bit number.
  std::string header(0x4C, '\0');
  const unsigned char start[20] = {0x4C, 0, 0, 0, 0x01, 0x14, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
  header.replace(0, 20, reinterpret_cast<const char*>(start), 20);
  header[0x3C] = 7;
  // The "cut" seed is one byte short of the header (0x4B bytes), and "other" swaps the header's
  // first two bytes for "MZ".
  return {{"header", header + "tail"}, {"cut", header.substr(0, 0x4B)}, {"other", "MZ" + header.substr(2)}};
}

Seeds CacheImageSeeds() {
  Pixels24 thumbnail(5, 3);
  for (size_t i = 0; i < thumbnail.bgr.size(); ++i) thumbnail.bgr[i] = static_cast<uint8_t>(i * 29);
  Seeds seeds = {{"bmp", EncodeBmp24(thumbnail)}, {"png", Png(16, 16)},
                 {"ico-png", icon_pixels::SingleIco(0, 0, 32, Png(16, 16))}};
  for (const icon_pixels::IconSpec& kind : icon_pixels::IconSpecs())
    if (kind.width < 100) seeds.emplace_back(std::string("ico-") + kind.name, icon_pixels::IconFile(kind));
  // Spaces in the names become dashes, because main writes each name as a file name.
  for (auto& [name, bytes] : seeds)
    for (char& c : name)
      if (c == ' ') c = '-';
  return seeds;
}

// Small PNG files of each colour type, two interlaced, three with tRNS, each after a byte 1 that
// asks the target to put the CRCs right (see png_image_fuzz.cpp), and two after a byte 0.
Seeds PngImageSeeds() {
  using png_test::PngKind;
  // Going by the seed names, each kind gives name, width, height, PNG colour type, bit depth, then
  // an interlaced flag and a tRNS flag. For example, "rgba-8-interlaced" has colour type 6, depth
  // 8, and its first flag set.
  const PngKind kinds[] = {{"grey-1", 9, 5, 0, 1},          {"grey-16-trns", 6, 4, 0, 16, false, true},
                        {"rgb-8-trns", 5, 5, 2, 8, false, true}, {"palette-4-trns", 7, 3, 3, 4, false, true},
                        {"grey-alpha-16", 4, 4, 4, 16},  {"rgba-8-interlaced", 10, 9, 6, 8, true},
                        {"palette-2-interlaced", 11, 3, 3, 2, true}};
  Seeds seeds;
  for (const PngKind& kind : kinds) seeds.emplace_back(kind.name, "\x01" + png_test::Png(kind));
  // The values 0 and 5 pick "grey-1" and "rgba-8-interlaced", since seeds were added one per kind,
  // in order. "\x00"s is a one-byte string, whereas a plain "\x00" would add nothing.
  for (int i : {0, 5}) seeds.emplace_back(seeds[size_t(i)].first + "-crc-as-is", "\x00"s + png_test::Png(kinds[i]));
  return seeds;
}

Seeds NameChecksSeeds() {
  return {
      {"icon-name", "0123456789abcdef0123456789ABCDEF.png"},
      {"short-name", "0123AB~1.ICO"},
      {"parent-path", "..\\..\\Users\\x\\AppData\\Roaming\\Foo\\config"},
      {"trail-byte-backslash", "\x95\x5C\xB9\xA4.ini"},  // 昞 then 工: no separator anywhere
      {"lone-lead-byte", "name\x95"},
      {"device", "Com7 .tar.gz"},
      {"separator", "a#@#@#b"},
      {"dots", ".."},
      // Shaped into an icon name: 32 bytes, then the byte that picks ".ico".
      {"shaped", std::string(32, 'q') + "\x08"},
  };
}

// Name LF bytes typed (find_match_fuzz).
Seeds FindMatchSeeds() {
  const std::string notepad = "\xBC\xC7\xCA\xC2\xB1\xBE";  // 记事本
  return {
      {"pinyin", notepad + "\njsben"},
      {"polyphones", "Office \xD6\xD8\xC7\xEC\xD2\xF8\xD0\xD0\nzqyx"},  // 重庆银行
      {"full-width", "\xA3\xC1\xA3\xC2 WeChat\nAbwec"},                    // ＡＢ
      {"typed-bytes", notepad + "\n\xBC\xC7\x81\x7F\x1B\x08js\xFF\xBC"},
      {"lone-lead", "a\x81\nA\x81"},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // Without exactly one argument, main prints the usage, exits with 2 and writes no files.
  if (argc != 2) {
    std::cerr << "usage: make_seeds <corpus folder>\n";
    return 2;
  }
  // Each folder takes the name of its target, which is the target's fuzz file name without
  // "_fuzz".
  const std::pair<const char*, Seeds> targets[] = {
      {"ini_document", IniDocumentSeeds()}, {"section_block", SectionBlockSeeds()},
      {"ico_file", IcoFileSeeds()},         {"pe_resources", PeResourcesSeeds()},
      {"gbk_text", GbkTextSeeds()},         {"shell_link", ShellLinkSeeds()},
      {"cache_image", CacheImageSeeds()},   {"name_checks", NameChecksSeeds()},
      {"reminder_file", ReminderFileSeeds()}, {"find_match", FindMatchSeeds()},
      {"png_image", PngImageSeeds()},
  };
  for (const auto& [target, seeds] : targets) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / target;
    std::filesystem::create_directories(folder);
    // Binary mode writes the bytes as they stand, so the LF and CR LF line ends in the seeds reach
    // the files unchanged. A file that already exists under the same name is replaced.
    for (const auto& [name, bytes] : seeds)
      std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  return 0;
}

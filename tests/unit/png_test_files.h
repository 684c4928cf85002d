// tests/unit/png_test_files.h
// PNG files written in code for the PNG reader's tests, natively and under Wine: every colour
// type at every bit depth, interlaced or not, with or without tRNS, rows filtered with each of
// the five filters in turn, extra chunks where asked; and the pixel each should decode to.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace png_test {

struct PngKind {
  PngKind() = default;
  PngKind(std::string what, int w, int h, uint8_t type, uint8_t bits, bool interlace = false, bool trns = false)
      : name(std::move(what)), width(w), height(h), colourType(type), depth(bits), interlaced(interlace), transparency(trns) {}
  std::string name;
  int width = 1;
  int height = 1;
  uint8_t colourType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  uint8_t depth = 8;
  bool interlaced = false;
  bool transparency = false;  // a tRNS chunk: grey and RGB the colour of pixel 0,0; palette alphas
  std::vector<std::pair<std::string, std::string>> extraChunks;  // type and data, written before IDAT
};

inline int Channels(uint8_t colourType) {
  return colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
}
inline int PaletteEntries(const PngKind& s) { return s.depth >= 8 ? 200 : 1 << s.depth; }

// The sample of channel c of pixel x, y at the kind's depth: values spread over the whole range,
// 16-bit ones with every kind of low byte, alpha with 0 and 255 among them.
inline uint16_t Sample(const PngKind& s, int x, int y, int c) {
  const uint32_t mix = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u ^ uint32_t(c) * 977u;
  if (s.colourType == 3) return uint16_t((uint32_t(x) + uint32_t(y) * 3) % uint32_t(PaletteEntries(s)));
  const uint32_t value = (mix >> 7) ^ uint32_t(x * 31 + y * 17);
  const bool alpha = (s.colourType == 4 && c == 1) || (s.colourType == 6 && c == 3);
  if (alpha && (x + y) % 5 == 0) return (x + y) % 2 ? 0 : uint16_t((1u << s.depth) - 1);
  return uint16_t(value & ((1u << s.depth) - 1));
}

inline uint8_t PaletteByte(int index, int component) { return uint8_t(index * (37 + component * 50) + component * 90); }
inline uint8_t PaletteAlpha(int index) { return uint8_t(index * 29 + 3); }
inline int TransparentEntries(const PngKind& s) { return PaletteEntries(s) > 2 ? PaletteEntries(s) - 1 : 1; }

inline void PutBig(std::string& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
}

inline std::string Chunk(const std::string& type, const std::string& data) {
  std::string out;
  PutBig(out, uint32_t(data.size()), 4);
  out += type + data;
  const std::string crcOver = type + data;
  PutBig(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(crcOver.data()), uInt(crcOver.size()))), 4);
  return out;
}

inline std::string Deflate(const std::string& raw) {
  uLongf size = compressBound(uLong(raw.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6);
  out.resize(size);
  return out;
}

inline uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The filtered scanlines of the image (every pass of an interlaced one), row r of the whole
// stream filtered with filter r mod 5.
inline std::string ScanLines(const PngKind& s) {
  static const int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  static const int kWhole[1][4] = {{0, 0, 1, 1}};
  const int passes = s.interlaced ? 7 : 1;
  const int bits = Channels(s.colourType) * s.depth, step = bits >= 8 ? bits / 8 : 1;
  std::string out;
  int rowNumber = 0;
  for (int p = 0; p < passes; ++p) {
    const int* pass = s.interlaced ? kPasses[p] : kWhole[0];
    const int w = s.width > pass[0] ? (s.width - pass[0] + pass[2] - 1) / pass[2] : 0;
    const int h = s.height > pass[1] ? (s.height - pass[1] + pass[3] - 1) / pass[3] : 0;
    if (!w || !h) continue;
    std::vector<uint8_t> prior((size_t(w) * size_t(bits) + 7) / 8, 0);
    for (int y = 0; y < h; ++y) {
      std::vector<uint8_t> row(prior.size(), 0);
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < Channels(s.colourType); ++c) {
          const uint16_t v = Sample(s, pass[0] + x * pass[2], pass[1] + y * pass[3], c);
          const size_t bit = (size_t(x) * size_t(Channels(s.colourType)) + size_t(c)) * s.depth;
          if (s.depth == 16) row[bit / 8] = uint8_t(v >> 8), row[bit / 8 + 1] = uint8_t(v);
          else row[bit / 8] |= uint8_t(v << (8 - s.depth - bit % 8));
        }
      const int filter = rowNumber++ % 5;
      out += char(filter);
      for (size_t i = 0; i < row.size(); ++i) {
        const int left = i >= size_t(step) ? row[i - step] : 0, up = y ? prior[i] : 0;
        const int upLeft = i >= size_t(step) && y ? prior[i - step] : 0;
        const int predictor = filter == 1 ? left : filter == 2 ? up : filter == 3 ? (left + up) / 2
                              : filter == 4 ? Paeth(left, up, upLeft) : 0;
        out += char(uint8_t(row[i] - predictor));
      }
      prior = row;
    }
  }
  return out;
}

inline std::string Header(const PngKind& s) {
  std::string ihdr;
  PutBig(ihdr, uint32_t(s.width), 4);
  PutBig(ihdr, uint32_t(s.height), 4);
  ihdr += char(s.depth);
  ihdr += char(s.colourType);
  ihdr += std::string(2, '\0');
  ihdr += char(s.interlaced ? 1 : 0);
  return ihdr;
}

// The parts of the file, so that tests can put them together otherwise.
struct Parts {
  std::string signature{"\x89PNG\r\n\x1A\n", 8};
  std::string header, palette, transparency, extra, data, end;
  std::string Whole() const { return signature + header + palette + transparency + extra + data + end; }
};

inline Parts PngParts(const PngKind& s) {
  Parts parts;
  parts.header = Chunk("IHDR", Header(s));
  if (s.colourType == 3) {
    std::string plte;
    for (int i = 0; i < PaletteEntries(s); ++i)
      for (int c = 0; c < 3; ++c) plte += char(PaletteByte(i, c));
    parts.palette = Chunk("PLTE", plte);
  }
  if (s.transparency) {
    std::string trns;
    if (s.colourType == 3)
      for (int i = 0; i < TransparentEntries(s); ++i) trns += char(PaletteAlpha(i));
    else
      for (int c = 0; c < Channels(s.colourType); ++c) PutBig(trns, Sample(s, 0, 0, c), 2);
    parts.transparency = Chunk("tRNS", trns);
  }
  for (const auto& [type, data] : s.extraChunks) parts.extra += Chunk(type, data);
  const std::string z = Deflate(ScanLines(s));
  parts.data = Chunk("IDAT", z.substr(0, z.size() / 2)) + Chunk("IDAT", z.substr(z.size() / 2));  // split in two
  parts.end = Chunk("IEND", "");
  return parts;
}

inline std::string Png(const PngKind& s) { return PngParts(s).Whole(); }

// The 8-bit value of a sample: low depths spread over 0-255, 16 bits keep the high byte.
inline uint8_t Eight(const PngKind& s, uint16_t v) {
  return s.depth == 16 ? uint8_t(v >> 8) : s.depth == 8 ? uint8_t(v) : uint8_t(v * 255 / ((1 << s.depth) - 1));
}

// The pixel the file holds at x, y as 0xAARRGGBB, alpha from its alpha channel or tRNS (255
// for an image without either).
inline uint32_t ExpectedArgb(const PngKind& s, int x, int y) {
  uint32_t a = 255, r, g, b;
  auto at = [&](int c) { return Sample(s, x, y, c); };
  switch (s.colourType) {
    case 3: {
      const int i = at(0);
      r = PaletteByte(i, 0), g = PaletteByte(i, 1), b = PaletteByte(i, 2);
      if (s.transparency && i < TransparentEntries(s)) a = PaletteAlpha(i);
      break;
    }
    case 0: case 4:
      r = g = b = Eight(s, at(0));
      if (s.colourType == 4) a = Eight(s, at(1));
      if (s.transparency && at(0) == Sample(s, 0, 0, 0)) a = 0;
      break;
    default:
      r = Eight(s, at(0)), g = Eight(s, at(1)), b = Eight(s, at(2));
      if (s.colourType == 6) a = Eight(s, at(3));
      if (s.transparency && at(0) == Sample(s, 0, 0, 0) && at(1) == Sample(s, 0, 0, 1) && at(2) == Sample(s, 0, 0, 2))
        a = 0;
  }
  return a << 24 | r << 16 | g << 8 | b;
}

// Every kind the reader decodes: each colour type at each depth, plain and interlaced, with tRNS
// where the type allows it, and ancillary chunks that change nothing. Odd sides, so that some
// passes of an interlaced image are short or empty.
inline std::vector<PngKind> DecodedKinds() {
  std::vector<PngKind> specs;
  const std::pair<uint8_t, std::vector<uint8_t>> depths[] = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  for (const auto& [type, list] : depths)
    for (uint8_t depth : list)
      for (bool interlaced : {false, true})
        for (bool trns : {false, true}) {
          if (trns && (type == 4 || type == 6)) continue;
          PngKind s;
          s.name = "type " + std::to_string(type) + " depth " + std::to_string(depth) + (interlaced ? " interlaced" : "") +
                   (trns ? " tRNS" : "");
          s.width = 19 + depth % 3, s.height = 13;
          s.colourType = type, s.depth = depth, s.interlaced = interlaced, s.transparency = trns;
          specs.push_back(s);
        }
  PngKind tiny{"1 x 1 interlaced", 1, 1, 6, 8, true};
  PngKind thin{"3 x 2 interlaced", 3, 2, 2, 16, true};
  PngKind texts{"with tEXt, pHYs, tIME and bKGD", 24, 24, 6, 8};
  texts.extraChunks = {{"tEXt", std::string("Comment\0made in code", 20)},
                       {"pHYs", std::string("\0\0\x0E\xC4\0\0\x0E\xC4\1", 9)},
                       {"tIME", std::string("\x07\xEA\x0C\x0E\x14\x1E\x00", 7)},
                       {"bKGD", std::string("\0\x10\0\x20\0\x30", 6)}};
  // As the icons of Wine's libraries carry them.
  PngKind colours{"with gAMA of 1/2.2, sRGB's cHRM and sRGB", 24, 24, 4, 8};
  colours.extraChunks = {{"gAMA", std::string("\0\0\xB1\x8F", 4)},
                         {"cHRM", std::string("\0\0\x7A\x26\0\0\x80\x84\0\0\xFA\0\0\0\x80\xE8"
                                              "\0\0\x75\x30\0\0\xEA\x60\0\0\x3A\x98\0\0\x17\x70", 32)},
                         {"sRGB", std::string(1, '\0')}};
  PngKind large{"256 x 256 RGBA", 256, 256, 6, 8};
  PngKind largeGrey{"256 x 200 grey 16 interlaced", 256, 200, 0, 16, true};
  for (const PngKind& s : {tiny, thin, texts, colours, large, largeGrey}) specs.push_back(s);
  return specs;
}

// Files the reader leaves to GDI+: each made from the parts of a good one with one thing wrong.
struct Damage {
  const char* what;
  std::string bytes;
};

inline std::vector<Damage> DamagedFiles() {
  const PngKind rgba{"rgba", 16, 16, 6, 8};
  const PngKind palette{"palette", 16, 16, 3, 4, false, true};
  const Parts good = PngParts(rgba), pal = PngParts(palette);
  const std::string whole = good.Whole();
  std::vector<Damage> files;
  auto add = [&](const char* what, std::string bytes) { files.push_back({what, std::move(bytes)}); };
  auto flip = [&](size_t at) {
    std::string bytes = whole;
    bytes[at] = char(bytes[at] ^ 0x40);
    return bytes;
  };

  // CRC.
  add("bad CRC of IHDR", flip(8 + 8 + 13));
  add("bad CRC of IDAT (a data byte changed)", flip(good.signature.size() + good.header.size() + 10));
  add("bad CRC of IEND", flip(whole.size() - 1));
  // Chunks we do not decode as GDI+ does.
  add("unknown critical chunk", good.signature + good.header + Chunk("ZZZZ", "x") + good.data + good.end);
  for (const char* colour : {"gAMA", "cHRM", "iCCP", "sRGB"})  // GDI+ may correct the colours by each
    add(colour, good.signature + good.header + Chunk(colour, std::string(4, '\1')) + good.data + good.end);
  add("gAMA of 1.0", good.signature + good.header + Chunk("gAMA", std::string("\0\x01\x86\xA0", 4)) + good.data + good.end);
  add("sRGB after IDAT", good.signature + good.header + good.data + Chunk("sRGB", std::string(1, '\0')) + good.end);
  add("chunk type not letters", good.signature + good.header + Chunk("a1b2", "") + good.data + good.end);
  // Order.
  add("IHDR not first", good.signature + Chunk("tEXt", "a\0b") + good.header + good.data + good.end);
  add("two IHDR", good.signature + good.header + good.header + good.data + good.end);
  add("no IDAT", good.signature + good.header + good.end);
  add("IDAT split by another chunk", good.signature + good.header + good.data.substr(0, good.data.size() / 2) +
                                          Chunk("tEXt", std::string("a\0b", 3)) + good.data.substr(good.data.size() / 2) + good.end);
  add("PLTE after IDAT", pal.signature + pal.header + pal.data + pal.palette + pal.end);
  add("no PLTE for a palette image", pal.signature + pal.header + pal.data + pal.end);
  add("tRNS after IDAT", pal.signature + pal.header + pal.palette + pal.data + pal.transparency + pal.end);
  add("tRNS before PLTE", pal.signature + pal.header + pal.transparency + pal.palette + pal.data + pal.end);
  add("PLTE in a grey image", good.signature + Chunk("IHDR", Header({"", 16, 16, 0, 8})) +
                                  pal.palette + good.data + good.end);
  add("tRNS in an RGBA image", good.signature + good.header + Chunk("tRNS", std::string(6, '\0')) + good.data + good.end);
  add("IEND with data", good.signature + good.header + good.data + Chunk("IEND", "x"));
  // Numbers PNG does not allow.
  add("bit depth 3", good.signature + Chunk("IHDR", Header({"", 16, 16, 6, 3})) + good.data + good.end);
  add("RGB of 4 bits", good.signature + Chunk("IHDR", Header({"", 16, 16, 2, 4})) + good.data + good.end);
  add("palette of 300 entries", pal.signature + pal.header + Chunk("PLTE", std::string(900, '\1')) + pal.data + pal.end);
  add("palette larger than 4 bits index", pal.signature + pal.header + Chunk("PLTE", std::string(17 * 3, '\1')) + pal.data + pal.end);
  add("tRNS longer than the palette", pal.signature + pal.header + pal.palette + Chunk("tRNS", std::string(17, '\1')) +
                                          pal.data + pal.end);
  {
    PngKind grey{"grey", 16, 16, 0, 4};
    Parts g = PngParts(grey);
    add("grey tRNS beyond its depth", g.signature + g.header + Chunk("tRNS", std::string("\0\x10", 2)) + g.data + g.end);
  }
  {
    std::string header = Header(rgba);
    header[10] = 1;  // compression method
    add("unknown compression method", good.signature + Chunk("IHDR", header) + good.data + good.end);
    header[10] = 0, header[12] = 2;
    add("unknown interlace method", good.signature + Chunk("IHDR", header) + good.data + good.end);
  }
  // Pixel data.
  {
    PngKind small{"palette of 4 entries", 8, 8, 3, 8};
    Parts p = PngParts(small);  // indices reach 7 * 1 + 7 * 3 = 28
    add("palette index past the palette", p.signature + p.header + Chunk("PLTE", std::string(4 * 3, '\2')) + p.data + p.end);
  }
  const std::string lines = ScanLines(rgba);
  auto withData = [&](const std::string& raw) { return good.signature + good.header + Chunk("IDAT", raw) + good.end; };
  add("IDAT inflates to too little", withData(Deflate(lines.substr(0, lines.size() - 1))));
  add("IDAT inflates to too much", withData(Deflate(lines + std::string(1, '\0'))));
  add("IDAT inflates to megabytes", withData(Deflate(std::string(8u << 20, '\0'))));
  add("IDAT not zlib data", withData(lines));
  add("IDAT stream cut short", withData(Deflate(lines).substr(0, 40)));
  add("IDAT with a bad Adler-32", [&] {
    std::string z = Deflate(lines);
    z.back() = char(z.back() ^ 1);
    return withData(z);
  }());
  add("more data after the zlib stream", withData(Deflate(lines) + "xx"));
  add("more IDAT after the zlib stream", good.signature + good.header + Chunk("IDAT", Deflate(lines)) +
                                              Chunk("IDAT", "more") + good.end);
  {
    std::string raw = lines;
    raw[0] = 5;  // the first row's filter type
    add("filter type 5", withData(Deflate(raw)));
  }
  // Cut short: nothing after the signature, inside a chunk, without IEND.
  for (size_t keep : {size_t(8), size_t(20), size_t(33), whole.size() - good.end.size() - 3, whole.size() - good.end.size(),
                      whole.size() - 1})
    files.push_back({"cut short", whole.substr(0, keep)});
  add("chunk length past the end", good.signature + good.header + std::string("\x7F\xFF\xFF\xF0IDAT", 8) + good.data);
  add("chunk length 2^31", good.signature + good.header + std::string("\x80\0\0\0IDAT", 8) + good.data);
  return files;
}

}  // namespace png_test

// src/icons/png_image.cpp
#include "icons/png_image.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "icons/byte_layout.h"

using byte_layout::BigU32;
using byte_layout::Fits;

namespace png_image {
namespace {

constexpr size_t kSignatureSize = 8;
constexpr uint32_t kLongestChunk = 0x7FFFFFFF;  // the largest length PNG allows

enum ColourType : uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t depth = 0;
  uint8_t colourType = 0;
  bool interlaced = false;
};

int Channels(uint8_t colourType) {
  switch (colourType) {
    case kGrey: case kPalette: return 1;
    case kGreyAlpha: return 2;
    case kRgb: return 3;
    default: return 4;
  }
}

bool DepthAllowed(uint8_t colourType, uint8_t depth) {
  switch (colourType) {
    case kGrey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPalette: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kRgb: case kGreyAlpha: case kRgba: return depth == 8 || depth == 16;
    default: return false;
  }
}

std::optional<Header> ReadHeader(std::string_view data) {
  if (data.size() != 13) return std::nullopt;
  Header h;
  h.width = BigU32(data, 0);
  h.height = BigU32(data, 4);
  h.depth = uint8_t(data[8]);
  h.colourType = uint8_t(data[9]);
  const uint8_t compression = uint8_t(data[10]), filter = uint8_t(data[11]), interlace = uint8_t(data[12]);
  if (h.width < 1 || h.width > uint32_t(cache_image::kMaxSide) || h.height < 1 ||
      h.height > uint32_t(cache_image::kMaxSide) || !DepthAllowed(h.colourType, h.depth) || compression != 0 ||
      filter != 0 || interlace > 1)
    return std::nullopt;
  h.interlaced = interlace == 1;
  return h;
}

// The chunks that make the picture, each checked against its CRC and the order PNG gives them.
struct Chunks {
  Header header;
  std::string_view palette;       // PLTE: 3 bytes an entry
  std::string_view transparency;  // tRNS, empty when there is none
  std::vector<std::string_view> data;  // the IDAT chunks in order
};

uint16_t BigU16(std::string_view bytes, size_t offset) {  // caller checked the bounds
  return uint16_t(uint8_t(bytes[offset]) << 8 | uint8_t(bytes[offset + 1]));
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool Named(std::string_view type, const char* name) { return type == std::string_view(name, 4); }


// The colour-management chunks that leave GDI+'s pixels as the file holds them: a gamma of
// 1/2.2 (what a display of gamma 2.2 needs no correction for), the sRGB chunk, and the sRGB
// primaries and white point in cHRM. Wine's GDI+ ignores every colour chunk; Windows' GDI+
// corrects the samples by another gamma, so such a file, and one with an ICC profile, is its.
bool LeavesColoursAlone(std::string_view type, std::string_view data) {
  if (Named(type, "gAMA")) return data.size() == 4 && BigU32(data, 0) == 45455;
  if (Named(type, "sRGB")) return data.size() == 1 && uint8_t(data[0]) <= 3;
  if (Named(type, "cHRM")) return data == std::string_view("\0\0\x7A\x26\0\0\x80\x84\0\0\xFA\0\0\0\x80\xE8"
                                                           "\0\0\x75\x30\0\0\xEA\x60\0\0\x3A\x98\0\0\x17\x70", 32);
  return false;  // iCCP: a profile may describe any colour space
}

bool ManagesColour(std::string_view type) {
  return Named(type, "gAMA") || Named(type, "cHRM") || Named(type, "iCCP") || Named(type, "sRGB");
}

std::optional<Chunks> ReadChunks(std::string_view file) {
  Chunks chunks;
  bool seenHeader = false, seenPalette = false, seenTransparency = false, dataEnded = false;
  uint64_t at = kSignatureSize;
  while (true) {
    if (!Fits(at, 8, file.size())) return std::nullopt;  // cut short before IEND
    const uint32_t length = BigU32(file, size_t(at));
    if (length > kLongestChunk || !Fits(at + 8, uint64_t(length) + 4, file.size())) return std::nullopt;
    const std::string_view type = file.substr(size_t(at) + 4, 4);
    const std::string_view data = file.substr(size_t(at) + 8, length);
    const uint32_t stored = BigU32(file, size_t(at) + 8 + length);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), uInt(length) + 4);
    if (crc != stored || !IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) || !IsLetter(type[3]))
      return std::nullopt;
    at += uint64_t(length) + 12;

    if (!seenHeader) {  // IHDR comes first, and only there
      if (!Named(type, "IHDR")) return std::nullopt;
      std::optional<Header> header = ReadHeader(data);
      if (!header) return std::nullopt;
      chunks.header = *header;
      seenHeader = true;
      continue;
    }
    const uint8_t colourType = chunks.header.colourType;
    const bool seenData = !chunks.data.empty();
    if (Named(type, "IDAT")) {
      if (dataEnded || (colourType == kPalette && !seenPalette)) return std::nullopt;
      chunks.data.push_back(data);
      continue;
    }
    if (seenData) dataEnded = true;
    if (Named(type, "IEND")) {
      if (!seenData || length != 0) return std::nullopt;
      return chunks;
    }
    if (Named(type, "PLTE")) {
      if (seenPalette || seenData || seenTransparency || colourType == kGrey || colourType == kGreyAlpha ||
          length == 0 || length % 3 != 0 || length / 3 > 256)
        return std::nullopt;
      if (colourType == kPalette && length / 3 > (1u << chunks.header.depth)) return std::nullopt;
      chunks.palette = data;
      seenPalette = true;
      continue;
    }
    if (Named(type, "tRNS")) {
      if (seenTransparency || seenData) return std::nullopt;
      const uint32_t sampleMax = chunks.header.depth == 16 ? 0xFFFF : (1u << chunks.header.depth) - 1;
      switch (colourType) {
        case kGrey:
        case kRgb:
          if (length != (colourType == kGrey ? 2u : 6u)) return std::nullopt;
          for (size_t i = 0; i < length; i += 2)
            if (BigU16(data, i) > sampleMax) return std::nullopt;
          break;
        case kPalette:
          if (!seenPalette || length == 0 || length > chunks.palette.size() / 3) return std::nullopt;
          break;
        default:
          return std::nullopt;  // grey with alpha and RGBA carry their own
      }
      chunks.transparency = data;
      seenTransparency = true;
      continue;
    }
    if (Named(type, "IHDR") || (ManagesColour(type) && (seenData || !LeavesColoursAlone(type, data)))) return std::nullopt;
    if (type[0] >= 'A' && type[0] <= 'Z') return std::nullopt;  // a critical chunk we do not know
    // Any other ancillary chunk (text, time, physical size, ...) does not change the pixels.
  }
}

// Ends a zlib stream however the inflate ends.
struct Inflater {
  z_stream stream{};
  bool open = false;
  Inflater() { open = inflateInit(&stream) == Z_OK; }
  ~Inflater() {
    if (open) inflateEnd(&stream);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
};

// Inflates the IDAT data into exactly `expected` bytes; nothing when the stream is damaged, ends
// short of them, would give more, or is followed by more data. The buffer grows with what the
// data really gives, up to expected + 1 bytes however much the data would inflate to.
std::optional<std::vector<uint8_t>> Inflate(const std::vector<std::string_view>& pieces, size_t expected) {
  constexpr size_t kFirstBuffer = 1024 * 1024;  // a 256 x 256 RGBA picture's data fits
  std::vector<uint8_t> out(std::min(expected + 1, kFirstBuffer));
  Inflater inflater;
  if (!inflater.open) return std::nullopt;
  z_stream& s = inflater.stream;
  s.next_out = out.data();
  s.avail_out = uInt(out.size());
  bool ended = false;
  for (std::string_view piece : pieces) {
    if (ended) {
      if (!piece.empty()) return std::nullopt;
      continue;
    }
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    s.avail_in = uInt(piece.size());
    while (s.avail_in > 0) {
      const int result = inflate(&s, Z_NO_FLUSH);
      if (result == Z_STREAM_END) {
        ended = true;
        break;
      }
      if (result != Z_OK && result != Z_BUF_ERROR) return std::nullopt;  // damaged
      if (s.avail_out == 0) {
        if (out.size() == expected + 1) return std::nullopt;  // more than the picture holds
        const size_t done = out.size();
        out.resize(std::min(expected + 1, done * 2));
        s.next_out = out.data() + done;
        s.avail_out = uInt(out.size() - done);
      } else if (result == Z_BUF_ERROR) {
        return std::nullopt;  // no progress with room and input left
      }
    }
    if (ended && s.avail_in > 0) return std::nullopt;
  }
  if (!ended || s.total_out != expected) return std::nullopt;
  out.resize(expected);
  return out;
}

uint8_t Paeth(uint8_t a, uint8_t b, uint8_t c) {
  const int p = int(a) + int(b) - int(c);
  const int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filter of one row in place; `prior` is the row above after its own unfiltering
// (null for the first row of a pass). False for a filter type PNG does not have.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t rowBytes, size_t step) {
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (size_t i = step; i < rowBytes; ++i) row[i] = uint8_t(row[i] + row[i - step]);
      return true;
    case 2:
      if (prior)
        for (size_t i = 0; i < rowBytes; ++i) row[i] = uint8_t(row[i] + prior[i]);
      return true;
    case 3:
      for (size_t i = 0; i < rowBytes; ++i) {
        const unsigned left = i >= step ? row[i - step] : 0, up = prior ? prior[i] : 0;
        row[i] = uint8_t(row[i] + (left + up) / 2);
      }
      return true;
    case 4:
      for (size_t i = 0; i < rowBytes; ++i) {
        const uint8_t left = i >= step ? row[i - step] : 0, up = prior ? prior[i] : 0;
        const uint8_t upLeft = i >= step && prior ? prior[i - step] : 0;
        row[i] = uint8_t(row[i] + Paeth(left, up, upLeft));
      }
      return true;
    default:
      return false;
  }
}

struct Pass {
  uint32_t x0, y0, dx, dy;
};
constexpr std::array<Pass, 7> kAdam7 = {{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4},
                                         {1, 0, 2, 2}, {0, 1, 1, 2}}};
constexpr std::array<Pass, 1> kWhole = {{{0, 0, 1, 1}}};

uint32_t PassSide(uint32_t side, uint32_t start, uint32_t step) { return side > start ? (side - start + step - 1) / step : 0; }

// A sample of 1, 2 or 4 bits, the first pixel in the high bits of its byte.
unsigned PackedSample(const uint8_t* row, uint32_t x, unsigned depth) {
  const size_t bit = size_t(x) * depth;
  return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
}

// Turns the unfiltered rows of every pass into BGR or BGRA pixels.
class PixelWriter {
 public:
  PixelWriter(const Chunks& chunks, cache_image::Pixels& out) : c_(chunks), h_(chunks.header), out_(out) {
    channels_ = Channels(h_.colourType);
    withAlpha_ = h_.colourType == kGreyAlpha || h_.colourType == kRgba || !c_.transparency.empty();
    out_.width = int(h_.width);
    out_.height = int(h_.height);
    out_.layout = withAlpha_ ? cache_image::Layout::kBgra32 : cache_image::Layout::kBgr24;
    out_.bytes.assign(size_t(h_.width) * h_.height * size_t(out_.BytesPerPixel()), 0);
    if (!c_.transparency.empty() && h_.colourType != kPalette)
      for (size_t i = 0; i < c_.transparency.size(); i += 2)
        key_[i / 2] = BigU16(c_.transparency, i);
    if (h_.colourType == kPalette) {
      const size_t entries = c_.palette.size() / 3;
      for (size_t i = 0; i < entries; ++i)
        palette_[i] = {uint8_t(c_.palette[i * 3 + 2]), uint8_t(c_.palette[i * 3 + 1]), uint8_t(c_.palette[i * 3]),
                       i < c_.transparency.size() ? uint8_t(c_.transparency[i]) : uint8_t(0xFF)};
      entries_ = entries;
    }
  }

  // One unfiltered row of a pass; false for a palette index past the palette.
  bool Row(const uint8_t* row, const Pass& pass, uint32_t passY, uint32_t passWidth) {
    const size_t bytesPerPixel = size_t(out_.BytesPerPixel());
    const uint32_t y = pass.y0 + passY * pass.dy;
    uint8_t* line = &out_.bytes[size_t(y) * h_.width * bytesPerPixel];
    if (h_.depth == 8 && h_.colourType != kPalette && c_.transparency.empty()) {
      CopyEightBitRow(row, line + size_t(pass.x0) * bytesPerPixel, bytesPerPixel * pass.dx, passWidth);
      return true;
    }
    for (uint32_t i = 0; i < passWidth; ++i) {
      uint8_t* px = line + size_t(pass.x0 + i * pass.dx) * bytesPerPixel;
      std::array<uint16_t, 4> s{};
      for (int k = 0; k < channels_; ++k) s[size_t(k)] = Sample(row, i, k);
      uint8_t b = 0, g = 0, r = 0, a = 0xFF;
      switch (h_.colourType) {
        case kPalette: {
          if (s[0] >= entries_) return false;
          const std::array<uint8_t, 4>& e = palette_[s[0]];
          b = e[0], g = e[1], r = e[2], a = e[3];
          break;
        }
        case kGrey:
          b = g = r = Eight(s[0]);
          if (!c_.transparency.empty() && s[0] == key_[0]) a = 0;
          break;
        case kGreyAlpha:
          b = g = r = Eight(s[0]);
          a = Eight(s[1]);
          break;
        case kRgb:
          r = Eight(s[0]), g = Eight(s[1]), b = Eight(s[2]);
          if (!c_.transparency.empty() && s[0] == key_[0] && s[1] == key_[1] && s[2] == key_[2]) a = 0;
          break;
        default:
          r = Eight(s[0]), g = Eight(s[1]), b = Eight(s[2]), a = Eight(s[3]);
      }
      px[0] = b, px[1] = g, px[2] = r;
      if (withAlpha_) px[3] = a;
    }
    return true;
  }

 private:
  // The common kinds of 8 bits a sample without tRNS, straight from the row (the pictures of
  // icons are RGBA or grey with alpha).
  void CopyEightBitRow(const uint8_t* s, uint8_t* px, size_t step, uint32_t count) const {
    switch (h_.colourType) {
      case kRgba:
        for (uint32_t i = 0; i < count; ++i, s += 4, px += step) px[0] = s[2], px[1] = s[1], px[2] = s[0], px[3] = s[3];
        break;
      case kRgb:
        for (uint32_t i = 0; i < count; ++i, s += 3, px += step) px[0] = s[2], px[1] = s[1], px[2] = s[0];
        break;
      case kGreyAlpha:
        for (uint32_t i = 0; i < count; ++i, s += 2, px += step) px[0] = px[1] = px[2] = s[0], px[3] = s[1];
        break;
      default:
        for (uint32_t i = 0; i < count; ++i, ++s, px += step) px[0] = px[1] = px[2] = s[0];
    }
  }

  uint16_t Sample(const uint8_t* row, uint32_t x, int k) const {
    if (h_.depth == 16) {
      const uint8_t* at = row + (size_t(x) * size_t(channels_) + size_t(k)) * 2;
      return uint16_t(at[0] << 8 | at[1]);
    }
    if (h_.depth == 8) return row[size_t(x) * size_t(channels_) + size_t(k)];
    return uint16_t(PackedSample(row, x, h_.depth));
  }
  // A sample at the image's depth as 8 bits: low depths spread over 0-255, 16 bits keep the
  // high byte.
  uint8_t Eight(uint16_t sample) const {
    switch (h_.depth) {
      case 1: return uint8_t(sample * 255);
      case 2: return uint8_t(sample * 85);
      case 4: return uint8_t(sample * 17);
      case 16: return uint8_t(sample >> 8);
      default: return uint8_t(sample);
    }
  }

  const Chunks& c_;
  const Header& h_;
  cache_image::Pixels& out_;
  int channels_ = 1;
  bool withAlpha_ = false;
  std::array<uint16_t, 3> key_{};  // tRNS of grey (one) or RGB (three) samples
  std::array<std::array<uint8_t, 4>, 256> palette_{};  // blue, green, red, alpha
  size_t entries_ = 0;
};

template <size_t N>
std::optional<cache_image::Pixels> DecodePasses(const Chunks& chunks, const std::array<Pass, N>& passes) {
  const Header& h = chunks.header;
  const size_t bitsPerPixel = size_t(Channels(h.colourType)) * h.depth;
  const size_t step = bitsPerPixel >= 8 ? bitsPerPixel / 8 : 1;
  auto rowBytes = [&](uint32_t width) { return (size_t(width) * bitsPerPixel + 7) / 8; };
  size_t expected = 0;
  for (const Pass& p : passes) {
    const uint32_t w = PassSide(h.width, p.x0, p.dx), rows = PassSide(h.height, p.y0, p.dy);
    if (w && rows) expected += size_t(rows) * (1 + rowBytes(w));
  }
  std::optional<std::vector<uint8_t>> raw = Inflate(chunks.data, expected);
  if (!raw) return std::nullopt;

  cache_image::Pixels out;
  PixelWriter writer(chunks, out);
  uint8_t* at = raw->data();
  for (const Pass& p : passes) {
    const uint32_t w = PassSide(h.width, p.x0, p.dx), rows = PassSide(h.height, p.y0, p.dy);
    if (!w || !rows) continue;
    const size_t bytes = rowBytes(w);
    const uint8_t* prior = nullptr;
    for (uint32_t y = 0; y < rows; ++y) {
      uint8_t* row = at + 1;
      if (!Unfilter(at[0], row, prior, bytes, step) || !writer.Row(row, p, y, w)) return std::nullopt;
      prior = row;
      at += 1 + bytes;
    }
  }
  return out;
}

}  // namespace

Decoded Decode(std::string_view file) {
  Decoded result;
  if (file.size() < kSignatureSize || file.substr(0, kSignatureSize) != std::string_view("\x89PNG\r\n\x1A\n", 8))
    return result;
  const std::optional<Chunks> chunks = ReadChunks(file);
  if (!chunks) return result;
  std::optional<cache_image::Pixels> pixels =
      chunks->header.interlaced ? DecodePasses(*chunks, kAdam7) : DecodePasses(*chunks, kWhole);
  if (!pixels) return result;
  result.outcome = Outcome::kPixels;
  result.pixels = std::move(*pixels);
  return result;
}

}  // namespace png_image

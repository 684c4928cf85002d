// src/icons/ico_file.cpp
#include "icons/ico_file.h"

#include <unordered_map>

#include "icons/byte_layout.h"

using namespace byte_layout;

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

// The chunk walks of the PNG images of one file, shared by all its entries: many entries may
// name the same data, or data that runs into one long train of chunks, and each chunk is then
// stepped over once for all of them instead of once per entry.
class PngWalks {
 public:
  explicit PngWalks(std::string_view file) : file_(file) {}

  // The same answer as IsWholePng(file.substr(offset, size)).
  bool IsWhole(uint64_t offset, uint64_t size) {
    const std::string_view data = file_.substr(offset, size);
    if (!HasPngSignature(data) || !Fits(8, 8, data.size()) || BigU32(data, 8) != 13 || data.substr(12, 4) != "IHDR")
      return false;
    const uint64_t end = IendEnd(offset + 8);
    return end != 0 && end <= offset + size;
  }

 private:
  // Where the IEND chunk ends that the walk from the chunk at `at` reaches, every chunk on the
  // way lying inside the file; 0 when it reaches none. (Within a shorter piece of the file the
  // walk is the same up to where it leaves the piece, so the piece holds a whole PNG exactly
  // when this end lies inside it.) The start and every kMarkEvery-th chunk of the walk learn the
  // answer, so a later walk that joins it stops within that many steps, and the marks stay few.
  uint64_t IendEnd(uint64_t at) {
    static constexpr size_t kMarkEvery = 128;
    std::vector<uint64_t> path;
    uint64_t end = 0;
    for (size_t steps = 0;; ++steps) {
      if (auto known = ends_.find(at); known != ends_.end()) {
        end = known->second;
        break;
      }
      if (steps % kMarkEvery == 0) path.push_back(at);
      if (!Fits(at, 8, file_.size())) break;
      const uint64_t length = BigU32(file_, at);
      if (!Fits(at + 8, length + 4, file_.size())) break;
      if (file_.substr(at + 4, 4) == "IEND") {
        end = at + 12 + length;
        break;
      }
      at += 12 + length;
    }
    for (uint64_t step : path) ends_[step] = end;
    return end;
  }

  std::string_view file_;
  std::unordered_map<uint64_t, uint64_t> ends_;
};

uint64_t RecordAt(uint64_t index) { return kIcoHeaderSize + index * kIcoEntrySize; }

// Directory entry `index` with its data, when both lie inside the file and the data is not empty.
std::optional<IcoImage> EntryAt(std::string_view file, uint64_t index) {
  const uint64_t record = RecordAt(index);
  if (!Fits(record, kIcoEntrySize, file.size())) return std::nullopt;
  IcoImage image;
  IcoEntry& e = image.entry;
  e.width = *U8(file, record);
  e.height = *U8(file, record + 1);
  e.colourCount = *U8(file, record + 2);
  e.reserved = *U8(file, record + 3);
  e.planes = *U16(file, record + 4);
  e.bitCount = *U16(file, record + 6);
  e.size = *U32(file, record + 8);
  e.offset = *U32(file, record + 12);
  if (e.size == 0 || !Fits(e.offset, e.size, file.size())) return std::nullopt;
  image.data = file.substr(e.offset, e.size);
  image.isPng = HasPngSignature(image.data);
  return image;
}

}  // namespace

bool HasPngSignature(std::string_view data) { return data.substr(0, 8) == kPngSignature; }

bool IsWholePng(std::string_view data) {
  if (!HasPngSignature(data)) return false;
  size_t at = 8;
  bool first = true;
  // Each chunk: 4-byte big-endian length, 4-byte type, data, 4-byte CRC. Every step moves
  // forward by at least 12 bytes, so the walk ends.
  while (Fits(at, 8, data.size())) {
    uint64_t length = BigU32(data, at);
    std::string_view type = data.substr(at + 4, 4);
    if (!Fits(at + 8, length + 4, data.size())) return false;
    if (first && (type != "IHDR" || length != 13)) return false;
    first = false;
    if (type == "IEND") return true;
    at += 12 + length;
  }
  return false;
}

std::optional<std::vector<IcoImage>> ReadIcoImages(std::string_view file) {
  auto reserved = U16(file, 0);
  auto type = U16(file, 2);
  auto count = U16(file, 4);
  if (!reserved || !type || !count || *reserved != 0 || *type != 1) return std::nullopt;
  std::vector<IcoImage> images;
  PngWalks pngs(file);
  for (uint32_t i = 0; i < *count; ++i) {
    if (!Fits(RecordAt(i), kIcoEntrySize, file.size())) break;  // the directory runs past the end
    std::optional<IcoImage> image = EntryAt(file, i);
    if (!image) continue;
    if (image->isPng && !pngs.IsWhole(image->entry.offset, image->entry.size)) continue;
    images.push_back(*image);
  }
  return images;
}

bool IsWholeIconImage(std::string_view data) {
  if (HasPngSignature(data)) return IsWholePng(data);
  const auto headerSize = U32(data, 0);
  const auto width = U32(data, 4);
  const auto height = U32(data, 8);  // colour rows and mask rows together
  const auto planes = U16(data, 12);
  const auto bitCount = U16(data, 14);
  const auto compression = U32(data, 16);
  const auto coloursUsed = U32(data, 32);
  if (!headerSize || *headerSize < 40 || !coloursUsed || !planes || *planes != 1) return false;
  // Signed in the file: a negative (top-down) or zero size is no icon image.
  const int32_t w = static_cast<int32_t>(*width), h = static_cast<int32_t>(*height);
  if (w <= 0 || w > 256 || h <= 0 || h > 512) return false;
  const uint32_t bits = *bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  uint64_t tableBytes = 0;
  if (bits <= 8) {
    if (*coloursUsed > (1u << bits)) return false;
    tableBytes = 4ull * (*coloursUsed != 0 ? *coloursUsed : (1u << bits));
  }
  if (*compression == 3 && (bits == 16 || bits == 32)) {
    if (*headerSize == 40) tableBytes += 12;  // the three colour masks follow the header
  } else if (*compression != 0) {
    return false;
  }
  const uint64_t rows = static_cast<uint64_t>(h) / 2;
  const uint64_t colourStride = (static_cast<uint64_t>(w) * bits + 31) / 32 * 4;
  const uint64_t maskStride = (static_cast<uint64_t>(w) + 31) / 32 * 4;
  const uint64_t needed = *headerSize + tableBytes + (colourStride + maskStride) * rows;
  return rows > 0 && needed <= data.size();
}

std::optional<IcoImage> IcoEntryImage(std::string_view file, size_t index) {
  const auto reserved = U16(file, 0);
  const auto type = U16(file, 2);
  const auto count = U16(file, 4);
  if (!reserved || !type || !count || *reserved != 0 || *type != 1 || index >= *count) return std::nullopt;
  std::optional<IcoImage> image = EntryAt(file, index);
  if (!image || !IsWholeIconImage(image->data)) return std::nullopt;
  return image;
}

bool IsSoundIco(std::string_view file) {
  auto images = ReadIcoImages(file);
  auto count = U16(file, 4);
  return images && count && images->size() == *count && !images->empty();
}

std::string AssembleIco(const std::vector<IcoImage>& images) {
  std::string out;
  PutU16(out, 0);
  PutU16(out, 1);
  PutU16(out, static_cast<uint16_t>(images.size()));
  uint32_t offset = static_cast<uint32_t>(kIcoHeaderSize + kIcoEntrySize * images.size());
  for (const IcoImage& image : images) {
    const IcoEntry& e = image.entry;
    PutU8(out, e.width);
    PutU8(out, e.height);
    PutU8(out, e.colourCount);
    PutU8(out, e.reserved);
    PutU16(out, e.planes);
    PutU16(out, e.bitCount);
    PutU32(out, static_cast<uint32_t>(image.data.size()));
    PutU32(out, offset);
    offset += static_cast<uint32_t>(image.data.size());
  }
  for (const IcoImage& image : images) out += image.data;
  return out;
}

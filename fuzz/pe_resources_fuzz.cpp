// fuzz/pe_resources_fuzz.cpp
// The icon groups of a program file on any bytes. Checks: every group that comes out is a sound
// icon file, and the bytes read from the file stay in proportion to its size (a crafted table
// must not make each group member cost a pass over the whole file).
#include <string>

#include "fuzz_check.h"
#include "icons/ico_file.h"
#include "icons/pe_resources.h"

namespace {

class CountingSource : public ByteSource {
 public:
  explicit CountingSource(std::string_view bytes) : inner_(bytes) {}
  uint64_t Size() const override { return inner_.Size(); }
  bool Read(uint64_t offset, uint64_t length, std::string& out) override {
    ++reads;
    if (!inner_.Read(offset, length, out)) return false;  // refused without work
    bytesRead += length;
    return true;
  }
  uint64_t reads = 0, bytesRead = 0;

 private:
  MemoryByteSource inner_;
};

// The tables and images are read a few times at most, and per group member or language
// directory a bounded amount more.
constexpr uint64_t kSlack = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file = fuzz::Bytes(data, size);
  CountingSource listing(file);
  const std::vector<ResourceName> groups = ListIconGroups(listing);
  // Names of up to 256 characters, one per 8-byte entry.
  FUZZ_CHECK(listing.bytesRead <= kSlack + 3 * size + 66 * size);

  for (int position = 1; position <= int(std::min<size_t>(groups.size(), 8)) + 1; ++position) {
    CountingSource source(file);
    if (const auto ico = IconGroupAsIco(source, position)) FUZZ_CHECK(IsSoundIco(*ico));
    // 256 members, each through a language directory of up to 256 entries.
    FUZZ_CHECK(source.bytesRead <= kSlack + 8 * size + 256 * (16 + 256 * 8 + 32));
    FUZZ_CHECK(source.reads <= 64 + 256 * 6);
  }
  return 0;
}

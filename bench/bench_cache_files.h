// bench/bench_cache_files.h
// Icon cache files for the benchmarks, as the intake makes them, and categories of items whose
// icons are all cached. GDI+ must have been started.
#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <optional>
#include <string>
#include <vector>

#include "icons/icon_cache.h"
#include "icons/icon_hash.h"
#include "platform/file_io.h"
#include "store/store_texts.h"

// A 256 x 256 PNG with a transparent background, as the large images of modern icon groups are:
// a disc of a colour given by `seed`, written by GDI+'s PNG encoder.
inline std::string MakePng(const std::string& path, int seed) {
  constexpr int kSide = 256;
  std::vector<uint32_t> argb(size_t(kSide) * kSide, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int dx = x - 128, dy = y - 128;
      if (dx * dx + dy * dy < 110 * 110)
        argb[size_t(y) * kSide + size_t(x)] = 0xFF000000u | uint32_t((seed * 53 + x) & 0xFF) << 16 |
                                              uint32_t((seed * 97 + y) & 0xFF) << 8 | uint32_t((seed * 31) & 0xFF);
    }
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (Gdiplus::DllExports::GdipCreateBitmapFromScan0(kSide, kSide, kSide * 4, PixelFormat32bppARGB,
                                                      reinterpret_cast<BYTE*>(argb.data()), &bitmap) != Gdiplus::Ok)
    return {};
  const CLSID pngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  const std::wstring wide(path.begin(), path.end());  // an ASCII scratch path
  const Gdiplus::GpStatus saved = Gdiplus::DllExports::GdipSaveImageToFile(bitmap, wide.c_str(), &pngEncoder, nullptr);
  Gdiplus::DllExports::GdipDisposeImage(bitmap);
  return saved == Gdiplus::Ok ? file_io::ReadWholeFile(path).value_or("") : std::string();
}

struct CacheSamples {
  std::vector<std::string> png, ico, bmp;  // file bytes
};

// Cache files as the intake makes them: icon groups of the system's libraries reduced to their
// cached form (Wine's hold PNG images), single icons taken by index and reduced (ICO), PNG
// images, and 256 x 256 BMP thumbnails of those images.
inline CacheSamples MakeCacheSamples(const std::string& scratch, const std::string& systemDir) {
  CacheSamples samples;
  auto keep = [&](const std::optional<std::string>& ico) {
    if (!ico || ico->empty()) return;
    ReducedIcon reduced = ReduceIconBytes(*ico);
    if (reduced.bytes && !reduced.bytes->empty()) (reduced.kind == "png" ? samples.png : samples.ico).push_back(*reduced.bytes);
  };
  for (const char* library : {"shell32.dll", "user32.dll", "comdlg32.dll", "comctl32.dll"}) {
    const std::string source = systemDir + "\\" + library;
    for (int group = 1; group <= 12; ++group) keep(IconGroupBytes(source, group));
    for (int index = 0; index < 4; ++index) keep(IconImageBytes(source, index));
  }
  for (int seed = 0; seed < 8; ++seed) {
    const std::string png = scratch + "\\p" + std::to_string(seed) + ".png";
    std::string bytes = MakePng(png, seed);
    if (bytes.empty()) continue;
    samples.png.push_back(bytes);
    if (std::optional<std::string> bmp = LoadThumbnailBmp(png, 256, 256)) samples.bmp.push_back(*bmp);
  }
  return samples;
}

inline bool HasEveryKind(const CacheSamples& samples) {
  return !samples.png.empty() && !samples.ico.empty() && !samples.bmp.empty();
}

// Writes a file without the program's safe-rewrite steps: thousands of them are set up quickly.
inline bool WriteQuickly(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

// A category file `name` + ".ini" in `dataDir` of `items` items, each with a cache file of its
// own (PNG, ICO and BMP in turn, or only PNG), as the program writes them.
inline bool MakeCachedCategory(const std::string& dataDir, const std::string& name, int items,
                               const CacheSamples& samples, bool pngOnly = false) {
  static const char* const kExtensions[] = {".png", ".ico", ".bmp"};
  const std::vector<std::string>* const pools[] = {&samples.png, &samples.ico, &samples.bmp};
  std::string text;
  for (int i = 0; i < items; ++i) {
    const int kind = pngOnly ? 0 : i % 3;
    const std::string item = name + " item " + std::to_string(i);
    const std::string hash = IconHash("bench", item) + kExtensions[kind];
    const std::vector<std::string>& pool = *pools[kind];
    if (!WriteQuickly(dataDir + hash, pool[size_t(pngOnly ? i : i / 3) % pool.size()])) return false;
    text += "[" + item + "]\r\n";
    text += std::string(store_text::kTargetKey) + "=##APP##tools\\app" + std::to_string(i) + ".exe\r\n";
    text += std::string(store_text::kArgumentsKey) + "=null\r\n";
    text += std::string(store_text::kIconHashKey) + "=" + hash + "\r\n";
  }
  return WriteQuickly(dataDir + name + store_text::kCategoryExtension, text);
}

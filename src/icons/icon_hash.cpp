// src/icons/icon_hash.cpp
#include "icons/icon_hash.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>

#include "icons/md5.h"
#include "platform/file_io.h"

GbkText IconDateText(const LocalDateTime& when) {
  using gbk::FromInteger;
  GbkText text = FromInteger(when.year) + "\xC4\xEA" /* 年 */ + FromInteger(when.month) + "\xD4\xC2" /* 月 */ +
                 FromInteger(when.day) + "\xC8\xD5" /* 日 */;
  if (when.second != 0)
    text += FromInteger(when.hour) + "\xCA\xB1" /* 时 */ + FromInteger(when.minute) + "\xB7\xD6" /* 分 */ +
            FromInteger(when.second) + "\xC3\xEB" /* 秒 */;
  else if (when.minute != 0)
    text += FromInteger(when.hour) + "\xCA\xB1" /* 时 */ + FromInteger(when.minute) + "\xB7\xD6" /* 分 */;
  else if (when.hour != 0)
    text += FromInteger(when.hour) + "\xCA\xB1" /* 时 */;
  return text;
}

std::string IconHash(std::string_view dateText, std::string_view baseName) {
  std::string text(dateText);
  text += baseName;
  return md5::Hex(text);
}

std::string PickIconHash(std::string_view dateText, std::string_view baseName,
                         const std::function<bool(const std::string& hash)>& isTaken) {
  for (int attempt = 0; attempt < kMaxIconHashTries; ++attempt) {
    std::string hash = attempt == 0 ? IconHash(dateText, baseName)
                                    : IconHash(dateText, std::string(baseName) + "#" + std::to_string(attempt));
    if (!isTaken(hash)) return hash;
  }
  return {};
}

namespace {

bool HasCacheFile(const std::string& dataDir, const std::string& hash) {
  for (const char* extension : {".ico", ".png", ".bmp"})
    if (file_io::FileExists(dataDir + hash + extension)) return true;
  return false;
}

// Names handed out earlier in this run, for as long as no file holds them: a name whose file was
// written is kept from reuse by the file itself, so the reservations are pruned of such names
// whenever they have doubled since the last pruning (each name made costs memory only while its
// item has no file).
struct HandedOutNames {
  std::mutex guard;
  std::set<std::string> names;
  size_t pruneAt = 256;

  void Prune(const std::string& dataDir) {
    if (names.size() < pruneAt) return;
    for (auto name = names.begin(); name != names.end();)
      name = HasCacheFile(dataDir, *name) ? names.erase(name) : std::next(name);
    pruneAt = std::max<size_t>(256, 2 * names.size());
  }
};

}  // namespace

std::string NewIconHash(const std::string& dataDir, std::string_view baseName, const LocalDateTime& now) {
  static HandedOutNames handedOut;
  std::lock_guard<std::mutex> lock(handedOut.guard);
  handedOut.Prune(dataDir);
  std::string hash = PickIconHash(IconDateText(now), baseName, [&](const std::string& candidate) {
    return handedOut.names.count(candidate) || HasCacheFile(dataDir, candidate);
  });
  if (!hash.empty()) handedOut.names.insert(hash);
  return hash;
}

std::string NewIconHash(const std::string& dataDir, std::string_view baseName) {
  return NewIconHash(dataDir, baseName, CurrentLocalDateTime());
}

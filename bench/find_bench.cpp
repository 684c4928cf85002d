// bench/find_bench.cpp
// Speed of finding items by a typed text, beside the cost of opening a category.
//  spread: 10,000 items in 50 categories of 200. The first keystroke (a new index, which reads
//          every category file) and the keystrokes after it (the search alone, each query one
//          character longer), ms; then OpenCategoryFile of one of the 50 categories.
//  one:    the same 10,000 items in one category: its OpenCategoryFile and the same keystrokes.
// Every item's icon is cached (one file shared by all), so opening extracts nothing. The window
// side (painting the results) is left out: the canvas adds it.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "find/find_index.h"
#include "platform/file_io.h"
#include "store/app_dirs.h"
#include "store/category_catalogue.h"
#include "store/item_store.h"
#include "store/store_seams.h"
#include "store/store_texts.h"

namespace {

constexpr int kItems = 10000;
constexpr int kCategories = 50;
constexpr int kRounds = 7;
const char* const kTyped[] = {"j", "js", "jsb", "jsbe", "q", "qq", "qqy", "n", "no", "notep"};
const std::string kIcon = "0123456789abcdef0123456789abcdef.ico";

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Names as people give them: two to five characters of GB2312's first level, now and then with
// a Latin word or a version number; every 97th is 记事本 with notepad.exe as its target.
uint32_t g_seed = 12345;
uint32_t Next() { return g_seed = g_seed * 1103515245u + 12345u; }
std::string ItemName(int i) {
  std::string name;
  if (i % 97 == 0) {
    name = "\xBC\xC7\xCA\xC2\xB1\xBE";  // 记事本
    name += std::to_string(i);
    return name;
  }
  if (Next() % 5 == 0) name += (Next() % 2 ? "QQ" : "Office ");
  const int characters = 2 + static_cast<int>(Next() % 4);
  for (int c = 0; c < characters; ++c) {
    name += static_cast<char>(0xB0 + Next() % 0x28);
    name += static_cast<char>(0xA1 + Next() % 0x5E);
  }
  if (Next() % 7 == 0) {
    name += ' ';
    name += std::to_string(Next() % 20);
  }
  name += '#';  // names are unique in their category
  name += std::to_string(i);
  return name;
}
std::string ItemSection(int i) {
  std::string target = "C:\\Windows\\notepad.exe";
  if (i % 97 != 0) {
    target = "C:\\Program Files\\app";
    target += std::to_string(i);
    target += "\\run.exe";
  }
  std::string section = "[";
  for (const std::string& part : {ItemName(i), std::string("]\r\n"), std::string(store_text::kTargetKey), std::string("="), target,
                                  std::string("\r\n"), std::string(store_text::kArgumentsKey), std::string("=null\r\n"),
                                  std::string(store_text::kIconHashKey), std::string("="), kIcon, std::string("\r\n")})
    section += part;
  return section;
}

std::string UseRunFolder(const std::string& base, const std::string& name) {
  const std::string runDir = base + "\\" + name;
  CreateDirectoryA(runDir.c_str(), nullptr);
  SetCurrentAppDirs(MakeAppDirs(runDir, "Tovenk.exe"));
  CreateDirectoryA(CurrentAppDirs().dataDir.c_str(), nullptr);
  file_io::WriteWholeFile(CurrentAppDirs().dataDir + kIcon, "not decoded here");
  return runDir;
}

// Writes the categories (items spread over them in turn) and lists them as the launcher does.
std::vector<GbkText> MakeCategories(int count) {
  std::vector<std::string> texts(static_cast<size_t>(count));
  g_seed = 12345;
  for (int i = 0; i < kItems; ++i) texts[static_cast<size_t>(i % count)] += ItemSection(i);
  std::vector<GbkText> names;
  for (int c = 0; c < count; ++c) {
    names.push_back("cat" + std::to_string(c));
    file_io::WriteWholeFile(CurrentAppDirs().dataDir + names.back() + store_text::kCategoryExtension, texts[static_cast<size_t>(c)]);
  }
  return names;
}

void TimeFind(const char* label, const std::vector<GbkText>& names) {
  std::vector<double> first;
  size_t found = 0;
  for (int round = 0; round < kRounds; ++round) {
    find::FindIndex index;
    find::FindQuery query;
    query.AddByte('j');
    const Clock::time_point start = Clock::now();
    found = index.Search(query, names, names[0], CurrentAppDirs().dataDir).size();
    first.push_back(MsSince(start));
  }
  std::printf("  %-6s first keystroke \"j\" (builds the index): %7.2f ms median of %d, %zu results\n", label,
              Median(first), kRounds, found);
  find::FindIndex index;
  find::FindQuery warm;
  warm.AddByte('x');
  index.Search(warm, names, names[0], CurrentAppDirs().dataDir);
  for (const char* typed : kTyped) {
    find::FindQuery query;
    for (const char* c = typed; *c; ++c) query.AddByte(static_cast<unsigned char>(*c));
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
      const Clock::time_point start = Clock::now();
      found = index.Search(query, names, names[0], CurrentAppDirs().dataDir).size();
      times.push_back(MsSince(start));
    }
    std::printf("  %-6s keystroke, query \"%s\": %7.2f ms median, %7.2f ms worst, %zu results\n", label, typed,
                Median(times), *std::max_element(times.begin(), times.end()), found);
  }
}

void TimeOpen(const char* label, const GbkText& name) {
  std::vector<double> times;
  for (int round = 0; round < 3; ++round) {
    const Clock::time_point start = Clock::now();
    OpenCategoryFile(name);
    times.push_back(MsSince(start));
  }
  std::printf("  %-6s OpenCategoryFile of \"%s\" (%zu items): %7.2f ms median of 3\n", label, name.c_str(),
              GetItemTable().size(), Median(times));
}

}  // namespace

int main() {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string base = std::string(temp) + "tovenk_find_bench_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(base.c_str(), nullptr);
  StoreSeams seams;
  seams.gridValues = [] { return GridValues{64, 16, 8}; };
  seams.soundsOff = [] { return true; };
  SetStoreSeams(std::move(seams));

  std::printf("find: %d items, names of 2 to 5 GB2312 characters, some with Latin words\n", kItems);
  UseRunFolder(base, "spread");
  const std::vector<GbkText> spread = MakeCategories(kCategories);
  TimeFind("spread", spread);
  TimeOpen("spread", spread[0]);
  UseRunFolder(base, "one");
  const std::vector<GbkText> one = MakeCategories(1);
  TimeFind("one", one);
  TimeOpen("one", one[0]);

  SetStoreSeams(StoreSeams{});
  for (const char* run : {"spread", "one"}) {
    const std::string data = base + "\\" + run + "\\data";
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((data + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do DeleteFileA((data + "\\" + found.cFileName).c_str());
      while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(data.c_str());
    RemoveDirectoryA((base + "\\" + run).c_str());
  }
  RemoveDirectoryA(base.c_str());
  return 0;
}

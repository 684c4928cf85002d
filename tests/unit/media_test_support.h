// tests/unit/media_test_support.h
// What the media tests share: the ring tunes' table, and a folder of its own per test in which
// tools we did not write (sox, timidity, icotool, ImageMagick) are run on the bundled bytes.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "resources/media.h"

namespace media_test {

namespace fs = std::filesystem;

struct TuneLayout {
  int format, tracks, division;
  double seconds;     // about how long the tune plays
  std::size_t bytes;  // about how large its file is
};
// The program's tune table, tune 1 first.
inline constexpr TuneLayout kTuneLayouts[7] = {
    {1, 2, 120, 3, 353},   {0, 1, 240, 5, 696},    {1, 2, 120, 14, 241},  {1, 7, 96, 4, 1075},
    {1, 5, 480, 2.5, 573}, {1, 7, 48, 2.5, 444},   {1, 12, 120, 7, 2020},
};

inline bool HaveTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

class MediaTools : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tovenk-media-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, media::FileBytes bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  // Runs a shell command with its output captured; the exit status, or -1. The tools' reports are
  // read, so they run in the C locale (English labels, a decimal point) whatever the session's.
  int Run(const std::string& command, std::string* output = nullptr) {
    const std::string out = (dir_ / "tool-output.txt").string();
    const int status = std::system(("export LC_ALL=C; " + command + " >'" + out + "' 2>&1").c_str());
    if (output) {
      std::ifstream in(out, std::ios::binary);
      output->assign(std::istreambuf_iterator<char>(in), {});
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Q(const std::string& path) { return "'" + path + "'"; }
  // A number that follows `label` in a tool's report, such as "RMS     amplitude:".
  static std::optional<double> NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    std::istringstream in(text.substr(at + label.size()));
    double v;
    if (in >> v) return v;
    return std::nullopt;
  }

  fs::path dir_;
};

}  // namespace media_test

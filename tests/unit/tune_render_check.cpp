// tests/unit/tune_render_check.cpp
// The seven ring tunes as a synthesizer we did not write plays them: timidity renders each file
// to a WAV recording, and sox measures how long it sounds (the release below -40 dB of the
// tune's peak trimmed off) and how loud it is. Without timidity, sox or a General MIDI sound
// font the test skips, and CTest lists it as not run rather than passed; so it is a CTest entry
// of its own (media_tune_render, made in generators/CMakeLists.txt), not one of the *_test files.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "media_test_support.h"
#include "resources/media.h"

namespace {

using namespace media_test;

// The sound font scripts/setup.sh installs comes first, so the lengths are measured alike.
std::optional<std::string> SoundFont() {
  for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"})
    if (fs::exists(p)) return std::string(p);
  return std::nullopt;
}

TEST_F(MediaTools, TimidityPlaysEachTuneAboutAsLongAsTheTableSays) {
  for (const char* tool : {"timidity", "sox", "soxi"})
    if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
  const std::optional<std::string> font = SoundFont();
  if (!font) GTEST_SKIP() << "no General MIDI sound font for timidity (scripts/setup.sh installs timgm6mb-soundfont)";
  const std::string cfg = (dir_ / "timidity.cfg").string();
  std::ofstream(cfg) << "soundfont " << *font << "\n";

  for (int n = 1; n <= media::kTuneCount; ++n) {
    SCOPED_TRACE("tune " + std::to_string(n));
    const std::string name = "tune" + std::to_string(n);
    const std::string mid = Write(name + ".mid", media::Tune(n));
    const std::string wav = (dir_ / (name + ".wav")).string();
    const std::string sounding = (dir_ / (name + "-sounding.wav")).string();
    std::string log;
    ASSERT_EQ(Run("timidity -c " + Q(cfg) + " -Ow -o " + Q(wav) + " " + Q(mid), &log), 0) << log;
    // Normalised to -3 dB, then everything after the last moment above 1% (-40 dB) cut off.
    ASSERT_EQ(Run("sox -V1 " + Q(wav) + " " + Q(sounding) + " norm -3 reverse silence 1 0.01 1% reverse", &log), 0)
        << log;
    std::string duration;
    ASSERT_EQ(Run("soxi -D " + Q(sounding), &duration), 0) << duration;
    const double seconds = std::stod(duration), written = kTuneLayouts[n - 1].seconds;
    EXPECT_NEAR(seconds, written, written * 0.2) << "sounds for " << seconds << " s";

    std::string stat;
    ASSERT_EQ(Run("sox " + Q(wav) + " -n stat", &stat), 0) << stat;
    EXPECT_GT(NumberAfter(stat, "RMS     amplitude:").value_or(0), 0.01) << stat;
  }
}

}  // namespace

// tests/unit/tune_sequence_test.cpp
#include "reminders/tune_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "media_test_support.h"
#include "resources/media.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds an MThd chunk: a fixed length of 6, then format, track count and division, each as two
// big-endian bytes. For example, division 480 becomes 0x01, 0xE0. The header is always 14 bytes,
// which is why the broken-file cases can find the first track's length field at byte 14 + 4.
Bytes Header(uint16_t format, uint16_t tracks, uint16_t division) {
  return {'M', 'T', 'h', 'd', 0, 0, 0, 6, uint8_t(format >> 8), uint8_t(format), uint8_t(tracks >> 8),
          uint8_t(tracks), uint8_t(division >> 8), uint8_t(division)};
}

// Wraps event bytes in an MTrk chunk whose four-byte big-endian length is exactly the events'
// size. Setting byte 14 + 7 of a one-track file therefore changes the lowest length byte.
Bytes Track(const Bytes& events) {
  const uint32_t n = static_cast<uint32_t>(events.size());
  Bytes chunk{'M', 'T', 'r', 'k', uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
  chunk.insert(chunk.end(), events.begin(), events.end());
  return chunk;
}

// The left operand is taken by value and appended to, so a chain such as Header + Track + Track
// concatenates without touching any named Bytes.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Packs a short message the way the events carry it: status in the low byte, then the first and
// second data bytes. For example, Msg(0x91, 0x3C, 0x64) is 0x643C91.
constexpr uint32_t Msg(uint8_t status, uint8_t a, uint8_t b = 0) { return status | (a << 8) | (b << 16); }

// Flattens the events into (time, message) pairs, so a whole sequence can be compared in one
// EXPECT_EQ.
std::vector<std::pair<uint64_t, uint32_t>> Events(const TuneSequence& tune) {
  std::vector<std::pair<uint64_t, uint32_t>> out;
  for (const TuneEvent& e : tune.events) out.emplace_back(e.atMicroseconds, e.message);
  return out;
}

TEST(TuneSequence, EachRingTunePlaysInOrderAboutAsLongAsTheTableSaysAndLeavesNoNoteSounding) {
  for (int n = 1; n <= media::kTuneCount; ++n) {
    SCOPED_TRACE("tune " + std::to_string(n));
    const TuneSequence tune = ReadTuneSequence(media::Tune(n));
    ASSERT_FALSE(tune.events.empty());
    const double seconds = media_test::kTuneLayouts[n - 1].seconds;
    EXPECT_NEAR(tune.lengthMicroseconds / 1e6, seconds, seconds * 0.1);
    // The key is message & 0xFF0F: the channel nibble and the key byte, without the kind nibble or
    // the velocity. A note on and its note off therefore share one entry: 0x90 and 0x80 on key
    // 0x3C both give 0x3C00.
    std::map<uint32_t, int> sounding;  // channel and key of each note that is on
    int notes = 0;
    uint64_t previous = 0;
    for (const TuneEvent& e : tune.events) {
      EXPECT_GE(e.atMicroseconds, previous);
      previous = e.atMicroseconds;
      EXPECT_LE(e.atMicroseconds, tune.lengthMicroseconds);
      const uint32_t status = e.message & 0xFF, kind = status & 0xF0, noteOf = e.message & 0xFF0F;
      // Only channel messages (status 0x80 to 0xEF) may reach the events; meta and system
      // exclusive bytes never do.
      ASSERT_GE(status, 0x80u);
      ASSERT_LT(status, 0xF0u);
      // A note on with velocity 0 counts as an end, just like a note off.
      if (kind == 0x90 && (e.message >> 16) != 0) {
        ++sounding[noteOf];
        ++notes;
      } else if (kind == 0x80 || kind == 0x90) {
        EXPECT_GT(sounding[noteOf], 0) << "a note ends that never started";
        --sounding[noteOf];
      }
    }
    EXPECT_GE(notes, 8);
    for (const auto& [note, count] : sounding) EXPECT_EQ(count, 0) << "note " << std::hex << note << " keeps sounding";
  }
}

TEST(TuneSequence, TracksMergeOnOneTempoMapWithRunningStatusAndWithoutMetaOrSystemExclusive) {
  // Division 480: the conductor halves the quarter note's length at tick 480.
  const Bytes file = Header(1, 2, 480) +
                     Track({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us a quarter
                            0x83, 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // at 480: 250000
                            0x00, 0xFF, 0x2F, 0x00}) +
                     Track({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,  // GM on: not sent
                            0x00, 0xC1, 0x05,                                 // program, one data byte
                            0x00, 0x91, 0x3C, 0x64,                           // note on at 0
                            0x83, 0x60, 0x3C, 0x00,                           // running status, at 480
                            0x00, 0xFF, 0x01, 0x01, 'x',                      // a text: not sent
                            0x00, 0x3E, 0x50,                                 // no running status after meta
                            0x83, 0x60, 0x91, 0x3E, 0x00,                     // at 960
                            0x83, 0x60, 0xFF, 0x2F, 0x00});                   // ends at 1440
  // Trace with division 480: the tempo is 500000 us a quarter from tick 0, and the note off comes
  // 480 ticks (delta 0x83 0x60) after the note on, so it lands at 500000 us. The tempo change at
  // 480 has no effect before the read stops. The program change keeps its single data byte, and
  // the system exclusive is dropped.
  const TuneSequence tune = ReadTuneSequence(file);
  EXPECT_EQ(Events(tune), (std::vector<std::pair<uint64_t, uint32_t>>{
                              {0, Msg(0xC1, 0x05)},
                              {0, Msg(0x91, 0x3C, 0x64)},
                              {500000, Msg(0x91, 0x3C, 0x00)},
                          }));
  // The note after the meta event had no status of its own: the track stops there, and it lasts
  // as far as it was read.
  EXPECT_EQ(tune.lengthMicroseconds, 500000u);

  // Here the conductor gives no tempo at tick 0, and the note off still falls at 500000 us: the
  // quarter before the first tempo event lasts 500000 us.
  const Bytes whole = Header(1, 2, 480) +
                      Track({0x83, 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00, 0xFF, 0x2F, 0x00}) +
                      Track({0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x3C, 0x00, 0x83, 0x60, 0x90, 0x3E, 0x50,
                             0x83, 0x60, 0xFF, 0x2F, 0x00});
  const TuneSequence merged = ReadTuneSequence(whole);
  EXPECT_EQ(Events(merged), (std::vector<std::pair<uint64_t, uint32_t>>{
                                {0, Msg(0x90, 0x3C, 0x64)},
                                {500000, Msg(0x90, 0x3C, 0x00)},
                                {750000, Msg(0x90, 0x3E, 0x50)},
                            }));
  // From tick 480 each quarter is 250000 us. The note at 960 is therefore at 500000 + 250000 =
  // 750000, and the end at 1440 is at 1000000.
  EXPECT_EQ(merged.lengthMicroseconds, 1000000u);
}

TEST(TuneSequence, SmpteDivisionCountsTicksPerSecond) {
  // 25 frames of 40 ticks: 1000 ticks a second, whatever a tempo event says.
  const Bytes file = Header(0, 1, 0xE728) + Track({0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,
                                                   0x83, 0x74, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
  // Division 0xE728 reads as 25 frames of 0x28 = 40 ticks. The delta 0x83 0x74 is 3 * 128 + 116 =
  // 500 ticks, which is 500000 us, so the 250000 us tempo event is ignored.
  const TuneSequence tune = ReadTuneSequence(file);
  EXPECT_EQ(Events(tune), (std::vector<std::pair<uint64_t, uint32_t>>{{500000, Msg(0x80, 0x3C, 0x40)}}));
  EXPECT_EQ(tune.lengthMicroseconds, 500000u);
}

TEST(TuneSequence, BrokenFilesGiveWhatCouldBeReadAndNeverMore) {
  // A note on at 0 and its note off 0x60 = 96 ticks later, one quarter at division 96: two events
  // when read whole.
  const Bytes good = Header(0, 1, 96) + Track({0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
  struct Case {
    const char* what;
    Bytes file;
    size_t events;
  };
  Bytes cut = good;
  // The track's twelve event bytes lose their last five, so the note off loses its velocity and
  // only the note on is kept.
  cut.resize(good.size() - 5);  // ends inside the note off
  Bytes longChunk = good;
  longChunk[14 + 7] = 0x7F;  // the track claims more bytes than the file has
  // Each count is what was read before the fault. The meta case keeps the note on that came before
  // it. The zero-division case still keeps its one note.
  const Case cases[] = {
      {"empty", {}, 0},
      {"no header", Bytes{'R', 'I', 'F', 'F'} + Track({0x00, 0x90, 0x3C, 0x64}), 0},
      {"header too short", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 2, 0, 0}, 0},
      {"cut inside an event", cut, 1},
      {"chunk longer than the file", longChunk, 2},
      {"data byte first", Header(0, 1, 96) + Track({0x00, 0x3C, 0x64}), 0},
      {"five-byte delta", Header(0, 1, 96) + Track({0x80, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x64}), 0},
      {"system message", Header(0, 1, 96) + Track({0x00, 0xF2, 0x00, 0x00, 0x00, 0x90, 0x3C, 0x64}), 0},
      {"status as data", Header(0, 1, 96) + Track({0x00, 0x90, 0x3C, 0x90}), 0},
      {"meta longer than the track", Header(0, 1, 96) + Track({0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x7F}), 1},
      {"zero division", Header(0, 1, 0) + Track({0x60, 0x90, 0x3C, 0x64}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TuneSequence tune = ReadTuneSequence(c.file);
    EXPECT_EQ(tune.events.size(), c.events);
  }
}

}  // namespace

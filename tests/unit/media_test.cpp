// tests/unit/media_test.cpp
// The bundled media: their file layouts and sizes, read here by hand, and the verdict of tools
// we did not write (sox, icotool, ImageMagick) on the same bytes. The tunes as timidity plays
// them are checked in tune_render_test.cpp.
#include "resources/media.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "media_set.h"
#include "media_test_support.h"
#include "ms_adpcm.h"
#include "smf.h"
#include "sounds.h"

namespace {

using media::FileBytes;
using namespace media_test;

// Little-endian readers: the low byte comes first, so the bytes 0x34 0x12 read as 0x1234, and each
// 32-bit value is built from two 16-bit halves the same way.
std::uint32_t U16(FileBytes b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(FileBytes b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }
// The signed forms reinterpret the unsigned value, so 0xFF00 read by I16 gives -256, which the
// ADPCM coefficient table below needs.
std::int32_t I16(FileBytes b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }
std::int32_t I32(FileBytes b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
// Big-endian readers, used for the MIDI header and chunk lengths, where the high byte comes first.
std::uint32_t U16BE(FileBytes b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::uint32_t U32BE(FileBytes b, std::size_t at) { return (U16BE(b, at) << 16) | U16BE(b, at + 2); }
// Four bytes as a string, for chunk identifiers such as "RIFF", "fmt " and "MTrk".
std::string Tag(FileBytes b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// ---- icons -----------------------------------------------------------------------------

struct IconImage {
  // Sizes in pixels as read from the directory entry, one byte each.
  int width, height;
};

// Checks the directory and every image of an .ico with 32-bit BMP images; returns the images.
std::vector<IconImage> CheckIco(FileBytes ico) {
  // On any early return the images gathered so far are returned, so a caller's count check fails
  // as well as the expectation here.
  std::vector<IconImage> images;
  EXPECT_GE(ico.size(), 6u);
  if (ico.size() < 6) return images;
  EXPECT_EQ(U16(ico, 0), 0u);
  EXPECT_EQ(U16(ico, 2), 1u);  // icon, not cursor
  // Each directory entry is 16 bytes after the 6-byte header, so the first image must start at 6 +
  // 16 * count; for one entry that is 22, which the tray test checks directly.
  const std::size_t count = U16(ico, 4);
  std::size_t expectedOffset = 6 + 16 * count;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t e = 6 + 16 * i;
    const int w = ico[e], h = ico[e + 1];
    SCOPED_TRACE("image " + std::to_string(i) + ", " + std::to_string(w) + " px");
    EXPECT_EQ(ico[e + 2], 0);   // no palette
    EXPECT_EQ(ico[e + 3], 0);
    // Colour planes 1 and 32 bits per pixel in the directory, repeated below in the bitmap header.
    EXPECT_EQ(U16(ico, e + 4), 1u);
    EXPECT_EQ(U16(ico, e + 6), 32u);
    const std::uint32_t size = U32(ico, e + 8), offset = U32(ico, e + 12);
    // The AND mask has one bit per pixel with rows padded to 4 bytes: 16 px gives (16 + 31) / 32 *
    // 4 = 4 bytes, 48 px gives 8.
    const std::uint32_t maskRow = (w + 31) / 32 * 4;
    // Header, 4 bytes per pixel, then the mask; for 16 x 16 that is 40 + 1024 + 64 = 1128, and
    // with the 22 bytes before it the tray icon's 1150.
    EXPECT_EQ(size, 40u + 4u * w * h + maskRow * h);
    EXPECT_EQ(offset, expectedOffset);  // images follow each other without gaps
    expectedOffset = offset + size;
    // The pixel walk below reads up to offset + size, so the image must fit in the file before any
    // of it is read.
    if (offset + size > ico.size()) {
      ADD_FAILURE() << "image runs past the end of the file";
      return images;
    }
    EXPECT_EQ(U32(ico, offset), 40u);           // BITMAPINFOHEADER
    EXPECT_EQ(I32(ico, offset + 4), w);
    // An icon's bitmap header counts the colour rows and the mask rows together, hence twice the
    // directory height.
    EXPECT_EQ(I32(ico, offset + 8), 2 * h);     // colour rows and mask rows
    EXPECT_EQ(U16(ico, offset + 12), 1u);
    EXPECT_EQ(U16(ico, offset + 14), 32u);
    EXPECT_EQ(U32(ico, offset + 16), 0u);       // BI_RGB
    // The AND mask marks exactly the fully transparent pixels.
    const std::size_t colour = offset + 40, mask = colour + 4u * w * h;
    int opaque = 0;
    for (int row = 0; row < h; ++row) {
      for (int x = 0; x < w; ++x) {
        // Alpha is the fourth byte of each 4-byte pixel; colour and mask use the same row index,
        // so their bottom-up order does not matter here.
        const std::uint8_t alpha = ico[colour + 4 * (row * w + x) + 3];
        // The most significant bit of each mask byte is the leftmost pixel.
        const bool maskBit = ico[mask + row * maskRow + x / 8] & (0x80 >> (x % 8));
        // Only alpha 0 may set the mask bit; partly transparent pixels keep it clear.
        EXPECT_EQ(maskBit, alpha == 0) << "row " << row << " x " << x;
        if (alpha == 255) ++opaque;
      }
    }
    // Only fully opaque pixels count, so a half-transparent glyph would not pass.
    EXPECT_GT(opaque, w * h / 2) << "the glyph fills most of its square";
    images.push_back({w, h});
  }
  // After the loop this is the end of the last image, which must be the end of the file.
  EXPECT_EQ(expectedOffset, ico.size()) << "nothing after the last image";
  return images;
}

// 1150 bytes is exactly the 22-byte header and directory plus the one 1128-byte 16-pixel image.
TEST(MediaIcons, TrayIconIsOneSixteenPixelImageOf1150Bytes) {
  const FileBytes ico = media::TrayIcon();
  ASSERT_EQ(ico.size(), 1150u);
  const std::vector<IconImage> images = CheckIco(ico);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].width, 16);
  EXPECT_EQ(images[0].height, 16);
  // The offset field is 12 bytes into the first entry, at 6 + 12 = 18.
  EXPECT_EQ(U32(ico, 18), 22u);  // the image right after the one directory entry
}

// The images must come in ascending size, 16, 32 then 48.
TEST(MediaIcons, ProgramIconHoldsSixteenThirtyTwoAndFortyEightPixels) {
  const std::vector<IconImage> images = CheckIco(media::ProgramIcon());
  ASSERT_EQ(images.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(images[i].width, 16 * (i + 1));
    EXPECT_EQ(images[i].height, 16 * (i + 1));
  }
}

// ---- sounds ----------------------------------------------------------------------------

struct WavLayout {
  int channels = 0;
  std::uint32_t frames = 0;
  std::size_t dataOffset = 0, dataSize = 0;
  int blockAlign = 0;
};

// Checks a 22050 Hz MS ADPCM file with a fixed 90-byte header: the 12-byte RIFF header, the fmt
// chunk of 8 + 50 bytes, the fact chunk of 8 + 4 and the 8-byte data chunk header, so "fact" sits
// at 70 and "data" at 82.
WavLayout CheckMsAdpcmWav(FileBytes wav, int channels) {
  WavLayout w;
  if (wav.size() < mediagen::adpcm::kWavHeaderBytes) {
    ADD_FAILURE() << "too short for its header";
    return w;
  }
  EXPECT_EQ(Tag(wav, 0), "RIFF");
  // The RIFF size counts everything after its own 8 bytes.
  EXPECT_EQ(U32(wav, 4), wav.size() - 8);
  EXPECT_EQ(Tag(wav, 8), "WAVE");
  EXPECT_EQ(Tag(wav, 12), "fmt ");
  // 50 bytes are the 18-byte basic format plus the 32 extra bytes counted by cbSize: samples per
  // block (2), coefficient count (2) and seven 4-byte pairs.
  EXPECT_EQ(U32(wav, 16), 50u);
  EXPECT_EQ(U16(wav, 20), 2u);  // WAVE_FORMAT_ADPCM
  EXPECT_EQ(U16(wav, 22), static_cast<std::uint32_t>(channels));
  EXPECT_EQ(U32(wav, 24), 22050u);
  w.blockAlign = static_cast<int>(U16(wav, 32));
  EXPECT_EQ(w.blockAlign, 512 * channels);  // the usual block for 22 kHz
  // Four bits per sample.
  EXPECT_EQ(U16(wav, 34), 4u);
  EXPECT_EQ(U16(wav, 36), 32u);  // cbSize
  const std::uint32_t perBlock = U16(wav, 38);
  // Each channel's 7-byte block header holds two whole samples and every other byte two 4-bit
  // codes: mono 512 gives (512 - 7) * 2 / 1 + 2 = 1012, stereo 1024 gives (1024 - 14) * 2 / 2 + 2
  // = 1012.
  EXPECT_EQ(perBlock, (w.blockAlign - 7u * channels) * 2 / channels + 2);
  // Integer division: mono 22050 * 512 / 1012 gives 11155.
  EXPECT_EQ(U32(wav, 28), 22050u * w.blockAlign / perBlock);  // average bytes per second
  EXPECT_EQ(U16(wav, 40), 7u);
  // The seven predictor coefficient pairs the header must carry, in this order.
  const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64},
                                  {240, 0}, {460, -208}, {392, -232}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(I16(wav, 42 + 4 * i), coefficients[i][0]);
    EXPECT_EQ(I16(wav, 44 + 4 * i), coefficients[i][1]);
  }
  EXPECT_EQ(Tag(wav, 70), "fact");
  EXPECT_EQ(U32(wav, 74), 4u);
  w.frames = U32(wav, 78);
  EXPECT_EQ(Tag(wav, 82), "data");
  w.dataSize = U32(wav, 86);
  w.dataOffset = 90;
  EXPECT_EQ(w.dataSize, wav.size() - 90);
  // The frame count fills the data exactly: whole blocks, then one short block.
  EXPECT_EQ(mediagen::adpcm::DataBytesFor(w.frames, channels, w.blockAlign), w.dataSize);
  // Walks each block start from the data offset, the short last block included; each block opens
  // with one predictor byte per channel and then one 16-bit delta per channel.
  for (std::size_t block = 90; block < wav.size(); block += w.blockAlign) {
    for (int c = 0; c < channels; ++c) {
      // The predictor index picks one of the seven coefficient pairs, so it must be below 7.
      EXPECT_LT(wav[block + c], 7) << "predictor index of the block at " << block;
      EXPECT_GE(I16(wav, block + channels + 2 * c), 16) << "initial delta at " << block;
    }
  }
  // Channels is set only after the whole header was read, so a zero here marks an early return.
  w.channels = channels;
  return w;
}

// Signal-to-noise ratio in dB of `decoded` against `reference`.
double SnrDb(const std::vector<std::int16_t>& reference, const std::vector<std::int16_t>& decoded) {
  // Compares only the shorter length; the noise floor of 1 keeps an exact match finite, and 20 dB
  // means noise energy a hundredth of the signal's.
  double signal = 0, noise = 0;
  for (std::size_t i = 0; i < reference.size() && i < decoded.size(); ++i) {
    signal += double(reference[i]) * reference[i];
    const double d = double(decoded[i]) - reference[i];
    noise += d * d;
  }
  return 10 * std::log10(signal / std::max(noise, 1.0));
}

// Expected file size, channel count and the interleaved samples the file was encoded from.
struct SoundCase {
  const char* name;
  FileBytes bytes;
  std::size_t size;
  int channels;
  std::vector<std::int16_t> source;
};

std::vector<SoundCase> Sounds() {
  return {{"click", media::ClickSound(), 1192, 2, mediagen::ClickSamples()},
          {"load", media::LoadSound(), 9156, 1, mediagen::LoadSamples()}};
}

TEST(MediaSounds, MsAdpcmWavLayoutsAndSizes) {
  for (const SoundCase& s : Sounds()) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(s.bytes.size(), s.size);
    const WavLayout w = CheckMsAdpcmWav(s.bytes, s.channels);
    // The source is interleaved, so it holds frames times channels samples.
    EXPECT_EQ(w.frames * s.channels, s.source.size());
    // Our own decoder reproduces the synthesised sound closely.
    const std::vector<std::int16_t> decoded = mediagen::adpcm::DecodeData(
        s.bytes.data() + w.dataOffset, w.dataSize, s.channels, w.blockAlign, w.frames);
    EXPECT_EQ(decoded.size(), s.source.size());
    EXPECT_GT(SnrDb(s.source, decoded), 20.0);
  }
}

// 1 frame lies in a block header alone, 2 fill the header, 3 leave one odd 4-bit code, and 1013 is
// one more than a 512-byte mono block holds, forcing a second short block.
TEST(MediaSounds, EncoderHandlesShortAndOddInput) {
  using namespace mediagen::adpcm;
  // One frame, a short block only, and a mono block with an odd number of codes.
  for (std::size_t frames : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1013}}) {
    std::vector<std::int16_t> pcm(frames);
    for (std::size_t i = 0; i < frames; ++i) pcm[i] = static_cast<std::int16_t>(8000 * std::sin(0.05 * i));
    const mediagen::Bytes wav = EncodeWav(pcm, {22050, 1, 512});
    ASSERT_FALSE(wav.empty()) << frames;
    // The data length sits at 86 in the same fixed 90-byte header.
    const std::size_t data = U32(wav, 86);
    EXPECT_GE(data, DataBytesFor(frames, 1, 512));
    // An odd data length is followed by one pad byte, as RIFF chunks keep an even size.
    EXPECT_EQ(wav.size(), kWavHeaderBytes + data + data % 2) << frames;
    const std::vector<std::int16_t> back = DecodeData(wav.data() + 90, data, 1, 512, frames);
    ASSERT_EQ(back.size(), frames);
    // The first sample of a block lies in its header as a 16-bit value, so it comes back exact.
    EXPECT_EQ(back[0], pcm[0]);  // the header samples are stored whole
  }
  // Rejected: no samples at all, a sample count that is not a whole number of frames, and three
  // channels even with one whole frame.
  EXPECT_TRUE(EncodeWav({}, {22050, 1, 512}).empty());
  EXPECT_TRUE(EncodeWav({1, 2, 3}, {22050, 2, 1024}).empty());  // half a stereo frame
  EXPECT_TRUE(EncodeWav({1, 2, 3}, {22050, 3, 1024}).empty());
  // Sizes no frame count can fill: shorter than a block header after whole blocks.
  EXPECT_FALSE(FramesForFileSize(90 + 512 + 4, 1, 512).has_value());
  // 80 bytes do not even hold the 90-byte header.
  EXPECT_FALSE(FramesForFileSize(80, 1, 512).has_value());
  // One stereo 1024-byte block holds 1012 frames by the per-block rule above.
  EXPECT_EQ(FramesForFileSize(90 + 1024, 2, 1024), std::optional<std::size_t>(1012));
}

// ---- tunes -----------------------------------------------------------------------------

std::uint32_t ReadVarLen(FileBytes b, std::size_t& pos, std::size_t end) {
  // Seven bits per byte, high bit set while more follow, at most four bytes: 0x81 0x00 reads as
  // 128; a fifth byte or the chunk end fails the test.
  std::uint32_t v = 0;
  for (int i = 0; i < 4 && pos < end; ++i) {
    const std::uint8_t c = b[pos++];
    v = (v << 7) | (c & 0x7F);
    if (!(c & 0x80)) return v;
  }
  ADD_FAILURE() << "bad variable-length number before " << pos;
  return v;
}

struct MidiSummary {
  // Format stays -1 when there is no valid header.
  int format = -1, tracks = 0, division = 0;
  double seconds = 0;
  int notes = 0;
};

// Walks every event of every track; checks chunk lengths, running status, balanced notes and
// the end-of-track event closing each chunk.
MidiSummary CheckMidi(FileBytes mid) {
  MidiSummary m;
  if (mid.size() < 14 || Tag(mid, 0) != "MThd" || U32BE(mid, 4) != 6) {
    ADD_FAILURE() << "no MThd header";
    return m;
  }
  m.format = static_cast<int>(U16BE(mid, 8));
  const std::uint32_t declaredTracks = U16BE(mid, 10);
  m.division = static_cast<int>(U16BE(mid, 12));
  // 500000 microseconds per quarter note is the MIDI default until a tempo event; only the last
  // tempo read in the file is used for the length.
  std::uint32_t tempo = 500000;
  // The longest track's final tick gives the length.
  std::uint32_t lastTick = 0;
  std::size_t pos = 14;
  while (pos < mid.size()) {
    if (pos + 8 > mid.size() || Tag(mid, pos) != "MTrk") {
      ADD_FAILURE() << "no MTrk chunk at " << pos;
      return m;
    }
    const std::size_t end = pos + 8 + U32BE(mid, pos + 4);
    if (end > mid.size()) {
      ADD_FAILURE() << "track chunk runs past the end of the file";
      return m;
    }
    ++m.tracks;
    std::size_t p = pos + 8;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    // Open notes per channel and key, so overlapping notes on one key need as many offs as ons.
    int sounding[16][128] = {};
    bool ended = false;
    while (p < end && !ended) {
      tick += ReadVarLen(mid, p, end);
      // A delta time ending the chunk with no event after it ends the walk; the end-of-track check
      // below then fails.
      if (p >= end) break;
      std::uint8_t status = mid[p];
      // Meta event: FF, a type byte, a variable length, then data; type 51 with 3 bytes is the
      // big-endian tempo.
      if (status == 0xFF) {
        const std::uint8_t type = mid[p + 1];
        p += 2;
        const std::uint32_t len = ReadVarLen(mid, p, end);
        if (type == 0x51 && len == 3) tempo = (mid[p] << 16) | (mid[p + 1] << 8) | mid[p + 2];
        if (type == 0x2F) {
          EXPECT_EQ(len, 0u);
          ended = true;
        }
        p += len;
        // Meta and system-exclusive events cancel running status, so a following data byte without
        // a status is flagged.
        running = 0;
        continue;
      }
      // System-exclusive events carry a variable length after the status byte and are skipped
      // whole.
      if (status == 0xF0 || status == 0xF7) {
        p += 1;
        p += ReadVarLen(mid, p, end);
        running = 0;
        continue;
      }
      // A status byte sets running status; a data byte in its place reuses the last one and is not
      // consumed as status.
      if (status & 0x80) {
        running = status;
        ++p;
      } else {
        EXPECT_NE(running, 0) << "data byte without running status at " << p;
        status = running;
      }
      const int kind = status & 0xF0, channel = status & 0x0F;
      // Program change and channel pressure carry one data byte, the other channel messages two.
      const int length = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (p + length > end) break;
      if (kind == 0x90 || kind == 0x80) {
        const int key = mid[p], velocity = mid[p + 1];
        EXPECT_LT(key, 128);
        // A note-on with velocity 0 counts as a note-off.
        if (kind == 0x90 && velocity > 0) {
          ++sounding[channel][key];
          ++m.notes;
        } else {
          EXPECT_GT(sounding[channel][key], 0) << "note off without note on";
          --sounding[channel][key];
        }
      }
      p += length;
    }
    EXPECT_TRUE(ended) << "track " << m.tracks << " has no end-of-track event";
    // Stopping exactly at the chunk end means end-of-track was the last event.
    EXPECT_EQ(p, end) << "end-of-track is not the last event of track " << m.tracks;
    for (auto& channel : sounding)
      for (int n : channel) EXPECT_EQ(n, 0) << "a note is left sounding in track " << m.tracks;
    lastTick = std::max(lastTick, tick);
    pos = end;
  }
  EXPECT_EQ(static_cast<std::uint32_t>(m.tracks), declaredTracks);
  // Ticks divided by ticks per quarter, times microseconds per quarter: 480 ticks at division 120
  // and tempo 500000 give 4 * 0.5 = 2 s.
  if (m.division > 0) m.seconds = double(lastTick) / m.division * tempo / 1e6;
  return m;
}

// Length and file size may differ from the table by up to 10 %.
TEST(MediaTunes, SevenStandardMidiFilesOfTheTableLayouts) {
  for (int n = 1; n <= media::kTuneCount; ++n) {
    SCOPED_TRACE("tune " + std::to_string(n));
    const TuneLayout& want = kTuneLayouts[n - 1];
    const MidiSummary m = CheckMidi(media::Tune(n));
    EXPECT_EQ(m.format, want.format);
    EXPECT_EQ(m.tracks, want.tracks);
    EXPECT_EQ(m.division, want.division);
    EXPECT_NEAR(m.seconds, want.seconds, want.seconds * 0.1);
    EXPECT_NEAR(double(media::Tune(n).size()), double(want.bytes), want.bytes * 0.1);
    EXPECT_GE(m.notes, 8) << "a melody, not a beep";
  }
  // Tune numbers outside the table give no bytes.
  EXPECT_TRUE(media::Tune(0).empty());
  EXPECT_TRUE(media::Tune(8).empty());
  EXPECT_TRUE(media::Tune(-1).empty());
}

TEST(MediaTunes, ScoreNotationAndWriterRejectWhatTheyCannotWrite) {
  using namespace mediagen::smf;
  // With 120 ticks per beat a length unit here is 30 ticks: C4:4 lasts 120, the rest 60, so E4
  // starts at 180; C4 is key 60, G4 67, Bb3 58 and F#-1 6.
  const std::vector<Note> notes = ParseScore("C4:4 r:2 E4+G4:2 Bb3:1 F#-1:1", 120, 90, 1.0);
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0].key, 60);
  EXPECT_EQ(notes[0].length, 120);
  EXPECT_EQ(notes[1].start, 180);  // after the rest
  EXPECT_EQ(notes[2].key, 67);
  EXPECT_EQ(notes[3].key, 58);
  EXPECT_EQ(notes[4].key, 6);
  // 120 + 60 + 60 + 30 + 30 = 300 ticks; the chord counts once.
  EXPECT_EQ(ScoreTicks("C4:4 r:2 E4+G4:2 Bb3:1 F#-1:1", 120), 300);
  // No length, an unknown letter, length 0, a non-number, an empty chord member, octave 12, and
  // G#9 which would be key 128.
  for (const char* bad : {"C4", "H4:2", "C4:0", "C4:x", "C4+:2", "C12:1", "G#9:1"})
    EXPECT_TRUE(ParseScore(bad, 120, 90).empty()) << bad;

  // Format 0 with two tracks cannot be written.
  Song song{"t", 0, 120, 120, 4, {{"a", {{0, 0, 100, 64, notes}}}, {"b", {}}}, 0};
  EXPECT_TRUE(MidiFile(song).empty()) << "format 0 holds one track";
  song.tracks.pop_back();
  EXPECT_FALSE(MidiFile(song).empty());
  // Channel 16 does not fit the 4-bit channel of a status byte.
  song.tracks[0].parts[0].channel = 16;
  EXPECT_TRUE(MidiFile(song).empty());
}

// ---- donation picture --------------------------------------------------------------------

TEST(MediaPicture, DonationPictureIsA24BitBmp) {
  // 54 bytes are the 14-byte file header and the 40-byte info header.
  const FileBytes bmp = media::DonationPicture();
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  const std::int32_t w = I32(bmp, 18), h = I32(bmp, 22);
  EXPECT_EQ(w, 128);
  EXPECT_EQ(h, 128);  // bottom-up
  EXPECT_EQ(U16(bmp, 26), 1u);
  EXPECT_EQ(U16(bmp, 28), 24u);
  EXPECT_EQ(U32(bmp, 30), 0u);
  // Rows are padded to 4 bytes; 128 * 3 = 384 needs no padding.
  const std::uint32_t row = (3u * w + 3) / 4 * 4;
  EXPECT_EQ(U32(bmp, 34), row * h);
  EXPECT_EQ(bmp.size(), 54u + row * h);
}

// ---- the embedded bytes are the generator's -------------------------------------------

TEST(MediaBuild, EmbeddedBytesAreWhatTheGeneratorMakesNow) {
  const std::vector<mediagen::MediaFile> files = mediagen::AllMedia();
  EXPECT_EQ(mediagen::CheckMedia(files), "");
  auto embedded = [](const std::string& name) -> FileBytes {
    if (name == "program.ico") return media::ProgramIcon();
    if (name == "tray.ico") return media::TrayIcon();
    if (name == "click.wav") return media::ClickSound();
    if (name == "load.wav") return media::LoadSound();
    if (name == "donation.bmp") return media::DonationPicture();
    // The digit after "tune" picks the tune, so "tune3..." compares tune 3.
    if (name.rfind("tune", 0) == 0) return media::Tune(name[4] - '0');
    return {};
  };
  // Five named files plus the seven tunes.
  ASSERT_EQ(files.size(), 12u);
  for (const mediagen::MediaFile& f : files) {
    const FileBytes e = embedded(f.fileName);
    // The four-iterator equal also compares lengths, so an empty embedded file fails.
    EXPECT_TRUE(std::equal(e.begin(), e.end(), f.bytes.begin(), f.bytes.end())) << f.fileName;
  }
}

// ---- tools we did not write ------------------------------------------------------------

TEST_F(MediaTools, SoxDecodesBothSounds) {
  // Without the tool the test is skipped, not failed.
  if (!HaveTool("sox")) GTEST_SKIP() << "sox is not installed";
  for (const SoundCase& s : Sounds()) {
    SCOPED_TRACE(s.name);
    const std::string wav = Write(std::string(s.name) + ".wav", s.bytes);
    std::string info;
    // Run forces the C locale, so the English labels searched for below appear.
    ASSERT_EQ(Run("sox --i " + Q(wav), &info), 0) << info;
    EXPECT_NE(info.find("Sample Rate    : 22050"), std::string::npos) << info;
    EXPECT_NE(info.find("Channels       : " + std::to_string(s.channels)), std::string::npos) << info;
    EXPECT_NE(info.find("MS ADPCM"), std::string::npos) << info;
    std::string stat;
    ASSERT_EQ(Run("sox " + Q(wav) + " -n stat", &stat), 0) << stat;
    // sox reports the peak as a fraction of full scale.
    EXPECT_GT(NumberAfter(stat, "Maximum amplitude:").value_or(0), 0.3) << stat;
    // sox's decoder gives back the synthesised sound, sample for sample in order.
    const std::string raw = (dir_ / (std::string(s.name) + ".raw")).string();
    // Raw signed 16-bit little-endian samples, put back together by hand below.
    ASSERT_EQ(Run("sox " + Q(wav) + " -t raw -e signed-integer -b 16 -L " + Q(raw)), 0);
    std::ifstream in(raw, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> decoded(bytes.size() / 2);
    for (std::size_t i = 0; i < decoded.size(); ++i)
      decoded[i] = static_cast<std::int16_t>((static_cast<std::uint8_t>(bytes[2 * i])) |
                                             (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    EXPECT_EQ(decoded.size(), s.source.size());
    EXPECT_GT(SnrDb(s.source, decoded), 20.0);
  }
}

TEST_F(MediaTools, IcotoolListsTheIcons) {
  if (!HaveTool("icotool")) GTEST_SKIP() << "icotool (icoutils) is not installed";
  std::string list;
  ASSERT_EQ(Run("icotool -l " + Q(Write("tray.ico", media::TrayIcon())), &list), 0) << list;
  // icotool counts images from 1.
  EXPECT_EQ(list, "--icon --index=1 --width=16 --height=16 --bit-depth=32 --palette-size=0\n");
  ASSERT_EQ(Run("icotool -l " + Q(Write("program.ico", media::ProgramIcon())), &list), 0) << list;
  EXPECT_EQ(list,
            "--icon --index=1 --width=16 --height=16 --bit-depth=32 --palette-size=0\n"
            "--icon --index=2 --width=32 --height=32 --bit-depth=32 --palette-size=0\n"
            "--icon --index=3 --width=48 --height=48 --bit-depth=32 --palette-size=0\n");
  // And it takes the images out again as pictures.
  ASSERT_EQ(Run("icotool -x -o " + Q(dir_.string()) + " " + Q((dir_ / "program.ico").string()), &list), 0)
      << list;
  // icotool names each extracted image by index, size and depth.
  EXPECT_TRUE(fs::exists(dir_ / "program_3_48x48x32.png"));
}

TEST_F(MediaTools, ImageMagickReadsTheDonationPicture) {
  if (!HaveTool("identify")) GTEST_SKIP() << "ImageMagick is not installed";
  std::string info;
  // Format name, width, height and the count of distinct colours.
  ASSERT_EQ(Run("identify -format '%m %w %h %k' " + Q(Write("donation.bmp", media::DonationPicture())), &info), 0)
      << info;
  std::istringstream in(info);
  std::string format;
  int w = 0, h = 0, colours = 0;
  in >> format >> w >> h >> colours;
  // The format only has to start with "BMP".
  EXPECT_EQ(format.rfind("BMP", 0), 0u) << info;
  EXPECT_EQ(w, 128);
  EXPECT_EQ(h, 128);
  EXPECT_GT(colours, 8) << "a picture, not a blank";
}

}  // namespace

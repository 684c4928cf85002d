// src/reminders/tune_sequence.cpp
#include "reminders/tune_sequence.h"

#include <algorithm>
#include <optional>

namespace {

constexpr uint32_t kDefaultMicrosecondsPerQuarter = 500000;  // 120 beats a minute

struct TickEvent {
  uint64_t tick;
  uint32_t message;
};

struct TempoChange {
  uint64_t tick;
  uint32_t microsecondsPerQuarter;
};

class ByteReader {
 public:
  ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Left() const { return bytes_.size() - pos_; }
  std::optional<uint8_t> Byte() {
    if (AtEnd()) return std::nullopt;
    return bytes_[pos_++];
  }
  std::optional<uint8_t> Peek() const {
    if (AtEnd()) return std::nullopt;
    return bytes_[pos_];
  }
  // A variable-length number: at most four bytes, seven bits each, high bit set on all but the last.
  std::optional<uint32_t> VarLen() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::optional<uint8_t> b = Byte();
      if (!b) return std::nullopt;
      value = (value << 7) | (*b & 0x7F);
      if (!(*b & 0x80)) return value;
    }
    return std::nullopt;
  }
  std::optional<uint32_t> BigEndian(int size) {
    if (Left() < static_cast<size_t>(size)) return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | bytes_[pos_++];
    return value;
  }
  // The next `size` bytes, as many as there are.
  std::span<const uint8_t> Take(size_t size) {
    size = std::min(size, Left());
    std::span<const uint8_t> part = bytes_.subspan(pos_, size);
    pos_ += size;
    return part;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// Reads one track's events into `events` and its tempo changes into `tempi`; returns the tick at
// which it ends (its end of track, or its last event when it stops short).
uint64_t ReadTrack(std::span<const uint8_t> track, std::vector<TickEvent>& events, std::vector<TempoChange>& tempi) {
  ByteReader in(track);
  uint64_t tick = 0;
  uint8_t running = 0;
  while (!in.AtEnd()) {
    const std::optional<uint32_t> delta = in.VarLen();
    if (!delta) break;
    tick += *delta;
    std::optional<uint8_t> status = in.Peek();
    if (!status) break;
    if (*status == 0xFF) {
      in.Byte();
      const std::optional<uint8_t> type = in.Byte();
      const std::optional<uint32_t> length = type ? in.VarLen() : std::nullopt;
      if (!length) break;
      const std::span<const uint8_t> data = in.Take(*length);
      if (data.size() < *length) break;
      running = 0;
      if (*type == 0x2F) return tick;
      if (*type == 0x51 && data.size() == 3) tempi.push_back({tick, (uint32_t{data[0]} << 16) | (data[1] << 8) | data[2]});
      continue;
    }
    if (*status == 0xF0 || *status == 0xF7) {
      in.Byte();
      const std::optional<uint32_t> length = in.VarLen();
      if (!length || in.Take(*length).size() < *length) break;
      running = 0;
      continue;
    }
    if (*status >= 0xF0) break;  // no other system message belongs in a file
    if (*status & 0x80) {
      running = *status;
      in.Byte();
    } else if (running == 0) {
      break;  // a data byte with nothing to run on
    }
    const uint8_t kind = running & 0xF0;
    const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    uint32_t message = running;
    bool whole = true;
    for (int i = 0; i < dataBytes; ++i) {
      const std::optional<uint8_t> data = in.Byte();
      if (!data || (*data & 0x80)) {
        whole = false;
        break;
      }
      message |= uint32_t{*data} << (8 * (i + 1));
    }
    if (!whole) break;
    events.push_back({tick, message});
  }
  return tick;
}

// Converts ticks to microseconds along the tempo map (or at a fixed rate for SMPTE time).
class TickClock {
 public:
  TickClock(uint16_t division, std::vector<TempoChange> tempi) : tempi_(std::move(tempi)) {
    if (division & 0x8000) {
      const int framesPerSecond = -static_cast<int8_t>(division >> 8);
      const int ticksPerFrame = division & 0xFF;
      fixedMicrosecondsPerTick_ = framesPerSecond > 0 && ticksPerFrame > 0 ? 1e6 / (framesPerSecond * ticksPerFrame) : 0;
      smpte_ = true;
    } else {
      ticksPerQuarter_ = division;
    }
    std::stable_sort(tempi_.begin(), tempi_.end(), [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  }

  // Ticks must be asked for in rising order.
  uint64_t Microseconds(uint64_t tick) {
    if (smpte_) return Saturate(tick * fixedMicrosecondsPerTick_);
    if (ticksPerQuarter_ == 0) return 0;
    while (next_ < tempi_.size() && tempi_[next_].tick <= tick) {
      Advance(tempi_[next_].tick);
      tempo_ = tempi_[next_++].microsecondsPerQuarter;
    }
    Advance(tick);
    return Saturate(elapsed_);
  }

 private:
  void Advance(uint64_t tick) {
    elapsed_ += static_cast<double>(tick - tick_) * tempo_ / ticksPerQuarter_;
    tick_ = tick;
  }
  static uint64_t Saturate(double microseconds) {
    return microseconds >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(microseconds);
  }

  std::vector<TempoChange> tempi_;
  size_t next_ = 0;
  bool smpte_ = false;
  double fixedMicrosecondsPerTick_ = 0;
  uint32_t ticksPerQuarter_ = 0;
  uint32_t tempo_ = kDefaultMicrosecondsPerQuarter;
  uint64_t tick_ = 0;
  double elapsed_ = 0;  // microseconds up to tick_
};

}  // namespace

TuneSequence ReadTuneSequence(std::span<const uint8_t> file) {
  TuneSequence tune;
  ByteReader in(file);
  if (in.Take(4).size() < 4 || file[0] != 'M' || file[1] != 'T' || file[2] != 'h' || file[3] != 'd') return tune;
  const std::optional<uint32_t> headerLength = in.BigEndian(4);
  if (!headerLength || *headerLength < 6) return tune;
  const std::span<const uint8_t> header = in.Take(*headerLength);
  if (header.size() < 6) return tune;
  const uint16_t division = static_cast<uint16_t>((header[4] << 8) | header[5]);

  std::vector<TickEvent> events;
  std::vector<TempoChange> tempi;
  uint64_t endTick = 0;
  while (in.Left() >= 8) {
    const std::span<const uint8_t> tag = in.Take(4);
    const uint32_t length = *in.BigEndian(4);
    const std::span<const uint8_t> chunk = in.Take(length);  // a chunk cut short is read as far as it goes
    if (tag[0] == 'M' && tag[1] == 'T' && tag[2] == 'r' && tag[3] == 'k')
      endTick = std::max(endTick, ReadTrack(chunk, events, tempi));
  }
  // One list in playing order; at one tick the tracks keep the order of the file.
  std::stable_sort(events.begin(), events.end(), [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });

  TickClock clock(division, std::move(tempi));
  tune.events.reserve(events.size());
  for (const TickEvent& e : events) tune.events.push_back({clock.Microseconds(e.tick), e.message});
  tune.lengthMicroseconds = clock.Microseconds(std::max(endTick, events.empty() ? 0 : events.back().tick));
  return tune;
}

// src/reminders/tune_player_win.h
// The ring tunes, played once through the default MIDI output on a worker thread: PlayTune
// hands the tune over and returns at once, and a tune still playing is stopped first. Without a
// MIDI output (no device, or one that is busy) nothing is heard and nothing is said.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

// Where a tune's messages go: the system's default MIDI output, or a test's fake. Used by one
// playing thread at a time.
class TuneOutput {
 public:
  virtual ~TuneOutput() = default;
  virtual bool Open() = 0;                    // false: the tune is not played
  virtual void Send(uint32_t message) = 0;    // a short message (status | data1 << 8 | data2 << 16)
  virtual void Close() = 0;                   // every sounding note ends, and the output closes
};

// Plays ring tune `tune` (1..7) from the program's own bytes; any other number only stops the
// tune that plays.
void PlayTune(int tune);

// Stops the tune that plays, if any (the exit does this before it waits for the workers).
void StopTune();

// Makes the output of each tune played from now on (nullptr: the system's MIDI output again).
using TuneOutputFactory = std::function<std::unique_ptr<TuneOutput>()>;
void SetTuneOutputFactory(TuneOutputFactory factory);

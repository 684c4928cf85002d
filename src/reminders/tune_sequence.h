// src/reminders/tune_sequence.h
// A Standard MIDI File (format 0, 1 or 2) as a player sends it: the channel messages of every
// track merged into one list in playing order, each at its moment in microseconds from the start,
// with the tempo changes of any track applied to all. Meta events and system exclusive messages
// are not sent. The tune lasts until its last end of track (or its last event).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

struct TuneEvent {
  uint64_t atMicroseconds = 0;
  // A short MIDI message packed as midiOutShortMsg takes it: status | data1 << 8 | data2 << 16.
  uint32_t message = 0;
};

struct TuneSequence {
  std::vector<TuneEvent> events;  // by time; at one moment in file order, track by track
  uint64_t lengthMicroseconds = 0;
};

// Never fails: what follows a fault (a chunk cut short, a data byte without a status, a
// variable-length number of more than four bytes) is left out, and a file without its header
// gives no events.
TuneSequence ReadTuneSequence(std::span<const uint8_t> file);

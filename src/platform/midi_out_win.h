// src/platform/midi_out_win.h
// The owner of a MIDI output handle, like the owners of handle_win.h.
#pragma once
#include <windows.h>
#include <mmsystem.h>

// A MIDI output opened by midiOutOpen: reset (every sounding note ends) and closed by
// midiOutClose. A failed open holds nothing, whatever the call left in its handle.
class MidiOut {
 public:
  MidiOut() = default;
  ~MidiOut() { Close(); }
  MidiOut(const MidiOut&) = delete;
  MidiOut& operator=(const MidiOut&) = delete;

  // midiOutOpen of `device` without a callback; true when it is open.
  bool Open(UINT device) {
    Close();
    HMIDIOUT out = nullptr;
    if (midiOutOpen(&out, device, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
    out_ = out;
    return true;
  }
  HMIDIOUT Get() const { return out_; }
  explicit operator bool() const { return out_ != nullptr; }
  void Close() {
    if (!out_) return;
    midiOutReset(out_);
    midiOutClose(out_);
    out_ = nullptr;
  }

 private:
  HMIDIOUT out_ = nullptr;
};

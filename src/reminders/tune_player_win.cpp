// src/reminders/tune_player_win.cpp
// Each tune plays on a worker of its own, which waits between the tune's messages on the tune's
// stop event; stopping a tune sets that event. The output is one device, so a tune's worker
// opens it only after the worker of the tune before has closed it.
#include "reminders/tune_player_win.h"

#include <windows.h>

#include <mutex>
#include <utility>

#include "platform/handle_win.h"
#include "platform/midi_out_win.h"
#include "platform/worker_threads_win.h"
#include "reminders/tune_sequence.h"
#include "resources/media.h"

namespace {

class SystemTuneOutput : public TuneOutput {
 public:
  bool Open() override { return out_.Open(MIDI_MAPPER); }
  void Send(uint32_t message) override { midiOutShortMsg(out_.Get(), message); }
  void Close() override { out_.Close(); }

 private:
  MidiOut out_;
};

struct Playback {
  Handle stop{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  TuneSequence tune;
  std::unique_ptr<TuneOutput> output;
};

std::mutex g_currentMutex;
std::shared_ptr<Playback> g_current;  // the tune handed over last
std::mutex g_outputMutex;             // held by the worker whose tune has the output open
TuneOutputFactory g_factory;

// Microseconds since `start` on the performance counter.
uint64_t MicrosecondsSince(const LARGE_INTEGER& start, const LARGE_INTEGER& frequency) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<uint64_t>((now.QuadPart - start.QuadPart) * 1000000.0 / frequency.QuadPart);
}

// Waits until `due` microseconds after `start`; false when the tune was stopped meanwhile.
bool WaitUntil(const Playback& playback, uint64_t due, const LARGE_INTEGER& start, const LARGE_INTEGER& frequency) {
  for (;;) {
    const uint64_t now = MicrosecondsSince(start, frequency);
    const DWORD waitMs = due > now ? static_cast<DWORD>(std::min<uint64_t>((due - now + 999) / 1000, 60000)) : 0;
    if (WaitForSingleObject(playback.stop.Get(), waitMs) == WAIT_OBJECT_0) return false;
    if (waitMs == 0 || MicrosecondsSince(start, frequency) >= due) return true;
  }
}

void Play(Playback& playback) {
  std::lock_guard<std::mutex> device(g_outputMutex);
  if (WaitForSingleObject(playback.stop.Get(), 0) == WAIT_OBJECT_0) return;
  if (!playback.output->Open()) return;
  timeBeginPeriod(1);  // waits of a millisecond, not of the system's default tick
  LARGE_INTEGER frequency, start;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  bool playing = true;
  for (const TuneEvent& event : playback.tune.events) {
    playing = WaitUntil(playback, event.atMicroseconds, start, frequency);
    if (!playing) break;
    playback.output->Send(event.message);
  }
  if (playing) WaitUntil(playback, playback.tune.lengthMicroseconds, start, frequency);
  playback.output->Close();
  timeEndPeriod(1);
}

std::unique_ptr<TuneOutput> NewOutput() {
  if (g_factory) return g_factory();
  return std::make_unique<SystemTuneOutput>();
}

}  // namespace

void StopTune() {
  std::lock_guard<std::mutex> lock(g_currentMutex);
  if (g_current) SetEvent(g_current->stop.Get());
  g_current.reset();
}

void PlayTune(int tune) {
  StopTune();
  const media::FileBytes bytes = media::Tune(tune);
  if (bytes.empty()) return;
  auto playback = std::make_shared<Playback>();
  if (!playback->stop) return;
  playback->tune = ReadTuneSequence(bytes);
  playback->output = NewOutput();
  if (!playback->output) return;
  {
    std::lock_guard<std::mutex> lock(g_currentMutex);
    g_current = playback;
  }
  ProgramWorkers().Start([playback] { Play(*playback); });
}

void SetTuneOutputFactory(TuneOutputFactory factory) { g_factory = std::move(factory); }

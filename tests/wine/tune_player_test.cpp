// tests/wine/tune_player_test.cpp
// The tune player on its worker threads, with outputs that record what reaches them; and once
// with the system's MIDI output, which this Wine has none of.
#include "reminders/tune_player_win.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker_threads_win.h"
#include "reminders/tune_sequence.h"
#include "resources/media.h"

namespace {

// What the outputs saw, in order: "open 1", messages, "close 1", "open 2"...
class OutputLog {
 public:
  void Add(const std::string& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(entry);
    changed_.notify_all();
  }
  // Waits (at most 30 s) until `entry` is logged.
  bool WaitFor(const std::string& entry) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return Has(entry); });
  }
  std::vector<std::string> Entries() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
  }
  // The messages output `n` got.
  std::vector<std::string> MessagesOf(int n) {
    std::vector<std::string> messages;
    bool inside = false;
    for (const std::string& e : Entries()) {
      if (e == "open " + std::to_string(n)) inside = true;
      else if (e.rfind("open ", 0) == 0 || e.rfind("close ", 0) == 0) inside = false;
      else if (inside) messages.push_back(e);
    }
    return messages;
  }

  // An open that waits for Release, so a test can look while a worker is still opening.
  void HoldOpens() { held_ = true; }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }
  void WaitWhileHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return !held_; });
  }

 private:
  bool Has(const std::string& entry) const {
    for (const std::string& e : entries_)
      if (e == entry) return true;
    return false;
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> entries_;
  bool held_ = false;
};

class RecordingOutput : public TuneOutput {
 public:
  RecordingOutput(OutputLog& log, int number, bool opens) : log_(log), number_(number), opens_(opens) {}
  bool Open() override {
    log_.WaitWhileHeld();
    if (!opens_) return false;
    log_.Add("open " + std::to_string(number_));
    return true;
  }
  void Send(uint32_t message) override { log_.Add(std::to_string(message)); }
  void Close() override { log_.Add("close " + std::to_string(number_)); }

 private:
  OutputLog& log_;
  int number_;
  bool opens_;
};

std::vector<std::string> MessagesOfTune(int n) {
  std::vector<std::string> messages;
  for (const TuneEvent& e : ReadTuneSequence(media::Tune(n)).events) messages.push_back(std::to_string(e.message));
  return messages;
}

// Waits (at most `ms`) until no worker runs.
bool WorkersEnd(int ms = 6000) {
  for (int i = 0; i < ms / 20; ++i) {
    if (ProgramWorkers().Running() == 0) return true;
    Sleep(20);
  }
  return false;
}

class TunePlayer : public ::testing::Test {
 protected:
  void UseRecordingOutputs(bool opens = true) {
    SetTuneOutputFactory([this, opens] { return std::make_unique<RecordingOutput>(log_, ++made_, opens); });
  }
  void TearDown() override {
    log_.Release();
    StopTune();
    EXPECT_TRUE(WorkersEnd());
    SetTuneOutputFactory(nullptr);
  }
  OutputLog log_;
  int made_ = 0;
};

TEST_F(TunePlayer, ReturnsAtOnceAndPlaysTheWholeTuneInOrderOnItsOwnThread) {
  UseRecordingOutputs();
  log_.HoldOpens();
  PlayTune(1);  // returns while its worker still waits to open the output
  EXPECT_EQ(ProgramWorkers().Running(), 1);
  EXPECT_TRUE(log_.Entries().empty());
  log_.Release();
  ASSERT_TRUE(log_.WaitFor("close 1"));
  EXPECT_EQ(log_.MessagesOf(1), MessagesOfTune(1));
}

TEST_F(TunePlayer, ANewTuneStopsTheOneStillPlayingBeforeItOpensTheOutput) {
  UseRecordingOutputs();
  PlayTune(3);  // fourteen seconds long
  ASSERT_TRUE(log_.WaitFor("open 1"));
  PlayTune(6);
  ASSERT_TRUE(log_.WaitFor("close 2"));
  const std::vector<std::string> entries = log_.Entries();
  std::vector<std::string> order;
  for (const std::string& e : entries)
    if (e.rfind("open", 0) == 0 || e.rfind("close", 0) == 0) order.push_back(e);
  EXPECT_EQ(order, (std::vector<std::string>{"open 1", "close 1", "open 2", "close 2"}));
  EXPECT_LT(log_.MessagesOf(1).size(), MessagesOfTune(3).size());
  EXPECT_EQ(log_.MessagesOf(2), MessagesOfTune(6));
}

TEST_F(TunePlayer, StopEndsTheTuneAndNumbersOutsideOneToSevenPlayNothing) {
  UseRecordingOutputs();
  PlayTune(3);
  ASSERT_TRUE(log_.WaitFor("open 1"));
  StopTune();
  ASSERT_TRUE(log_.WaitFor("close 1"));
  for (int n : {0, 8, -1}) PlayTune(n);
  EXPECT_TRUE(WorkersEnd());
  EXPECT_EQ(made_, 1);
}

TEST_F(TunePlayer, AnOutputThatDoesNotOpenIsLeftQuietly) {
  UseRecordingOutputs(false);
  PlayTune(2);
  EXPECT_TRUE(WorkersEnd());
  EXPECT_TRUE(log_.Entries().empty());

  // The system's output: this Wine has no MIDI device, and the worker ends without a word (with
  // one, the last tune plays to its end).
  SetTuneOutputFactory(nullptr);
  for (int n = 1; n <= media::kTuneCount; ++n) PlayTune(n);
  EXPECT_TRUE(WorkersEnd(30000));
}

}  // namespace

// src/platform/worker_threads_win.h
// The program's worker threads (blocking work such as starting a program through the shell).
// Each is tracked from its start, so that the exit can wait for all of them before anything is
// torn down; once the exit has begun no new one starts.
#pragma once
#include <windows.h>

#include <functional>
#include <mutex>
#include <vector>

#include "platform/handle_win.h"

class WorkerThreads {
 public:
  WorkerThreads() = default;
  ~WorkerThreads() { JoinAll(); }
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  // Runs `work` on a thread of its own, which owns it; nothing it throws leaves the thread.
  // False when the exit has begun or no thread could be made (then `work` does not run).
  bool Start(std::function<void()> work);

  // From now on Start refuses. Waits until every worker has ended; the message boxes and other
  // windows a worker shows meanwhile are asked to close (WM_CLOSE), as their owner is leaving.
  void JoinAll();

  // Workers started and not yet ended.
  int Running();

 private:
  struct Worker {
    Handle thread;
    DWORD id = 0;
  };
  std::mutex mutex_;
  std::vector<Worker> workers_;
  bool closing_ = false;
};

// The process's workers.
WorkerThreads& ProgramWorkers();

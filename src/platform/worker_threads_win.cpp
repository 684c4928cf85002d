// src/platform/worker_threads_win.cpp
#include "platform/worker_threads_win.h"

#include <memory>
#include <utility>

#include "platform/exception_boundary.h"

namespace {

DWORD WINAPI RunWorker(LPVOID parameter) {
  std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
  ExceptionBoundary([&] { (*work)(); });
  ExceptionBoundary([&] { work.reset(); });  // what the work captured is released on its thread
  return 0;
}

bool HasEnded(const Handle& thread) { return WaitForSingleObject(thread.Get(), 0) == WAIT_OBJECT_0; }

BOOL CALLBACK AskToClose(HWND window, LPARAM) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

bool WorkerThreads::Start(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (closing_) return false;
  std::erase_if(workers_, [](const Worker& worker) { return HasEnded(worker.thread); });
  auto job = std::make_unique<std::function<void()>>(std::move(work));
  Worker worker;
  worker.thread = Handle(CreateThread(nullptr, 0, RunWorker, job.get(), 0, &worker.id));
  if (!worker.thread) return false;
  job.release();  // the thread owns it now
  workers_.push_back(std::move(worker));
  return true;
}

void WorkerThreads::JoinAll() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  // Only Start changes the list, and it refuses from here on.
  for (;;) {
    std::vector<HANDLE> running;
    for (const Worker& worker : workers_) {
      if (HasEnded(worker.thread)) continue;
      running.push_back(worker.thread.Get());
      EnumThreadWindows(worker.id, AskToClose, 0);
    }
    if (running.empty()) break;
    // Messages sent to this thread meanwhile (a shell broadcast, say) are answered while waiting.
    if (MsgWaitForMultipleObjects(1, running.data(), FALSE, 100, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
      MSG msg;
      PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  workers_.clear();
}

int WorkerThreads::Running() {
  std::lock_guard<std::mutex> lock(mutex_);
  int running = 0;
  for (const Worker& worker : workers_) running += HasEnded(worker.thread) ? 0 : 1;
  return running;
}

WorkerThreads& ProgramWorkers() {
  static WorkerThreads workers;
  return workers;
}

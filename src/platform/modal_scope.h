// src/platform/modal_scope.h
// Marked modal boxes of the program: a ModalScope marks one box open for as long as it lives,
// on any thread, and the counter says whether any is open. Scopes nest: with two boxes open the
// counter stays set until both are closed, and a box left by an exception is unmarked too.
#pragma once
#include <atomic>

class ModalCounter {
 public:
  bool AnyOpen() const { return open_.load() > 0; }
  int OpenCount() const { return open_.load(); }

 private:
  friend class ModalScope;
  std::atomic<int> open_{0};
};

class ModalScope {
 public:
  explicit ModalScope(ModalCounter& counter) : counter_(counter) { counter_.open_.fetch_add(1); }
  ~ModalScope() { counter_.open_.fetch_sub(1); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  ModalCounter& counter_;
};

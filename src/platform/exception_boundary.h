// src/platform/exception_boundary.h
// Where the system calls the program (window and dialog procedures, timer callbacks, hooks,
// enumeration callbacks, thread functions) no exception may pass: it would unwind through the
// system's frames. ExceptionBoundary runs the program's part and swallows what it throws (a
// std::bad_alloc on a huge file, say); the event is dropped and the program goes on.
#pragma once
#include <cstdint>
#include <exception>
#include <utility>

// Notes a swallowed exception.
void NoteSwallowedException(const char* what) noexcept;
// How many exceptions the boundaries have swallowed since the program started.
std::uint64_t SwallowedExceptionCount() noexcept;

// Runs `body`; returns its result, or `onException` when it threw.
template <typename Result, typename Body>
Result ExceptionBoundary(Result onException, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& e) {
    NoteSwallowedException(e.what());
  } catch (...) {
    NoteSwallowedException("unknown exception");
  }
  return onException;
}

template <typename Body>
void ExceptionBoundary(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (const std::exception& e) {
    NoteSwallowedException(e.what());
  } catch (...) {
    NoteSwallowedException("unknown exception");
  }
}

// src/platform/heap_usage_win.h
// What the process's heaps hold: the bytes of the blocks in use (the program's allocations and
// those of the system libraries that share its heaps) and the bytes the heaps have committed. A
// growth of the first is memory still held; a growth of the second alone is room the heaps keep
// for later allocations. For a driver watching the program over a long run.
#pragma once
#include <cstdint>

struct HeapUsage {
  uint64_t inUse = 0;      // bytes of the busy blocks of every heap of the process
  uint64_t committed = 0;  // bytes committed to those heaps, free room included
};

// Walks every heap (each locked while it is walked): milliseconds for heaps of tens of MB.
HeapUsage CurrentHeapUsage();

// src/platform/heap_usage_win.cpp
#include "platform/heap_usage_win.h"

#include <windows.h>

#include <vector>

HeapUsage CurrentHeapUsage() {
  HeapUsage usage;
  std::vector<HANDLE> heaps(64);
  DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  // GetProcessHeaps returns the full number of heaps even when the buffer is too small. For
  // example, 70 heaps with room for 64 returns 70; the vector grows to 70 and the second call
  // fills it.
  if (count > heaps.size()) {  // more heaps than room: ask again with room for all
    heaps.resize(count);
    count = GetProcessHeaps(count, heaps.data());
  }
  // If heaps were added between the two calls, or the call failed with 0, nothing is walked and
  // the usage stays zero.
  heaps.resize(count <= heaps.size() ? count : 0);
  for (HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_REGION) {
        usage.committed += entry.Region.dwCommittedSize;
      } else if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
        usage.inUse += entry.cbData;
      }
    }
    HeapUnlock(heap);
  }
  return usage;
}

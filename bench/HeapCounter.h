#pragma once
// Counts the heap of the whole process, the libraries' too: every
// allocation is counted on its way to the C library, since mallinfo tells
// only what is held at the moment it is asked and the resident set counts
// pages the allocator keeps. Include in one source of a benchmark program:
// it defines the C allocation functions.
#include <malloc.h>

#include <atomic>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace heap_counter {

inline std::atomic<long long> g_heapNow{0};
inline std::atomic<long long> g_heapPeak{0};

inline void CountHeap(long long delta) {
  const long long now = g_heapNow.fetch_add(delta, std::memory_order_relaxed) + delta;
  long long peak = g_heapPeak.load(std::memory_order_relaxed);
  while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

inline void* Counted(void* p) {
  if (p) CountHeap((long long)malloc_usable_size(p));
  return p;
}

// Bytes the heap holds now.
inline double HeapNow() { return double(g_heapNow.load()); }

// The most the heap held while work ran; before says what it held when
// work began. What work returns is freed inside the measurement.
template <class Work>
double PeakHeapOf(Work&& work, double& before) {
  before = HeapNow();
  g_heapPeak.store(g_heapNow.load());
  { auto kept = work(); }
  return double(g_heapPeak.load());
}

// Heap held by what work returns.
template <class Work>
double HeapOf(Work&& work) {
  const double before = HeapNow();
  auto kept = work();
  return HeapNow() - before;
}

}  // namespace heap_counter

extern "C" {
void* malloc(size_t size) { return heap_counter::Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return heap_counter::Counted(__libc_calloc(count, size)); }
void* realloc(void* p, size_t size) {
  const long long before = p ? (long long)malloc_usable_size(p) : 0;
  void* q = __libc_realloc(p, size);
  // A failed realloc keeps the old block; a zero size frees it.
  if (q) heap_counter::CountHeap((long long)malloc_usable_size(q) - before);
  else if (size == 0) heap_counter::CountHeap(-before);
  return q;
}
void free(void* p) {
  if (p) heap_counter::CountHeap(-(long long)malloc_usable_size(p));
  __libc_free(p);
}
void* memalign(size_t alignment, size_t size) { return heap_counter::Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) { return heap_counter::Counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** out, size_t alignment, size_t size) {
  void* p = heap_counter::Counted(__libc_memalign(alignment, size));
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void* valloc(size_t size) { return heap_counter::Counted(__libc_memalign(4096, size)); }
void* pvalloc(size_t size) { return heap_counter::Counted(__libc_memalign(4096, (size + 4095) / 4096 * 4096)); }
}

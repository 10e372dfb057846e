#include "VeskResultRecordPool.h"

#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VESK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_POOL_OFF 1
#endif
#endif

namespace result_record_pool {
namespace {
constexpr std::size_t kStep = 16;
constexpr std::size_t kLists = 128;  // records up to 2 KiB
// A thread keeps at most this much in all its lists; more is given back to
// the heap, so a very large job does not hold its peak for ever.
constexpr std::size_t kKeptBytes = std::size_t(64) << 20;

struct Block {
  Block* next;
};

// Trivially destructible, so it stays usable after the thread's guard has
// emptied it (records freed by static objects at exit).
struct Lists {
  Block* head[kLists];
  std::size_t count[kLists];
  std::size_t keptBytes;
  bool open;
  bool closed;
};
thread_local Lists lists{};

struct Guard {
  bool made = false;
  ~Guard() {
    for (std::size_t i = 0; i < kLists; ++i) {
      while (Block* b = lists.head[i]) {
        lists.head[i] = b->next;
        ::operator delete(b);
      }
      lists.count[i] = 0;
    }
    lists.keptBytes = 0;
    lists.closed = true;
  }
};
thread_local Guard guard;

#ifndef VESK_POOL_OFF
std::size_t ListOf(std::size_t size) { return (size + kStep - 1) / kStep; }
#endif
}  // namespace

// Zeroed, new or reused: the padding inside a record's save record is
// written to snapshots as it lies, so it must not carry an earlier
// object's bytes.
void* Take(std::size_t size) {
  std::size_t bytes = size;
  void* memory = nullptr;
#ifndef VESK_POOL_OFF
  const std::size_t i = ListOf(size);
  // Whole steps always: any thread may later keep the block in its list.
  if (i < kLists) bytes = i * kStep;
  if (i < kLists && !lists.closed) {
    if (Block* b = lists.head[i]) {
      lists.head[i] = b->next;
      --lists.count[i];
      lists.keptBytes -= bytes;
      memory = b;
    } else {
      if (!lists.open) {
        lists.open = true;
        guard.made = true;  // its destructor empties the lists at thread end
      }
      memory = ::operator new(bytes);
    }
  }
#endif
  if (!memory) memory = ::operator new(bytes);
  return std::memset(memory, 0, bytes);
}

void Give(void* memory, [[maybe_unused]] std::size_t size) noexcept {
  if (!memory) return;
#ifndef VESK_POOL_OFF
  const std::size_t i = ListOf(size);
  if (i < kLists && !lists.closed && lists.open && lists.keptBytes + i * kStep <= kKeptBytes) {
    auto* b = static_cast<Block*>(memory);
    b->next = lists.head[i];
    lists.head[i] = b;
    ++lists.count[i];
    lists.keptBytes += i * kStep;
    return;
  }
#endif
  ::operator delete(memory);
}

bool Enabled() {
#ifdef VESK_POOL_OFF
  return false;
#else
  return true;
#endif
}

std::size_t SpareBlocks() {
  std::size_t n = 0;
  for (std::size_t c : lists.count) n += c;
  return n;
}

}  // namespace result_record_pool

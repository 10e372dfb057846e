#pragma once
// Memory for the small result records a calculation makes by the thousand
// (per check point, action, combination and load case) and frees all at
// once when the next one starts. A free list per size keeps that churn off
// the general heap: the records of the last calculation are the memory of
// the next one. Only memory is reused; every record is constructed anew.
#include <cstddef>

namespace result_record_pool {
void* Take(std::size_t size);
void Give(void* memory, std::size_t size) noexcept;
// The blocks this thread keeps for reuse, for tests.
std::size_t SpareBlocks();
}  // namespace result_record_pool

// In a class body after VESK_CLASS: the class and those derived from it
// take their memory from the pool. The sized delete gets the size of the
// object's own class through its virtual destructor.
#define VESK_POOLED_RECORD                                                                          \
 public:                                                                                            \
  static void* operator new(std::size_t size) { return result_record_pool::Take(size); }          \
  static void operator delete(void* memory, std::size_t size) noexcept {                           \
    result_record_pool::Give(memory, size);                                                        \
  }                                                                                                 \
                                                                                                    \
 private:

namespace result_record_pool {
// False in sanitized builds: there every record keeps its own heap block,
// so a use after free is still caught.
bool Enabled();
}  // namespace result_record_pool

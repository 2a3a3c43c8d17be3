// Replaces the global allocation functions with counting ones. Each block
// carries its size in a 16-byte header, which keeps the alignment that
// operator new promises.

#include "counting_allocator.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tolvarin::bench {
namespace {

// The pointer handed to callers lies this many bytes past the malloc'd block, and release steps
// back by the same amount to reach the stored size.
constexpr std::size_t header = 16;
// Counts only the bytes callers asked for; headers are not included.
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* allocate(std::size_t size) {
  void* block = std::malloc(size + header);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  // fetch_add returns the value before the addition, so adding size again gives the total
  // including this block: live 100 and size 24 give now 124.
  std::size_t now = live.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t seen = peak.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads seen with the current peak, so the loop ends once
  // peak is at least now, whether this thread or another raised it; spurious failures just retry.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return static_cast<char*>(block) + header;
}

void release(void* pointer) noexcept {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - header;
  // Subtracts the size written at allocation, so live drops by what the caller asked for.
  live.fetch_sub(*static_cast<std::size_t*>(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

Heap_Counts heap_counts() noexcept { return {live.load(), peak.load()}; }

// After this, peak minus the live count read just before is the high-water mark of whatever runs
// next.
void reset_peak() noexcept { peak.store(live.load()); }

}  // namespace tolvarin::bench

void* operator new(std::size_t size) { return tolvarin::bench::allocate(size); }
void* operator new[](std::size_t size) { return tolvarin::bench::allocate(size); }
// Turns the bad_alloc thrown by allocate into the null result that the nothrow form must give.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return tolvarin::bench::allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* pointer) noexcept { tolvarin::bench::release(pointer); }
void operator delete[](void* pointer) noexcept { tolvarin::bench::release(pointer); }
// The size argument is ignored; the header already holds the size.
void operator delete(void* pointer, std::size_t) noexcept { tolvarin::bench::release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { tolvarin::bench::release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { tolvarin::bench::release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { tolvarin::bench::release(pointer); }

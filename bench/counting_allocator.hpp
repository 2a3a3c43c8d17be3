#pragma once
// A global operator new/delete that counts live and peak heap bytes, so the
// benchmark can show what one call allocates.

#include <cstddef>

namespace tolvarin::bench {

struct Heap_Counts {
  std::size_t live;  ///< bytes allocated and not yet freed
  std::size_t peak;  ///< the largest `live` since the last reset_peak
};

Heap_Counts heap_counts() noexcept;
/// Sets the peak to the current live count.
void reset_peak() noexcept;

}  // namespace tolvarin::bench

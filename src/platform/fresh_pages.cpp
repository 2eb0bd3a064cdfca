/*
 * Clears a block by zeroing its ragged ends by hand and dropping the whole pages between them with
 * madvise; a block holding fewer than two whole pages, a refused call or another system gets a
 * plain memset.
 */
#include "platform/fresh_pages.h"

#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tavik {

void zero_fresh_pages(void* p, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(p);
#if defined(__linux__)
  const long page_size = sysconf(_SC_PAGESIZE);
  if (page_size > 0) {
    const auto page = static_cast<std::uintptr_t>(page_size);
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    // With 4096-byte pages, begin 5000 gives first 8192, so 3192 bytes go to memset.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + size) / page * page;
    if (last > first + page) {
      std::memset(bytes, 0, first - begin);
      std::memset(reinterpret_cast<unsigned char*>(last), 0, begin + size - last);
      if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0) return;
      std::memset(reinterpret_cast<unsigned char*>(first), 0, last - first);
      return;
    }
  }
#endif
  std::memset(bytes, 0, size);
}

}  // namespace tavik

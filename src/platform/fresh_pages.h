// Zeroing a large block by handing its pages back to the system.
#pragma once

#include <cstddef>

namespace tavik {

// Zeroes size bytes at p. The whole pages inside the block go back to the
// system, which maps them again, zeroed, where they are next touched, so a
// large context that is cleared holds memory only for what is used after.
// p must lie in private anonymous memory (the heap, the stack or zero-
// initialised statics); where the system refuses, the pages are zeroed in place.
void zero_fresh_pages(void* p, std::size_t size);

}  // namespace tavik

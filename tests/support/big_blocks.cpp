// Test programs make and drop engines and game objects of more than 30 MiB
// by the hundred. Each fresh block of that size faults in every page again
// (and, in the sanitizer build, its shadow too), which costs more than most
// tests themselves; so the blocks of that size a test frees are kept and
// handed to the next request of the same size instead. A kept block is
// poisoned for the address checker until it is handed out again, so that a
// read or write through a freed engine is still reported.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TAVIK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVIK_TEST_ASAN 1
#endif
#endif
#ifdef TAVIK_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Blocks from this size up are kept when freed.
constexpr std::size_t kBigBlock = std::size_t{4} << 20;
// At most this many blocks are kept at a time.
constexpr int kKeptSlots = 6;

struct Kept {
  void* block;
  std::size_t size;
};

Kept kept[kKeptSlots];
int kept_count = 0;
std::atomic_flag kept_lock = ATOMIC_FLAG_INIT;

struct Lock {
  Lock() {
    while (kept_lock.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~Lock() { kept_lock.clear(std::memory_order_release); }
};

// A kept block of at least n bytes (and not much more), or null.
void* take_kept(std::size_t n) {
  void* p = nullptr;
  {
    Lock lock;
    for (int k = 0; k < kept_count; ++k) {
      if (kept[k].size >= n && kept[k].size - n <= n / 8) {
        p = kept[k].block;
        kept[k] = kept[--kept_count];
        break;
      }
    }
  }
#ifdef TAVIK_TEST_ASAN
  if (p) ASAN_UNPOISON_MEMORY_REGION(p, malloc_usable_size(p));
#endif
  return p;
}

// Keeps a big freed block if there is room; whether it was kept.
bool keep(void* p) {
  const std::size_t size = malloc_usable_size(p);
  if (size < kBigBlock) return false;
#ifdef TAVIK_TEST_ASAN
  ASAN_POISON_MEMORY_REGION(p, size);
#endif
  {
    Lock lock;
    if (kept_count < kKeptSlots) {
      kept[kept_count++] = {p, size};
      return true;
    }
  }
#ifdef TAVIK_TEST_ASAN
  ASAN_UNPOISON_MEMORY_REGION(p, size);
#endif
  return false;
}

void* allocate(std::size_t n) {
  if (n >= kBigBlock) {
    if (void* p = take_kept(n)) return p;
  }
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void release(void* p) {
  if (p && !keep(p)) std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }

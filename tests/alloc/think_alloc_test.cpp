// A think allocates nothing: this test program replaces the global allocation
// functions with counting ones and runs whole thinks between two readings.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "choice/think.h"
#include "support/diagram.h"

namespace {

std::atomic<long> allocations{0};

// Counts one allocation and takes the memory from malloc.
void* counted(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tavik::test {
namespace {

TEST(ThinkAllocation, AThinkAllocatesNothing) {
  auto e = new_position(R"(
    . . X O . . .
    . X O . O . .
    . . X O . . .
    . . . X . . .
    . O . . . X .
  )", at(8, 8));
  for (int level = 1; level <= 5; ++level) {
    e->level = level;
    e->cur_side = 1;
    e->pass_flag = 0;
    const long before = allocations.load();
    think(*e);
    EXPECT_EQ(allocations.load() - before, 0) << "level " << level;
  }
  // The counter is live: an allocation outside the think is seen.
  const long before = allocations.load();
  auto probe = std::make_unique<int>(5);
  EXPECT_EQ(allocations.load() - before, 1);
}

}  // namespace
}  // namespace tavik::test

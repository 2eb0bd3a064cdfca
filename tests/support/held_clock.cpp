/*
 * Parks the thread that reads the clock on a condition variable. The flags inside and go, both
 * guarded by held.m, carry the handshake between that thread and the test.
 */
#include "support/held_clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/local_clock.h"

namespace tavik::test {
namespace {

struct HeldThink {
  std::mutex m;
  std::condition_variable cv;
  bool inside = false;
  bool go = false;
} held;

// The clock reader: says it was reached, then waits for the test.
LocalTime holding_clock() {
  std::unique_lock<std::mutex> lock(held.m);
  held.inside = true;
  held.cv.notify_all();
  // Since go stays set once released, later reads pass straight through until hold_think_at_clock
  // clears it again.
  held.cv.wait(lock, [] { return held.go; });
  return LocalTime{2031, 2, 28, 9, 15, 10};
}

}  // namespace

void hold_think_at_clock() {
  {
    std::lock_guard<std::mutex> lock(held.m);
    held.inside = false;
    held.go = false;
  }
  read_local_clock_with(holding_clock);
}

bool wait_until_think_held() {
  std::unique_lock<std::mutex> lock(held.m);
  return held.cv.wait_for(lock, std::chrono::seconds(60), [] { return held.inside; });
}

void let_held_think_go() {
  {
    std::lock_guard<std::mutex> lock(held.m);
    held.go = true;
  }
  held.cv.notify_all();
}

}  // namespace tavik::test

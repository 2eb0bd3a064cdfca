#include "platform/local_clock.h"

#include <ctime>
#include <mutex>

namespace tavik {
namespace {

std::mutex clock_lock;
bool held = false;
LocalTime held_time{};
LocalTime (*clock_reader)() = nullptr;

}  // namespace

// The local time now, the time the clock is held at, or the reader's time.
LocalTime local_now() {
  LocalTime (*reader)() = nullptr;
  {
    std::lock_guard<std::mutex> guard(clock_lock);
    if (held) return held_time;
    reader = clock_reader;
  }
  if (reader != nullptr) return reader();
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Holds the clock at t until release_local_clock.
void hold_local_clock(const LocalTime& t) {
  std::lock_guard<std::mutex> guard(clock_lock);
  held = true;
  held_time = t;
}

// Reads the clock through reader instead of the system time until released.
void read_local_clock_with(LocalTime (*reader)()) {
  std::lock_guard<std::mutex> guard(clock_lock);
  clock_reader = reader;
}

// Lets the clock follow the system time again.
void release_local_clock() {
  std::lock_guard<std::mutex> guard(clock_lock);
  held = false;
  clock_reader = nullptr;
}

}  // namespace tavik

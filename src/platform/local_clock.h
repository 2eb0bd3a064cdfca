// The local clock: read for the date of a game and for the engine's first move.
// Tests can hold it at a fixed time.
#pragma once

namespace tavik {

struct LocalTime {
  int year;    // e.g. 2024
  int month;   // 1..12
  int day;     // 1..31
  int hour;    // 0..23
  int minute;  // 0..59
  int second;  // 0..59 (60 in a leap second)
};

// The local time now, the time the clock is held at, or the reader's time.
LocalTime local_now();

// Holds the clock at t until release_local_clock.
void hold_local_clock(const LocalTime& t);

// Reads the clock through reader instead of the system time, until
// release_local_clock; a held time still comes first. Tests use it to stop a
// request at the moment it reads the clock.
void read_local_clock_with(LocalTime (*reader)());

// Lets the clock follow the system time again.
void release_local_clock();

}  // namespace tavik

#include "platform/local_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace tavik {
namespace {

TEST(LocalClock, HeldClockAnswersItsTimeUntilReleased) {
  hold_local_clock(LocalTime{2031, 2, 28, 23, 59, 31});
  const LocalTime t = local_now();
  EXPECT_EQ(t.year, 2031);
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 28);
  EXPECT_EQ(t.second, 31);
  release_local_clock();

  // Released, it follows the system clock again (a plausible present date).
  const LocalTime now = local_now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 60);
}

LocalTime reader_time() { return LocalTime{2040, 7, 1, 6, 5, 44}; }

// A reader stands in for the system time; a held time still comes first, and
// the release forgets both.
TEST(LocalClock, ReaderAnswersUntilReleasedAndAHeldTimeComesFirst) {
  read_local_clock_with(reader_time);
  EXPECT_EQ(local_now().year, 2040);
  EXPECT_EQ(local_now().second, 44);
  hold_local_clock(LocalTime{2031, 2, 28, 23, 59, 31});
  EXPECT_EQ(local_now().year, 2031);
  release_local_clock();
  EXPECT_NE(local_now().year, 2040);
  EXPECT_NE(local_now().year, 2031);
}

}  // namespace
}  // namespace tavik

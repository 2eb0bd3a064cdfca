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

}  // namespace
}  // namespace tavik

#include "choice/candidates.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavik {
namespace {

struct CandidatesTest : ::testing::Test {
  std::unique_ptr<GoEngine> e = std::make_unique<GoEngine>();
};

TEST_F(CandidatesTest, SortsDescendingAndKeepsTiesInOrder) {
  int v[] = {-5, 3, 9, 3, 40000, 9, -100};
  int x[] = {0, 1, 2, 3, 4, 5, 6};
  int y[] = {0, 11, 12, 13, 14, 15, 16};
  sort_candidates(*e, 6, v, x, y);
  const int want_v[] = {-5, 40000, 9, 9, 3, 3, -100};
  const int want_x[] = {0, 4, 2, 5, 1, 3, 6};
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(v[i], want_v[i]) << i;
    EXPECT_EQ(x[i], want_x[i]) << i;
    EXPECT_EQ(y[i], want_x[i] + 10 + (i == 0 ? -10 : 0)) << i;
  }
}

TEST_F(CandidatesTest, ShortListsDoNotMove) {
  int v[] = {7, 1, 5};
  int x[] = {0, 1, 2};
  int y[] = {0, 1, 2};
  sort_candidates(*e, 1, v, x, y);
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[2], 5);
  sort_candidates(*e, 0, v, x, y);
  EXPECT_EQ(v[0], 7);
}

TEST_F(CandidatesTest, FillValueMapLeavesTheBorder) {
  MoveMap m;
  for (auto& row : m)
    for (int& c : row) c = -3;
  fill_value_map(*e, m, 0);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) {
      const bool inside = x >= 1 && y >= 1;
      EXPECT_EQ(m[x][y], inside ? 0 : -3) << x << "," << y;
    }
}

}  // namespace
}  // namespace tavik

#include "board/weak_enemy_mals.h"

#include <gtest/gtest.h>

#include "groups/mal_build.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

// A friendly group beyond a weak enemy chain is found through it; a strong
// enemy chain hides it, and a friendly stone beside the empty zone is found either way.
TEST(WeakEnemyMals, FriendsBeyondWeakEnemyChainsAndBesideTheZone) {
  for (int status : {1, 4}) {
    auto e = new_position(R"(
        . . . . . . .
        . X O . X . .
        . . . . . . .
        . . . . . . .
        . X . . . . .
    )", at(4, 4));
    const int white = chain_at(*e, 6, 5);
    e->dol_status[white] = status;
    rebuild_mals(*e);
    const int m = e->mal_pan[5][5], beyond = e->mal_pan[8][5], below = e->mal_pan[5][8];
    mal_side_weak_enemy_mals(*e, m);
    // The stone at (5,8) stands beside zone point (5,7).
    ASSERT_EQ(e->mal_ptr(m)->zone[5][7], 2);
    std::vector<int> want = status == 1 ? std::vector<int>{beyond, m, below} : std::vector<int>{below};
    EXPECT_EQ(found_ids(*e), want) << status << "\n" << map_text(e->mal_ptr(m)->zone);
  }
}

}  // namespace
}  // namespace tavik::test

// The connection map: nothing is evaluated below level 5 where no group is
// weak, no two own groups meet and no killing or saving move is recorded.
#include "choice/connection_map.h"

#include <gtest/gtest.h>

#include "support/diagram.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

TEST(ConnectionMap, NoWeakGroupsNoValuesBelowLevelFive) {
  for (const float saf : {0.9f, 0.05f}) {
    GoEngine& e = position(R"(
        X . . . .
        . . . . .
        . . . . O
    )", at(4, 4));
    e.cur_side = 1;
    e.level = 4;
    set_group(e, 1, {chain_at(e, 4, 4)}, saf);
    set_group(e, 2, {chain_at(e, 8, 6)}, saf);
    e.mal_ptr(1)->p_saf = saf;
    e.mal_ptr(2)->p_saf = saf;
    MoveMap conn = {};
    float connf[20][20] = {};
    make_conn_map(e, conn, 1.0f, connf);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        ASSERT_EQ(conn[x][y], 0) << saf << " at " << x << "," << y << "\n" << map_text(conn);
        ASSERT_EQ(connf[x][y], 0.0f) << saf << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace tavik::test

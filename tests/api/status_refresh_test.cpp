// The refresh of the chain statuses that runs before every think of the
// engine after the opponent's move, watched through a short game.
#include <gtest/gtest.h>

#include <memory>

#include "api/game.h"

namespace tavik::test {
namespace {

// The host's stones, tried in order; taken or refused points are passed over.
constexpr int kHostPoints[][2] = {{16, 4}, {4, 16}, {16, 16}, {10, 10}, {3, 10}, {10, 3}, {17, 10}, {10, 17},
                                  {6, 6}, {14, 14}, {6, 14}, {14, 6}, {9, 15}, {15, 9}};

// From move 11 on, before each think the engine reads the chain of the host's
// last stone, and the analysis of the think writes the worth of every chain.
TEST(StatusRefresh, RunsBeforeEveryEngineMove) {
  auto g = std::make_unique<GoGame>();
  ASSERT_EQ(g->init_game_params(0, 6, 1, 0), 1);
  g->reset_game();
  GoEngine& e = g->engine;
  int next = 0;
  bool read_after_ten = false;
  for (int turn = 0; turn < 12; ++turn) {
    int hx = 0, hy = 0;
    while (next < static_cast<int>(std::size(kHostPoints)) && hx == 0) {
      const int x = kHostPoints[next][0], y = kHostPoints[next][1];
      ++next;
      if (e.pan[x][y] == 0 && g->put_stone(x, y) == 1) hx = x, hy = y;
    }
    ASSERT_NE(hx, 0) << "the host ran out of points";
    int x = 0, y = 0;
    ASSERT_EQ(g->play_computer(&x, &y), 1);
    const int host_chain = e.dol_pan[hx][hy];
    if (e.move_number - 1 <= 10) continue;
    if (host_chain == 0) continue;  // the engine captured it
    EXPECT_EQ(e.dol_ptr(host_chain)->searched, 1) << "turn " << turn;
    for (int d = 1; d <= e.dolnumber; ++d) {
      const int s = e.dol_status[d];
      EXPECT_TRUE(s >= 0 && s <= 4) << "chain " << d;
      if (e.dol_stones[d] > 0 && (s == 4 || s == 0)) {
        EXPECT_EQ(e.dol_ptr(d)->kill_count + e.dol_ptr(d)->save_count, 0) << "chain " << d;
      }
    }
    // The analysis of the think wrote every live chain's worth (both passes floor it at 0.1 or more).
    for (int d = 1; d <= e.dolnumber; ++d)
      if (e.dol_stones[d] > 0 && d != e.dol_pan[x > 0 ? x : 0][y > 0 ? y : 0]) {
        EXPECT_GT(e.dol_value[d], 0.0f) << "chain " << d;
      }
    read_after_ten = true;
  }
  EXPECT_TRUE(read_after_ten);
}

}  // namespace
}  // namespace tavik::test

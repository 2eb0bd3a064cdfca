// Short whole games at the levels where the urgent rules run: the engine
// never plays an illegal move, against a random legal opponent and itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "api/host_api.h"
#include "choice/analysis.h"
#include "choice/think.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

// A small deterministic random source.
struct Lcg {
  std::uint32_t s;
  int next(int n) {
    s = s * 1664525u + 1013904223u;
    return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
  }
};

// Plays the engine's move and checks that it went onto an empty point (or passed).
void engine_move(int level, int ply) {
  int before[20][20] = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) before[x][y] = host_get_pan(x, y);
  int x = -1, y = -1;
  ASSERT_EQ(host_play_computer(&x, &y), 1) << "level " << level << " ply " << ply << ": " << host_err_string();
  if (x == 0 && y == 0) return;
  ASSERT_TRUE(x >= 1 && x <= 19 && y >= 1 && y <= 19) << x << "," << y;
  EXPECT_EQ(before[x][y], 0) << "level " << level << " ply " << ply << " played on a stone at " << x << "," << y;
  EXPECT_NE(host_get_pan(x, y), 0) << "level " << level << " ply " << ply << " left no stone at " << x << "," << y;
}

TEST(UrgentGames, AgainstARandomOpponentAndItself) {
  for (int level = 3; level <= 5; ++level) {
    SCOPED_TRACE(level);
    Lcg rng{static_cast<std::uint32_t>(level * 7919)};
    ASSERT_EQ(host_init_game(0, 6, level, 0), 1);
    for (int ply = 0; ply < 12; ply += 2) {
      engine_move(level, ply);
      // The opponent: a random point the board accepts.
      for (int tries = 0; tries < 400; ++tries)
        if (host_put_stone(1 + rng.next(19), 1 + rng.next(19)) == 1) break;
    }
    ASSERT_EQ(host_init_game(0, 6, level, 0), 1);
    for (int ply = 0; ply < 8; ++ply) engine_move(level, ply);
  }
  host_release();
}

TEST(UrgentGames, TheThinkRunsTheEndangeredGroupTail) {
  // Few stones: no group is endangered, yet every group's size figures end at 0.9 of the analysis'.
  auto e = new_position(R"(
      . X . O
      . X O .
      . . . .
  )", at(4, 4));
  e->cur_side = -1;
  e->level = 5;              // above the levels whose opening moves come from the joseki map alone
  e->think_initialised = 1;  // both runs start from the same chain reads
  auto a = std::make_unique<GoEngine>(*e);
  auto jung = std::make_unique<CandidateMaps>();
  analyse_position(*a, jung->jung);
  ASSERT_GE(a->malnumber, 1);
  const float size = a->mal_ptr(1)->size;
  auto maps = std::make_unique<CandidateMaps>();
  think_with(*e, *maps);
  EXPECT_EQ(e->endangered_mal, 0);
  EXPECT_FLOAT_EQ(e->mal_ptr(1)->size, 0.9f * size);
}

}  // namespace
}  // namespace tavik::test

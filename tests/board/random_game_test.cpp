// Long random games played through the board core, checked after every move
// against the consistency rules and against a plain reference board.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "board/core.h"
#include "board/points.h"
#include "board/random_play.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/reference_go.h"

namespace tavik::test {
namespace {

struct GameTally {
  int stones = 0;
  int complete_checks = 0;  // moves after which the atari lists were checked for completeness
  int captures = 0;
  int ko_bans = 0;
  int ko_retakes = 0;  // ko points retaken with a capture after the ban was lifted
  int passes = 0;
};

// Whether (x,y) is an empty point whose neighbours on the board all hold colour.
bool own_eye(const GoEngine& e, int x, int y, int colour) {
  if (e.pan[x][y] != 0) return false;
  bool eye = true;
  each_neighbour(x, y, [&](int nx, int ny) { eye = eye && (!on_board(nx, ny) || e.pan[nx][ny] == colour); });
  return eye;
}

// Plays one random game of up to max_stones stones; every move is checked.
GameTally play_random_game(unsigned seed, int max_stones) {
  auto e = new_engine();
  RefGo ref;
  RandomPoints pick(seed);
  GameTally t;
  int stuck = 0;  // consecutive passes for want of a legal point
  // The point of the last single stone captured: trying it first makes ko fights.
  std::pair<int, int> hot{0, 0};
  // The last point refused by the ko ban, and to whom.
  int banned_x = 0, banned_y = 0, banned_colour = 0;
  // Chain ids that have lost their stones: game stones never hand them out again.
  std::vector<bool> gone(kDolCap, false);
  bool complete = true;
  while (t.stones < max_stones && stuck < 2) {
    const int colour = -e->cur_side;
    bool moved = false;
    const bool random_pass = pick.chance(0.01);
    if (!random_pass) {
      for (int attempt = 0; attempt < 40 && !moved; ++attempt) {
        auto [x, y] = attempt == 0 && hot.first != 0 && pick.chance(0.8) ? hot : pick.next(*e);
        // Mostly keep out of own one-point eyes, so that groups live and lists stay realistic.
        if (own_eye(*e, x, y, colour) && pick.chance(0.9)) continue;
        const bool allowed = engine_allows(*e, x, y);
        EXPECT_EQ(allowed, ref.check(x, y, colour) == 0)
            << "legality of (" << x << "," << y << ") for " << colour << "\n" << board_text(*e);
        if (!allowed) {
          if (e->pan[x][y] == 0 && !is_illegal_point(*e, x, y, colour)) {
            ++t.ko_bans;
            banned_x = x, banned_y = y, banned_colour = colour;
          }
          continue;
        }
        const int before = e->captured_black + e->captured_white;
        const int dolnumber = e->dolnumber;
        EXPECT_TRUE(play_move(*e, x, y));
        EXPECT_GE(e->dolnumber, dolnumber) << "chain ids went back at (" << x << "," << y << ")";
        EXPECT_FALSE(gone[e->dol_pan[x][y]]) << "a captured or absorbed chain id came back at (" << x << "," << y
                                            << ")";
        const int taken = ref.play(x, y, colour);
        if (taken == 1 && x == banned_x && y == banned_y && colour == banned_colour) {
          ++t.ko_retakes;
          banned_colour = 0;
        }
        if (taken == 1) {
          for (int i = 0; i < 4; ++i) {
            const int nx = x + kSlotX[i], ny = y + kSlotY[i];
            if (on_board(nx, ny) && e->pan[nx][ny] == 0 && ref.board[nx][ny] == 0 &&
                e->move_pan[nx][ny] != 0)
              hot = {nx, ny};
          }
        }
        EXPECT_EQ(e->captured_black + e->captured_white - before, taken) << "captures of (" << x << "," << y << ")";
        t.captures += taken;
        ++t.stones;
        moved = true;
      }
    }
    if (!moved) {
      EXPECT_TRUE(play_move(*e, 0, 0));
      ref.pass();
      ++t.passes;
      stuck = random_pass ? 0 : stuck + 1;
    } else {
      stuck = 0;
    }
    for (int d = 1; d <= e->dolnumber; ++d) gone[d] = gone[d] || e->dol_stones[d] == 0;
    complete = complete && !atari_list_full(*e);
    t.complete_checks += complete;
    const std::string fault = check_consistency(*e, complete);
    if (!fault.empty()) {
      ADD_FAILURE() << "after move " << e->move_number << ": " << fault;
      return t;
    }
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (e->pan[x][y] != ref.board[x][y]) {
          ADD_FAILURE() << "board differs from the reference at (" << x << "," << y << ")\n" << board_text(*e);
          return t;
        }
    if (::testing::Test::HasFailure()) return t;
  }
  EXPECT_EQ(e->move_number, t.stones);
  return t;
}

TEST(RandomGames, LongGamesStayConsistentMoveByMove) {
  GameTally all;
  for (unsigned seed : {11u, 23u, 37u, 41u}) {
    const GameTally t = play_random_game(seed, 600);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "game with seed " << seed;
    EXPECT_GT(t.stones, 400) << "seed " << seed;
    all.captures += t.captures;
    all.ko_bans += t.ko_bans;
    all.ko_retakes += t.ko_retakes;
    all.passes += t.passes;
    all.complete_checks += t.complete_checks;
    all.stones += t.stones;
  }
  // The games must have exercised captures, passes and ko fights.
  EXPECT_GT(all.captures, 400);
  EXPECT_GT(all.ko_bans, 3);
  EXPECT_GT(all.ko_retakes, 3);
  EXPECT_GT(all.passes, 4);
  // Most positions are checked with complete atari lists (until a list first fills up).
  EXPECT_GT(all.complete_checks, all.stones / 2);
  std::printf("%d stones, captured %d, %d ko bans, %d ko retakes, %d passes, %d complete checks\n", all.stones,
              all.captures, all.ko_bans, all.ko_retakes, all.passes, all.complete_checks);
}

}  // namespace
}  // namespace tavik::test

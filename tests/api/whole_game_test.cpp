// Whole games through the host functions at every level: the engine against a
// random legal opponent, and the engine against itself, to two passes in a
// row (or a move cap that keeps the run short; the optimised build plays the
// level-1 game against itself to its end). Every engine stone is checked
// against an independent implementation of the rules.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "api_surface.h"
#include "support/reference_go.h"

namespace tavik::test {
namespace {

// Record entries a game may reach in these tests (a think costs a third of a
// second in the sanitizer build).
constexpr int kTurnCap = 32;

// Record entries of a game of the engine against itself: it thinks on every
// turn, and a real think rarely passes this early.
constexpr int kSelfPlayCap = 12;

// Whether this build plays one game to two passes: the optimised build does (a
// level-1 game of the engine against itself takes about half a minute there);
// the sanitizer build, many times slower, keeps every game short.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVIK_TEST_SLOW_BUILD 1
#endif
#endif
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define TAVIK_TEST_SLOW_BUILD 1
#endif
#ifdef TAVIK_TEST_SLOW_BUILD
constexpr bool kPlaysAGameToItsEnd = false;
#else
constexpr bool kPlaysAGameToItsEnd = true;
#endif

// A bound that a game to two passes never reaches: the engine's move history
// holds 1000 stones.
constexpr int kWholeGameBound = 1000;

struct WholeGame {
  explicit WholeGame(const Api& api) : a(api) {}

  const Api& a;
  RefGo ref;
  std::mt19937 rng{7};
  int passes = 0;
  int engine_stones = 0;

  // Checks that the host's board is the rules board.
  void expect_same_board(int turn) {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        ASSERT_EQ(a.get_pan(x, y), ref.board[x][y]) << "turn " << turn << " point " << x << "," << y << "\n"
                                                    << ref.diagram();
  }

  // The engine moves for the side to move; its stone must be one the rules allow.
  void engine_move(int turn) {
    int x = 0;
    int y = 0;
    ASSERT_EQ(a.play_computer(&x, &y), 1) << a.err_string();
    if (x <= 0) {
      ref.pass();
      ++passes;
      return;
    }
    ASSERT_EQ(ref.check(x, y), 0) << "turn " << turn << ": the engine played " << x << "," << y << "\n"
                                  << ref.diagram();
    ref.play(x, y);
    passes = 0;
    ++engine_stones;
  }

  // A random legal stone of the side to move, or a pass when none is found quickly.
  void random_move() {
    std::uniform_int_distribution<int> coord(1, 19);
    for (int tries = 0; tries < 200; ++tries) {
      const int x = coord(rng);
      const int y = coord(rng);
      if (ref.check(x, y) != 0) continue;
      ASSERT_EQ(a.put_stone(x, y), 1) << a.err_string();
      ref.play(x, y);
      passes = 0;
      return;
    }
    ASSERT_EQ(a.pass(), 1);
    ref.pass();
    ++passes;
  }
};

// Plays a game at the level to two passes or the cap; the engine takes every
// turn when self_play, else the even turns against the random opponent.
WholeGame play_game(const Api& lib, int level, bool self_play, int cap, int& turns) {
  WholeGame g(lib);
  EXPECT_EQ(lib.init_game(0, 6, level, 0), 1);
  for (turns = 0; turns < cap && g.passes < 2; ++turns) {
    if (self_play || turns % 2 == 0) g.engine_move(turns);
    else g.random_move();
    if (testing::Test::HasFatalFailure()) break;
    g.expect_same_board(turns);
  }
  return g;
}

TEST(WholeGame, AgainstARandomOpponentAtEveryLevel) {
  const Api* lib = library_api();
  ASSERT_NE(lib, nullptr);
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    int turns = 0;
    const WholeGame g = play_game(*lib, level, false, kTurnCap, turns);
    if (HasFatalFailure()) return;
    EXPECT_GE(g.engine_stones, 1);
  }
}

TEST(WholeGame, AgainstItselfToTwoPassesOrTheCap) {
  const Api* lib = library_api();
  ASSERT_NE(lib, nullptr);
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    const bool to_the_end = level == 1 && kPlaysAGameToItsEnd;
    const int cap = to_the_end ? kWholeGameBound : kSelfPlayCap;
    int turns = 0;
    const WholeGame g = play_game(*lib, level, true, cap, turns);
    if (HasFatalFailure()) return;
    if (to_the_end) EXPECT_EQ(g.passes, 2) << "the game ends with two passes, not at the bound of " << cap;
    else EXPECT_TRUE(g.passes == 2 || turns == cap) << "the game ends with two passes or at the cap";
    EXPECT_GE(g.engine_stones, 1);
    EXPECT_EQ(lib->total_points(), turns + 1) << "one record entry for the start, one per move";
  }
}

}  // namespace
}  // namespace tavik::test

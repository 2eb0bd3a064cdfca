// A hostile host drives the shared library: random calls of the eleven
// functions with good and bad arguments, long games, full records, undo
// storms and whole games at every level, each answer checked against the
// driver's own model of the game.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <random>
#include <string>

#include "fuzz/host_model.h"

namespace tavik::test {
namespace {

// The eleven functions of the shared library, loaded once as a host loads them.
const TavikFunctions& library() {
  static TavikFunctions f{};
  static const bool ok = [] {
    void* lib = dlopen(TAVIK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    return lib != nullptr && load_tavik_functions(lib, f);
  }();
  EXPECT_TRUE(ok) << "cannot load " << TAVIK_LIBRARY_PATH;
  return f;
}

// A driver whose choices come from a seeded generator.
struct SeededDriver {
  std::mt19937 rng;
  HostDriver d;
  explicit SeededDriver(unsigned seed)
      : rng(seed), d(library(), [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }) {
    library().release();
  }
  ~SeededDriver() { d.finish(); }
};

struct RandomCalls : ::testing::TestWithParam<unsigned> {};

TEST_P(RandomCalls, EveryAnswerAndTextIsTheModels) {
  SeededDriver s(GetParam());
  for (int i = 0; i < 3000; ++i) {
    const std::string why = s.d.step();
    ASSERT_EQ(why, "") << "call " << i << " of seed " << GetParam();
  }
  const HostCounts& c = s.d.counts();
  EXPECT_GT(c.games, 1);
  EXPECT_GT(c.releases, 0);
  EXPECT_GT(c.refusals, 250);
  EXPECT_GT(c.ko_refusals + c.captures, 0);
  EXPECT_GT(c.undos, 20);
  EXPECT_GT(c.engine_moves, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCalls, ::testing::Values(11u, 12u, 13u, 14u, 15u, 16u));

TEST(HostileHost, CallsBeforeAStartAfterARefusedStartAndAfterRelease) {
  SeededDriver s(5);
  const TavikFunctions& f = library();
  // No game object: every call answers 0 and the text says the game was never started.
  int x = 0;
  int y = 0;
  for (int (*call)() : {f.pass, f.undo, f.total_points, f.is_thinking, f.release}) EXPECT_EQ(call(), 0);
  EXPECT_EQ(f.put_stone(4, 4), 0);
  EXPECT_EQ(f.play_computer(&x, &y), 0);
  EXPECT_EQ(f.get_pan(4, 4), 0);
  EXPECT_EQ(f.get_pan(-1, 99), 0);
  EXPECT_EQ(f.get_owner(4, 4), 0);
  EXPECT_STREQ(f.err_string(), "TavikInitGame Not Called");
  // A refused first start creates the object but starts nothing.
  EXPECT_EQ(f.init_game(2, 6, 0, 0), 0);
  EXPECT_STREQ(f.err_string(), "Invalid level (0)");
  EXPECT_EQ(f.put_stone(4, 4), 0);
  EXPECT_STREQ(f.err_string(), "Not Initialized");
  EXPECT_EQ(f.play_computer(&x, &y), 0);
  EXPECT_EQ(f.undo(), 0);
  EXPECT_EQ(f.total_points(), 0);
  EXPECT_EQ(f.get_pan(4, 4), 0);
  EXPECT_EQ(f.get_pan(0, 4), -1);
  // A refused start leaves a running game as it was.
  ASSERT_EQ(f.init_game(0, 6, 1, 0), 1);
  ASSERT_EQ(f.put_stone(3, 3), 1);
  EXPECT_EQ(f.init_game(10, 6, 1, 0), 0);
  EXPECT_EQ(f.get_pan(3, 3), 1);
  EXPECT_EQ(f.total_points(), 2);
  // Repeated starts begin afresh.
  ASSERT_EQ(f.init_game(0, 6, 1, 0), 1);
  ASSERT_EQ(f.init_game(0, 6, 1, 0), 1);
  EXPECT_EQ(f.get_pan(3, 3), 0);
  EXPECT_EQ(f.total_points(), 1);
  // After a release the library is as before the first start.
  EXPECT_EQ(f.release(), 1);
  EXPECT_EQ(f.release(), 0);
  EXPECT_EQ(f.put_stone(4, 4), 0);
  EXPECT_EQ(f.total_points(), 0);
  EXPECT_STREQ(f.err_string(), "TavikInitGame Not Called");
}

TEST(HostileHost, FullRecordRefusesStonesAndPassesUntilAnUndo) {
  for (unsigned seed : {21u, 22u}) {
    SeededDriver s(seed);
    ASSERT_EQ(s.d.fill_record(), "") << "seed " << seed;
    const HostCounts& c = s.d.counts();
    EXPECT_EQ(c.most_stones, 1000);
    EXPECT_GE(c.stones_full, 1);
    EXPECT_GE(c.record_full, 4);
    EXPECT_GT(c.captures, 20);
  }
}

// Games at every level: the engine against a random hostile host, and
// against itself with undos, until two passes or the move bound. A think
// costs far more than any other call, so the bound is small by default;
// TAVIK_SOAK_MOVES raises it for a long soak by hand.
TEST(HostileHost, GamesAtEveryLevel) {
  const char* soak = std::getenv("TAVIK_SOAK_MOVES");
  const int moves = soak != nullptr ? std::atoi(soak) : 6;
  for (int level = 1; level <= 5; ++level) {
    SeededDriver s(100u + static_cast<unsigned>(level));
    ASSERT_EQ(s.d.game(level, 25 * moves), "") << "level " << level;
    ASSERT_EQ(s.d.engine_game(level, moves), "") << "level " << level << " against itself";
    EXPECT_GE(s.d.counts().engine_moves, 2);
  }
}

}  // namespace
}  // namespace tavik::test

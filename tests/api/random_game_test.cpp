// Long random games through the host functions, both sides played by a
// random legal player, checked after every request against an independent
// implementation of the rules; undo must give back each earlier position.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "api/game.h"
#include "api_surface.h"
#include "board/capacity.h"
#include "support/consistency.h"
#include "support/engine_compare.h"
#include "support/reference_go.h"

namespace tavik::test {
namespace {

// The handicap stones as the host sees them placed.
void place_handicap(RefGo& ref, int handicap) {
  for (const auto& [x, y] : handicap_stones(handicap)) ref.place_black(x, y);
  ref.to_move = handicap >= 2 ? -1 : 1;
}

// One position of the game with the record entry that led to it.
struct Step {
  RefGo ref;
  bool pass_entry;  // the record entry is a pass (x and y 0)
};

struct GameRun {
  const Api& a;
  std::mt19937 rng;
  bool undo_pair;
  std::vector<Step> steps;  // one per record entry
  int refusals_seen[4] = {};  // -6, -7, -8, history full
  int undos = 0;
  int captures_seen = 0;
  int ko_bans_seen = 0;

  RefGo& ref() { return steps.back().ref; }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  void expect_same_board(const char* after) {
    const RefGo& r = steps.back().ref;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (a.get_pan(x, y) != r.board[x][y]) {
          FAIL() << "after " << after << ", point " << x << "," << y << "\nhost:\n"
                 << host_board(a) << "rules:\n"
                 << r.diagram();
        }
    ASSERT_EQ(a.total_points(), static_cast<int>(steps.size())) << after;
  }

  // A random point that the side to move may play; (0,0) when there is none.
  std::pair<int, int> legal_point() {
    for (int tries = 0; tries < 60; ++tries) {
      const int x = 1 + pick(19);
      const int y = 1 + pick(19);
      if (ref().check(x, y) == 0) return {x, y};
    }
    std::vector<std::pair<int, int>> all;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (ref().check(x, y) == 0) all.push_back({x, y});
    return all.empty() ? std::pair<int, int>{0, 0} : all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
  }

  void stone() {
    const auto [x, y] = legal_point();
    stone_at(x, y);
  }

  // The side to move plays (x,y); (0,0) passes.
  void stone_at(int x, int y) {
    if (x == 0) return pass();
    const bool full = ref().stones >= kMaxGameMoves;
    const int ok = a.put_stone(x, y);
    if (full) {
      ASSERT_EQ(ok, 0);
      ASSERT_EQ(std::string(a.err_string()),
                "Move record full (x=" + std::to_string(x) + ", y=" + std::to_string(y) + ")");
      ++refusals_seen[3];
      return expect_same_board("a stone past the history");
    }
    ASSERT_EQ(ok, 1) << x << "," << y << ": " << a.err_string() << "\n" << ref().diagram();
    Step next{ref(), false};
    if (next.ref.play(x, y) > 0) ++captures_seen;
    steps.push_back(next);
    expect_same_board("a stone");
  }

  void pass() {
    ASSERT_EQ(pick(2) ? a.pass() : a.put_stone(0, 0), 1);
    Step next{ref(), true};
    next.ref.pass();
    steps.push_back(next);
    expect_same_board("a pass");
  }

  void refused() {
    // The ko point when a ban is on, else a taken point or a suicide point.
    int want = 0;
    int x = 0;
    int y = 0;
    if (ref().ko_colour == ref().to_move) {
      x = ref().ko_x;
      y = ref().ko_y;
      want = -8;
      ++ko_bans_seen;
    } else {
      for (int tries = 0; tries < 200 && want == 0; ++tries) {
        x = 1 + pick(19);
        y = 1 + pick(19);
        want = ref().check(x, y);
        if (want == -6 && pick(4) != 0) want = 0;  // look for a suicide point a while first
      }
      if (want == 0) return;
    }
    ASSERT_EQ(a.put_stone(x, y), 0) << x << "," << y << " should be refused with " << want;
    const std::string p = "(x=" + std::to_string(x) + ", y=" + std::to_string(y) + ")";
    const std::string text = want == -6 ? "Already Exist Stone" + p : want == -7 ? "Commit suiside" + p : "Pae " + p;
    ASSERT_EQ(std::string(a.err_string()), text);
    ++refusals_seen[-want - 6];
    expect_same_board("a refused stone");
  }

  void computer() {
    int x = 9;
    int y = 9;
    ASSERT_EQ(a.play_computer(&x, &y), 1);
    ASSERT_EQ(a.is_thinking(), 0);
    if (x > 0) {
      ASSERT_EQ(ref().check(x, y), 0) << "the engine played an illegal stone on " << x << "," << y;
      Step next{ref(), false};
      next.ref.play(x, y);
      steps.push_back(next);
    } else {
      // A pass: (0,0) after a pass entry, (-1,0) after a stone.
      ASSERT_EQ(y, 0);
      ASSERT_EQ(x, steps.back().pass_entry ? 0 : -1);
      Step next{ref(), x == 0};
      next.ref.pass();
      steps.push_back(next);
    }
    expect_same_board("the engine's move");
  }

  void undo() {
    if (steps.size() < 2) {
      ASSERT_EQ(a.undo(), 0);
      return;
    }
    ASSERT_EQ(a.undo(), 1);
    const std::size_t back = undo_pair ? 2 : 1;
    steps.resize(steps.size() > back ? steps.size() - back : 1);
    ++undos;
    expect_same_board("an undo");
  }

  // Both sides play a ko on the lower edge, whoever moves first; the side
  // that could retake then tries to, and is refused.
  void open_ko() {
    const int shape[][2] = {{3, 1}, {2, 1}, {2, 2}, {1, 2}, {4, 2}, {2, 3}, {3, 3}, {3, 2}};
    for (const auto& p : shape) {
      stone_at(p[0], p[1]);
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(ref().ko_colour, ref().to_move) << ref().diagram();
    refused();
  }

  void play(int handicap, int max_requests) {
    ASSERT_EQ(a.init_game(handicap, 6, 1, undo_pair ? 1 : 0), 1);
    Step start{RefGo{}, true};
    place_handicap(start.ref, handicap);
    steps.push_back(start);
    expect_same_board("the start");
    open_ko();
    for (int i = 0; i < max_requests && !::testing::Test::HasFatalFailure(); ++i) {
      const int r = pick(100);
      if (ref().ko_colour == ref().to_move && r < 50) refused();  // try to retake the ko at once
      else if (r < 3) undo();
      else if (r < 5) pass();
      else if (r < 8) computer();
      else if (r < 16) refused();
      else stone();
      // Once the history is full, a few more requests are enough.
      if (refusals_seen[3] >= 5) break;
    }
  }
};

struct RandomGames : ::testing::TestWithParam<int> {};

TEST_P(RandomGames, HostBoardFollowsTheRules) {
  const Api* lib = library_api();
  ASSERT_NE(lib, nullptr) << library_path();
  lib->release();
  const int seed = GetParam();
  GameRun run{*lib, std::mt19937(static_cast<unsigned>(seed)), seed % 2 == 1, {}};
  run.play((seed * 7) % 10, 6000);
  // The game was long enough to show what it should.
  EXPECT_GT(run.captures_seen, 20);
  EXPECT_GT(run.ko_bans_seen + run.refusals_seen[2], 0);
  EXPECT_GT(run.refusals_seen[0], 0);
  EXPECT_GT(run.refusals_seen[1], 0);
  EXPECT_GT(run.undos, 10);
  EXPECT_GE(run.refusals_seen[3], 1) << "the history never filled up";
  lib->release();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGames, ::testing::Values(1, 2, 3, 4));

// Undo replays the record: the engine it leaves is the very engine that the
// game had at that point, byte for byte.
TEST(UndoReplay, GivesBackTheEngineExactly) {
  auto g = std::make_unique<GoGame>();
  ASSERT_EQ(g->init_game_params(0, 6, 1, 0), 1);
  g->reset_game();
  std::mt19937 rng(77);
  RefGo ref;
  const int kept_at[] = {0, 1, 97, 263};
  std::vector<std::unique_ptr<GoEngine>> kept;
  for (int i = 0; i < 300; ++i) {
    for (int k : kept_at)
      if (k == g->current_index) kept.push_back(copy_engine(g->engine));
    int x = 0;
    int y = 0;
    for (int tries = 0; tries < 500 && x == 0; ++tries) {
      const int px = 1 + static_cast<int>(rng() % 19);
      const int py = 1 + static_cast<int>(rng() % 19);
      if (ref.check(px, py) == 0) {
        x = px;
        y = py;
      }
    }
    ASSERT_EQ(g->put_stone(x, y), 1) << g->status_text;
    if (x != 0) ref.play(x, y);
    else ref.pass();
  }
  ASSERT_GT(g->engine.captured_black + g->engine.captured_white, 0) << ref.diagram();
  for (int j = 3; j >= 0; --j) {
    while (g->current_index > kept_at[j]) ASSERT_EQ(g->undo_moves(), 1);
    const GoEngine& want = *kept[static_cast<std::size_t>(j)];
    DiffOptions every_byte;
    every_byte.everything = true;
    EXPECT_EQ(engine_diff(want, g->engine, every_byte), "") << "at entry " << kept_at[j];
    EXPECT_EQ(check_consistency(g->engine), "");
    for (int px = 1; px <= 19; ++px)
      for (int py = 1; py <= 19; ++py) ASSERT_EQ(g->get_pan(px, py), want.pan[px][py]);
  }
}

}  // namespace
}  // namespace tavik::test

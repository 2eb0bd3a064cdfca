// Think time per move at every level over three fixed positions (an opening,
// a middle game of 140 stones, a late endgame), and the peak memory of a whole
// game played through the game object.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>

#include "api/game.h"
#include "board/core.h"
#include "choice/think.h"
#include "platform/local_clock.h"

namespace tavik {
namespace {

// A position of the given number of moves from a fixed pseudo-random sequence
// of legal stones, as the game leaves it before the engine's think.
std::unique_ptr<GoEngine> game_position(int moves) {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  e->cur_side = -1;
  unsigned seed = 2024;
  int placed = 0;
  for (int tries = 0; placed < moves && tries < 100000; ++tries) {
    seed = seed * 1103515245u + 12345u;
    const int x = 1 + static_cast<int>((seed >> 8) % 19);
    const int y = 1 + static_cast<int>((seed >> 16) % 19);
    if (stone_refusal(*e, x, y, -e->cur_side) != kStatusOk) continue;
    if (play_move(*e, x, y)) ++placed;
  }
  e->think_initialised = 1;
  return e;
}

// The positions of the benchmark by their move counts.
constexpr int kPositions[] = {6, 140, 250};

// One think of the engine to move at a level, from a fresh copy of the position.
void BM_Think(benchmark::State& state) {
  const auto start = game_position(static_cast<int>(state.range(0)));
  start->level = static_cast<int>(state.range(1));
  auto e = std::make_unique<GoEngine>();
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(static_cast<void*>(e.get()), start.get(), sizeof(GoEngine));
    e->cur_side = -e->cur_side;  // the engine plays the side to move
    state.ResumeTiming();
    think(*e);
    benchmark::DoNotOptimize(e->chosen_x);
  }
  state.counters["stones"] = static_cast<double>(start->move_number);
}
BENCHMARK(BM_Think)
    ->ArgNames({"moves", "level"})
    ->ArgsProduct({{kPositions[0], kPositions[1], kPositions[2]}, {1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond);

// An opening of eight stones on the corner points: both 4-4 stones of black, the
// 4-4 stones of white, and a 3-3 invasion under white's upper-left stone with
// its first exchanges; black's ninth stone is thought at each level.
void BM_ThinkCornerOpening(benchmark::State& state) {
  auto start = std::make_unique<GoEngine>();
  clear_engine(*start);
  start->cur_side = -1;
  const int moves[][2] = {{4, 4}, {16, 16}, {16, 4}, {4, 16}, {3, 17}, {4, 17}, {3, 16}, {4, 15}};
  for (const auto& m : moves) play_move(*start, m[0], m[1]);
  start->think_initialised = 1;
  start->level = static_cast<int>(state.range(0));
  auto e = std::make_unique<GoEngine>();
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(static_cast<void*>(e.get()), start.get(), sizeof(GoEngine));
    e->cur_side = -e->cur_side;  // the engine plays the side to move
    state.ResumeTiming();
    think(*e);
    benchmark::DoNotOptimize(e->chosen_x);
  }
}
BENCHMARK(BM_ThinkCornerOpening)->ArgNames({"level"})->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The peak resident memory of a process that plays one whole game: the engine
// against a fixed-sequence opponent at level 3, up to two passes or 300 entries.
void BM_WholeGamePeakMemory(benchmark::State& state) {
  hold_local_clock(LocalTime{2031, 2, 28, 9, 15, 10});
  for (auto _ : state) {
    auto g = std::make_unique<GoGame>();
    g->init_game_params(0, 6, 3, 0);
    g->reset_game();
    unsigned seed = 99;
    int passes = 0;
    for (int turn = 0; turn < 300 && passes < 2; ++turn) {
      int x = 0;
      int y = 0;
      if (turn % 2 == 0) {
        g->play_computer(&x, &y);
        passes = x > 0 ? 0 : passes + 1;
        continue;
      }
      bool played = false;
      for (int tries = 0; tries < 400 && !played; ++tries) {
        seed = seed * 1103515245u + 12345u;
        played = g->put_stone(1 + static_cast<int>((seed >> 8) % 19), 1 + static_cast<int>((seed >> 16) % 19)) == 1;
      }
      if (!played) g->pass_move();
      passes = played ? 0 : passes + 1;
    }
    benchmark::DoNotOptimize(g->engine.move_number);
  }
  release_local_clock();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["game_object_MiB"] = static_cast<double>(sizeof(GoGame)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WholeGamePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tavik

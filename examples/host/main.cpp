// An example host: loads the engine library, plays one game to two passes in a
// row at the level given, the engine against a simple random opponent or
// against itself, and prints the board and the owners.
//
// usage: tavik_host [level 1..5] [random | self] [seed] [library path]
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "own_eye.h"
#include "tavik_loader.h"

namespace {

// A bound far above any game that ends: the engine's move history holds 1000
// stones, and a game that reaches this many turns has stopped making progress.
constexpr int kTurnLimit = 1000;

// The letter of a colour on the printed board.
char mark(int colour) { return colour > 0 ? 'X' : colour < 0 ? 'O' : '.'; }

// Prints the board and, beside it, the owner of every point.
void print_position(const TavikFunctions& t) {
  std::printf("   board (X black, O white)                 owners\n");
  for (int y = 19; y >= 1; --y) {
    std::printf("%2d ", y);
    for (int x = 1; x <= 19; ++x) std::printf(" %c", mark(t.get_pan(x, y)));
    std::printf("    ");
    for (int x = 1; x <= 19; ++x) std::printf(" %c", mark(t.get_owner(x, y)));
    std::printf("\n");
  }
  std::printf("   ");
  for (int x = 1; x <= 19; ++x) std::printf(" %c", "ABCDEFGHJKLMNOPQRST"[x - 1]);
  std::printf("\n");
}

// The opponent's move: a random point that the engine accepts and that is no
// own eye; a pass when none is found.
bool opponent_move(const TavikFunctions& t, std::mt19937& rng, int colour, int& mx, int& my) {
  std::uniform_int_distribution<int> coord(1, 19);
  for (int tries = 0; tries < 400; ++tries) {
    const int x = coord(rng);
    const int y = coord(rng);
    if (t.get_pan(x, y) != 0 || own_eye([&](int px, int py) { return t.get_pan(px, py); }, x, y, colour)) continue;
    if (t.put_stone(x, y)) {
      mx = x;
      my = y;
      return true;
    }
  }
  t.pass();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int level = argc > 1 ? std::atoi(argv[1]) : 3;
  const bool self_play = argc > 2 && std::strcmp(argv[2], "self") == 0;
  if (argc > 2 && !self_play && std::strcmp(argv[2], "random") != 0) {
    std::fprintf(stderr, "usage: %s [level 1..5] [random | self] [seed] [library path]\n", argv[0]);
    return 2;
  }
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1u;
  const char* path = argc > 4 ? argv[4] : TAVIK_LIBRARY_PATH;

  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
    return 1;
  }
  TavikFunctions t{};
  if (!load_tavik_functions(lib, t)) return 1;

  if (!t.init_game(0, 6, level, 0)) {
    std::fprintf(stderr, "%s\n", t.err_string());
    return 1;
  }
  std::printf("%s\n", t.err_string());

  // The engine plays black, and white too when it plays itself; the random
  // opponent plays white otherwise. The game ends with two passes in a row.
  std::mt19937 rng(seed);
  int passes = 0;
  int engine_stones = 0;
  int engine_passes = 0;
  int opponent_stones = 0;
  int turn = 0;
  bool failed = false;
  for (; turn < kTurnLimit && passes < 2; ++turn) {
    const int colour = turn % 2 == 0 ? 1 : -1;
    const char stone_mark = mark(colour);
    int x = 0;
    int y = 0;
    if (self_play || colour == 1) {
      if (!t.play_computer(&x, &y)) {
        std::fprintf(stderr, "%s\n", t.err_string());
        failed = true;
        break;
      }
      if (x > 0) {
        ++engine_stones;
        std::printf("%3d engine   %c %c%d\n", turn + 1, stone_mark, "ABCDEFGHJKLMNOPQRST"[x - 1], y);
      } else {
        ++engine_passes;
        std::printf("%3d engine   %c pass\n", turn + 1, stone_mark);
      }
      passes = x > 0 ? 0 : passes + 1;
    } else {
      const bool stone = opponent_move(t, rng, colour, x, y);
      if (stone) {
        ++opponent_stones;
        std::printf("%3d opponent %c %c%d\n", turn + 1, stone_mark, "ABCDEFGHJKLMNOPQRST"[x - 1], y);
      } else {
        std::printf("%3d opponent %c pass\n", turn + 1, stone_mark);
      }
      passes = stone ? 0 : passes + 1;
    }
  }
  if (passes == 2) {
    std::printf("\nthe game ended with two passes in a row after %d turns\n", turn);
  } else if (!failed) {
    std::printf("\nstopped after %d turns without two passes in a row: the host's safety bound\n", turn);
  }
  std::printf("engine: %d stones, %d passes; %s: %d stones; %d record entries\n\n", engine_stones,
              engine_passes, self_play ? "no opponent" : "opponent", opponent_stones, t.total_points());
  print_position(t);
  t.release();
  dlclose(lib);
  return failed || passes < 2 ? 1 : 0;
}

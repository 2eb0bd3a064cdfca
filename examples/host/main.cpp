// An example host: loads the engine library, plays one game against a simple
// random opponent at the level given, and prints the board and the owners.
//
// usage: tavik_host [level 1..5] [library path] [seed]
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "tavik_loader.h"

namespace {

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

// True when every neighbour of (x,y) on the board holds a stone of colour:
// the opponent does not fill its own eyes.
bool own_eye(const TavikFunctions& t, int x, int y, int colour) {
  const int dx[4] = {-1, 1, 0, 0};
  const int dy[4] = {0, 0, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const int nx = x + dx[i];
    const int ny = y + dy[i];
    if (nx < 1 || nx > 19 || ny < 1 || ny > 19) continue;
    if (t.get_pan(nx, ny) != colour) return false;
  }
  return true;
}

// The opponent's move: a random point that the engine accepts and that is no
// own eye; a pass when none is found.
bool opponent_move(const TavikFunctions& t, std::mt19937& rng, int colour, int& mx, int& my) {
  std::uniform_int_distribution<int> coord(1, 19);
  for (int tries = 0; tries < 400; ++tries) {
    const int x = coord(rng);
    const int y = coord(rng);
    if (t.get_pan(x, y) != 0 || own_eye(t, x, y, colour)) continue;
    if (t.put_stone(x, y)) {
      mx = x;
      my = y;
      return true;
    }
  }
  t.put_stone(0, 0);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int level = argc > 1 ? std::atoi(argv[1]) : 3;
  const char* path = argc > 2 ? argv[2] : TAVIK_LIBRARY_PATH;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1u;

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

  // The engine plays black, the random opponent white, until both pass in a
  // row or the game has run its course.
  std::mt19937 rng(seed);
  int passes = 0;
  int engine_stones = 0;
  int engine_passes = 0;
  int opponent_stones = 0;
  for (int turn = 0; turn < 240 && passes < 2; ++turn) {
    int x = 0;
    int y = 0;
    if (turn % 2 == 0) {
      if (!t.play_computer(&x, &y)) {
        std::fprintf(stderr, "%s\n", t.err_string());
        break;
      }
      if (x > 0) {
        ++engine_stones;
        std::printf("%3d engine   X %c%d\n", turn + 1, "ABCDEFGHJKLMNOPQRST"[x - 1], y);
      } else {
        ++engine_passes;
      }
      passes = x > 0 ? 0 : passes + 1;
    } else {
      const bool stone = opponent_move(t, rng, -1, x, y);
      if (stone) {
        ++opponent_stones;
        std::printf("%3d opponent O %c%d\n", turn + 1, "ABCDEFGHJKLMNOPQRST"[x - 1], y);
      }
      passes = stone ? 0 : passes + 1;
    }
  }
  std::printf("\nengine: %d stones, %d passes; opponent: %d stones; %d record entries\n\n", engine_stones,
              engine_passes, opponent_stones, t.total_points());
  print_position(t);
  t.release();
  dlclose(lib);
  return 0;
}

// Random legal play for the randomized board tests: points are drawn mostly
// next to stones (contact fights, captures, ko) and sometimes anywhere.
#pragma once

#include <random>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/engine.h"

namespace tavik::test {

// Whether the side to move (the opponent of cur_side) may play (x,y), asked
// the way the game object asks it: not illegal, and no ko retake.
inline bool engine_allows(GoEngine& e, int x, int y) {
  const int colour = -e.cur_side;
  if (is_illegal_point(e, x, y, colour)) return false;
  e.cur_side = colour;
  const bool ko = is_pe_forbidden(e, x, y);
  e.cur_side = -colour;
  return !ko;
}

class RandomPoints {
 public:
  explicit RandomPoints(unsigned seed) : rng_(seed) {}

  // A random point: with probability contact_share an empty point next to a
  // stone, else any point of the board (occupied ones included).
  std::pair<int, int> next(const GoEngine& e, double contact_share = 0.8) {
    if (chance(contact_share)) {
      contact_.clear();
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          if (e.pan[x][y] == 0 && (e.pan[x - 1][y] | e.pan[x + 1][y] | e.pan[x][y - 1] | e.pan[x][y + 1]) != 0)
            contact_.emplace_back(x, y);
      if (!contact_.empty()) return contact_[below(static_cast<int>(contact_.size()))];
    }
    return {1 + below(19), 1 + below(19)};
  }

  bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  std::mt19937 rng_;
  std::vector<std::pair<int, int>> contact_;
};

// Plays n random legal stones (both colours in turn) from the current position.
inline void random_stones(GoEngine& e, RandomPoints& pick, int n) {
  for (int played = 0, tries = 0; played < n && tries < 50 * n; ++tries) {
    auto [x, y] = pick.next(e);
    if (!engine_allows(e, x, y)) continue;
    play_move(e, x, y);
    ++played;
  }
}

}  // namespace tavik::test

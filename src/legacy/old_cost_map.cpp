// The local obstacle cost map: how hard it is for influence from a stone
// within four lines to reach a point, and the stone sums weighted by it.
#include <algorithm>
#include <cstdlib>

#include "board/points.h"
#include "legacy/old_engine.h"

namespace tavik {

namespace {

// A grade by the liberties of the blocking chain: 4 or more, 3, 2.
struct Grade {
  int four, three, two;
  int of(int l) const { return l >= 4 ? four : l == 3 ? three : two; }
};
constexpr Grade kFarAhead{8, 7, 5};
constexpr Grade kFarSide{6, 5, 4};
constexpr Grade kMiddleAhead{7, 6, 4};
constexpr Grade kMiddleSide{5, 4, 3};
constexpr Grade kNearAhead{6, 5, 4};
constexpr Grade kNearSideFirst{4, 3, 2};
constexpr Grade kNearSideSecond{7, 6, 5};
constexpr Grade kDiagonalNear{4, 3, 2};
constexpr Grade kDiagonalFar{5, 4, 3};

// One fill of a cost map; colour 0 is the two-colour version.
struct CostFill {
  GoEngine& e;
  int x, y;
  int colour;
  int (*map)[21];

  bool two_colour() const { return colour == 0; }
  // A stone that blocks: of a chain with 2 or more liberties (of -colour in the one-colour version).
  bool blocks(int px, int py) const {
    if (!on_board(px, py)) return false;
    const int s = e.pan[px][py];
    if (s == 0 || (!two_colour() && s != -colour)) return false;
    return e.dol_face[e.dol_pan[px][py]] >= 2;
  }
  // An enemy stone of a chain with 3 or more liberties (one-colour version).
  bool strong(int px, int py) const {
    return on_board(px, py) && e.pan[px][py] == -colour && e.dol_face[e.dol_pan[px][py]] >= 3;
  }
  int libs(int px, int py) const { return e.dol_face[e.dol_pan[px][py]]; }

  void base() {
    const int x0 = std::max(1, x - 4), x1 = std::min(19, x + 4);
    const int y0 = std::max(1, y - 4), y1 = std::min(19, y + 4);
    for (int i = x0; i <= x1; ++i)
      for (int j = y0; j <= y1; ++j) map[i][j] = 100;
    for (int d = -1; d <= 1; ++d) {
      if (on_board(x, y + d))
        for (int i = x0; i <= x1; ++i) map[i][y + d] = 0;
      if (on_board(x + d, y))
        for (int j = y0; j <= y1; ++j) map[x + d][j] = 0;
    }
    for (int a = -2; a <= 2; a += 4)
      for (int b = -2; b <= 2; b += 4)
        if (on_board(x + a, y + b)) map[x + a][y + b] = 0;
    for (int i = x0; i <= x1; ++i)
      for (int j = y0; j <= y1; ++j) {
        const int d = std::abs(i - x) + std::abs(j - y);
        if (map[i][j] == 0 && d >= 2) map[i][j] = two_colour() ? 2 * d : d;
      }
    if (two_colour())
      for (int a = -1; a <= 1; a += 2)
        for (int b = -1; b <= 1; b += 2) map[x + a][y + b] = 3;
  }

  // The arm rules in the direction (dx, dy); (f, s) is f ahead and s to the side.
  void arm(int dx, int dy, int room) {
    const int sx = dy != 0 ? 1 : 0, sy = dx != 0 ? 1 : 0;  // unit step to the +1 side
    auto px = [&](int f, int s) { return x + f * dx + s * sx; };
    auto py = [&](int f, int s) { return y + f * dy + s * sy; };
    auto add = [&](int f, int s, int v) { map[px(f, s)][py(f, s)] += v; };
    auto block = [&](int f, int s) { return blocks(px(f, s), py(f, s)); };
    auto lib = [&](int f, int s) { return libs(px(f, s), py(f, s)); };
    auto available = [&](int s) { return on_board(px(0, s), py(0, s)); };
    const bool a1 = room >= 1 && block(1, 0);
    const bool a2 = room >= 2 && block(2, 0);
    if (room >= 4 && !a1 && !a2) {
      if (block(3, 0)) {  // F1
        add(4, 0, 100);
        add(4, 1, kFarAhead.of(lib(3, 0)));
        add(4, -1, kFarAhead.of(lib(3, 0)));
      }
      for (int s = -1; s <= 1; s += 2)  // F2
        if (available(s) && block(3, s)) {
          add(4, 0, kFarSide.of(lib(3, s)));
          add(4, -s, 3);
          add(4, s, 100);
        }
    }
    if (room >= 3) {
      if (a2 && !a1) {  // M1
        add(2, 1, 2);
        add(2, -1, 2);
        add(3, 0, 100);
        add(3, 1, kMiddleAhead.of(lib(2, 0)));
        add(3, -1, kMiddleAhead.of(lib(2, 0)));
        if (room >= 4) {
          add(4, 0, 100);
          add(4, 1, 100);
          add(4, -1, 100);
        }
      }
      for (int s = -1; s <= 1; s += 2)  // M2
        if (available(s) && block(2, s)) {
          add(3, 0, kMiddleSide.of(lib(2, s)));
          add(3, s, 100);
          add(3, -s, 2);
          if (room >= 4) {
            add(4, 0, 7);
            add(4, s, 100);
          }
        }
    }
    if (room >= 2) {
      if (a1) {  // N1
        add(2, 0, 100);
        add(2, 1, kNearAhead.of(lib(1, 0)));
        add(2, -1, kNearAhead.of(lib(1, 0)));
        if (room >= 3) {
          add(3, 0, 100);
          add(3, 1, 8);
          add(3, -1, 8);
        }
        if (room >= 4) {
          add(4, 0, 100);
          add(4, 1, 100);
          add(4, -1, 100);
        }
      }
      for (int s = -1; s <= 1; s += 2)  // N2
        if (available(s) && block(1, s)) {
          add(2, 0, kNearSideFirst.of(lib(1, s)));
          add(2, s, kNearSideSecond.of(lib(1, s)));
          add(2, -s, two_colour() ? 1 : 2);
          if (room >= 3) {
            if (!a1) add(3, -s, 2);
            add(3, 0, 4);
            add(3, s, 7);
          }
          if (room >= 4) {
            add(4, 0, 5);
            add(4, s, 7);
            add(4, -s, 3);
          }
        }
    }
    if (two_colour()) return;
    for (int s = -1; s <= 1; s += 2) {
      if (!available(s)) continue;
      if (room >= 3 && strong(px(0, s), py(0, s))) add(3, s, 3);   // M3
      if (room >= 2 && strong(px(0, s), py(0, s))) add(2, s, 3);   // N3
      if (room >= 2 && strong(px(2, s), py(2, s))) add(2, -s, 2);  // N4
    }
  }

  void diagonals() {
    for (int a = -1; a <= 1; a += 2)
      for (int b = -1; b <= 1; b += 2) {
        if (on_board(x + a, y + b)) {
          const bool p = blocks(x + a, y), q = blocks(x, y + b);
          if (p && q) map[x + a][y + b] += 100;
          else if (p) map[x + a][y + b] += kDiagonalNear.of(libs(x + a, y));
          else if (q) map[x + a][y + b] += kDiagonalNear.of(libs(x, y + b));
        }
        if (on_board(x + 2 * a, y + 2 * b)) {
          const bool p = blocks(x + 2 * a, y + b), q = blocks(x + a, y + 2 * b);
          int& cell = map[x + 2 * a][y + 2 * b];
          if (blocks(x + a, y + b)) cell += 100;
          else if (p && q) cell += 100;
          else if (p) cell += kDiagonalFar.of(libs(x + 2 * a, y + b));
          else if (q) cell += kDiagonalFar.of(libs(x + a, y + 2 * b));
        }
      }
  }

  void run() {
    base();
    arm(1, 0, 19 - x);
    arm(-1, 0, x - 1);
    arm(0, 1, 19 - y);
    arm(0, -1, y - 1);
    diagonals();
  }
};

// Weight of a cell by its cost 0..15; 16 or more is out of reach.
constexpr float kCostWeight[16] = {1.0f,  0.83f, 0.7f,   0.6f,  0.5f,   0.42f,  0.35f,  0.3f,
                                   0.25f, 0.21f, 0.175f, 0.15f, 0.125f, 0.105f, 0.087f, 0.07f};

// Sums weight(cost) x liberty weight over the reachable stones of the window, per colour.
void weighted_sums(GoEngine& e, int x, int y, double* black, double* white) {
  IntMap map;
  obstacle_cost_map(e, x, y, map);
  *black = *white = 0.0;
  for (int i = std::max(1, x - 4); i <= std::min(19, x + 4); ++i)
    for (int j = std::max(1, y - 4); j <= std::min(19, y + 4); ++j) {
      const int c = map[i][j];
      if (c >= 16 || c < 0 || e.pan[i][j] == 0) continue;
      const int l = e.dol_face[e.dol_pan[i][j]];
      if (l < 2) continue;
      const double w = static_cast<double>(kCostWeight[c]) * liberty_weight(e, l);
      (e.pan[i][j] == 1 ? *black : *white) += w;
    }
}

}  // namespace

// Fills the 9x9 window of map around (x,y) with the cost for influence to reach the point.
void obstacle_cost_map(GoEngine& e, int x, int y, IntMap map) {
  CostFill{e, x, y, 0, map}.run();
}

// The same for the side colour, only the opponent's stones blocking.
void enemy_obstacle_cost_map(GoEngine& e, int x, int y, int colour, IntMap map) {
  CostFill{e, x, y, colour, map}.run();
}

// The weight of a chain with l liberties in the stone sums.
float liberty_weight(GoEngine& /*e*/, int l) {
  return l >= 7 ? 3.2f : l == 6 ? 3.0f : l == 5 ? 2.8f : l == 4 ? 2.5f : static_cast<float>(l - 1);
}

// The cost-weighted sums of the black and the white stones within four lines of (x,y).
void cost_weighted_stone_sums(GoEngine& e, int x, int y, float* black, float* white) {
  double b = 0, w = 0;
  weighted_sums(e, x, y, &b, &w);
  *black = static_cast<float>(b);
  *white = static_cast<float>(w);
}

// The support 0..1 of colour at (x,y) from its nearby stones, damped near the edge.
double cost_weighted_support(GoEngine& e, int x, int y, int colour) {
  double b = 0, w = 0;
  weighted_sums(e, x, y, &b, &w);
  const double s = colour == 1 ? b : w;
  double v = s > 10 ? 1.0 : s > 5 ? (s - 5) * 0.04 + 0.8 : s > 2 ? (s - 2) * 0.1 + 0.5 : s > 1 ? (s - 1) * 0.2 + 0.3 : s * 0.3;
  if (x == 2 || x == 18) v *= 0.8;
  if (y == 2 || y == 18) v *= 0.8;
  if (x == 1 || x == 19) v *= 0.3;
  if (y == 1 || y == 19) v *= 0.3;
  return v;
}

}  // namespace tavik

// One call of a 9x9 4-3 corner rule on a position written in the rules' own
// notation ("X (3,5) K (9,3)", the key stone on (4,3) implied), run once with
// black and once with white as the key colour.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "joseki/pattern.h"
#include "joseki_fixture.h"
#include "support/diagram.h"

namespace tavik::test {

enum class Plane { KF, S, N4, N8 };

struct PlaneValue {
  Plane plane;
  int a;
  int b;
  float value;  // influence seen from the key colour; strength and neighbour counts as they are
};

struct Corner43Case {
  const char* what;
  const char* stones;  // "X (3,5) K (9,3)": K the key colour, X the other
  bool key_to_move;
  std::vector<PlaneValue> planes;
  const char* expected;  // candidates_text of the call
  int move_reason = 0;
};

// The corner board of the stones for key colour v, the key stone on (ka,kb).
inline void corner_board_of(const char* stones, int v, int ka, int kb, CornerBoard& board) {
  std::memset(board, 0, sizeof(CornerBoard));
  board[ka][kb] = v;
  int colour = 0;
  for (const char* p = stones; *p; ++p) {
    if (*p == 'K') colour = v;
    if (*p == 'X') colour = -v;
    int a = 0;
    int b = 0;
    if (*p == '(' && std::sscanf(p, "(%d,%d)", &a, &b) == 2) board[a][b] = colour;
  }
}

// The corner board of the stones for key colour v, the key stone on (4,3).
inline void corner43_board(const char* stones, int v, CornerBoard& board) {
  corner_board_of(stones, v, 4, 3, board);
}

// Runs the case for both key colours; the planes are reset around it.
inline void run_corner43(GoEngine& e, PatternRule rule, const Corner43Case& t) {
  for (int v : {1, -1}) {
    CornerBoard board;
    corner43_board(t.stones, v, board);
    std::memset(e.oriented_force, 0, sizeof e.oriented_force);
    std::memset(e.oriented_strength, 0, sizeof e.oriented_strength);
    std::memset(e.oriented_near4, 0, sizeof e.oriented_near4);
    std::memset(e.oriented_near8, 0, sizeof e.oriented_near8);
    for (const PlaneValue& p : t.planes) {
      if (p.plane == Plane::KF) e.oriented_force[p.a][p.b] = static_cast<float>(v) * p.value;
      if (p.plane == Plane::S) e.oriented_strength[p.a][p.b] = static_cast<int>(p.value);
      if (p.plane == Plane::N4) e.oriented_near4[p.a][p.b] = static_cast<int>(p.value);
      if (p.plane == Plane::N8) e.oriented_near8[p.a][p.b] = static_cast<int>(p.value);
    }
    PatternCandidates c = {};
    e.pattern_count = 0;
    e.move_reason = 0;
    rule(e, c.values, c.xs, c.ys, board, t.key_to_move ? v : -v);
    EXPECT_EQ(candidates_text(e, c), t.expected) << t.what << (v == 1 ? " (key black)" : " (key white)");
    EXPECT_EQ(e.move_reason, t.move_reason) << t.what << (v == 1 ? " (key black)" : " (key white)");
  }
}

}  // namespace tavik::test

// One call of a 7x7 4-4 corner rule on a position written in the rules' own
// notation ("X (3,6) K (8,3)", the key stone on (4,4) implied; strip stones
// are written the same way), run once with black and once with white as the
// key colour.
#pragma once

#include "corner43_9x9_case.h"

namespace tavik::test {

// The corner board of the stones for key colour v, the key stone on (4,4).
inline void corner44_board(const char* stones, int v, CornerBoard& board) {
  corner_board_of(stones, v, 4, 4, board);
}

// Sets the planes of the case for key colour v, everything else 0.
inline void corner44_planes(GoEngine& e, const std::vector<PlaneValue>& planes, int v) {
  std::memset(e.oriented_force, 0, sizeof e.oriented_force);
  std::memset(e.oriented_strength, 0, sizeof e.oriented_strength);
  std::memset(e.oriented_near4, 0, sizeof e.oriented_near4);
  std::memset(e.oriented_near8, 0, sizeof e.oriented_near8);
  for (const PlaneValue& p : planes) {
    if (p.plane == Plane::KF) e.oriented_force[p.a][p.b] = static_cast<float>(v) * p.value;
    if (p.plane == Plane::S) e.oriented_strength[p.a][p.b] = static_cast<int>(p.value);
    if (p.plane == Plane::N4) e.oriented_near4[p.a][p.b] = static_cast<int>(p.value);
    if (p.plane == Plane::N8) e.oriented_near8[p.a][p.b] = static_cast<int>(p.value);
  }
}

// Runs the case for both key colours.
inline void run_corner44(GoEngine& e, PatternRule rule, const Corner43Case& t) {
  for (int v : {1, -1}) {
    CornerBoard board;
    corner44_board(t.stones, v, board);
    corner44_planes(e, t.planes, v);
    PatternCandidates c = {};
    e.pattern_count = 0;
    e.move_reason = 0;
    rule(e, c.values, c.xs, c.ys, board, t.key_to_move ? v : -v);
    EXPECT_EQ(candidates_text(e, c), t.expected) << t.what << (v == 1 ? " (key black)" : " (key white)");
    EXPECT_EQ(e.move_reason, t.move_reason) << t.what << (v == 1 ? " (key black)" : " (key white)");
  }
}

}  // namespace tavik::test

// The position of the edge-shape tests: shapes of every kind along the four edges.
#pragma once

namespace tavik::test {

// Shapes along the four edges. Top: a one-point gap on line 3 (x = 3, 5),
// stones side by side on line 3 (8, 9), a two-point gap (5, 8), a line-3
// stone above a line-2 stone (13), a first-line stone pressed from above and
// beside (17), a fourth-line stone against a lower one (16 over 17).
// Left: a line-4 stone two points from a line-3 stone (y = 10 over 8), a
// line-3 stone beside a line-2 stone (y = 14 over 13). Bottom: gaps on line 4
// (x = 8, 10 and 12, 15) and a line-4 stone beside a line-2 one (4 over 3).
// Right: a line-4 stone three points from a line-3 stone (y = 12 over 9).
constexpr const char* kEdgeShapes = R"(
  . . . . . . . . . . . . . . . . X O .
  . . . . . . . . . . O O O . . . O . .
  . . X . O . . X O . O . X . . . O . .
  . . X . O . . X O . . . X . . X O . .
  . . X . O . . X O . . . X . . X O . .
  . . X . O . . X O . . . X . . X . . .
  . . . . . . . . . . . . . . . X . . .
  . . O O O O . . . . . . . . . . . . .
  . . . . . . . . . . . . . O O O O . .
  . . . X X X X . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . X X X X . . .
  . O O O O . . X . O . X . . O . . . .
  . . X X X X . X . O . X . . O . . . .
  . . . X X X . X . O . X . . O . . . .
  . . . X . . . X . O . X . . O . . . .
  . O . . . . . . . . . . . . . . . . .
  O O O . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
)";

}  // namespace tavik::test

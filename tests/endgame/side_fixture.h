// Positions for the side-window tests: a diagram drawn with the edge at the
// top (its first row is line 1, its columns are rows 1.. of a window that
// starts at the corner), placed on any of the eight sides, every chain a group
// of its own with settled figures, the colour of X to move.
#pragma once

#include <string_view>

#include "board/engine.h"

namespace tavik::test {

// The eight orientations of a side: the board point of window point (r,l).
struct SideTurn {
  int k;  // 0..7: the walking directions of y = 1, y = 19, x = 1, x = 19 in turn
  int x(int r, int l) const;
  int y(int r, int l) const;
};

// Plays the diagram on the side, groups every chain (saf 0.5, size 10,
// size weight 10, safety 0.95, status 4), builds the strong-stone maps and
// sets cur_side to black.
GoEngine& side_position(std::string_view diagram, SideTurn turn = {0});
// The same on an engine the caller keeps, cleared first (cheaper than a new one per case).
void side_position_into(GoEngine& e, std::string_view diagram, SideTurn turn = {0});
// The map value at window point (r,l) of the orientation.
int side_value(const MoveMap& map, SideTurn turn, int r, int l);

}  // namespace tavik::test

// Stand-in bodies of the group services read by the territory and move maps.
#include "groups/standin_territory.h"

#include "board/core.h"
#include "board/points.h"

namespace tavik {

namespace {

// Whether the stone on (x,y) is of colour, with three liberties or more, in a group safer than 0.15.
bool living_stone(GoEngine& e, int x, int y, int colour) {
  return on_board(x, y) && e.pan[x][y] == colour && libs_at(e, x, y) >= 3 &&
         e.mal_ptr(e.mal_pan[x][y])->saf > 0.15f;
}

}  // namespace









}  // namespace tavik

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

// Whether the point touches a living chain of colour directly or across an empty diagonal.
bool next_to_living_mal(GoEngine& e, int x, int y, int colour) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) { found = found || living_stone(e, nx, ny, colour); });
  for (int sx = -1; sx <= 1 && !found; sx += 2)
    for (int sy = -1; sy <= 1 && !found; sy += 2)
      found = empty_point(e, x + sx, y) && empty_point(e, x, y + sy) &&
              living_stone(e, x + sx, y + sy, colour);
  return found;
}

// A chain safety compressed towards the top.
double weight_curve_24(GoEngine& /*e*/, float f) {
  const double v = f;
  if (v <= 0.6) return v / 3;
  if (v <= 0.9) return v - 0.4;
  if (v <= 0.95) return (v - 0.9 + 1) * 0.5;
  return (v - 0.95) * 0.3 + 0.525;
}

// A trial strength compressed towards the top.
double weight_curve_27(GoEngine& /*e*/, float f) {
  const double v = f;
  if (v <= 0.6) return v / 3;
  if (v <= 0.85) return v - 0.4;
  return 0.45f;
}

// How much help a group of safety v needs.
double weight_curve_34(GoEngine& /*e*/, float f) {
  const double v = f;
  if (v < 0.2) return v * 5;
  if (v < 0.35) return 1;
  if (v < 0.6) return (0.6 - v) * 3 + 0.25;
  if (v < 0.8) return (0.8 - v) * 1.25;
  return 0;
}

// The eye-space value of a point for the other colour's groups: none yet.
double zone_point_mal_value(GoEngine& /*e*/, int /*colour*/, int /*x*/, int /*y*/, float /*own_gain*/,
                            float /*enemy_loss*/) {
  return 0.0;
}

// Raises nothing.
void weak_mal_area_values(GoEngine& /*e*/, MoveMap /*map*/) {}

// A new stone keeps its strength wherever it may be played.
double stone_safety_factor(GoEngine& e, int x, int y, int colour) {
  return is_illegal_point(e, x, y, colour) ? 0.0 : 1.0;
}

// The first listed chain of colour next to the point.
int adjacent_listed_dol(GoEngine& e, int x, int y, int colour, int* list) {
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (on_board(nx, ny) && e.pan[nx][ny] == colour && list_holds(list, list[0], e.dol_pan[nx][ny]))
      return e.dol_pan[nx][ny];
  }
  return 1;
}

}  // namespace tavik

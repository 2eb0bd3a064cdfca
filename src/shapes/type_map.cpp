#include "shapes/type_map.h"

#include "board/board.h"

namespace tavik {

// Fills the map with the fighting value of every legal point for colour (+1 or -1).
void make_type_map(GoEngine& e, int colour, MoveMap map) {
  MoveMap scratch = {};
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthW1, sp);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      int mode = 1;
      if (e.pan[x][y] == 0) {
        // Every caller passes the side to move, so legality is that side's.
        if (is_illegal_point(e, x, y, e.cur_side)) continue;
        mode = 0;
      }
      if (colour == 1 || colour == -1) type_window_symmetries(e, mode, colour, x, y, sp, map, scratch);
    }
  // The scratch map holds 0 where no rule wrote, so this also lifts every
  // negative cell of the map to 0.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (scratch[x][y] > map[x][y]) map[x][y] = scratch[x][y];
}

// The type rules of one window: stones get the edge and reach rules, empty
// points the fighting rules, the cut and atari ones from level 2.
void type_rules_dispatch(GoEngine& e, int mode, int colour, const ShapeWindow& w, MoveMap type_map,
                         MoveMap scratch) {
  const int x = w.x[55], y = w.y[55];
  if (x < 2 || x > 18 || y < 2 || y > 18) return;
  if (mode != 0) {
    type_rule_edge_stone(e, colour, w, type_map, scratch);
    type_rule_diagonal_reach(e, colour, w, type_map, scratch);
    return;
  }
  type_rule_enemy_contact(e, colour, w, type_map, scratch);
  type_rule_own_contact(e, colour, w, type_map, scratch);
  type_rule_diagonal_contact(e, colour, w, type_map, scratch);
  if (e.level >= 2) {
    type_rule_split_enemy(e, colour, w, type_map, scratch);
    type_rule_diagonal_connect(e, colour, w, type_map, scratch);
    type_rule_contact_atari(e, colour, w, type_map, scratch);
  }
  type_rule_shape_values(e, colour, w, type_map, scratch);
  type_rule_cross_cut(e, colour, w, type_map, scratch);
}

// Raises the cell of (x,y) to v truncated toward zero when v is strictly larger.
void raise_type_cell(MoveMap map, int x, int y, float v) {
  if (v > static_cast<float>(map[x][y])) map[x][y] = static_cast<int>(v);
}

// Raises the fight value that a contact rule recorded for group m.
void raise_type_value(GoEngine& e, int m, float v) {
  MalRecord* g = e.mal_ptr(m);
  if (v > g->map_pass_value) g->map_pass_value = v;
}

}  // namespace tavik

// The fixed type shapes: a fourth-line move beside a lone enemy stone, valued
// by the ground it gains, and the push along a chain of three or four
// liberties, for our chain or against the opponent's.
#include "board/board.h"
#include "board/liberty.h"
#include "links/cut_tests.h"
#include "shapes/type_cells.h"
#include "shapes/type_map.h"
#include "tactics/hogu.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// The centre on the fourth line below a lone enemy stone on 44.
void fourth_line_below(const TypeCells& t, MoveMap map) {
  const ShapeWindow& w = t.w;
  if (!(t.on(52) && !t.on(51) && t.on(25) && t.on(95) && t.enemy(44))) return;
  if (!(w.own8[55] == 0 && w.enemy8[55] == 1 && w.enemy8[34] == 1 && w.own8[34] == 0 && w.own8[62] == 0 &&
        w.enemy8[62] == 0 && w.own8[74] == 0 && w.enemy8[64] == 1 && w.enemy8[47] == 0 && w.enemy8[67] == 0 &&
        w.force[58] > -0.3f))
    return;
  float v = t.jip(55);
  if (w.force[58] < 0) v *= 1 - w.force[58];
  raise_type_cell(map, w.x[55], w.y[55], 120 * v);
}

// The same edge line beside a lone enemy stone on 54: the move goes to 56, or
// to 57 when the influence further out is a little against us.
void fourth_line_beside(const TypeCells& t, MoveMap map) {
  const ShapeWindow& w = t.w;
  if (!(t.on(52) && !t.on(51) && t.on(15) && t.on(95) && t.enemy(54))) return;
  if (!(w.own8[54] == 0 && w.enemy8[54] == 1 && w.enemy8[44] == 1 && w.enemy8[34] == 1 && w.own8[24] == 0 &&
        w.enemy8[64] == 1 && w.enemy8[74] == 1 && w.own8[84] == 0 && w.enemy8[47] == 0 && w.enemy8[67] == 0 &&
        w.own8[47] == 0 && w.own8[67] == 0 && w.enemy8[49] == 0 && w.enemy8[69] == 0))
    return;
  const float f59 = w.force[59], f58 = w.force[58];
  int target;
  float v;
  if (f59 > -0.3f) {
    target = 56;
    v = t.jip(56);
    if (f58 < 0) v *= 1 - f58;
  } else if (f59 > -0.4f && w.own8[58] == 0) {
    target = 57;
    v = t.jip(57);
    if (f58 < 0) v *= 1 - 0.7f * f58;
  } else {
    return;
  }
  raise_type_cell(map, w.x[target], w.y[target], 100 * v);
}

// Whether the cell holds a stone of the pan value with a chain of 2
// liberties, a tiger's-mouth count above 2 and no atari.
bool settled_pair(const TypeCells& t, int k, int pan) {
  return t.w.pan[k] == pan && t.libs(k) == 2 && t.e.hogu_face[t.w.dol[k]] > 2 && t.dansu(k) == 0;
}

// Our chain O on 56 pushed along: values 1000 to 2200 at the centre.
void own_chain_push(const TypeCells& t, MoveMap map) {
  GoEngine& e = t.e;
  const ShapeWindow& w = t.w;
  const int c = t.colour, cx = w.x[55], cy = w.y[55];
  if (!(t.empty(55) && t.own(56))) return;
  const int o = w.dol[56], lo = t.libs(56);
  if (lo != 3 && lo != 4) return;
  if (is_hogu_edge(e, c, cx, cy) || count_empty_triangles(e, cx, cy, c) != 0) return;
  const int m = make_face1(e, c, cx, cy);
  const bool pressed = w.enemy4[55] >= 1 || w.own4[55] == 1;
  if (lo == 4 && t.dansu(56) == 0 && m > 4 && pressed && w.own8[58] == 2 && w.enemy8[58] == 1 && t.own(57) &&
      t.own(68) && w.dol[68] != o && t.libs(68) == 3 && t.enemy(67)) {
    raise_type_cell(map, cx, cy, m < 6 ? 1000 : 1200);
    if (w.force[59] < -0.5f && w.own4[79] == 2 && w.enemy8[79] == 1 && t.enemy(88) && settled_pair(t, 89, c) &&
        t.own(78) && t.dansu(68) == 0)
      raise_type_cell(map, cx, cy, m < 6 ? 1400 : 2000);
  }
  if (lo == 3 && t.dansu(56) == 0 && m > 3 && pressed && w.own8[57] == 2 && w.enemy8[57] == 1 && t.own(67) &&
      w.dol[67] != o && t.libs(67) == 3 && t.enemy(66)) {
    raise_type_cell(map, cx, cy, m < 5 ? 1100 : 1400);
    if (w.force[58] < -0.5f && w.own4[78] == 2 && w.enemy8[78] == 1 && t.enemy(87) && settled_pair(t, 88, c) &&
        t.own(77) && t.dansu(67) == 0)
      raise_type_cell(map, cx, cy, m < 5 ? 1700 : 2200);
  }
}

// The opponent's chain E on 56 pushing along: 1700 or 2200 at the centre.
void enemy_chain_push(const TypeCells& t, MoveMap map) {
  GoEngine& e = t.e;
  const ShapeWindow& w = t.w;
  const int c = t.colour, cx = w.x[55], cy = w.y[55];
  if (!(t.empty(55) && t.enemy(56))) return;
  const int en = w.dol[56], le = t.libs(56);
  if ((le != 3 && le != 4) || t.dansu(56) != 0) return;
  if (is_illegal_point(e, cx, cy, c) || is_hogu_edge(e, -c, cx, cy) || count_empty_triangles(e, cx, cy, c) != 0)
    return;
  if (make_face1(e, c, cx, cy) <= 2) return;
  if (le == 4 && w.enemy8[58] == 2 && w.own8[58] == 1 && t.enemy(57) && t.enemy(68) && w.dol[68] != en &&
      t.libs(68) == 3 && t.own(67)) {
    raise_type_cell(map, cx, cy, 1700);
    if (w.force[59] < -0.5f && w.enemy4[79] == 2 && w.own8[79] == 1 && t.own(88) && settled_pair(t, 89, -c) &&
        t.enemy(78) && t.dansu(68) == 0)
      raise_type_cell(map, cx, cy, 2200);
  }
  if (le == 3 && w.enemy8[57] == 2 && w.own8[57] == 1 && t.enemy(67) && w.dol[67] != en && t.libs(67) == 3 &&
      t.own(66)) {
    raise_type_cell(map, cx, cy, 1700);
    if (w.force[58] < -0.5f && w.enemy4[78] == 2 && w.own8[78] == 1 && t.own(87) && settled_pair(t, 88, -c) &&
        t.enemy(77) && t.dansu(67) == 0)
      raise_type_cell(map, cx, cy, 2200);
  }
}

}  // namespace

// The fixed edge and push shapes.
void type_rule_shape_values(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {
  const TypeCells t{e, w, colour};
  fourth_line_below(t, type_map);
  fourth_line_beside(t, type_map);
  own_chain_push(t, type_map);
  enemy_chain_push(t, type_map);
}

}  // namespace tavik

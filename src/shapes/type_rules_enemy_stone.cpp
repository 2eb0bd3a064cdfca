// The type rules centred on an enemy stone: moves beside an enemy edge stone
// that let a nearly dead group of ours live or gain ground, and the point
// diagonal to an isolated enemy stone between our stones.
#include <algorithm>

#include "board/liberty.h"
#include "board/queries.h"
#include "groups/weight_curves.h"
#include "shapes/type_cells.h"
#include "shapes/type_map.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// One row of an edge-stone table: the own stone that the row tests, the extra
// condition, the target cell and the factor.
enum class EdgeTest { None, NoEnemy65, NoEnemy75, NoEnemy64, NoOwn74 };
struct EdgeRow {
  int cell;
  EdgeTest test;
  int target;
  float f;
};

// The centre on line 2 (cell 53 off the board).
constexpr EdgeRow kEdgeLine2[] = {
    {75, EdgeTest::None, 56, 1.0f},
    {76, EdgeTest::None, 56, 1.0f},  // p(65) when own8(85) >= 2
    {85, EdgeTest::NoEnemy65, 65, 1.0f},
    {86, EdgeTest::NoEnemy65, 65, 1.0f},
};
// The centre on line 3 (cell 53 on the board, 52 off).
constexpr EdgeRow kEdgeLine3[] = {
    {74, EdgeTest::None, 54, 1.2f},      {75, EdgeTest::None, 54, 1.2f},      {76, EdgeTest::None, 65, 1.0f},
    {84, EdgeTest::NoEnemy65, 64, 1.1f}, {85, EdgeTest::NoEnemy65, 65, 1.2f}, {86, EdgeTest::NoEnemy65, 65, 1.0f},
    {94, EdgeTest::NoEnemy75, 65, 1.2f}, {95, EdgeTest::NoEnemy75, 65, 1.2f}, {96, EdgeTest::NoEnemy75, 65, 1.1f},
};
// The centre on line 4 (cells 53 and 52 on the board, 51 off).
constexpr EdgeRow kEdgeLine4[] = {
    {74, EdgeTest::None, 54, 1.3f},      {75, EdgeTest::None, 54, 1.3f},
    {73, EdgeTest::None, 44, 1.3f},  // p(53) with 1.1 unless cell 44 is quiet
    {76, EdgeTest::NoOwn74, 54, 1.0f},   {84, EdgeTest::NoEnemy64, 54, 1.2f}, {85, EdgeTest::NoEnemy64, 54, 1.2f},
    {83, EdgeTest::NoEnemy64, 54, 1.0f}, {86, EdgeTest::NoEnemy64, 54, 1.0f}, {94, EdgeTest::NoEnemy75, 64, 1.1f},
    {95, EdgeTest::NoEnemy75, 64, 1.1f}, {96, EdgeTest::NoEnemy75, 65, 1.1f},
};

// Whether the row's own stone and extra condition hold.
bool edge_row_holds(const TypeCells& t, const EdgeRow& row) {
  if (!t.own(row.cell)) return false;
  const ShapeWindow& w = t.w;
  switch (row.test) {
    case EdgeTest::None: return true;
    case EdgeTest::NoEnemy65: return w.enemy8[65] == 0;
    case EdgeTest::NoEnemy75: return w.enemy8[75] == 0;
    case EdgeTest::NoEnemy64: return w.enemy8[64] == 0;
    case EdgeTest::NoOwn74: return w.own8[74] == 0;
  }
  return false;
}

// Runs the first row of the table that holds.
template <size_t N>
void edge_table(const TypeCells& t, const EdgeRow (&rows)[N], MoveMap map) {
  const ShapeWindow& w = t.w;
  for (const EdgeRow& row : rows) {
    if (!edge_row_holds(t, row)) continue;
    int target = row.target;
    float f = row.f;
    if (row.cell == 76 && &rows[0] == &kEdgeLine2[0] && w.own8[85] >= 2) target = 65;
    if (row.cell == 73 && !(w.enemy4[44] == 0 && w.own8[44] == 0)) {
      target = 53;
      f = 1.1f;
    }
    edge_rescue_value(t.e, w.dol[row.cell], w.x[target], w.y[target], f, map);
    return;
  }
}

// A stone of ours on the cell whose chain has 3 or more liberties.
bool strong_own(const TypeCells& t, int k) { return t.own(k) && t.libs(k) >= 3; }

// The first own group that side_mal_diag finds at the cell's point, 0 when
// the cell is off the board or none is found.
int first_mal_diag(GoEngine& e, int colour, const ShapeWindow& w, int k) {
  if (w.pan[k] == kOffBoard) return 0;
  e.found_count = 0;
  side_mal_diag(e, colour, w.x[k], w.y[k]);
  return e.found_count >= 1 ? e.found_list[1] : 0;
}

}  // namespace

// Raises the cell of (x,y) by how much living there matters to the nearly
// dead group of chain d, scaled by f.
void edge_rescue_value(GoEngine& e, int d, int x, int y, float f, MoveMap map) {
  const MalRecord* g = e.mal_ptr(e.mal_dol[d]);
  float w = 0;
  if (g->saf <= 0.03f)
    w = 1;
  else if (g->saf <= 0.13f)
    w = 10 * (0.13f - g->saf);
  const float j = e.jip_sum[x][y];
  const float gain = j <= 10 ? 0.1f * j : 1;
  raise_type_cell(map, x, y, w * f * 50 * (gain + 1) * g->size);
}

// Moves beside an enemy stone on lines 2 to 4 that let our nearly dead group
// live along the edge, and ground moves beside a lone enemy stone.
void type_rule_edge_stone(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {
  const TypeCells t{e, w, colour};
  if (!t.enemy(55)) return;
  if (w.enemy8[55] == 1 && w.own8[55] == 0 && t.on(54)) {
    if (!t.on(53))
      edge_table(t, kEdgeLine2, type_map);
    else if (!t.on(52))
      edge_table(t, kEdgeLine3, type_map);
    else if (!t.on(51) && w.enemy8[53] == 0 && w.own8[53] == 0)
      edge_table(t, kEdgeLine4, type_map);
  }
  if (w.enemy8[55] == 1 && w.enemy8[64] == 1 && w.enemy8[44] == 1 && w.enemy8[74] == 1 && w.enemy8[34] == 1 &&
      w.own8[54] == 0 && w.own8[56] == 0 && w.own8[74] == 0 && w.own8[34] == 0 && t.on(51) && t.on(52))
    raise_type_cell(type_map, w.x[54], w.y[54], 150 * t.jip(54));
  if (t.enemy(64) && t.own(54) && w.enemy8[55] == 2 && w.enemy8[64] == 2 && w.enemy8[44] == 1 &&
      w.enemy8[74] == 2 && w.enemy8[34] == 1 && w.own8[54] == 1 && w.own8[56] == 0 && w.own8[74] == 0 &&
      w.own8[34] == 0 && t.on(51) && t.on(52))
    raise_type_cell(type_map, w.x[45], w.y[45], 200 * t.jip(45));
}

// The point diagonal to an isolated enemy stone when our stones stand on both sides of it.
void type_rule_diagonal_reach(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map,
                              MoveMap scratch) {
  const TypeCells t{e, w, colour};
  if (!(t.enemy(55) && w.enemy8[66] == 1 && w.enemy8[68] == 0 && w.enemy8[86] == 0 && w.own8[66] == 0)) return;
  if (t.enemy(46) && t.libs(46) >= 3 && t.own(47) && t.libs(47) < 4 && w.own8[57] < 2) return;
  if (t.enemy(64) && t.libs(64) >= 3 && t.own(74) && t.libs(74) < 4 && w.own8[75] < 2) return;
  const bool far_side = (t.own(46) && w.own_class[47] >= 1 && w.own4[47] >= 2) || strong_own(t, 47) ||
                        strong_own(t, 58);
  float f = 0;
  if ((t.own(64) && w.own_class[74] >= 1 && w.own4[74] >= 2) || strong_own(t, 74) || strong_own(t, 85))
    f = far_side ? 1.0f : strong_own(t, 48) ? 0.8f : 0;
  else if (strong_own(t, 84))
    f = far_side ? 0.8f : strong_own(t, 48) ? 0.7f : 0;
  const int tx = w.x[66], ty = w.y[66];
  if (!(f > 0.1f && tx >= 2 && tx <= 18 && ty >= 2 && ty <= 18)) return;
  const int a_mal = first_mal_diag(e, colour, w, 75);
  const int b_mal = first_mal_diag(e, colour, w, 57);
  if (a_mal == 0 || b_mal == 0) return;
  const MalRecord* ge = e.mal_ptr(e.mal_dol[w.dol[55]]);
  const MalRecord* ga = e.mal_ptr(a_mal);
  const MalRecord* gb = e.mal_ptr(b_mal);
  const float a = static_cast<float>(weight_curve_22(e, ge->saf)) * ge->stake_size;
  const float b = static_cast<float>(weight_curve_22(e, ga->saf)) * ga->size_weight +
                  static_cast<float>(weight_curve_22(e, gb->saf)) * gb->size_weight;
  float s = std::max(a, b) + 0.5f * std::min(a, b);
  const float tv = e.trial_move_value[tx][ty];
  if (tv <= 20) s = s * (tv + 20) * 0.025f;
  raise_type_cell(type_map, tx, ty, 100 * f * (s + 1.3f * tv));
}

// The largest positive trial count of colour on the points around (x,y), else 0.
float best_trial_count_near_point(GoEngine& e, int colour, int x, int y) {
  e.point_list.count = 0;
  add_square_via_faces(e, x, y);
  const FloatMap& counts = colour == 1 ? e.trial_count_black : e.trial_count_white;
  float best = 0;
  for (int i = 1; i <= e.point_list.count; ++i)
    best = std::max(best, counts[e.point_list.x[i]][e.point_list.y[i]]);
  return best;
}

}  // namespace tavik

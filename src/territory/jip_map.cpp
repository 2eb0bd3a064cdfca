// The jip map: the gote values of every point scaled by the progress of the
// game, lowered at filling moves, raised by the territory gain and by
// tiger's mouths next to unsettled own groups, then mixed with the rec values
// and the zone values of the groups by the trial strength of the point.
#include "links/chain_worth.h"
#include "board/core.h"
#include "board/points.h"
#include "choice/check.h"
#include "choice/candidates.h"
#include "groups/map_corrections.h"
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/point_control.h"
#include "groups/attack_target.h"
#include "choice/stone_safety.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "links/chain_safety.h"
#include "links/link_row.h"
#include "links/life_value.h"
#include "tactics/hogu.h"
#include "territory/force.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// Whether a stone of the side to move on (x,y) would make a tiger's mouth
// next to it, with the board edge as a wall, where the opponent stands nowhere near.
bool makes_free_hogu(GoEngine& e, int x, int y, int c) {
  e.point_list.count = 0;
  add_point_faces(e, x, y);
  int xs[5], ys[5];
  const int n = e.point_list.count < 5 ? e.point_list.count : 4;
  for (int k = 1; k <= n; ++k) {
    xs[k] = e.point_list.x[k];
    ys[k] = e.point_list.y[k];
  }
  for (int k = 1; k <= n; ++k) {
    e.found_count = 0;
    side_dol_jump(e, -c, xs[k], ys[k]);
    if (e.found_count == 0 && is_hogu_edge(e, c, xs[k], ys[k])) return true;
  }
  return false;
}

// The zone value of the groups at every legal point, read with a trial stone there.
void fill_zone_values(GoEngine& e, MoveMap zone) {
  const int c = e.cur_side;
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c) || !fmake_do(e, x, y, 1, c, kSlotTrial)) continue;
      save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
      float own = 0.0f, enemy = 0.0f;
      point_mal_gain(e, x, y, c, &own, &enemy);
      zone[x][y] = static_cast<int>(100 * zone_point_mal_value(e, c, x, y, own, enemy));
      recover(e, x, y, kSlotTrial);
      restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
    }
}

// The lowering of a filling move worth v next to own chains of m liberties.
int lowered_fill_value(int v, int m) {
  if (m == 4) return v < 400 ? static_cast<int>(v * 0.5f) : v - 200;
  if (m == 3) return v < 400 ? static_cast<int>(v * 0.3f) : v - 280;
  return v < 500 ? static_cast<int>(v * 0.2f) : v - 400;
}

}  // namespace

// How much of a gote value counts by the progress of the game.
float jip_game_factor(GoEngine& e) { return e.move_number < 200 ? e.move_number * 0.005f : 1.0f; }

// Doubles (up to 100, else adds 100) the working value of points where a
// stone next to an unsettled own group makes a free tiger's mouth.
void add_hogu_bonus(GoEngine& e, MoveMap w) {
  const int c = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || w[x][y] <= 45) continue;
      e.found_count = 0;
      side_mal_jump_diag(e, c, x, y);
      bool unsettled = false;
      for (int k = 1; k <= e.found_count && !unsettled; ++k) unsettled = e.mal_ptr(e.found_list[k])->saf < 0.9f;
      if (!unsettled || !fmake_do(e, x, y, 1, c, kSlotTrial)) continue;
      if (makes_free_hogu(e, x, y, c)) w[x][y] = w[x][y] <= 100 ? w[x][y] * 2 : w[x][y] + 100;
      recover(e, x, y, kSlotTrial);
    }
}

// The rec value compressed above 1500 and 3000, and lowered where the stone would make an empty triangle.
int compressed_rec_value(GoEngine& e, int x, int y, int v) {
  if (v > 3000) {
    v = static_cast<int>((v - 3000) * 0.2f + 2250);
  } else if (v > 1500) {
    v = static_cast<int>((v - 1500) * 0.5f + 1500);
  }
  if (v >= 10 && count_empty_triangles(e, x, y, e.cur_side) >= 1) v = static_cast<int>(v * 0.6f);
  return v;
}

// The jip value of the empty point (x,y) mixed by its trial strength.
int jip_point_mix(GoEngine& e, int x, int y, int w, int j, int m) {
  const float t = e.trial_strength[x][y];
  const float a = t > 0.95f ? 1.0f : t > 0.55f ? (t - 0.55f) * 2.5f : 0.0f;
  const float b = t > 0.95f ? 1.0f : t > 0.8f ? (t - 0.8f) * 6.667f : 0.0f;
  const float q = b * m;
  const float r = j > q ? j + 0.5f * q : q + 0.5f * j;
  int v = static_cast<int>(w * a + r);
  if (x == 1 || x == 19 || y == 1 || y == 19) v = static_cast<int>(v * 0.7f);
  return v;
}

// Lowers the map at moves that only fill the side to move's own short liberties.
void jip_shape_adjust(GoEngine& e, MoveMap map) {
  const int c = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) continue;
      e.found_count = 0;
      side_dol_cross(e, c, x, y);
      if (e.found_count == 0) continue;
      int m = 1000;
      for (int k = 1; k <= e.found_count; ++k)
        if (e.dol_face[e.found_list[k]] < m) m = e.dol_face[e.found_list[k]];
      const int l = make_face1(e, c, x, y);
      if (l > m || m > 4 || e.trial_strength[x][y] >= 0.98f) continue;
      e.found_count = 0;
      side_dol_cross(e, -c, x, y);
      bool short_enemy = false;
      for (int k = 1; k <= e.found_count; ++k) short_enemy = short_enemy || e.dol_face[e.found_list[k]] <= l;
      if (short_enemy) continue;
      e.found_count = 0;
      each_empty_neighbour(e, x, y, [&](int nx, int ny) { side_dol_cross(e, -c, nx, ny); });
      if (e.found_count == 0) continue;
      map[x][y] = lowered_fill_value(map[x][y], m);
    }
}

// How sharp a cutting point (x,y) is for the side to move (0 to 1.6).
double cut_point_factor(GoEngine& e, int x, int y) {
  const int c = e.cur_side;
  if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) return 0.0;
  double f = 1.0;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  int enemies[kFoundCap];
  const int ne = e.found_count;
  for (int k = 1; k <= ne; ++k) enemies[k] = e.found_list[k];
  for (int k = 1; k <= ne; ++k) {
    if (e.dol_face[enemies[k]] == 1) f += 0.3;
    if (e.dol_face[enemies[k]] == 2) f += 0.1;
  }
  if (ne >= 2 && dol_pair_link(e, enemies[1], enemies[2]) < 0.5f) f += 0.2;
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  if (e.found_count >= 2 && dol_pair_link(e, e.found_list[1], e.found_list[2]) < 0.5f) f += 0.1;
  if (is_hogu(e, -c, x, y)) f -= 0.5;
  if (fmake_do(e, x, y, 1, c, kSlotTrial)) {
    if (e.dol_face[e.dol_pan[x][y]] == 1) f = 0.0;
    recover(e, x, y, kSlotTrial);
  }
  return f < 0 ? 0.0 : f > 1.6 ? 1.6 : f;
}

// Fills the jip map (territory and gote values) and, from level 2, the rec map.
void make_jip_map(GoEngine& e, MoveMap jip, MoveMap rec) {
  MoveMap w = {}, j = {}, zone = {};
  husu_end(e, w, 2.0f);
  const float factor = jip_game_factor(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) w[x][y] = static_cast<int>(w[x][y] * factor);
  jip_shape_adjust(e, w);
  yose_gain_map(e, w);
  add_hogu_bonus(e, w);
  set_no_move_flag(e, w);
  // Below level 2 the rec map is not filled and counts as cleared.
  if (e.level >= 2) {
    fill_rec_map_b(e, rec, 1.4f);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) j[x][y] = compressed_rec_value(e, x, y, rec[x][y]);
  }
  fill_zone_values(e, zone);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) {
        jip[x][y] = 0;
        continue;
      }
      jip[x][y] = jip_point_mix(e, x, y, w[x][y], j[x][y], zone[x][y]);
    }
  weak_mal_area_values(e, jip);
}

}  // namespace tavik

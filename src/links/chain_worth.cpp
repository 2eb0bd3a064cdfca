/*
 * Prices a chain in points. dol_worth adds up its stones and the area points around it, and
 * dol_worth_pair_full joins that worth with the threat to enemy groups, the partner chains and the
 * area value, then writes dol_value and dol_value2. dol_capture_value reads both figures, so they
 * must be written before it is called. The gather calls leave their results in the engine's shared
 * found set and point list, so a result needed later is copied to a local array first.
 */
#include "links/chain_worth.h"

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "groups/eye_space.h"
#include "groups/small_dol_eyes.h"
#include "groups/space_change.h"
#include "groups/life_map.h"
#include "groups/threat.h"
#include "groups/weight_curves.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// The group of chain d, or 0.
int group_of(const GoEngine& e, int d) {
  // A group number outside 1..kMalCap-1 also becomes 0, so a caller tests one value before it
  // indexes by group.
  const int m = valid_dol(d) ? e.mal_dol[d] : 0;
  return m > 0 && m < kMalCap ? m : 0;
}

// The enemy's force at (x,y) for a chain of colour c.
float enemy_force(const GoEngine& e, int c, int x, int y) {
  // White's sum is negated so that both colours give a figure on the same scale, larger where the
  // enemy is stronger.
  return c == 1 ? -e.white_force_sum[x][y] : e.black_force_sum[x][y];
}

// The line of (x,y) counted from the nearest edge, 1..10.
int line_of(int x, int y) {
  int l = x;
  if (y < l) l = y;
  if (20 - x < l) l = 20 - x;
  if (20 - y < l) l = 20 - y;
  return l;
}

// Whether (x,y) holds a stone of colour c.
bool holds(const GoEngine& e, int x, int y, int c) { return on_board(x, y) && e.pan[x][y] == c; }

// Whether the face list holds (x,y).
bool face_listed(const GoEngine& e, int x, int y) {
  for (int i = 1; i <= e.point_list.count; ++i)
    if (e.point_list.x[i] == x && e.point_list.y[i] == y) return true;
  return false;
}

// The safety curve of the main target of a threat.
float curve1(float s) {
  // The pieces meet at their bounds: 0.3 at s = 0.55, 0.6 at 0.45 and 1.0 at 0.35. For example s =
  // 0.5 gives 0.05 * 3 + 0.3 = 0.45. A changed slope needs the offsets of the lower pieces changed
  // with it.
  if (s > 0.7f) return 0.0f;
  if (s > 0.55f) return (0.7f - s) * 2.0f;
  if (s > 0.45f) return (0.55f - s) * 3.0f + 0.3f;
  if (s > 0.35f) return (0.45f - s) * 4.0f + 0.6f;
  return 1.0f;
}

// The safety curve of the other groups under a threat.
float curve2(float t) {
  // Falls off later than curve1: a group at 0.75 still counts 0.1 here and 0 there, and at 0.5 it
  // counts 0.8 against 0.45.
  if (t > 0.8f) return 0.0f;
  if (t > 0.6f) return (0.8f - t) * 2.0f;
  if (t > 0.45f) return (0.6f - t) * 4.0f + 0.4f;
  return 1.0f;
}

// The safety curve of the main target of a capture.
float curve_a(float s) {
  if (s > 0.65f) return 0.0f;
  if (s > 0.5f) return (0.65f - s) * 2.33f;
  if (s > 0.35f) return (0.5f - s) * 4.3f + 0.35f;
  return 1.0f;
}

// A group size compressed above 20 and 35 points.
float compress_size(float v) {
  // The offsets keep the curve unbroken: 35 gives 30.5 from either side, and 50 gives 15 * 0.4 +
  // 30.5 = 36.5.
  if (v <= 20.0f) return v;
  if (v <= 35.0f) return (v - 20.0f) * 0.7f + 20.0f;
  return (v - 35.0f) * 0.4f + 30.5f;
}

// Every group's p_size, by group id.
void group_p_sizes(const GoEngine& e, float sizes[]) {
  for (int m = 0; m < kMalCap; ++m) sizes[m] = e.mal_ptr(m)->p_size;
}

// Copies the found set into a caller's list (count in entry 0).
void copy_found(const GoEngine& e, int list[]) {
  list[0] = e.found_count;
  for (int i = 1; i <= e.found_count; ++i) list[i] = e.found_list[i];
}

// The group with the largest p_size x curve(saf) among the listed groups, or 0.
template <class Curve>
int main_target(const GoEngine& e, const int list[], Curve curve) {
  int best = 0;
  float top = 0.0f;
  for (int i = 1; i <= list[0]; ++i) {
    const MalRecord* r = e.mal_ptr(list[i]);
    const float v = r->p_size * curve(r->saf);
    // The first listed group is taken even when its product is 0, so a list that isn't empty
    // yields a target. On a tie the earlier group stays.
    if (best == 0 || v > top) {
      best = list[i];
      top = v;
    }
  }
  return best;
}

// A group point value compressed above 10, 14 and 20 and weighted by the line
// and the trial strength of (x,y).
float weigh_point_value(const GoEngine& e, float v, int x, int y) {
  // The bands join at 12 for v = 14 and at 13.5 for v = 20, which is also the ceiling: 16 becomes
  // 2 * 0.25 + 12 = 12.5.
  if (v > 20.0f) {
    v = 13.5f;
  } else if (v > 14.0f) {
    v = (v - 14.0f) * 0.25f + 12.0f;
  } else if (v > 10.0f) {
    v = (v - 10.0f) * 0.5f + 10.0f;
  }
  // The tests run from the edge inward, so a point such as (1,3) is weighted as first line, not
  // third.
  if (x == 1 || x == 19 || y == 1 || y == 19) {
    v *= 0.8f;
  } else if (x == 2 || x == 18 || y == 2 || y == 18) {
    v *= 1.3f;
  } else if (x == 3 || x == 17 || y == 3 || y == 17) {
    v *= 1.2f;
  } else if (x == 4 || x == 16 || y == 4 || y == 16) {
    v *= 1.1f;
  }
  // Below a trial strength of 0.8 the point is worth nothing. From there the weight climbs to 1 at
  // 0.95, with 0.9 giving about 0.667.
  const float t = e.trial_strength[x][y];
  const float k = t > 0.95f ? 1.0f : t > 0.8f ? (t - 0.8f) * 6.667f : 0.0f;
  return v * k;
}

}  // namespace

// Starts from a base that drops when another friendly chain is close, then moves it towards 0.8 as
// the own force on the point grows from 0.2 to 0.8. With a base of 0.35 and force 0.5 the term is
// 0.3 * 0.45 * 1.667 + 0.35 = 0.575. It gathers nothing, so the engine's found set stays as it
// was.
void worth_point_value_fast(GoEngine& e, int x, int y, float* acc, int d) {
  const int c = e.color_of_dol[d];
  float base = 0.7f;
  bool near = false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if ((dx != 0 || dy != 0) && holds(e, x + dx, y + dy, c) && e.dol_pan[x + dx][y + dy] != d) near = true;
  if (near) {
    base = 0.35f;
  } else {
    static constexpr int kTx[4] = {2, -2, 0, 0};
    static constexpr int kTy[4] = {0, 0, 2, -2};
    // Stones of chain d itself are left out here as in the test above, since the base drops for
    // help from other chains.
    for (int i = 0; i < 4; ++i)
      if (holds(e, x + kTx[i], y + kTy[i], c) && e.dol_pan[x + kTx[i]][y + kTy[i]] != d) base = 0.45f;
  }
  const float f = static_cast<float>(c) * e.force_map[x][y];
  if (f < 0.2f) {
    *acc += base;
  } else if (f <= 0.8f) {
    *acc += (f - 0.2f) * (0.8f - base) * 1.6666666666666667f + base;
  } else {
    *acc += 0.8f;
  }
}

// Looks for other friendly chains in widening steps and stops at the first step that finds one.
// The point then counts less the safer the best group found is; with none found, the edge and the
// enemy's force decide. The found set is overwritten.
void worth_point_value(GoEngine& e, int x, int y, float* acc, int d) {
  const int c = e.color_of_dol[d];
  e.found_count = 0;
  // Chain d goes in first, so a count of 1 in the tests below means that no other chain has been
  // found.
  add_found_id(e, d);
  side_dol_cross(e, c, x, y);
  int tier = 1;
  if (e.found_count <= 1) side_dol_jump_diag(e, c, x, y);
  if (e.found_count <= 1) {
    tier = 2;
    static constexpr int kDx[4] = {-1, 1, 0, 0};
    static constexpr int kDy[4] = {0, 0, -1, 1};
    const bool room[4] = {x >= 4, x <= 16, y >= 4, y <= 16};
    for (int i = 0; i < 4; ++i) {
      const int nx = x + kDx[i], ny = y + kDy[i];
      if (!room[i] || !on_board(nx, ny) || e.strong4_both[nx][ny] != 0) continue;
      side_dol_diag(e, c, x + 2 * kDx[i], y + 2 * kDy[i]);
    }
  }
  float mx = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const int j = e.found_list[i];
    if (j == d) continue;
    const int m = group_of(e, j);
    // A chain without a group has no safety to read and counts as 0.4.
    const float s = m != 0 ? e.mal_ptr(m)->saf : 0.4f;
    if (s > mx) mx = s;
  }
  const float f = static_cast<float>(c) * e.force_map[x][y];
  if (f > 0.3f) *acc += (f - 0.3f) * 1.5f;
  if (e.found_count <= 1) {
    const int l = line_of(x, y);
    const float edge = l <= 2 ? 1.0f : l == 3 ? 0.7f : 0.0f;
    const int m = group_of(e, d);
    const float ext = m != 0 ? e.mal_ptr(m)->ext_value : 0.25f;
    // The enemy's force is damped by the group's ext_value: 0 leaves it whole and 0.25 halves it.
    // A chain without a group is treated as having 0.25. From 0.1 on the damped force counts in
    // full.
    const float t = 0.25f / (ext + 0.25f) * enemy_force(e, c, x, y);
    const float t2 = t <= 0.1f ? 10.0f * t : 1.0f;
    *acc += edge > t2 ? edge : t2;
  } else {
    // A safety of 0.2 gives 0.5 from either side. With a friend at 0.8 the point adds 1 - 0.56 =
    // 0.44 in the near tier and 1 - 0.4 = 0.6 in the far one, so closer help leaves less at stake.
    float g = mx <= 0.2f ? 2.5f * mx : mx <= 0.8f ? (mx + 0.8f) * 0.5f : 0.8f;
    g *= tier == 1 ? 0.7f : 0.5f;
    *acc += 1.0f - g;
  }
}

float dol_worth(GoEngine& e, int d, int full) {
  if (!valid_dol(d) || e.dol_stones[d] < 1) return 0.0f;
  const int c = e.color_of_dol[d];
  collect_dol_face_areas(e, d);
  // n splits the list: points 1..n are the ones gathered here, and those behind it are their
  // neighbours added by the loop. As the loop ends at n, the added points aren't spread again.
  const int n = e.point_list.count;
  for (int i = 1; i <= n; ++i) {
    const int x = e.point_list.x[i], y = e.point_list.y[i];
    if (e.strong8_both[x][y] != 0) continue;
    each_neighbour(x, y, [&](int nx, int ny) {
      // A point already listed would be counted twice, so it is passed over. When the list is
      // full, further neighbours are dropped without notice.
      if (!on_board(nx, ny) || face_listed(e, nx, ny) || e.point_list.count >= kPointListCap - 1) return;
      const int k = ++e.point_list.count;
      e.point_list.x[k] = nx;
      e.point_list.y[k] = ny;
    });
  }
  const int total = e.point_list.count;
  // Local copies keep the points steady for the loops below, whatever the calls inside them gather
  // into the shared list.
  int px[kPointListCap];
  int py[kPointListCap];
  for (int i = 1; i <= total; ++i) {
    px[i] = e.point_list.x[i];
    py[i] = e.point_list.y[i];
  }
  float acc = 0.0f;
  for (int i = 1; i <= n; ++i) {
    if (full != 0) {
      worth_point_value(e, px[i], py[i], &acc, d);
    } else {
      worth_point_value_fast(e, px[i], py[i], &acc, d);
    }
  }
  for (int i = n + 1; i <= total; ++i) {
    if (line_of(px[i], py[i]) == 1) {
      acc += 0.7f;
    } else {
      const float f = enemy_force(e, c, px[i], py[i]);
      // An outer point off the edge fades with the enemy's force: 0.1 there adds 0.5, and 0.2 or
      // more adds nothing.
      if (f < 0.2f) acc += (0.2f - f) * 5.0f;
    }
  }
  const DolRecord* r = e.dol_ptr(d);
  const int sx = r->stone_x[1], sy = r->stone_y[1];
  bool sheltered = false;
  if (e.dol_stones[d] == 1 && line_of(sx, sy) == 1) {
    int dx[4], dy[4], nd = 0;
    // Lists the two points diagonally inward from the edge stone. For a corner stone one of them
    // lies off the board, which holds() turns down.
    auto inward = [&](int ix, int iy, int ax, int ay) {
      dx[nd] = sx + ix + ax, dy[nd++] = sy + iy + ay;
      dx[nd] = sx + ix - ax, dy[nd++] = sy + iy - ay;
    };
    if (sy == 1) inward(0, 1, 1, 0);
    else if (sy == 19) inward(0, -1, 1, 0);
    else if (sx == 1) inward(1, 0, 0, 1);
    else inward(-1, 0, 0, 1);
    for (int i = 0; i < nd; ++i)
      if (holds(e, dx[i], dy[i], c) && e.dol_face[e.dol_pan[dx[i]][dy[i]]] >= 3) sheltered = true;
  }
  // A sheltered edge stone adds 1 point instead of the usual 2. Three stones with an area sum of
  // 2.5 come to 8.5.
  float w = sheltered ? acc + 1.0f : 2.0f * static_cast<float>(e.dol_stones[d]) + acc;
  if (e.dol_face[d] == 1 && n >= 1) {
    const int lx = px[1], ly = py[1];
    int firm = 0;
    each_neighbour(lx, ly, [&](int nx, int ny) {
      if (holds(e, nx, ny, c) && e.dol_face[e.dol_pan[nx][ny]] >= 3) ++firm;
    });
    // The chain has a single liberty and so isn't counted as firm itself. Three firm neighbours
    // plus its own stone therefore fill all four sides of the point.
    if (firm == 3) {
      // Counts the diagonals of the last liberty that are held or are tiger's mouths of the
      // colour. Two or more halve the worth.
      int closed = 0;
      for (int ddx = -1; ddx <= 1; ddx += 2)
        for (int ddy = -1; ddy <= 1; ddy += 2) {
          const int qx = lx + ddx, qy = ly + ddy;
          if (holds(e, qx, qy, c) || (on_board(qx, qy) && is_hogu(e, c, qx, qy))) ++closed;
        }
      if (closed >= 2) w *= 0.5f;
    }
  }
  if (full != 0) w *= dol_worth_factor(e, d);
  return w;
}

// Returns 1 unless the chain is a weak group of its own with fewer than three liberties, faces
// exactly one enemy group of safety 0.5 or more, and touches no enemy chain below 0.965. The
// chain's safety, raised by its group's safety above 0.1, then sets the factor. Overwrites the
// found set.
float dol_worth_factor(GoEngine& e, int d) {
  const int m = group_of(e, d);
  const DolRecord* r = e.dol_ptr(d);
  if (e.dol_face[d] >= 3 || m == 0 || e.mal_dol_count[m] != 1 || r->safety > 0.8f || e.mal_ptr(m)->saf > 0.2f)
    return 1.0f;
  dol_side_enemy_mals_square(e, d);
  // With no enemy group gathered there is no group to read: no group counts safe.
  if (e.found_count != 1) return 1.0f;
  const float enemy_saf = e.mal_ptr(e.found_list[1])->saf;
  if (enemy_saf < 0.5f) return 1.0f;
  // The set still holds a group id, which the loop below would read as a chain id.
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_ptr(e.found_list[i])->safety < 0.965f) return 1.0f;
  float s = r->safety;
  const float own = e.mal_ptr(m)->saf;
  if (own > 0.1f) s += (own - 0.1f) * 3.0f;
  // The line meets the floor of 0.25 at s = 0.6; s = 0.7 gives 1 - 0.15 * 3 = 0.55.
  return s >= 0.6f ? 1.0f - (0.85f - s) * 3.0f : 0.25f;
}

// Estimates how far each touching enemy group would be hurt, turns that into a threat, adds
// partners and area, and scales the sum by how well the capturing groups stand. worth[] must
// already be filled for all chains, because partners and threats read other entries. Within this
// function dol_value2 comes out no lower than dol_value, as each of its terms is at least as large
// and f isn't negative.
void dol_worth_pair_full(GoEngine& e, int d, float worth[]) {
  const int c = e.color_of_dol[d];
  const int status = e.dol_status[d];
  const DolRecord* rd = e.dol_ptr(d);
  // A grade of 0 wipes out every gain below. It is lifted to 1 by a worth above 7, and to 2 by a
  // worth above 11 or by two or more touching enemy groups.
  int k = rd->status_cache;
  const float w = worth[d];
  if (w > 11.0f) {
    if (k < 2) k = 2;
  } else if (w > 7.0f) {
    if (k < 1) k = 1;
  }
  dol_side_enemy_mals_cross(e, d);
  IdList groups;
  copy_found(e, groups);
  if (groups[0] >= 2 && k < 2) k = 2;
  const int main = main_target(e, groups, curve1);
  const int own = group_of(e, d);
  const float own_saf = own != 0 ? e.mal_ptr(own)->saf : 0.0f;

  // Indexed by group id and zeroed, so a threatened chain whose group isn't among the touching
  // ones adds nothing later.
  float gain[kMalCap] = {};
  for (int i = 1; i <= groups[0]; ++i) {
    const int g = groups[i];
    const MalRecord* r = e.mal_ptr(g);
    const float s = r->saf;
    // The safety the group may lose. The limits below shrink it when the chain's own group is weak
    // (below 0.25) or the target is large or has a high ext_value; a size_weight of 44 halves it.
    float risk = s > 0.85f ? 0.0f : s > 0.55f ? 0.85f - s : 0.3f;
    if (k == 1) risk *= 0.667f;
    if (k == 0) risk *= 0.333f;
    if (own_saf < 0.25f) risk *= 4.0f * own_saf;
    if (r->size_weight > 22.0f) risk *= 22.0f / r->size_weight;
    if (r->ext_value > 0.15f) risk *= 0.15f / r->ext_value;
    float after = s;
    if (status == 2) {
      // With s = 0.6, grade 2 and no limit in force, risk is 0.25. Three stones take the main
      // target to 0.35, where curve1 gives 1.0; a single stone takes it to 0.475, which gives
      // 0.525.
      after = e.dol_stones[d] >= 3 ? s - risk : e.dol_stones[d] == 2 ? s - 0.75f * risk : s - 0.5f * risk;
    } else if (status == 3 || status == 1) {
      after = s - 0.5f * risk;
    }
    float v = g == main ? curve1(after) : curve2(after);
    if (k == 1) v *= 0.4f;
    if (k == 0) v = 0.0f;
    gain[g] = v;
  }

  // Restarts from the touching enemy groups and adds groups of their colour near the chain's kill
  // points, as those would gain from the capture.
  e.found_count = 0;
  for (int i = 1; i <= groups[0]; ++i) add_found_id(e, groups[i]);
  if (status >= 1 && status <= 3)
    for (int i = 1; i <= rd->kill_count && i < kDolMoveCap; ++i)
      if (on_board(rd->kill_x[i], rd->kill_y[i])) side_mal_jump(e, -c, rd->kill_x[i], rd->kill_y[i]);
  int n = 0;
  if (status == 4) n = 2 * k;
  else if (status == 3) n = static_cast<int>(static_cast<float>(k) * 1.5f);
  else if (status == 2) n = k;
  else if (status == 1) n = static_cast<int>(static_cast<float>(k) * 0.5f);
  // Both pieces agree at n = 4 with 10, and n = 5 gives 11.5. The eye space of the gathered groups
  // comes on top.
  float b = n < 5 ? 2.5f * static_cast<float>(n) : static_cast<float>(n - 4) * 1.5f + 10.0f;
  float mx = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const MalRecord* r = e.mal_ptr(e.found_list[i]);
    b += r->eye_space;
    if (r->saf > mx) mx = r->saf;
  }
  // The factor rises with b from 10 to 16, so 13 gives 0.5. A group safety above 0.1 makes it full
  // regardless, and so does finding no group at all.
  float f = b < 10.0f ? 0.0f : b < 16.0f ? (b - 10.0f) / 6.0f : 1.0f;
  const float by_saf = mx > 0.1f ? 1.0f : 10.0f * mx;
  if (by_saf > f) f = by_saf;
  if (e.found_count == 0) f = 1.0f;

  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  // Directly touching chains are gathered first, so an index above this count marks a chain found
  // by the jump alone, weighted 0.7 below. Swapping the two gathers would break that.
  const int adjacent = e.found_count;
  dol_side_enemy_jump(e, d);
  IdList threats;
  copy_found(e, threats);
  int lx = 0, ly = 0;
  if (e.dol_face[d] == 1) get_one_face(e, d, &lx, &ly);
  float t_sum = 0.0f;
  for (int i = 1; i <= threats[0]; ++i) {
    const int j = threats[i];
    float t = 0.0f;
    threat_term(e, d, j, worth, &t);
    if (i > adjacent) t *= 0.7f;
    t = gain[group_of(e, j)] * t * 0.5f;
    if (e.dol_status[j] == 0 && e.dol_face[d] == 1 && status == 2 && on_board(lx, ly)) {
      bool touches = false;
      each_neighbour(lx, ly, [&](int nx, int ny) {
        if (on_board(nx, ny) && e.pan[nx][ny] != 0 && e.dol_pan[nx][ny] == j) touches = true;
      });
      // An enemy chain of status 0 on the chain's last liberty isn't a real threat target: its
      // term becomes 0, or -2 when it too has one liberty and the point's strong4_both is 2 or
      // more.
      if (touches) t = (e.dol_face[j] == 1 && e.strong4_both[lx][ly] >= 2) ? -2.0f : 0.0f;
    }
    t_sum += t;
  }
  float s_sum = 0.0f;
  for (int i = 1; i <= groups[0]; ++i) s_sum += compress_size(e.mal_ptr(groups[i])->p_size) * gain[groups[i]];
  if (t_sum > s_sum) s_sum = t_sum;

  dol_side_shared_face(e, d);
  IdList partners;
  copy_found(e, partners);
  float p = 0.0f;
  for (int i = 1; i <= partners[0]; ++i) {
    const int j = partners[i];
    const float s = e.dol_ptr(j)->safety;
    // A partner worth 10 with safety 0.5 adds 10 * 0.4 * 1.5 = 6 at full link and 2.4 at link 0.
    // Above 0.6 the share shrinks as 1 - s.
    p += worth[j] * (s <= 0.6f ? 0.4f : 1.0f - s) * (0.6f * dol_link_at(e, d, j) + 0.4f) * 1.5f;
  }
  float sizes[kMalCap];
  group_p_sizes(e, sizes);
  const float area = dol_area_value(e, d, sizes, worth[d]);
  const float p2 = area > p ? area : p;
  e.dol_value[d] = (0.8f * t_sum + p + w) * f;
  e.dol_value2[d] = (0.8f * s_sum + p2 + w) * f;
}

// Takes three quarters of the eye value on the chain's area as lost space, asks for each friendly
// group's safety after that loss, and charges a share of the group's value for the drop. A chain
// without a group yields 0, since every other group is then skipped.
float dol_area_value(GoEngine& e, int d, float values[], float base) {
  if (!valid_dol(d) || e.dol_stones[d] < 1) return 0.0f;
  const int c = e.color_of_dol[d];
  collect_dol_face_areas(e, d);
  float area = 0.0f;
  for (int i = 1; i <= e.point_list.count; ++i) {
    const int x = e.point_list.x[i], y = e.point_list.y[i];
    area += c == 1 ? e.eye_value_black[x][y] : e.eye_value_white[x][y];
  }
  area *= 0.75f;
  const int own = group_of(e, d);
  e.found_count = 0;
  dol_side_own_mals_jump_diag(e, d);
  IdList groups;
  copy_found(e, groups);
  float sum = 0.0f;
  for (int i = 1; i <= groups[0]; ++i) {
    const int g = groups[i];
    if (g <= 0 || g >= kMalCap) continue;
    if (g != own && (own == 0 || e.mal_ptr(own)->mal_link[g] < 0.4f)) continue;
    const float t = static_cast<float>(mal_safety_after_space_loss(e, g, area));
    float u = static_cast<float>(weight_curve_44(e, e.mal_ptr(g)->saf) - weight_curve_44(e, t));
    // The drop is capped at 0.2 and scaled to at most 1: a drop of 0.1 charges half of the group's
    // value.
    if (u > 0.2f) u = 0.2f;
    u *= 5.0f;
    float term;
    if (g != own) {
      term = u * values[g];
    } else {
      // The chain's own worth is taken out of its group's value so it isn't counted twice, and a
      // group made of this chain alone has nothing more to lose.
      term = e.mal_dol_count[g] > 1 ? (values[g] - base) * u : 0.0f;
    }
    if (e.color_of_mal[g] == e.cur_side) {
      // Limits the term for groups of the side to move. The limit is base when t is above 0.3 and
      // slides to the term itself at t = 0; t = 0.15 gives about half of each.
      const float cap = t > 0.3f ? base : t * base * 3.333f + term * (1.0f - 3.333f * t);
      if (term > cap) term = cap;
    }
    sum += term;
  }
  return sum;
}

float dol_capture_value(GoEngine& e, int d) {
  if (!valid_dol(d) || e.dol_stones[d] < 1) return 0.0f;
  dol_side_enemy_mals_cross(e, d);
  IdList groups;
  copy_found(e, groups);
  const int main = main_target(e, groups, curve_a);
  float q = 0.0f;
  for (int i = 1; i <= groups[0]; ++i) {
    const MalRecord* r = e.mal_ptr(groups[i]);
    q += r->p_size * (groups[i] == main ? curve_a(r->saf) : curve2(r->saf));
  }
  // The flag is raised around dol_eye_gain and must be lowered again at once, because it lives in
  // the shared engine.
  e.capture_value_read = 1;
  int a = 0, b = 0;
  const int eyes = dol_eye_gain(e, d, &a, &b, 1);
  e.capture_value_read = 0;
  if (eyes == 1) {
    q *= 0.7f;
  } else if (eyes == 0) {
    q *= 0.3f;
  }
  float sizes[kMalCap];
  group_p_sizes(e, sizes);
  float capture = dol_area_value(e, d, sizes, e.dol_value[d]) + q + e.dol_value[d];
  if (e.dol_value2[d] > capture) capture = e.dol_value2[d];
  if (groups[0] < 2) return capture;
  // Treats the touching groups as joined by the capture: their safeties add up, so 0.3 and 0.2
  // give 0.6 with the start value, up to 1.
  float k = 0.1f;
  for (int i = 1; i <= groups[0]; ++i) k += e.mal_ptr(groups[i])->saf;
  if (k > 1.0f) k = 1.0f;
  float r_sum = 0.0f;
  for (int i = 1; i <= groups[0]; ++i) {
    const MalRecord* r = e.mal_ptr(groups[i]);
    float v = static_cast<float>(weight_curve_43(e, k) - weight_curve_43(e, r->saf));
    // With the rise capped at 0.25 and scaled by 4, a group adds at most its size_weight.
    if (v > 0.25f) v = 0.25f;
    r_sum += v * r->size_weight * 4.0f;
  }
  return r_sum > capture ? r_sum : capture;
}

// Keeps the best weighted grid value over the groups of each colour, and from level 2 also weighs
// the eye value around the point against the own side. The two results are maxima, not sums.
void point_mal_gain(GoEngine& e, int x, int y, int c, float* out_own, float* out_enemy) {
  float best_own = 0.0f, best_enemy = 0.0f;
  bool skip_near = false;
  // How closely the enemy presses on the point: the same for every group of colour c.
  int own_grade = -1;
  const int last = e.real_malnumber < kMalCap - 1 ? e.real_malnumber : kMalCap - 1;
  for (int m = 1; m <= last; ++m) {
    if (e.mal_stones[m] < 1) continue;
    const MalRecord* r = e.mal_ptr(m);
    if (e.color_of_mal[m] == -e.cur_side && r->attack_target != 0) continue;
    float v = r->point_value_grid[x][y];
    if (r->saf < 0.02f && r->life_grade >= 1 && r->life_grade <= 4) {
      if (e.color_of_mal[m] == c) {
        v *= 0.5f;
      } else {
        v = 0.0f;
        // A nearly lost group of the other colour at this point also switches off the eye value
        // test further down.
        skip_near = true;
      }
    }
    v = weigh_point_value(e, v, x, y);
    if (e.color_of_mal[m] == c) {
      // -1 marks the grade as not yet asked. It is read for the first group of colour c and reused
      // for the rest; grade 2 leaves the value unchanged.
      if (own_grade < 0) own_grade = enemy_contact_grade(e, m, x, y);
      const int grade = own_grade;
      if (grade >= 3) v *= 1.15f;
      else if (grade == 1) v *= 0.85f;
      else if (grade == 0) v *= 0.7f;
      if (v > best_own) best_own = v;
    } else if (v > best_enemy) {
      best_enemy = v;
    }
  }
  if (!skip_near && e.level >= 2) {
    const int side = e.cur_side;
    float g = 0.0f;
    // The nine eye tests share their diagonal points: each is asked once.
    DiagEyeMemo memo{};
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int px = x + dx, py = y + dy;
        if (!empty_point(e, px, py)) continue;
        g += static_cast<float>(eye_point_value(e, px, py, side, memo));
        // Taking off the stored eye value leaves the difference the fresh test makes over the nine
        // points. A negative total counts as 0.
        g -= side == 1 ? e.eye_value_black[px][py] : e.eye_value_white[px][py];
      }
    if (g < 0.0f) g = 0.0f;
    g = weigh_point_value(e, g, x, y);
    if (g > best_own) best_own = g;
  }
  *out_own = 0.8f * best_own;
  *out_enemy = 0.7f * best_enemy;
}

}  // namespace tavik

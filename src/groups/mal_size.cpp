/*
 * Puts figures on what each group of chains is worth. Area values are computed for all groups
 * first, because every later step reads its neighbours' areas; support from linked friends, the
 * capture race, pressure on weak enemies and shared-out claims are then layered on and written to
 * the size fields of the group records. Zones, links, group safeties and the influence maps are
 * read here and have to be ready beforehand. The neighbour queries leave their answer in one
 * shared found set on the engine, so a loop that runs more queries walks a private copy. The
 * second value pass also saves the attack sizes, which the later weakness factors read.
 */
#include "links/chain_worth.h"
#include "groups/small_dol_eyes.h"
#include "groups/mal_size.h"

#include <algorithm>

#include "board/core.h"
#include "board/points.h"
#include "board/weak_enemy_mals.h"
#include "groups/mal_build.h"
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/safety_parts.h"
#include "links/empty_cut.h"
#include "links/atari_status.h"
#include "links/link_row.h"
#include "tactics/race_value.h"

namespace tavik {

namespace {

// The highest group id of the think that the tables hold.
int top_mal(const GoEngine& e) { return e.malnumber < kMalLast ? e.malnumber : kMalLast; }

// Whether group m has stones.
bool live(const GoEngine& e, int m) { return m >= 1 && m <= kMalLast && e.mal_stones[m] > 0; }

// Whether (x,y) holds a stone of colour c that belongs to a group other than m.
bool other_own_stone(const GoEngine& e, int x, int y, int c, int m) {
  // The board test comes first because callers pass offsets of up to two points past the edge,
  // which must not index the maps.
  return on_board(x, y) && e.pan[x][y] == c && e.mal_pan[x][y] != m;
}

// A copy of the found set, so that queries run while walking it do not disturb it.
struct Found {
  int n = 0;
  int ids[kFoundCap];
  explicit Found(const GoEngine& e) {
    // Ids are 1-based and entry 0 stays unset, so the count is cut to kFoundCap - 1 to keep the
    // last index inside the array.
    n = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
    for (int i = 1; i <= n; ++i) ids[i] = e.found_list[i];
  }
  bool holds(int id) const { return list_holds(ids, n, id); }
};

// Whether a second-line point has its first-line point beyond it empty and outside m's zone.
bool free_first_line_beyond(const GoEngine& e, const MalRecord* r, int x, int y) {
  // A point near a corner, such as (2,2), tests both edges, and one free first-line point is
  // enough.
  auto free_at = [&](int px, int py) { return e.pan[px][py] == 0 && r->zone[px][py] == 0; };
  return (x == 2 && free_at(1, y)) || (x == 18 && free_at(19, y)) || (y == 2 && free_at(x, 1)) ||
         (y == 18 && free_at(x, 19));
}

// The value figure of a group of value o at effective safety q, with o capped at cap.
float capped_value(float o, float q, float cap_limit) {
  // The pieces join without a jump: at 0.3 the slope still gives all of o, at 0.8 just the cap.
  // With o 30, cap 20 and q 0.55 the result is 20 + 2 * 0.25 * 10 = 25.
  const float cap = std::min(o, cap_limit);
  if (q < 0.3f) return o;
  if (q < 0.8f) return cap + 2 * (0.8f - q) * (o - cap);
  return cap;
}

// How much a weak group of value v is worth to its attacker at effective safety q.
float weakness_value(float v, float q) {
  // Worth climbs from 0 at q 0 to the full v at 0.2, holds to 0.35, falls to 0.3v at 0.55 and
  // reaches 0 at 0.85. The pieces meet at each bound, so a small change in safety never makes the
  // figure jump.
  if (q < 0.2f) return q * v * 5;
  if (q < 0.35f) return v;
  if (q < 0.55f) return v * ((0.55f - q) * 3.5f + 0.3f);
  if (q < 0.85f) return v * (0.85f - q);
  return 0.0f;
}

// The attack factor of a group of one chain d with value o; a is its atari status.
float attack_factor(GoEngine& e, int d, float o, int* a) {
  *a = atari_dol_status(e, d, e.cur_side);
  float f = 1.0f;
  const int status = e.dol_status[d];
  const int cache = e.dol_ptr(d)->status_cache;
  if (*a == 2) {
    // The later multipliers cannot lift a zero, so status 2 removes the chain's attack entirely.
    f = 0.0f;
  } else if (*a == 1) {
    f = 0.3f;
  } else if (e.dol_stones[d] < 3) {
    if (dol_eye_shape_value(e, d) < 0.25f) {
      f = 0.25f;
    } else {
      // This query overwrites the shared found set, so a caller that is walking a set must hold a
      // copy of it.
      dol_side_enemy_mals_cross(e, d);
      const bool few = e.found_count < 2;
      const bool one = e.dol_stones[d] == 1;
      // Small chains facing at most one enemy group are graded by value: a single stone worth 4
      // with cache 0 and a status below 4 gets 0.5, a two-stone chain of that value 0.25.
      if (cache == 0 && few) {
        if (status < 4)
          f = one ? (o < 3.5f ? 0.25f : o < 5 ? 0.5f : 1.0f) : (o < 6 ? 0.25f : o < 8 ? 0.5f : 1.0f);
        else
          f = one ? (o < 4 ? 0.4f : o < 6 ? 0.7f : 1.0f) : (o < 7 ? 0.4f : o < 10 ? 0.7f : 1.0f);
      } else if (cache == 1 && status < 4 && few) {
        f = o < 6 ? 0.5f : o < 10 ? 0.8f : 1.0f;
      }
    }
  }
  // These raises apply after the reductions and can carry the factor above 1, which is why the
  // pressure term is capped per enemy.
  if (status == 2) f *= 1.25f;
  if ((*a > 1 && cache != 0) || status > 2) {
    if (e.hogu_face[d] < 3) f *= 1.3f;
    else if (e.hogu_face[d] == 3) f *= 1.15f;
  }
  return f;
}

// The group's safety corrected by the mean safety of its chains.
float effective_safety(GoEngine& e, int n, float top, float slope, bool by_faces) {
  float q = e.mal_ptr(n)->saf;
  // At 0.4 or below the group's own safety stands and the chain mean is not consulted.
  if (q <= 0.4f) return q;
  const double u = mal_mean_dol_safety(e, n);
  // With both parameter pairs in use, 0.925 with 0.4 and 0.9 with 0.5, the middle slope reaches
  // -0.05 at a mean of 0.8 and so meets the flat part below it.
  float g = u > top ? static_cast<float>(u - top) : u > 0.8 ? static_cast<float>((top - u) * -slope) : -0.05f;
  const MalRecord* r = e.mal_ptr(n);
  // Only a negative correction is enlarged, and only with little eye space: a liberty figure of 5
  // turns -0.05 into -0.09.
  if (by_faces && r->eye_space <= 7 && g < 0) {
    const int fs = r->face_sum;
    g *= fs < 5 ? 2.0f : fs == 5 ? 1.8f : fs == 6 ? 1.6f : fs <= 8 ? 1.4f : fs <= 10 ? 1.2f : 1.0f;
  }
  // Between 0.4 and 0.5 the correction fades in, so there is no step at 0.4: q 0.45 takes half of
  // g.
  return q <= 0.5f ? g * (q - 0.4f) * 10 + q : g + q;
}

}  // namespace

// Whether no orthogonal neighbour of (x,y) is in group m's empty area or holds its stone.
bool is_lone_zone_point(GoEngine& e, int x, int y, int mal) {
  const MalRecord* r = e.mal_ptr(mal);
  bool lone = true;
  // Neighbours off the board are skipped, so an edge point is judged by those that exist. The
  // return inside the callback ends just that neighbour's test.
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny)) return;
    if (r->zone[nx][ny] == 2 || (e.pan[nx][ny] != 0 && e.mal_pan[nx][ny] == mal)) lone = false;
  });
  return lone;
}

// The own area of group m: its stones and the empty zone points, valued by influence.
float mal_area_value(GoEngine& e, int mal) {
  if (!live(e, mal)) return 0.0f;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  float total = 2.0f * e.mal_stones[mal];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2) continue;
      // Class 1 touches another friendly group, diagonals included; class 2 has one two points
      // away in a straight line; 0 has neither.
      int cls = 0;
      for (int i = -1; i <= 1 && cls == 0; ++i)
        for (int j = -1; j <= 1; ++j)
          if ((i || j) && other_own_stone(e, x + i, y + j, c, mal)) cls = 1;
      if (cls == 0 && (other_own_stone(e, x - 2, y, c, mal) || other_own_stone(e, x + 2, y, c, mal) ||
                       other_own_stone(e, x, y - 2, c, mal) || other_own_stone(e, x, y + 2, c, mal)))
        cls = 2;
      // Multiplying by the colour makes influence in the group's favour positive. Above 0.6 the
      // class no longer matters; at 0.5 a point counts 0.3, 0.45 or 0.8 by class.
      const float f = c * e.force_map[x][y];
      if (f > 0.8f) total += 1.5f;
      else if (f > 0.6f) total += 1.0f;
      else total += cls == 1 ? 0.3f : cls == 2 ? 0.45f : 0.8f;
    }
  return total;
}

// The own area of group m as the second value pass counts it.
float mal_area_value_full(GoEngine& e, int mal) {
  if (!live(e, mal)) return 0.0f;
  const MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  const int top = top_mal(e);
  float total = 2.0f * e.mal_stones[mal];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2) continue;
      // The set starts with the group itself, so a count still at 1 after a query means that no
      // other group was met.
      e.found_count = 1;
      e.found_list[1] = mal;
      side_mal_diag(e, c, x, y);
      int cls = 2;
      if (e.found_count == 1) {
        cls = 1;
        for (int n = 1; n <= top; ++n)
          if (n != mal && live(e, n) && e.color_of_mal[n] == c && e.mal_ptr(n)->zone[x][y] == 2) add_found_id(e, n);
        if (e.found_count == 1) {
          cls = 0;
          const int dx[4] = {-2, 2, 0, 0}, dy[4] = {0, 0, -2, 2};
          const bool room[4] = {x >= 4, x <= 16, y >= 4, y <= 16};
          for (int k = 0; k < 4; ++k) {
            if (!room[k]) continue;
            const int mx = x + dx[k] / 2, my = y + dy[k] / 2, px = x + dx[k], py = y + dy[k];
            if (e.pan[mx][my] != 0 || e.strong4_both[mx][my] != 0) continue;
            if (count_colour_cross(e, px, py, -c) >= 2) continue;
            side_mal_diag(e, c, px, py);
          }
        }
      }
      float s = 0.0f;
      bool others = false;
      for (int i = 1; i <= e.found_count; ++i) {
        const int n = e.found_list[i];
        if (n == mal) continue;
        others = true;
        // The safest of the other friendly groups decides how much of a shared point is taken
        // away.
        s = std::max(s, e.mal_ptr(n)->saf);
      }
      const float f = c * e.force_map[x][y];
      if (f > 0.3f) total += (f - 0.3f) * 1.5f;
      const bool second_line_free = free_first_line_beyond(e, r, x, y);
      if (!others) {
        const bool inner = x >= 3 && x <= 17 && y >= 3 && y <= 17;
        float edge;
        if (inner) edge = (x == 3 || x == 17 || y == 3 || y == 17) ? 0.7f : 0.0f;
        else edge = second_line_free ? 1.5f : 1.0f;
        const float g = c == 1 ? -e.white_force_sum[x][y] : e.black_force_sum[x][y];
        // The force sum counts in full from 0.15 up and in proportion below: 0.09 gives about 0.6.
        const float gv = g <= 0.15f ? g * 6.667f : 1.0f;
        float open = 0.0f;
        bool bare = false;
        // Looks for the best own influence on neighbours outside the zone with fewer than two
        // strong8 marks. One neighbour may supply the influence and another the bare flag.
        each_neighbour(x, y, [&](int nx, int ny) {
          if (!on_board(nx, ny) || r->zone[nx][ny] != 0 || e.strong8_both[nx][ny] >= 2) return;
          const float v = c * e.force_map[nx][ny];
          if (v > open) open = v;
          if (e.strong8_both[nx][ny] == 0) bare = true;
        });
        // The bare raise comes after the cap, so the term can reach 2.1 rather than 1.5.
        open = std::min(open * 2.5f, 1.5f);
        if (bare && open > 0.1f) open *= 1.4f;
        float v = open + gv;
        // Room to extend shrinks a point that has no safe square: an ext_value of 0.25 halves it,
        // while 0 leaves it whole.
        if (count_safe_square3(e, x, y, -c) == 0) v = v * 0.25f / (r->ext_value + 0.25f);
        if (v < edge) v = edge;
        // This limit follows the edge floor on purpose of order: a lone second-line point ends at
        // 0.4 although its floor is at least 1.
        if (v > 0.4f && is_lone_zone_point(e, x, y, mal)) v = 0.4f;
        total += v;
      } else {
        const float e2 = second_line_free ? 0.5f : 0.0f;
        // The share t runs through 0.5 at safety 0.2 and stays at 0.8 from 0.8 up. At 0.5 it is
        // 0.65, so a class 2 point keeps 0.35 and a class 1 point 0.48.
        const float t = s > 0.8f ? 0.8f : s > 0.2f ? (s - 0.2f + 1.0f) * 0.5f : s * 2.5f;
        total += cls == 0 ? (e2 + 1) * (1 - 0.6f * t) : cls == 1 ? 1 - 0.8f * t : 1 - t;
      }
    }
  const int d = single_dol(e, mal);
  if (d > 0) total *= dol_worth_factor(e, d);
  return total;
}

// The first size of every group.
void make_mal_size(GoEngine& e) {
  const int top = top_mal(e);
  // Gains go into acc while own stays fixed, so the result does not depend on the order of the
  // groups and no gain is passed on to a further group.
  float own[kMalCap], acc[kMalCap];
  for (int m = 1; m <= top; ++m) own[m] = acc[m] = live(e, m) ? mal_area_value(e, m) : 0.0f;
  for (int m = 1; m <= top; ++m) {
    if (!live(e, m)) continue;
    mal_grid_mals(e, m);
    const Found near(e);
    const MalRecord* rm = e.mal_ptr(m);
    const float sm = rm->saf;
    for (int i = 1; i <= near.n; ++i) {
      const int n = near.ids[i];
      if (n < 1 || n > top || n == m) continue;
      const MalRecord* rn = e.mal_ptr(n);
      const float sn = rn->saf;
      const float cap = std::min(own[n], 10.0f);
      const float w = sn < 0.3f ? own[n] : sn < 0.8f ? cap + 2 * (0.8f - sn) * (own[n] - cap) : cap;
      float h = 1.0f;
      // For groups of the side not to move, small neighbours count less: 0.5 for one stone, 0.9
      // for five.
      if (e.color_of_mal[m] == -e.cur_side && e.mal_stones[n] <= 5) h = 0.4f + 0.1f * e.mal_stones[n];
      const float x = rn->ext_value;
      h += x <= 0.1f ? x * 0.5f : x <= 0.3f ? (x - 0.1f) * 0.25f + 0.05f : 0.1f;
      const float l = rm->mal_link[n];
      // A less safe neighbour counts by its lack of safety and the link. A safer one fades out
      // over a lead of 0.3: with sm 0.4 and sn 0.55 about half remains.
      if (sm > sn) acc[m] += w * h * (0.9f - sn) * l;
      else if (sn - 0.3f < sm) acc[m] += w * h * (0.9f - sn) * (0.3f - sn + sm) * l * 3.3f;
    }
  }
  for (int m = 1; m <= top; ++m) {
    if (!live(e, m)) continue;
    if (e.mal_stones[m] == 1 && single_dol(e, m) > 0 && is_pe_stone_strong(e, single_dol(e, m))) acc[m] *= 0.5f;
    e.mal_ptr(m)->size = 1.15f * acc[m];
  }
}

// How much of friendly neighbour b's value group a may count.
float mal_pair_share(GoEngine& e, int a, int b) {
  const MalRecord* ra = e.mal_ptr(a);
  const MalRecord* rb = e.mal_ptr(b);
  const float l = ra->mal_link[b];
  // Weak links are discounted: 0.5 becomes 0.35, while a full link stays 1.
  const float big_l = l <= 0.5f ? 0.7f * l : (l - 0.5f) * 1.3f + 0.35f;
  // What remains is the safety that the neighbour does not account for. The penalty and p_saf are
  // taken out before the clamp and added back after it, so they survive when the difference is cut
  // to 0.
  float u = std::max(0.0f, ra->saf - ra->saf_penalty - ra->p_saf - big_l * (rb->saf - rb->saf_penalty)) +
            ra->saf_penalty + ra->p_saf + std::min(ra->ext_value, 0.04f);
  if (e.color_of_mal[a] == e.cur_side && u < 0.2f && rb->saf < 0.2f) u += (0.2f - rb->saf) * (0.2f - u) * 2.5f;
  const float r = u <= 0.2f ? 4 * u + 0.2f : 1.0f;
  const float p = ra->saf_penalty + ra->p_saf, q = rb->p_saf + rb->saf_penalty;
  // A neighbour whose own p_saf and penalty lead by more than 0.1 gives less, and nothing from a
  // lead of 0.4. With p 0.1 and q 0.35 half of r is left.
  if (p + 0.1f >= q) return r;
  const float d = q - p - 0.1f;
  return d > 0.3f ? 0.0f : (0.3f - d) * r * 3.333f;
}

// How much of a further friendly group c's value group a may count.
float mal_pair_share_far(GoEngine& e, int a, int c) {
  const MalRecord* ra = e.mal_ptr(a);
  const MalRecord* rc = e.mal_ptr(c);
  // Uses the link curve of mal_pair_share, but weight_curve_31 turns the remainder into the share,
  // with no adjustment for the side to move.
  const float l = ra->mal_link[c];
  const float big_l = l <= 0.5f ? 0.7f * l : (l - 0.5f) * 1.3f + 0.35f;
  const float u = std::max(0.0f, ra->saf - ra->saf_penalty - ra->p_saf - big_l * (rc->saf - rc->saf_penalty)) +
                  ra->p_saf + std::min(ra->ext_value, 0.04f);
  return static_cast<float>(weight_curve_31(e, u));
}

// The value pass (mode 0 first, 1 second).
void mal_value_pass(GoEngine& e, int mode) {
  const int top = top_mal(e);
  float own[kMalCap], faces[kMalCap], race[kMalCap], stake[kMalCap], press[kMalCap], claim[kMalCap];
  for (int m = 1; m <= top; ++m) {
    own[m] = faces[m] = race[m] = stake[m] = press[m] = claim[m] = 0.0f;
    if (!live(e, m)) continue;
    own[m] = mode == 1 ? mal_area_value_full(e, m) : mal_area_value(e, m);
    const int d = single_dol(e, m);
    // A lone stone of this kind gets a fixed 2, whatever its zone came to.
    if (e.mal_stones[m] == 1 && d > 0 && is_pe_stone(e, d)) own[m] = 2.0f;
    e.mal_ptr(m)->p_size = own[m];
    faces[m] = static_cast<float>(std::max(1, mal_face_sum(e, m)));
  }
  for (int m = 1; m <= top; ++m) {
    if (!live(e, m)) continue;
    MalRecord* rm = e.mal_ptr(m);
    const int c = e.color_of_mal[m];
    const int d = single_dol(e, m);
    // Support of the friendly groups reached through weak enemy chains and the zone.
    float support = 0.0f;
    mal_side_weak_enemy_mals(e, m);
    const Found friends(e);
    for (int i = 1; i <= friends.n; ++i) {
      const int n = friends.ids[i];
      if (n == m || n < 1 || n > top) continue;
      const float t = mal_pair_share(e, m, n) * rm->mal_link[n] *
                      static_cast<float>(weight_curve_22(e, e.mal_ptr(n)->saf));
      support += t * own[n];
      // Friends with a negligible share are not followed further. Past this point the query
      // replaces the found set, which is why friends is a copy.
      if (t <= 0.05f) continue;
      mal_grid_mals(e, n);
      const Found far(e);
      for (int k = 1; k <= far.n; ++k) {
        const int g = far.ids[k];
        // A direct friend is already counted and is skipped here; a further group reached through
        // two friends adds a share through each.
        if (g == m || g < 1 || g > top || friends.holds(g)) continue;
        const float l = e.mal_ptr(n)->mal_link[g];
        const float lp = l >= 0.5f ? (l - 0.5f) * 1.2f + 0.4f : l * 0.8f;
        support += mal_pair_share_far(e, m, g) * lp * static_cast<float>(weight_curve_22(e, e.mal_ptr(g)->saf)) *
                   t * own[g];
      }
    }
    if (mode == 1 && d > 0) {
      // The two estimates overlap, so the smaller adds just a quarter: 8 and 4 give 9.
      const float area = dol_area_value(e, d, own, own[m]);
      support = std::max(support, area) + 0.25f * std::min(support, area);
    }
    // Capture-race term and attack factor.
    float k_race = 0.0f, factor = 1.0f;
    // For a group without a single chain to examine, 6 matches neither of the atari cases tested
    // below.
    int a = 6;
    if (d > 0) {
      const float r = chain_capture_race_value(e, d);
      // A race value of 10 gives 3, and 24 or more gives 10. The term is kept in race so that it
      // can be offset later.
      k_race = r > 24 ? 10.0f : r > 4 ? (r - 4) * 0.5f : 0.0f;
      race[m] = k_race;
      factor = attack_factor(e, d, own[m], &a);
    }
    if (c == e.cur_side) {
      const float s = rm->saf;
      // The side to move gets less from attacking with its safe groups: 1 up to safety 0.25, 0.5
      // at 0.4, 0.2 from 0.6.
      factor *= s > 0.6f ? 0.2f : s > 0.4f ? (0.6f - s) * 1.5f + 0.2f : s > 0.25f ? (0.4f - s) * 3.333f + 0.5f : 1.0f;
    }
    // Pressure on the weak enemy groups around.
    mal_side_enemy_mals_diag(e, m);
    const Found enemies(e);
    int strongest = 0;
    for (int i = 1; i <= enemies.n; ++i) {
      const int n = enemies.ids[i];
      if (n < 1 || n > top) continue;
      if (strongest == 0 || e.mal_ptr(n)->saf > e.mal_ptr(strongest)->saf) strongest = n;
    }
    for (int i = 1; i <= enemies.n; ++i) {
      const int n = enemies.ids[i];
      if (n < 1 || n > top) continue;
      const float q = effective_safety(e, n, 0.925f, 0.4f, true);
      const float v = capped_value(own[n], q, 20.0f);
      float base = 0.8f * weakness_value(v, q);
      if (a == 2) base = 0.0f;
      else if (a == 1) base *= 0.3f;
      float bonus = 0.0f;
      // The strongest enemy is the yardstick, so it earns no bonus itself. The bonus also needs a
      // liberty figure below 9 and tapers from 6 upward.
      if (strongest != 0 && strongest != n && faces[m] < 9 && q < 0.6f) {
        const float big_m = e.mal_ptr(strongest)->saf;
        const int cache = d > 0 ? e.dol_ptr(d)->status_cache : -1;
        if (cache == 0) bonus = (0.5f - q) * (big_m - q) * v * 1.5f;
        else if (cache == 1) bonus = 2 * (0.6f - q) * (big_m - q + 0.15f) * v;
        else bonus = 2 * (0.6f - q) * (big_m - q + 0.3f) * v;
        // An enemy closely linked to the strongest one yields little: a full link leaves a tenth.
        bonus *= 1.1f - e.mal_ptr(n)->mal_link[strongest];
        if (faces[m] == 8) bonus *= 0.25f;
        else if (faces[m] == 7) bonus *= 0.5f;
        else if (faces[m] == 6) bonus *= 0.7f;
      }
      press[m] += std::min((base + bonus) * factor, 0.8f * own[n]);
    }
    if (mode == 1 && d > 0) stake[m] = static_cast<float>(dol_capture_stake(e, d, own));
    // At this point size and size_weight are equal. Only the first receives the attack gains added
    // later, so size_weight can serve as a ceiling at the end.
    rm->stake_size = own[m] + k_race;
    rm->size = rm->stake_size + support;
    rm->size_weight = own[m] + k_race + support;
  }
  // Claims of strong groups on the weak enemy groups around them.
  for (int m = 1; m <= top; ++m) {
    if (!live(e, m)) continue;
    float q = effective_safety(e, m, 0.9f, 0.5f, false);
    if (q > 0.35f) {
      const int stones = e.mal_stones[m], chains = e.mal_dol_count[m];
      if (stones == 1) q *= 0.8f;
      else if (stones == 2 && chains == 1) q *= 0.88f;
      else if ((stones == 2 && chains > 1) || (stones == 3 && chains == 1)) q *= 0.93f;
    }
    // Here m is the group under attack: its own weakness value is divided among the enemy groups
    // around it, and values up to 2 are not divided.
    const float big_v = weakness_value(capped_value(own[m], q, 20.0f), q);
    if (big_v <= 2.0f) continue;
    mal_side_enemy_mals_diag(e, m);
    // The first query's count marks where the jump neighbours begin; they get half weight below,
    // so the two queries must stay in this order.
    const int c1 = e.found_count;
    mal_side_enemy_mals_jump2(e, m);
    const Found list(e);
    float shares[kFoundCap];
    float total = 0.0f;
    for (int i = 1; i <= list.n; ++i) {
      const int n = list.ids[i];
      shares[i] = 0.0f;
      if (n < 1 || n > top) continue;
      const float sn = e.mal_ptr(n)->saf;
      float w = sn <= 0.83f ? static_cast<float>(weight_curve_30(e, sn)) : 0.02f;
      if (own[n] < 7) w = own[n] * w / 7;
      float f = 1.0f;
      const int dn = single_dol(e, n);
      if (dn > 0 && sn < 0.5f) {
        int a;
        f = attack_factor(e, dn, own[n], &a);
      }
      shares[i] = f * w * (i > c1 ? 0.5f : 1.0f);
      total += shares[i];
    }
    // Keeps the division below away from a zero or tiny total.
    if (total <= 0.1f) continue;
    for (int i = 1; i <= list.n; ++i) {
      const int n = list.ids[i];
      if (n < 1 || n > top) continue;
      const float r = shares[i] / total;
      // Small shares are lifted, so the parts can add up to more than big_v: two equal claimants
      // get 0.625 each.
      float rp = r <= 0.2f ? 2 * r : (r - 0.2f) * 0.75f + 0.4f;
      if (shares[i] < rp && e.mal_dol_count[n] == 1) rp = shares[i];
      claim[n] += big_v * rp;
    }
  }
  for (int m = 1; m <= top; ++m) {
    if (!live(e, m)) continue;
    MalRecord* r = e.mal_ptr(m);
    // Pressure and claim measure the same prospect, so the larger one counts. The race term is
    // already in both sizes and is taken off: race 3, pressure 5 and claim 4 add 2.
    const float h = std::max(press[m], claim[m]);
    r->stake_size += std::max(0.0f, h - race[m]);
    r->size += std::max(0.0f, std::max(h, stake[m]) - race[m]);
  }
  for (int m = 1; m <= top; ++m) {
    if (!live(e, m)) continue;
    MalRecord* r = e.mal_ptr(m);
    const int d = single_dol(e, m);
    if (d <= 0) continue;
    if (e.mal_stones[m] == 1 && atari_dol_status(e, d, e.cur_side) == 2) {
      r->size *= 1.15f;
      r->stake_size *= 1.15f;
      r->size_weight *= 1.15f;
    }
    if (e.mal_stones[m] < 3) {
      dol_side_enemy_mals_square(e, d);
      bool strong = false;
      for (int i = 1; i <= e.found_count; ++i)
        if (e.mal_ptr(e.found_list[i])->saf > 0.02f) strong = true;
      // When every adjacent enemy group is at 0.02 or less, the attack gains are cut back to the
      // ceiling. The 1.15 raise above covers size_weight too, so the ceiling moves with it.
      if (e.found_count > 0 && !strong) {
        r->size = std::min(r->size, r->size_weight);
        r->stake_size = std::min(r->stake_size, r->size_weight);
      }
    }
  }
  // The first pass leaves attack_size as it was.
  if (mode == 1) save_attack_sizes(e);
}

// Keeps every group's size as its attack size.
void save_attack_sizes(GoEngine& e) {
  const int top = top_mal(e);
  for (int m = 1; m <= top; ++m)
    if (live(e, m)) e.mal_ptr(m)->attack_size = e.mal_ptr(m)->size;
}

// Pulls every size figure of a weak group toward its stone count.
void refresh_mal_sizes(GoEngine& e) {
  const int top = top_mal(e);
  for (int m = 1; m <= top; ++m) {
    if (!live(e, m)) continue;
    MalRecord* r = e.mal_ptr(m);
    // The target is 3 per stone, shrinking to 0 below safety 0.2: four stones at 0.1 give 6.
    float t = 3.0f * e.mal_stones[m];
    if (r->saf < 0.2f) t = r->saf * t * 5;
    const float f = mal_weakness_factor(e, m);
    // Just the excess over the target shrinks: 20 with target 6 and factor 0.5 becomes 13. A
    // second call pulls the reduced figures again, so calls are not interchangeable with one.
    auto pull = [&](float& v) {
      if (v > t) v = (v - t) * f + t;
    };
    pull(r->p_size);
    pull(r->size);
    pull(r->stake_size);
    pull(r->size_weight);
    const int d = single_dol(e, m);
    if (d > 0) {
      pull(e.dol_value[d]);
      pull(e.dol_value2[d]);
    }
  }
}

namespace {

// The weakness factor of a group of one or two chains; the twin's changes are
// a lower chain safety, a lowered group safety and its own enemy term.
float weakness_factor(GoEngine& e, int m, bool twin) {
  const MalRecord* r = e.mal_ptr(m);
  const int chains = e.mal_dol_count[m];
  double u = mal_mean_dol_safety(e, m);
  if (twin) u -= 0.15;
  const float a = u > 0.9 ? 1.0f : u > 0.6 ? static_cast<float>((u - 0.6) * 3.333) : 0.0f;
  float s = r->saf;
  if (twin) s = std::max(0.0f, s - (chains == 2 ? 0.17f : 0.2f));
  // From safety 0.5 up this is 0, which makes f 0 and the returned factor 1, so the sizes stay
  // untouched.
  const float b = s <= 0.5f ? (0.5f - s) * 2 : 0.0f;
  const float z = r->attack_size > 25 ? 1.0f : r->attack_size > 5 ? (r->attack_size - 5) * 0.05f : 0.0f;
  float f = b * (1.2f - 0.5f * a) * (1 - 0.7f * z);
  if (chains == 2) {
    f *= 0.5f;
  } else if (chains == 1) {
    const int d = r->mal_dols[1];
    // Clearing the count keeps ids of an earlier query out of the friendly neighbours counted
    // here. More of them mean a smaller reduction.
    e.found_count = 0;
    dol_side_own_jump_diag(e, d);
    if (e.found_count >= 3) f *= 0.3f;
    else if (e.found_count == 2) f *= 0.6f;
    else if (e.dol_stones[d] == 1) f *= 1.6f;
    else if (e.dol_stones[d] == 2) f *= 1.2f;
  }
  if (f > 1.0f) f = 1.0f;
  mal_side_enemy_mals_diag(e, m);
  if (e.found_count == 0) return 1.0f;
  float p = 1.0f;
  // The least safe enemy group sets the level, so one shaky attacker is enough to soften the
  // reduction.
  for (int i = 1; i <= e.found_count; ++i) p = std::min(p, e.mal_ptr(e.found_list[i])->p_saf);
  if (twin) {
    const float v = std::min(1.0f, p + 0.15f);
    const float g = v > 0.9f ? (v - 0.9f) * 7 + 0.3f : v > 0.8f ? (v - 0.8f) * 3 : 0.0f;
    return 1 - g * f;
  }
  // The chain query replaces the group ids, so p has to be worked out before it.
  mal_side_enemy_dols_diag(e, m);
  float s_sum = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) s_sum += e.dol_ptr(e.found_list[i])->safety;
  const float mean = e.found_count > 0 ? s_sum / e.found_count : 1.0f;
  const float g1 = mean > 0.97f ? 1.0f : (mean - 0.77f) * 5;
  const float g2 = p > 0.85f ? 1.0f : (p - 0.65f) * 5;
  // A negative half can offset the other before the floor applies. A mean of 0.87 and p of 0.85
  // give 0.5 and 1, so k is 0.75, and f 0.4 returns 0.7.
  const float k = std::max(0.0f, (g1 + g2) * 0.5f);
  return 1 - f * k;
}

}  // namespace

// How far the sizes of a weak group of one or two chains are pulled down.
float mal_weakness_factor(GoEngine& e, int mal) {
  if (!live(e, mal) || e.mal_dol_count[mal] >= 3) return 1.0f;
  return weakness_factor(e, mal, false);
}

// The twin of mal_weakness_factor that the shape rules read.
float mal_weakness_factor2(GoEngine& e, int mal) {
  if (mal == 0 || mal > e.real_malnumber || !live(e, mal) || e.mal_dol_count[mal] > 2) return 1.0f;
  return weakness_factor(e, mal, true);
}

// The share of the stake around chain d that does not hang on weak enemy groups lost elsewhere.
float neighbour_mal_stake(GoEngine& e, int dol, int x, int y) {
  dol_side_enemy_mals_square(e, dol);
  // Adds to the set left by the line above, so the loop covers enemy and friendly groups together.
  dol_side_own_mals_jump_diag(e, dol);
  float total = 0.0f, weak = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const int n = e.found_list[i];
    if (!valid_mal(n)) continue;
    const MalRecord* r = e.mal_ptr(n);
    const float t = static_cast<float>(weight_curve_20(e, r->saf)) * r->p_size;
    total += t;
    if (e.color_of_mal[n] != -e.cur_side || e.mal_dol_count[n] != 1) continue;
    const int d = r->mal_dols[1];
    const int st = e.dol_status[d];
    const DolRecord* dr = e.dol_ptr(d);
    if (st < 1 || st > 3 || dr->kill_count <= 0) continue;
    // A weak enemy chain stays in the share when (x,y) is one of its recorded killing moves;
    // otherwise its part is deducted.
    bool listed = false;
    for (int k = 1; k <= dr->kill_count && k < kDolMoveCap; ++k)
      if (dr->kill_x[k] == x && dr->kill_y[k] == y) listed = true;
    if (!listed) weak += t;
  }
  // A total of 1 or less counts as nothing at stake and returns the full share. A total of 12 with
  // 3 weak gives 0.75.
  return total > 1.0f ? (total - weak) / total : 1.0f;
}

}  // namespace tavik

#include "tactics/shape_territory.h"

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "links/life_value.h"
#include "links/stone_support.h"
#include "links/chain_worth.h"
#include "shapes/group_lookups.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "territory/force.h"

namespace tavik {

namespace {

// Two move values combined: of the same sign, the stronger plus half the weaker; else their sum.
float comb(float u, float w) {
  if (u > 0.0f && w > 0.0f) return u > w ? u + w * 0.5f : w + u * 0.5f;
  if (u < 0.0f && w < 0.0f) return u < w ? u + w * 0.5f : w + u * 0.5f;
  return u + w;
}

// The trial-stone move value of the stone on (x,y) for the side to move.
float trial_value_of(const GoEngine& e, int x, int y) {
  if (!on_board(x, y)) return 0.0f;
  if (e.pan[x][y] == e.cur_side) return e.trial_move_value[x][y];
  if (e.pan[x][y] == -e.cur_side) return -e.trial_move_value_opp[x][y];
  return 0.0f;
}

// What a stone point had before its chain was lent a provisional group.
struct SavedStone {
  int x, y, colour, dol, hogu_face, mal_pan, mal_dol;
  float safety;
};

// The provisional safety of a stone without a group: its own force, raised
// late in the game towards the safest own group around it.
float provisional_saf(GoEngine& e, int x, int y, int colour, float* t_out) {
  const float s = 4.0f * (colour == 1 ? e.black_force_sum[x][y] : -e.white_force_sum[x][y]);
  float t = 0.1f;
  if (e.move_number > 130) {
    e.found_count = 0;
    side_mal_jump_diag(e, colour, x, y);
    float b = 0.0f;
    for (int i = 1; i <= e.found_count; ++i) {
      const int m = e.found_list[i];
      if (m >= 1 && m <= e.real_malnumber && e.mal_ptr(m)->saf > b) b = e.mal_ptr(m)->saf;
    }
    if (b < 0.1f) {
      if (e.move_number <= 180) {
        const float u = static_cast<float>(e.move_number - 130) * 0.02f;
        t = (1.0f - u) * 0.1f + b * u;
      } else {
        t = b;
      }
    }
  }
  float w = s + t;
  if (w > 0.8f) w = 0.6f;
  else if (w > 0.4f) w = (w - 0.4f) * 0.5f + 0.4f;
  *t_out = t;
  return w;
}

}  // namespace

// The signed territory value of the small shape on the three points for
// colour c; with reread every life value is read again after the territory
// figure, else a value is taken again where nothing it reads has changed.
float jip_ft_with(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int c, float f, bool reread) {
  if (e.result_certainty > 0.5f || e.level <= 2) {
    const float v = comb(comb(trial_value_of(e, x1, y1), trial_value_of(e, x2, y2)), trial_value_of(e, x3, y3));
    const float r = v * f * 0.7f;
    return e.cur_side == -c ? -r : r;
  }
  const float base = f * 100.0f;
  e.point_list.count = 0;
  const int px[3] = {x1, x2, x3}, py[3] = {y1, y2, y3};
  for (int i = 0; i < 3; ++i)
    if (on_board(px[i], py[i]) && e.pan[px[i]][py[i]] != 0) add_face_point(e, px[i], py[i]);
  const int n = e.point_list.count < 3 ? e.point_list.count : 3;
  if (n == 0) debug_trace("error in jip_ft");
  int xs[4] = {0}, ys[4] = {0}, colours[4] = {0};
  SavedStone saved[3];
  // The life value read for each stone, and whether a later stone's
  // tiger's-mouth count changed a count the read could see.
  float life_read[4] = {0.0f};
  bool hogu_changed[4] = {false};
  // The found set and the face list the last stone's read left.
  FoundCopy last_found;
  FaceCopy last_faces;
  for (int i = 1; i <= n; ++i) {
    xs[i] = e.point_list.x[i];
    ys[i] = e.point_list.y[i];
    colours[i] = e.pan[xs[i]][ys[i]];
  }
  for (int i = 1; i <= n; ++i) {
    const int x = xs[i], y = ys[i], d = e.dol_pan[x][y];
    DolRecord* r = e.dol_ptr(d);
    saved[i - 1] = {x, y, colours[i], d, e.hogu_face[d], e.mal_pan[x][y], e.mal_dol[d], r->safety};
    e.hogu_face[d] = find1hoguface(e, d, 10);
    hogu_changed[i] = e.hogu_face[d] != saved[i - 1].hogu_face;
    r->safety = dol_life_value(e, d);
    life_read[i] = r->safety;
    if (i == n && !reread) {
      copy_found(e, last_found);
      copy_face_list(e, e.point_list.count, last_faces);
    }
    int m = mal_of_dol(e, d);
    if (m == 0) {
      m = colours[i] == 1 ? kMalScratchShapeBlack : kMalScratchShapeWhite;
      MalRecord* g = e.mal_ptr(m);
      e.color_of_mal[m] = colours[i];
      g->mal_dols[1] = d;
      if (d > e.real_dolnumber) r->mal_safety = 0.4f;
      float t = 0.0f;
      const float w = provisional_saf(e, x, y, colours[i], &t);
      g->saf = w;
      g->p_saf = w - t;
    }
    e.mal_dol[d] = m;
    e.mal_pan[x][y] = m;
  }
  float r = static_cast<float>(reforce2_delta(e, xs, ys, colours, n));
  if (c == -1) r = -r;
  float own_sum = 0.0f, enemy_sum = 0.0f;
  int own_count = 0, enemy_count = 0;
  // A life value reads the board, the chains, the link shapes and the
  // tiger's-mouth counts, and none of the safeties, groups and force sums set
  // since: the value read for stone i stands unless a later stone's count
  // changed. The last stone's value always stands, and what its read left in
  // the found set and the face list is put back after.
  bool later_changed[4] = {false};
  for (int i = n - 1; i >= 1; --i) later_changed[i] = later_changed[i + 1] || hogu_changed[i + 1];
  for (int i = 1; i <= n; ++i) {
    const float life =
        reread || later_changed[i] ? dol_life_value(e, e.dol_pan[xs[i]][ys[i]]) : life_read[i];
    if (colours[i] == c) {
      own_sum += life;
      ++own_count;
    } else {
      enemy_sum += life;
      ++enemy_count;
    }
  }
  if (!reread && n >= 1) {
    put_back_found(e, last_found);
    put_back_face_list(e, last_faces);
  }
  const float own = own_count > 0 ? own_sum / static_cast<float>(own_count) : 0.0f;
  const float enemy = enemy_count > 0 ? enemy_sum / static_cast<float>(enemy_count) : 0.0f;
  float L;
  if (enemy_count == 0) {
    L = own;
  } else if (own_count == 0) {
    L = enemy;
  } else {
    float q = own - enemy;
    if (q > 0.1f) q = (q - 0.1f) * 0.5f + 0.1f;
    else if (q < -0.1f) q = (q + 0.1f) * 0.5f - 0.1f;
    q += 0.85f;
    if (q > 1.0f) q = 1.0f;
    L = q > own ? q : own;
  }
  const float g = base * L * r * 0.01f;
  const int side = g > 0.0f ? c : -c;
  float support = 0.0f;
  int count = 0;
  for (int i = 1; i <= n; ++i)
    if (colours[i] == side) {
      support += stone_safety_at(e, xs[i], ys[i]);
      ++count;
    }
  if (count >= 2) support /= static_cast<float>(count);
  const float result = g * support;
  for (int i = n; i >= 1; --i) {
    const SavedStone& s = saved[i - 1];
    e.dol_ptr(s.dol)->safety = s.safety;
    e.hogu_face[s.dol] = s.hogu_face;
    e.mal_pan[s.x][s.y] = s.mal_pan;
    e.mal_dol[s.dol] = s.mal_dol;
  }
  return result;
}

// The signed territory value of the small shape on the three points for colour c.
float jip_ft(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int c, float f) {
  return jip_ft_with(e, x1, y1, x2, y2, x3, y3, c, f, false);
}

}  // namespace tavik

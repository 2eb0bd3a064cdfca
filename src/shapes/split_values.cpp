/*
 * Values a cut between chains A and B against a chain E and writes the result into a move map. The
 * window entries turn window cells into board points, pick E, check the chains' statuses and weigh
 * the shape; the valuation then takes the groups and safeties from the split context and combines
 * a ground term with a group term. Gathering calls share e.found_list and e.point_list, so the
 * counts are zeroed before a new search and results needed later must be copied first. The context
 * may overwrite the values of E, A and B, which have to be put back before the valuation returns.
 */
#include "shapes/split_values.h"

#include <algorithm>

#include "board/liberty.h"
#include "board/queries.h"
#include "choice/combiner_checks.h"
#include "choice/stone_safety.h"
#include "groups/attack_values.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "shapes/cut_factors.h"
#include "shapes/cut_followup.h"
#include "shapes/split_context.h"

namespace tavik {

namespace {

bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// Groups found around one point; the points around it never give more.
constexpr int kNearMalCap = 40;

// The safety of dol d.
float ds(const GoEngine& e, int d) { return e.dol_ptr(d)->safety; }

// The atari factor of a cut chain beside (x,y).
float atari_factor(const GoEngine& e, int d, int x, int y) {
  const bool beside = e.dol_pan[x - 1][y] == d || e.dol_pan[x + 1][y] == d || e.dol_pan[x][y - 1] == d ||
                      e.dol_pan[x][y + 1] == d;
  if (!beside) return 1.0f;
  const int n = e.dol_face[d];
  const bool free = e.dol_dansu[d][0] == 0;
  // The factors of A and B are multiplied by the caller: two free chains with two faces each give
  // 1.5 x 1.5 = 2.25.
  if (n <= 2) return free ? 1.5f : 1.25f;
  if (n == 3) return free ? 1.35f : 1.15f;
  if (n == 4 && free) return 1.15f;
  return 1.0f;
}

// Whether (x,y) is listed among the n moves of xs, ys (1-based).
bool listed(int n, const int* xs, const int* ys, int x, int y) {
  for (int k = 1; k <= n && k < kDolMoveCap; ++k)
    if (xs[k] == x && ys[k] == y) return true;
  return false;
}

// The group terms of the W1 valuation around (x2,y2): the weak groups of E's
// colour raise the ground t, the others give the group term u.
void group_terms(GoEngine& e, int x2, int y2, int E, int mE, float& t, float& u) {
  const int colour = e.color_of_dol[E];
  e.found_count = 0;
  side_mal_diag(e, colour, x2, y2);
  // The second search goes on in the same list, so h marks where its finds begin; positions after
  // h count for less below.
  const int h = e.found_count;
  side_mal_jump_diag(e, colour, x2, y2);
  int mals[kNearMalCap];
  int n = 0;
  // Copied because the loop below reuses found_list for the neighbours of each group.
  for (int k = 1; k <= e.found_count && n < kNearMalCap; ++k) mals[n++] = e.found_list[k];
  u = 0.0f;
  const float mE_saf = e.mal_ptr(mE)->saf;
  for (int i = 1; i <= n; ++i) {
    const int m = mals[i - 1];
    if (m < 0 || m >= kMalCap) continue;
    const MalRecord* r = e.mal_ptr(m);
    if (!(r->saf >= 0.05f || mE_saf >= 0.03f)) continue;
    // ev runs up to 0.1 and is then scaled to 1. A group with p_saf 0.04 and one neighbour of
    // safety 0.03 that is loosely linked to mE gets 0.07, hence 0.7.
    float ev = 0.1f;
    if (!(r->p_saf > 0.1f)) {
      ev = r->p_saf;
      e.found_count = 0;
      if (m >= 1) mal_side_own_mals_diag(e, m);
      for (int k = 1; k <= e.found_count; ++k) {
        const int g = e.found_list[k];
        if (g != m && g != mE && e.mal_ptr(g)->mal_link[mE] < 0.45f) ev += e.mal_ptr(g)->saf;
      }
      ev = std::min(ev, 0.1f);
    }
    ev *= 10.0f;
    if (m == mE) continue;
    // A weak group adds to t and so reaches the ground term directly: ev 0.7 with three stones
    // adds 0.7 x 13 = 9.1. What goes into u counts only through g2.
    if (r->saf < 0.15f && m >= 1) {
      const int st = e.mal_stones[m];
      t += ev * (st >= 4 ? 16.0f : st == 3 ? 13.0f : st == 2 ? 10.0f : 6.0f);
    } else if (i <= h) {
      float wgt = 6.0f;
      if (!(m == 0 || m > e.real_malnumber))
        wgt = r->face_sum >= 5 ? 10.0f : r->face_sum == 4 ? 7.0f : r->face_sum == 3 ? 4.0f : 2.0f;
      u += ev * wgt;
    }
    // This room bonus does not depend on ev: a face_sum of 6 adds 3, or 1.8 for a group only the
    // wider search found.
    if (r->face_sum >= 4) u += static_cast<float>(r->face_sum - 3) * (i > h ? 0.6f : 1.0f);
  }
}

// Inner points around (x,y) that add_faces_squares lists, at most 10.
int inner_faces_around(GoEngine& e, int x, int y) {
  e.point_list.count = 0;
  add_faces_squares(e, x, y);
  int n = 0;
  for (int k = 1; k <= e.point_list.count; ++k) {
    const int px = e.point_list.x[k], py = e.point_list.y[k];
    if (px == 1 || px == 19 || py == 1 || py == 19 || (px == x && py == y)) continue;
    ++n;
  }
  // The cap keeps 10 - n in the caller's formula from turning negative.
  return std::min(n, 10);
}

// The shared body of the two valuations; second selects the look-ahead form.
double split_value(GoEngine& e, int x, int y, int x2, int y2, int E, int A, int B, int c, float w, bool second) {
  SplitContext o{};
  // On failure the context has already restored the chain values, so this return needs no
  // put_back; the returns between here and the final put_back do.
  if (!(second ? split_context2(e, x2, y2, E, A, B, o) : split_context(e, x2, y2, E, A, B, o))) return 0.0;
  const auto put_back = [&] {
    e.dol_value[E] = o.vE;
    e.dol_value[A] = o.vA;
    e.dol_value[B] = o.vB;
  };
  const int mE = o.mE, mA = o.mA, mB = o.mB;
  const int cE = e.color_of_dol[E];
  const int cmE = e.color_of_mal[mE];
  float f = second ? far_side_pressure(e, x, y, x2, y2, E, mE) : alternative_connection(e, x, y, x2, y2, E, A, B, mA, mB);
  if (!second) {
    // (qx,qy) mirrors (x,y) through (x2,y2): x = 4 and x2 = 5 give 6. If E's own group is met
    // around that point, the split is worth nothing.
    const int qx = 2 * x2 - x, qy = 2 * y2 - y;
    if ((x != x2 || y != y2) && on_board(qx, qy) && mE >= 1) {
      e.found_count = 0;
      side_mal_jump_diag(e, cmE, qx, qy);
      for (int k = 1; k <= e.found_count; ++k)
        if (e.found_list[k] == mE) {
          put_back();
          return 0.0;
        }
    }
  }
  // f is the share of the value lost: 0.3 becomes 0.6 and leaves 40 %, and anything above 0.5
  // before doubling ends the valuation with 0.
  f = 2.0f * f;
  if (f > 1.0f) {
    put_back();
    return 0.0;
  }
  float bm = 0.0f;
  e.found_count = 0;
  side_mal_jump_diag(e, cE, x, y);
  for (int k = 1; k <= e.found_count; ++k) {
    const int m = e.found_list[k];
    if (m == mE || m < 1 || m > kMalLast) continue;
    if (e.mal_ptr(m)->saf > bm) bm = e.mal_ptr(m)->saf;
  }
  float sE = o.sE;
  // Another group of E's colour near (x,y) lifts a weak sE by half its safety, up to 0.3: 0.1 with
  // bm 0.3 becomes 0.25.
  if (sE < 0.3f) sE = std::min(0.3f, sE + 0.5f * bm);
  float k = 0.3f;
  if (!atari_liberty_at(e, A, x2, y2) && !atari_liberty_at(e, B, x2, y2)) {
    e.found_count = 0;
    side_dol_cross_libs(e, e.color_of_dol[A], x, y, 2);
    k = e.found_count == 0 ? 1.0f : (c == cE ? 1.5f : 1.25f);
  }
  float g = 0.0f;
  if (!second) {
    g = std::min(1.4f, 2.0f * ds(e, E) - ds(e, A) - ds(e, B) + 1.0f);
  } else {
    const int le = e.dol_face[E];
    // The look-ahead form judges by liberties instead of safeties: E with four faces, A with two
    // and B with three give 0.85 + 0.35 + 0.2 = 1.4, just the cap.
    g = le < 4 ? 0.7f : le == 4 ? 0.85f : le == 5 ? 0.95f : 1.0f;
    for (const int d : {A, B}) {
      const int l = e.dol_face[d];
      g += l == 2 ? 0.35f : l == 3 ? 0.2f : l == 4 ? 0.1f : l == 5 ? 0.03f : 0.0f;
    }
    g = std::min(g, 1.4f);
  }
  float t = std::max(e.jip_sum[x][y], e.jip_sum_opp[x][y]);
  if (!second && e.cur_side == cmE) {
    const float j0 = e.jip_sum[x][y], j1 = e.jip_sum[x2][y2];
    const int le = e.dol_face[E];
    // With j0 = 6 and j1 = 10 this gives 10 for five or more faces of E, 8 for four and 6 below
    // that.
    t = le >= 5 ? std::max(j0, j1) : le == 4 ? (j1 > j0 ? (j0 + j1) / 2.0f : j0) : j0;
  }
  float g2 = 0.0f;
  float T0 = t;
  if (!second) {
    float u = 0.0f;
    group_terms(e, x2, y2, E, mE, t, u);
    // T0 is taken before u is added, so the group term scales g2 but is never counted as ground
    // itself.
    T0 = t;
    const float T = t + u;
    const float n = static_cast<float>(inner_faces_around(e, x, y));
    // With n = 4, a safety product of 0.25, T = 5.5 and g = k = 1 this is (4.5 + 4 + 5.5) x 0.05 =
    // 0.7, plus bm. Here bm stays outside k; the look-ahead form scales it too.
    g2 = ((10.0f - n) * (1.0f - o.sA * o.sB * ds(e, B) * ds(e, A)) + n + T) * g * 0.05f * k + bm;
  } else {
    g2 = (g * (t + 10.0f) * 0.05f + bm) * k;
  }
  // A weight above 1 is applied before the flattening curve and one below 1 after it, so a raise
  // is damped while a cut acts in full: g2 = 1 with w = 1.4 ends at 1.18, not 1.4.
  if (w > 1.0f) g2 *= w;
  if (g2 > 2.0f)
    g2 = 1.3f;
  else if (g2 > 1.5f)
    g2 = 1.21f + 0.15f * (g2 - 1.5f);
  else if (g2 > 1.2f)
    g2 = 1.12f + 0.3f * (g2 - 1.2f);
  else if (g2 > 1.0f)
    g2 = 1.0f + 0.6f * (g2 - 1.0f);
  if (w < 1.0f) g2 *= w;
  T0 *= atari_factor(e, A, x, y);
  T0 *= atari_factor(e, B, x, y);
  if (second || w > 1.0f) {
    T0 *= w;
  } else {
    const float tv = e.trial_move_value[x][y];
    const float a = tv > 20.0f ? 1.0f : 0.05f * tv;
    // A low trial move value pulls the factor towards w: tv = 10 and w = 0.6 give 0.5 x 0.4 + 0.6
    // = 0.8. From tv = 20 on the factor is 1.
    T0 *= a * (1.0f - w) + w;
  }
  if (e.mal_stones[mA] >= 7 && e.mal_stones[mB] >= 7)
    T0 *= 1.3f;
  else if (e.mal_stones[mA] >= 4 && e.mal_stones[mB] >= 4)
    T0 *= 1.15f;
  const bool edge = x <= 2 || x >= 18 || y <= 2 || y >= 18;
  float V = 0.0f;
  if (mA == mB) {
    float s1 = 0.0f, s2 = 0.0f;
    // Inside one group neither T0 nor g2 enters V; they count only through q below.
    V = same_group_split_value(e, mA, x, y, &s1, &s2) * e.mal_ptr(mA)->size * w;
  } else {
    float z = e.mal_ptr(mE)->size_weight * (edge ? 0.35f : 1.0f);
    float vA = split_room(e, x, y, A, mA);
    float vB = split_room(e, x, y, B, mB);
    z *= static_cast<float>(weight_curve_34(e, sE));
    if (e.cur_side == cmE) {
      vA *= static_cast<float>(weight_curve_20(e, o.sA));
      vB *= static_cast<float>(weight_curve_20(e, o.sB));
    } else {
      vA *= static_cast<float>(weight_curve_35(e, o.sA));
      vB *= static_cast<float>(weight_curve_35(e, o.sB));
    }
    split_adjacency_damping(e, x, y, A, B, &vA, &vB);
    if (vA > vB)
      vA *= 0.85f;
    else
      vB *= 0.85f;
    if (e.cur_side == -cmE) z *= 0.85f;
    const float S = (vA + vB + z) * g2;
    V = T0 + S;
    // The second mix wins once T0 exceeds 1.2 x S: S = 10 and T0 = 20 give 34 instead of 30.
    if (!second && 0.4f * S + 1.5f * T0 > V) V = 0.4f * S + 1.5f * T0;
  }
  const MalRecord* rE = e.mal_ptr(mE);
  float q = static_cast<float>(weight_curve_34(e, sE)) * rE->size;
  if (e.cur_side != cmE) {
    if (second)
      q *= 0.85f;
    else
      q = rE->ext_value > 0.2f ? 0.5f * q : q * (1.0f - 2.5f * rE->ext_value);
  }
  q = q * g2 + T0;
  if (edge) q *= 0.5f;
  // The stake in E's group alone is a lower bound for V before the closing factors.
  if (q > V) V = q;
  // The chain values go back before the closing factors, which therefore see them as they stood on
  // entry.
  put_back();
  V = (1.0f - f) * V * split_unit_factor(e, x, y, mE, A, B, c);
  if (count_empty_triangles(e, x, y, c) >= 1 && (second || !contact_with_strong_enemy(e, x, y, c)))
    V *= c == e.color_of_dol[A] ? 0.8f : 0.65f;
  if (e.cur_side == -cE && count_empty_triangles(e, x, y, -c) >= 1) {
    e.found_count = 0;
    side_mal_cross(e, -c, x, y);
    if (e.found_count <= 1) V *= 0.8f;
  }
  V *= 1.0f - mal_safety_mix(e, mE);
  if (!second) {
    // Added after the reductions above so that they do not shrink the bonus; the halving and the
    // compression below still apply to it.
    V += weak_group_bonus(e, x, y, mE, c, V, 1.0f);
    const int st = e.dol_status[E];
    if (E >= 1 && st >= 1 && st <= 3) {
      const DolRecord* r = e.dol_ptr(E);
      const bool saving = e.cur_side == cE;
      const int n = saving ? r->save_count : r->kill_count;
      // E's save moves count when its own side is to move, its kill moves otherwise. A point
      // missing from a non-empty list loses half; an empty list changes nothing.
      if (n >= 1 && !listed(n, saving ? r->save_x : r->kill_x, saving ? r->save_y : r->kill_y, x, y)) V *= 0.5f;
    }
  }
  const int mover = second ? c : e.cur_side;
  const bool uncompressed = second ? c == cE : e.cur_side == cmE;
  // When E has two faces and this move brings the count to three or more, the value is returned
  // uncompressed.
  if (uncompressed && e.dol_face[E] == 2 && make_face1(e, mover, x, y) >= 3) return V;
  return second ? compress_split_value2(V) : compress_split_value(V);
}

// The W1 entries: which gate and extras each takes.
struct CutEntry {
  bool empty_test;
  // The side cells of the extension step need a stone_safety_factor above this.
  float threshold;
  bool followup;
  bool bare;
};

// The shared body of the W1 entries.
void cut_entry(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, const CutPlanes& p, int A, int B,
               int c, float w, const CutEntry& how) {
  // Cells are numbered 10 x row + column, so 54 and 56 flank 55 in its row. E is sought at 56,
  // while 54 goes to the valuation as (x2,y2).
  const int P = 10 * r + col;
  const int nx = win.x[56], ny = win.y[56];
  if (!on_board(nx, ny)) return;
  const int px = win.x[P], py = win.y[P];
  if (!on_board(px, py)) return;
  if (how.empty_test && e.pan[px][py] != 0) return;
  const int other = -e.color_of_dol[A];
  e.found_count = 0;
  if (e.pan[nx][ny] == other) add_found_id(e, e.dol_pan[nx][ny]);
  side_dol_cross(e, other, nx, ny);
  side_dol_diag(e, other, nx, ny);
  if (e.found_count == 0) return;
  // The first find wins, so a chain standing on 56 itself comes before its cross and diagonal
  // neighbours.
  const int E = e.found_list[1];
  const bool one_lib = e.dol_face[A] == 1 || e.dol_face[B] == 1;
  if (e.color_of_dol[E] == c) {
    // Cutting with E's colour asks for status 3 or more of both A and B. For the other colour 2 is
    // enough, but neither chain may be down to one liberty.
    if (!(e.dol_status[A] >= 3 && e.dol_status[B] >= 3 && e.dol_status[E] >= 2)) return;
    if (how.bare && one_lib) return;
  } else if (!(e.dol_status[A] >= 2 && e.dol_status[B] >= 2 && e.dol_status[E] >= 2) || one_lib) {
    return;
  }
  const float f = cut_shape_factor(e, win.x[54], win.y[54], c, E, A, B);
  if (f == 0.0f) return;
  // The factor 100 keeps two decimals in the integer map: 12.345 is stored as 1234. The W2 entry
  // writes without it.
  float v = static_cast<float>(100.0 * dol_split_value(e, px, py, win.x[54], win.y[54], E, A, B, c, f * w));
  if (how.followup && e.color_of_dol[A] == c) {
    // When the follow-up answers true, nothing more is written here and its flag must be cleared
    // before leaving.
    if (cut_followup(e, M, win, p.p1, p.p3, p.p4, E, A, B, c, v)) {
      e.cut_followup_flag = 0;
      return;
    }
    if (e.pan[nx][ny] == 0) {
      // The reduced v also carries on to the final write at the cut point.
      v *= 0.8f;
      record_cut_move(e, px, py, c, M, v);
    }
  }
  if (e.color_of_dol[E] == c && P == 55 && e.final_map2[px][py] <= 1 && win.pan[56] == c) {
    bool hit = false;
    for (const auto& [s, t] : {std::pair{46, 45}, std::pair{66, 65}}) {
      if (win.pan[s] != -c || e.dol_face[win.dol[s]] != 2 || win.pan[t] != 0 || p.p6[t] > 1) continue;
      if (!(stone_safety_factor(e, win.x[t], win.y[t], c) > how.threshold)) continue;
      hit = true;
      if (static_cast<float>(M[win.x[t]][win.y[t]]) < v) M[win.x[t]][win.y[t]] = static_cast<int>(v);
    }
    // A hit moves the value to the side cell, one or both of 45 and 65, and the cut point itself
    // gets nothing.
    if (hit) return;
  }
  if (static_cast<float>(M[px][py]) < v) M[px][py] = static_cast<int>(v);
}

}  // namespace

// The W1 cut value of an empty cut point.
void window_cut_value_empty(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, const CutPlanes& p,
                            int A, int B, int c, float w) {
  cut_entry(e, M, win, r, col, p, A, B, c, w, CutEntry{true, 0.99f, true, false});
}

// The W1 cut value.
void window_cut_value(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, const CutPlanes& p, int A,
                      int B, int c, float w) {
  cut_entry(e, M, win, r, col, p, A, B, c, w, CutEntry{false, 1.05f, true, false});
}

// The W1 cut value without follow-up.
void window_cut_value_bare(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, const CutPlanes& p,
                           int A, int B, int c, float w) {
  cut_entry(e, M, win, r, col, p, A, B, c, w, CutEntry{false, 1.05f, false, true});
}

// The W2 cut value.
void window_cut_value2(GoEngine& e, MoveMap M, const ShapeWindow& win, int r, int col, int A, int B, int c,
                       float w) {
  const int P = 10 * r + col;
  const int nx = win.x[56], ny = win.y[56];
  if (!on_board(nx, ny)) return;
  const int px = win.x[P], py = win.y[P];
  if (!on_board(px, py)) return;
  e.found_count = 0;
  // E is sought in the mover's own colour here, so this entry values only cuts that c makes, not
  // defences.
  if (e.pan[nx][ny] == c) add_found_id(e, e.dol_pan[nx][ny]);
  side_dol_cross(e, c, nx, ny);
  side_dol_diag(e, c, nx, ny);
  if (e.found_count == 0) return;
  const int E = e.found_list[1];
  if (!(e.dol_status[A] >= 3 && e.dol_status[B] >= 3 && e.dol_status[E] >= 2)) return;
  const float w2 = w * cut_weight2(e, win, c);
  const float f = cut_shape_factor2(e, win.x[54], win.y[54], E, A, B);
  if (f == 0.0f) return;
  const float v = static_cast<float>(dol_split_value2(e, px, py, win.x[54], win.y[54], E, A, B, c, f * w2));
  if (v > static_cast<float>(M[px][py])) M[px][py] = static_cast<int>(v);
}

// The W1 valuation of a split.
double dol_split_value(GoEngine& e, int x, int y, int x2, int y2, int E, int A, int B, int c, float w) {
  return split_value(e, x, y, x2, y2, E, A, B, c, w, false);
}

// The look-ahead valuation of a split.
double dol_split_value2(GoEngine& e, int x, int y, int x2, int y2, int E, int A, int B, int c, float w) {
  return split_value(e, x, y, x2, y2, E, A, B, c, w, true);
}

// 24 + 0.8 over 24, 45 + 0.65 over 50.
float compress_split_value(float v) {
  // The higher limit must be tested first: 60 gives 45 + 6.5 = 51.5, and 34 gives 24 + 8 = 32.
  if (v > 50.0f) return 45.0f + 0.65f * (v - 50.0f);
  if (v > 24.0f) return 24.0f + 0.8f * (v - 24.0f);
  return v;
}

// 20 + 0.8 over 20, 44 + 0.65 over 50.
float compress_split_value2(float v) {
  // The pieces meet at 50, where both give 44; 60 becomes 50.5.
  if (v > 50.0f) return 44.0f + 0.65f * (v - 50.0f);
  if (v > 20.0f) return 20.0f + 0.8f * (v - 20.0f);
  return v;
}

}  // namespace tavik

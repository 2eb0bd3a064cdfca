// The chain link pass: points next to enemy chains that hold weak own groups in their grip.
#include <algorithm>
#include <cmath>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "groups/weight_curves.h"
#include "legacy/old_point_passes.h"

namespace tavik {

namespace {

// How loose enemy chain d is: its safety, group safety, liberties and atari neighbours.
double looseness(const GoEngine& e, int d) {
  const double sf = e.dol_ptr(d)->safety;
  double t = 1 - sf * sf;
  const double s = e.mal_ptr(e.mal_dol[d])->saf;
  // Both divisors are 1.4 at a group safety of 0.9, so the curve has no jump there; at 1.0 it
  // reaches 1.9.
  if (s > 0.9) t /= (s - 0.9) * 5 + 1.4;
  else if (s > 0.7) t /= (s - 0.7) * 2 + 1;
  // The floor comes before the liberty factors: a fully safe chain short of liberties still counts
  // a little, while the factor 0 below drops a chain of five or more liberties altogether.
  t = std::max(t, 0.1);
  const int f = e.dol_face[d], h = e.hogu_face[d];
  t *= f <= 2 ? 1.7 : f == 3 ? 1.35 : f == 4 ? 1.0 : 0.0;
  t *= h <= 2 ? 1.7 : h == 3 ? 1.35 : h == 4 ? 1.0 : 0.4;
  if (e.dol_dansu[d][0] >= 1 && f >= 2) t *= 0.3;
  if (e.dol_status[d] == 0) t *= f >= 3 ? 0.3 : f == 2 ? 0.23 : 0.15;
  return t;
}

// The lowest figure of the own groups around P: how little they need the point.
double own_need(GoEngine& e, int x, int y, int own) {
  point_mals_diag(e, x, y, own);
  // Stays 0.004 when no group is listed. One group with saf up to 0.6 and either saf from 0.1 or
  // ext from 0.04 pins it at 0, since no other figure is negative. A saf of 0.7 gives 0.001.
  double mn = 0.004;
  for (int i = 1; i <= e.found_count; ++i) {
    const MalRecord* g = e.mal_ptr(e.found_list[i]);
    const double s = g->saf, ext = g->ext_value;
    if (s > 0.6) mn = std::min(mn, (s - 0.6) * 0.01);
    else if (ext >= 0.04 || s >= 0.1) mn = 0;
    else mn = std::min(mn, (0.04 - ext) * (0.1 - s));
  }
  return mn;
}

}  // namespace

// Values the points next to enemy chains that hold weak own groups in their grip.
void old_chain_link_pass(GoEngine& e, MoveMap map, float weight) {
  const int own = e.cur_side, en = -own;
  static_assert(2 * kDolCap * sizeof(float) < 16 * 1024, "the per-call tables stay small");
  float v[kDolCap] = {}, u[kDolCap] = {};
  const int chains = std::min(e.dolnumber, kDolCap - 1);
  for (int d = 1; d <= chains; ++d)
    if (e.dol_stones[d] > 0 && e.color_of_dol[d] == en) v[d] = static_cast<float>(looseness(e, d));
  for (int m = 1; m <= e.malnumber; ++m) {
    const MalRecord* g = e.mal_ptr(m);
    if (e.color_of_mal[m] != own || e.mal_stones[m] < 1 || !(g->saf < 0.15)) continue;
    double z = std::min(static_cast<double>(g->size), 15.0);
    const int first = g->mal_dols[1];
    if (e.mal_dol_count[m] == 1 && e.dol_stones[first] > 0 && e.dol_status[first] == 0) {
      if (e.dol_face[first] == 2) z *= 0.3;
      else if (e.dol_face[first] == 1) z = 0;
    }
    mal_side_enemy_dols_diag(e, m);
    // Grip adds up over the weak groups a chain touches: size 20 and saf 0.05 give 0.1 x 15 = 1.5
    // when z is not reduced above.
    for (int i = 1; i <= e.found_count; ++i) u[e.found_list[i]] = static_cast<float>(u[e.found_list[i]] + (0.15 - g->saf) * z);
  }
  // Needs u complete; a chain that grips no weak own group drops to 0 here.
  for (int d = 1; d <= chains; ++d)
    if (e.dol_stones[d] > 0 && e.color_of_dol[d] == en) v[d] *= u[d];
  for (int d = 1; d <= chains; ++d) {
    if (e.dol_stones[d] <= 0 || e.color_of_dol[d] != en || !(v[d] > 0.05)) continue;
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
    // The largest curve figure among the listed chains of value 5 or more counts, not their sum;
    // with none, v stays as it is.
    double mx = 0.0;
    for (int i = 1; i <= e.found_count; ++i) {
      const int o = e.found_list[i];
      if (e.dol_value[o] >= 5) mx = std::max(mx, weight_curve_09(e, e.mal_ptr(e.mal_dol[o])->saf));
    }
    v[d] = static_cast<float>(v[d] * (1 - mx));
  }
  constexpr int kOrder[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.found_count = 0;
      for (const auto& o : kOrder)
        if (e.pan[x + o[0]][y + o[1]] == en) add_found_id(e, e.dol_pan[x + o[0]][y + o[1]]);
      // Entries up to n touch the point directly. side_dol_diag adds after them, so clearing the
      // list in between would break the near and far split.
      const int n = e.found_count;
      side_dol_diag(e, en, x, y);
      double near = 0, far = 0;
      for (int i = 1; i <= e.found_count; ++i) (i <= n ? near : far) += v[e.found_list[i]];
      double s = 1000.0 * weight * near + 400.0 * weight * far;
      for (const auto& o : kOrder) {
        if (e.pan[x + o[0]][y + o[1]] != en) continue;
        const int l = e.dol_face[e.dol_pan[x + o[0]][y + o[1]]];
        // Applied per stone, so a chain of 7 liberties touching on two sides gives 0.25. Its own v
        // is already 0, so this dampens what other chains bring.
        s *= l >= 7 ? 0.5 : l == 6 ? 0.7 : l == 5 ? 0.9 : 1.0;
      }
      if (s > 50) {
        const double mn = own_need(e, x, y, own);
        e.point_list.count = 0;
        if (y <= 18 && e.pan[x][y + 1] == 0) add_face_area_y(e, x, y + 1);
        if (y >= 2 && e.pan[x][y - 1] == 0) add_face_area_y(e, x, y - 1);
        if (x <= 18 && e.pan[x + 1][y] == 0) add_face_area_x(e, x + 1, y);
        if (x >= 2 && e.pan[x - 1][y] == 0) add_face_area_x(e, x - 1, y);
        // With mn 0.004 and three listed points, 4 / 4 takes everything; with seven, half is left.
        // The + 1 avoids a division by zero and the cap keeps s from turning negative.
        s *= 1 - std::min(1.0, mn * 1000 / (e.point_list.count + 1));
      }
      int k = 0;
      // Full value needs all 25 points of the square empty, as 25 x 0.04 = 1; s 200 with 10 empty
      // points adds 80.
      for (int i = x - 2; i <= x + 2; ++i)
        for (int j = y - 2; j <= y + 2; ++j) k += empty_point(e, i, j) ? 1 : 0;
      map[x][y] = static_cast<int>(map[x][y] + k * s * 0.04);
    }
}

}  // namespace tavik

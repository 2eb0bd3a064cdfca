// Peeps at enemy one-point jumps and cuts between the stones of enemy
// knight's moves, valued into the final re-evaluation map.
#include <algorithm>

#include "board/points.h"
#include "board/slots.h"
#include "board/trial.h"
#include "legacy/old_point_passes.h"
#include "links/link_row.h"
#include "links/pair_links.h"
#include "territory/force.h"

namespace tavik {
namespace {

// The weight of a stone of c at (x,y): raised beside a safe own chain, or by how well a lone stone there links.
float threat_start_weight(GoEngine& e, int x, int y, int c, float weight, float threshold) {
  int o = 0;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : steps)
    if (e.pan[x + s[0]][y + s[1]] == c) o = e.dol_pan[x + s[0]][y + s[1]];
  float w = weight;
  if (o != 0) {
    const float s = e.dol_ptr(o)->safety;
    if (s > 0.6f) w = weight * (s + 0.4f);
    if (s > 0.85f) w *= s + 0.15f;
  } else {
    float best = 0;
    if (fmake_do(e, x, y, 1, c, kSlotTrial)) {
      const int n = e.dol_pan[x][y];
      for (int j = 1; j <= e.dolnumber && best < 0.9f; ++j)
        if (e.dol_stones[j] > 0 && e.color_of_dol[j] == c && j != n) best = std::max(best, dol_pair_link(e, n, j));
      recover(e, x, y, kSlotTrial);
    }
    w = best > threshold ? weight * 1.2f : weight * 0.7f;
  }
  const int n8 = (c == 1 ? e.strong8_white : e.strong8_black)[x][y];
  if (n8 >= 4) w = 0;
  else if (n8 == 3) w *= 0.7f;
  return w;
}

}  // namespace

// The value of peeping from (x,y) at the empty neighbour (qx,qy); 0 when it is not the middle of an enemy jump.
float jump_peep_term(GoEngine& e, int x, int y, int qx, int qy, int c, float w) {
  const int en = -c;
  int a, b;
  if (e.pan[qx][qy - 1] == en && e.pan[qx][qy + 1] == en) {
    a = e.dol_pan[qx][qy - 1], b = e.dol_pan[qx][qy + 1];
  } else if (e.pan[qx - 1][qy] == en && e.pan[qx + 1][qy] == en) {
    a = e.dol_pan[qx - 1][qy], b = e.dol_pan[qx + 1][qy];
  } else {
    return 0.0f;
  }
  const float l = dol_link_at(e, a, b);
  if (l < 0.6f) return 0.0f;
  if (l > 0.96f && fmake_do(e, x, y, 1, c, kSlotTrial)) {
    LocalIntBuffer s4b = {}, s8b = {}, s4w = {}, s8w = {}, s4 = {}, s8 = {};
    LocalFloatBuffer force = {}, black_sum = {}, white_sum = {};
    save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
    float row[kDolCap];
    dol_link_row(e, a, row);
    recover(e, x, y, kSlotTrial);
    restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
    w = 2 * (1 - row[b]) * w;
  }
  const MalRecord* ga = e.mal_ptr(e.mal_dol[a]);
  const MalRecord* gb = e.mal_ptr(e.mal_dol[b]);
  const MalRecord* weak = gb->p_saf < ga->p_saf ? gb : ga;
  float z = weak->size;
  if (z > 15) z = 15 + (z - 15) * 0.5f;
  z = std::min(z, 25.0f);
  float g = std::min(weak->p_saf, 0.5f) * z;
  float t = (c == 1 ? e.trial_count_white : e.trial_count_black)[2 * qx - x][2 * qy - y];
  if ((x == 4 && qx == 3) || (x == 16 && qx == 17) || (y == 4 && qy == 3) || (y == 16 && qy == 17)) t *= 1.5f;
  if ((x == 5 && qx == 4) || (x == 15 && qx == 16) || (y == 5 && qy == 4) || (y == 15 && qy == 16)) t *= 1.5f;
  g = g * 6 / (t + 6);
  const int k = (c == 1 ? e.strong8_black : e.strong8_white)[x][y] - (c == 1 ? e.strong4_white : e.strong4_black)[x][y];
  if (k >= 2) g /= static_cast<float>(k);
  return static_cast<float>(g * w * (l - 0.5));
}

// Adds into final_map1 at the empty point (x,y) the value of peeping at the enemy one-point jumps beside it.
void jump_peep_value(GoEngine& e, int x, int y, int c, float weight) {
  const float w = threat_start_weight(e, x, y, c, weight, 0.97f);
  const IntMap& s4c = c == 1 ? e.strong4_black : e.strong4_white;
  const IntMap& s4e = c == 1 ? e.strong4_white : e.strong4_black;
  const int q[4][3] = {{x - 1, y, x >= 2}, {x + 1, y, x <= 18}, {x, y - 1, y >= 2}, {x, y + 1, y <= 18}};
  float sum = 0;
  for (const auto& p : q)
    if (p[2] && e.pan[p[0]][p[1]] == 0 && s4e[p[0]][p[1]] == 2 && s4c[p[0]][p[1]] == 0)
      sum += jump_peep_term(e, x, y, p[0], p[1], c, w);
  e.final_map1[x][y] = static_cast<int>(e.final_map1[x][y] + sum * 100.0);
}

// What cutting the enemy chains a and b apart is worth; 0 unless both are settled.
float knight_cut_stake(GoEngine& e, int a, int b) {
  if (e.dol_status[a] < 3 || e.dol_status[b] < 3) return 0.0f;
  return static_cast<float>(((1 - e.dol_ptr(a)->safety) * e.dol_value[a] + 0.5 +
                             (1 - e.dol_ptr(b)->safety) * e.dol_value[b]) * 600);
}

// Adds into final_map1 at the empty point (x,y) the value of cutting through the enemy knight's moves beside it.
void knight_cut_value(GoEngine& e, int x, int y, int c, float weight) {
  const float w = threat_start_weight(e, x, y, c, weight, 0.9f);
  const int en = -c;
  // The neighbour q, then the two steps t at right angles, in the order tried.
  const int q[4][5] = {{-1, 0, x >= 2, 0, 1}, {1, 0, x <= 18, 0, 1}, {0, -1, y >= 2, 1, 0}, {0, 1, y <= 18, 1, 0}};
  for (const auto& s : q) {
    const int qx = x + s[0], qy = y + s[1];
    if (!s[2] || e.pan[qx][qy] != 0) continue;
    for (int sg : {-1, 1}) {
      const int tx = sg * s[3], ty = sg * s[4];
      if (e.pan[x + tx][y + ty] != en || e.pan[qx - tx][qy - ty] != en) continue;
      if (e.pan[x - tx][y - ty] == en || e.pan[qx + tx][qy + ty] == en) continue;
      e.final_map1[x][y] = static_cast<int>(
          e.final_map1[x][y] + knight_cut_stake(e, e.dol_pan[x + tx][y + ty], e.dol_pan[qx - tx][qy - ty]) * w);
    }
  }
}

}  // namespace tavik

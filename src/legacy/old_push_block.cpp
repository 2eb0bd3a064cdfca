// Blocks of an enemy push between two strong stones: read with a trial stone
// at an enemy stone, or valued at the empty point and ahead of the push head.
#include <algorithm>

#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/mal_build.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "legacy/old_planes.h"
#include "legacy/old_point_passes.h"

namespace tavik {
namespace {


// A group size bent above 12.
double bent12(double v) { return v >= 12 ? 12 + (v - 12) * 0.5 : v; }

// The frame of a push at P: d the push direction, ahead = P + d, s1 and s2 the sides.
struct PushFrame {
  int dx, dy, ax, ay, s1x, s1y;
};

PushFrame frame_of(int x, int y, int dx, int dy) {
  return {dx, dy, x + dx, y + dy, dx != 0 ? 0 : 1, dx != 0 ? 1 : 0};
}

// The push direction away from the neighbour of P on chain en whose opposite point is empty.
PushFrame push_frame_from(GoEngine& e, int x, int y, int en) {
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : steps)
    if (e.dol_pan[x + s[0]][y + s[1]] == en && e.pan[x + s[0]][y + s[1]] != 0 && e.pan[x - s[0]][y - s[1]] == 0)
      return frame_of(x, y, -s[0], -s[1]);
  return frame_of(x, y, 1, 0);
}

// The trial count of colour c two steps ahead of P, or at the point ahead when that lies off the board.
double trial_count_beyond(GoEngine& e, int c, int x, int y, const PushFrame& f) {
  const int bx = x + 2 * f.dx, by = y + 2 * f.dy;
  return on_board(bx, by) ? old_tc_of(e, c)[bx][by] : old_tc_of(e, c)[f.ax][f.ay];
}

// The edge-band share of a chain's liberties: 0.05 for 4, 0.12 for 3, 0.25 for 2 or fewer.
double band_share(GoEngine& e, int d) {
  const int l = e.dol_face[d];
  return l >= 5 ? 0.0 : l == 4 ? 0.05 : l == 3 ? 0.12 : 0.25;
}

bool in_band(int x, int y) { return x <= 3 || x >= 17 || y <= 3 || y >= 17; }

// r scaled down for a weak pushing group (sa) between the blocking groups (s1, s2).
double pushing_group_scale(double r, double sa, double s1, double s2) {
  if (s1 > 0.75 && s2 > 0.75) {
    if (sa < 0.12) r = r * sa * 8;
  } else if (sa < 0.08) {
    r = r * sa * 12;
  }
  if (sa > 0.6 && s1 < 0.033 && s2 < 0.033)
    r = r * (1 - 0.8 * 2.5 * (sa - 0.6) * 30 * (0.033 - s1) * 30 * (0.033 - s2));
  return r;
}

// Adds v at (x,y) when the point has a cell in the move map.
void add_at(MoveMap map, int x, int y, double v) {
  if (x >= 0 && x <= 19 && y >= 0 && y <= 19) map[x][y] = static_cast<int>(map[x][y] + v);
}


}  // namespace

// The factor of a block at (x,y) beside chain b, against chain a of the side to move.
double old_hane_point_factor(GoEngine& e, int x, int y, int a, int b) {
  if (e.color_of_dol[a] != e.cur_side || e.dol_face[b] != 2) return 0.0;
  const int k = old_s4_of(e, e.color_of_dol[b])[x][y];
  double f;
  if (x >= 2 && x <= 18 && y >= 2 && y <= 18) f = k >= 3 ? 0.0 : k == 2 ? 0.4 : 1.0;
  else f = k >= 2 ? 0.0 : 1.0;
  return (f * std::min(e.dol_value[b], 20.0f) + 15) * 0.05;
}

// What the pushing chain a's group and the weak groups of b1 and b2 stand to gain.
double old_flank_pair_gain(GoEngine& e, int /*x*/, int /*y*/, int a, int b1, int b2) {
  double t1 = 0, t2 = 0;
  if (e.mal_dol[b1] != e.mal_dol[b2]) {
    const double s1 = old_group_of(e, b1)->saf, s2 = old_group_of(e, b2)->saf;
    const double s = std::min(1.0, s1 + s2 + 0.1);
    const double z1 = std::min(20.0, bent12(old_group_of(e, b1)->size));
    const double z2 = std::min(20.0, bent12(old_group_of(e, b2)->size));
    t1 = (s - s1) / (s1 + 0.2) * z1;
    t2 = (s - s2) / (s2 + 0.2) * z2;
  }
  const MalRecord* ga = old_group_of(e, a);
  return weight_curve_16(e, ga->saf) * bent12(ga->size) + t1 + t2 + 3;
}

// How far chains b1 and b2 stand apart, lowered for a weak pushing group of a.
double old_flank_separation_value(GoEngine& e, int /*x*/, int /*y*/, int a, int b1, int b2) {
  const double r = 1 - dol_link_at(e, b1, b2);
  return pushing_group_scale(r, old_group_of(e, a)->saf, old_group_of(e, b1)->saf, old_group_of(e, b2)->saf);
}

// Values blocking the push of the enemy stone on (x,y), between two strong stones of c, after it fills the point behind.
void old_push_block_trial_values(GoEngine& e, int x, int y, MoveMap map, int c, float weight) {
  const int en = -c;
  const IntMap& s4c = old_s4_of(e, c);
  const IntMap& s4e = old_s4_of(e, en);
  if (s4c[x][y] != 2 || s4e[x][y] != 0 || e.pan[x][y] != en) return;
  int tx = 0, ty = 0;
  auto behind = [&](int ax, int ay, int bx, int by) {
    if (s4e[ax][ay] >= 3 && s4c[ax][ay] == 0 && s4e[bx][by] == 1) {
      tx = ax, ty = ay;
      return true;
    }
    return false;
  };
  if (e.pan[x - 1][y] == 0 && e.pan[x + 1][y] == 0) {
    if (!behind(x - 1, y, x + 1, y) && !behind(x + 1, y, x - 1, y)) return;
  } else if (e.pan[x][y - 1] == 0 && e.pan[x][y + 1] == 0) {
    if (!behind(x, y - 1, x, y + 1) && !behind(x, y + 1, x, y - 1)) return;
  } else {
    return;
  }
  const PushFrame f = frame_of(x, y, x - tx, y - ty);
  const int b1 = e.dol_pan[x + f.s1x][y + f.s1y], b2 = e.dol_pan[x - f.s1x][y - f.s1y];
  float w = weight * 60;
  if (s4e[tx][ty] == 4) w *= 0.5f;
  if (!fmake_do(e, tx, ty, 1, en, kSlotTrial)) return;
  const int a = e.dol_pan[tx][ty];
  const int h1x = f.ax + f.s1x, h1y = f.ay + f.s1y, h2x = f.ax - f.s1x, h2y = f.ay - f.s1y;
  if (!(e.pan[h1x][h1y] == c && e.pan[h2x][h2y] == c)) {
    const double r = trial_count_beyond(e, c, x, y, f);
    double q = old_flank_separation_value(e, x, y, a, b1, b2) * (2.5 * r + old_flank_pair_gain(e, x, y, a, b1, b2));
    q = q / std::max(1, old_s8_of(e, en)[f.ax][f.ay]);
    if (old_s8_of(e, c)[f.ax][f.ay] >= 3) q *= 1.5;
    add_at(map, f.ax, f.ay, q * w);
    add_at(map, h1x, h1y, old_hane_point_factor(e, h1x, h1y, a, b1) * q * w);
    add_at(map, h2x, h2y, old_hane_point_factor(e, h2x, h2y, a, b2) * q * w);
  }
  recover(e, tx, ty, kSlotTrial);
}

// The weight of blocking the push of chain en at (x,y) between chains b1 and b2 of colour c.
double old_push_block_factor(GoEngine& e, int x, int y, int en, int b1, int b2, int c, float weight) {
  const PushFrame fr = push_frame_from(e, x, y, en);
  const int ce = e.color_of_dol[en];
  double m = 0;
  for (int sgn : {1, -1}) {
    const int sx = sgn * fr.s1x, sy = sgn * fr.s1y;
    if (e.pan[fr.ax + sx][fr.ay + sy] != 0) continue;
    const int fx = fr.ax + fr.dx, fy = fr.ay + fr.dy;  // P + 2d
    int k = 0;
    if (e.pan[fx + 2 * sx][fy + 2 * sy] == ce && e.pan[fx + sx][fy + sy] == 0 &&
        e.pan[fr.ax + 2 * sx][fr.ay + 2 * sy] == 0)
      k = e.dol_pan[fx + 2 * sx][fy + 2 * sy];
    else if (e.pan[fx + sx][fy + sy] == ce)
      k = e.dol_pan[fx + sx][fy + sy];
    else if (e.pan[fr.ax + 2 * sx][fr.ay + 2 * sy] == ce)
      k = e.dol_pan[fr.ax + 2 * sx][fr.ay + 2 * sy];
    if (k != 0) m = std::max(m, static_cast<double>(e.dol_ptr(k)->safety));
  }
  const bool p_empty = e.pan[x][y] == 0;
  double f = 1;
  if (m > 0.7) f = p_empty ? 1 + 2 * (m - 0.7) : 2.05 - 1.5 * m;
  const int fe = e.dol_face[en], he = e.hogu_face[en], l1 = e.dol_face[b1], l2 = e.dol_face[b2];
  const int col = l1 >= 4 && l2 >= 4 ? 0 : l1 >= 3 && l2 >= 3 ? 1 : 2;
  const bool to_move = c == e.cur_side;
  if (to_move) {
    static constexpr double kMover[3][3] = {{0.7, 0.7, 1.5}, {0.8, 1.1, 1.3}, {0.8, 1, 1.2}};
    f *= kMover[fe <= 2 ? 0 : fe == 3 ? 1 : 2][col];
  } else if (fe <= 2) {
    f *= col == 0 ? 0.5 : col == 1 ? 0.8 : 2;
  } else if (he <= 3) {
    f *= col == 0 ? 0.7 : col == 1 ? 1.2 : 1.7;
  } else if (col == 0) {
    f *= e.dol_stones[b1] >= 2 || e.dol_stones[b2] >= 2 ? 1 : 1.15;
  } else if (col == 1) {
    f *= l1 == 3 && l2 == 3 ? 1.35 : 1.25;
  } else {
    f *= 1.5;
  }
  const IntMap& s4c = old_s4_of(e, c);
  const IntMap& s4e = old_s4_of(e, -c);
  auto held = [&](int px, int py) { return e.pan[px][py] == c || (s4c[px][py] >= 2 && s4e[px][py] == 0); };
  const int h1x = fr.ax + fr.s1x, h1y = fr.ay + fr.s1y, h2x = fr.ax - fr.s1x, h2y = fr.ay - fr.s1y;
  if (to_move && p_empty && s4e[fr.ax][fr.ay] == 0 && (held(h1x, h1y) || held(h2x, h2y))) f *= 0.75;
  if (to_move && !p_empty) {
    for (int b : {b1, b2}) {
      if (e.dol_status[b] != 2) continue;
      const double n = std::min(40.0, static_cast<double>(std::max(e.dol_value[b], old_group_of(e, b)->size)));
      if (n >= 5) f = old_in_save_list(e, b, fr.ax, fr.ay) ? f * (1 + 0.025 * n) : f * 4 / n;
    }
    if (f > 1.1)
      for (int b : {b1, b2})
        if (old_group_of(e, b)->size < 6) f = 1.1 + (f - 1.1) * old_group_of(e, b)->size / 6;
    f *= weight;
    const int k = old_s8_of(e, c)[fr.ax][fr.ay] + s4c[fr.ax][fr.ay];
    if (k >= 9) f = 0;
    else if (k == 8) f *= 0.1;
    else if (k == 7) f *= 0.3;
    else if (k == 6) f *= 0.6;
    return f;
  }
  if (f > 1.1)
    for (int b : {b1, b2})
      if (old_group_of(e, b)->size < 10) f = 1.1 + (f - 1.1) * old_group_of(e, b)->size / 10;
  return f * weight;
}

// The value of blocking at the empty point (x,y) the push of chain en between chains b1 and b2.
float old_block_point_value(GoEngine& e, int x, int y, int en, int b1, int b2, float v0) {
  double v = v0;
  const int g1 = e.mal_dol[b1], g2 = e.mal_dol[b2];
  const double lk = dol_link_at(e, b1, b2);
  if (lk < 0.8 && e.mal_ptr(g1)->mal_link[g2] > 0.89f) v *= lk >= 0.5 ? 0.2 + lk : 0.7;
  double l = lk;
  if (lk > 0.5) {
    l = 1 - lk;
    if (in_band(x, y)) l += (0.5 - l) * (band_share(e, b1) + band_share(e, b2));
  }
  double r = l * v * 30;
  for (int b : {b1, b2}) {
    const int s = e.dol_status[b];
    if (e.mal_dol_count[e.mal_dol[b]] == 1 && s >= 1 && s <= 3) {
      r *= 0.75;
      if (s == 2) r *= 0.6;
    }
  }
  const double se = old_group_of(e, en)->saf;
  if (e.mal_ptr(g1)->saf > 0.75f && e.mal_ptr(g2)->saf > 0.75f) {
    if (se < 0.2) r = r * se * 5;
  } else if (se < 0.12) {
    r = r * se * 8;
  }
  const double p1 = e.mal_ptr(g1)->p_saf, p2 = e.mal_ptr(g2)->p_saf;
  if (p1 < 0.15 && p2 < 0.15) {
    auto t6 = [](double l) { return l <= 0.5 ? 0.6 * l : 0.3 + 1.4 * (l - 0.5); };
    auto t7 = [](double l) { return l <= 0.5 ? 0.3 * l : 0.15 + 1.7 * (l - 0.5); };
    int best[2] = {0, 0};
    double score[2] = {0, 0}, link[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const int gi = i == 0 ? g1 : g2;
      double top = 0.01;
      for (int m = 1; m <= e.malnumber; ++m) {
        if (e.mal_stones[m] < 1 || e.color_of_mal[m] != e.color_of_mal[gi] || m == g1 || m == g2) continue;
        const double li = e.mal_ptr(gi)->mal_link[m];
        const double s = t6(li) * std::min(0.5, static_cast<double>(e.mal_ptr(m)->saf));
        if (s > top) top = s, best[i] = m, score[i] = s, link[i] = li;
      }
    }
    auto half_saf = [&](int m) { return std::min(0.5, static_cast<double>(e.mal_ptr(m)->saf)); };
    double rr = 0;
    if (best[0] != 0 && best[1] != 0 && best[0] != best[1]) {
      const int lead = score[0] > score[1] ? 0 : 1, other = 1 - lead;
      rr = std::max(t7(link[lead]) * half_saf(best[lead]), std::min(1.5 * link[other], 1.0) * half_saf(best[other]));
    } else if (best[0] != 0 || best[1] != 0) {
      rr = t7(std::max(link[0], link[1])) * half_saf(best[0] != 0 ? best[0] : best[1]);
    }
    const int k1 = mal_face_sum(e, g1), k2 = mal_face_sum(e, g2);
    double g = 1;
    for (int b : {b1, b2}) {
      dol_side_enemy_mals_cross(e, b);
      for (int i = 1; i <= e.found_count; ++i) {
        const MalRecord* m = e.mal_ptr(e.found_list[i]);
        double t = m->saf;
        if (m->size < 7) t += 0.1 * (7 - m->size);
        if (k1 >= 5) t -= 0.04 * (k1 - 5);
        if (k2 >= 5) t -= 0.04 * (k2 - 5);
        g = std::min(g, t);
      }
    }
    g = std::max(g, 0.0);
    double s = p1 + p2 + rr;
    if (g < 0.5) s += 0.5 - g;
    if (s < 0.2) r = r * s * 5;
  }
  return static_cast<float>(r);
}

// The value of blocking ahead of the enemy stone on (x,y) that heads the push of chain en.
double old_block_head_value(GoEngine& e, int x, int y, int en, int b1, int b2, float u) {
  double r = 15.0 * u;
  const double lk = dol_link_at(e, b1, b2);
  if (lk > 0.8) {
    double g = (1 - lk) * 4;
    if (in_band(x, y)) g += (1 - g) * (band_share(e, b1) + band_share(e, b2));
    r *= g;
  }
  return pushing_group_scale(r, old_group_of(e, en)->saf, old_group_of(e, b1)->saf, old_group_of(e, b2)->saf);
}

// A bonus of at most 1.5 v for a weak pushing group of chain en and the weak enemy groups beyond the block.
double old_push_weak_group_value(GoEngine& e, int x, int y, int en, int c, float v) {
  const MalRecord* ge = old_group_of(e, en);
  const double se = ge->saf;
  if (se < 0.03) return 0.0;
  const double a = se < 0.2 ? 0.3 : se < 0.4 ? 0.5 - se : se < 0.6 ? (0.6 - se) * 0.5 : 0.0;
  double z = ge->size;
  if (z > 15) z = 15 + (z - 15) * 0.5;
  z = std::min(z, 25.0);
  double t = a * z * 1.2;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : steps)
    if (e.pan[x + s[0]][y + s[1]] != 0 && e.dol_pan[x + s[0]][y + s[1]] == en) {
      point_mals_diag(e, x - s[0], y - s[1], e.color_of_dol[en]);
      for (int i = 1; i <= e.found_count; ++i) {
        const MalRecord* m = e.mal_ptr(e.found_list[i]);
        if (e.found_list[i] != e.mal_dol[en] && m->p_saf < 0.3f) t += (0.3 - m->p_saf) * m->size;
      }
      break;
    }
  double r = 5 * t;
  const bool to_move = c == e.cur_side;
  if (e.pan[x][y] == 0) {
    if (!to_move) r *= 1.7;
  } else {
    r *= to_move ? 2.5 : 3;
  }
  if (x <= 2 || y <= 2 || x >= 18 || y >= 18) r += se > 0.4 ? v : 2.5 * v * se;
  return std::min(r, 1.5 * v);
}

// Values blocking an enemy push between two strong stones of c at (x,y), or ahead of the push head there.
void old_push_block_values(GoEngine& e, int x, int y, MoveMap map, int c, float weight) {
  const int en = -c;
  const IntMap& s4c = old_s4_of(e, c);
  const IntMap& s4e = old_s4_of(e, en);
  const IntMap& s8c = old_s8_of(e, c);
  const IntMap& s8e = old_s8_of(e, en);
  if (s4c[x][y] != 2 || s4e[x][y] != 1) return;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int k = -1;
  for (int i = 0; i < 4 && k < 0; ++i)
    if (e.pan[x + steps[i][0]][y + steps[i][1]] == en && e.pan[x - steps[i][0]][y - steps[i][1]] == 0) k = i;
  if (k < 0) return;
  const PushFrame fr = frame_of(x, y, -steps[k][0], -steps[k][1]);
  const int E = e.dol_pan[x - fr.dx][y - fr.dy];
  const int sx = fr.s1x, sy = fr.s1y;
  const int b1 = e.dol_pan[x + sx][y + sy], b2 = e.dol_pan[x - sx][y - sy];
  const double f = old_push_block_factor(e, x, y, E, b1, b2, c, weight);
  const int tx = fr.ax, ty = fr.ay;
  if (e.dol_status[E] < 2 || (e.pan[tx + sx][ty + sy] == c && e.pan[tx - sx][ty - sy] == c)) return;
  const float v = static_cast<float>(2.5 * trial_count_beyond(e, c, x, y, fr) + old_flank_weakness_value(e, b1, b2));
  const float u = static_cast<float>(v + old_push_weak_group_value(e, x, y, E, c, v));
  if (e.pan[x][y] == en) {
    double q = old_block_head_value(e, x, y, E, b1, b2, u);
    if (s4e[tx][ty] >= 2) q = e.pan[tx + sx][ty + sy] == 0 && e.pan[tx - sx][ty - sy] == 0 ? 0.7 * q : 0.0;
    else q = q / std::max(1, s8e[tx][ty]);
    if (s8c[tx][ty] >= 3) q *= 1.5;
    const double r1 = old_cut_counter_risk(e, tx + sx, ty + sy, tx - sx, ty - sy, E, b1, b2);
    if (r1 > 0.1) q *= 1 - r1;
    const double r2 = old_cut_counter_risk(e, tx - sx, ty - sy, tx + sx, ty + sy, E, b2, b1);
    if (r2 > 0.1) q *= 1 - r2;
    add_at(map, tx, ty, q * f);
    add_at(map, tx + sx, ty + sy, old_hane_point_factor(e, tx + sx, ty + sy, E, b1) * q * f);
    add_at(map, tx - sx, ty - sy, old_hane_point_factor(e, tx - sx, ty - sy, E, b2) * q * f);
    return;
  }
  double big_v = old_block_point_value(e, x, y, E, b1, b2, u);
  const double r1 = old_cut_counter_risk(e, tx + sx, ty + sy, tx - sx, ty - sy, E, b1, b2);
  if (r1 > 0.1) big_v *= 1.5 * r1 + 0.7;
  const double r2 = old_cut_counter_risk(e, tx - sx, ty - sy, tx + sx, ty + sy, E, b2, b1);
  if (r2 > 0.1) big_v *= 1.5 * r2 + 0.7;
  big_v *= f;
  add_at(map, x, y, big_v);
  const bool to_move = c == e.cur_side;
  const int l1 = e.dol_face[b1], l2 = e.dol_face[b2];
  const int fx = x + 2 * fr.dx, fy = y + 2 * fr.dy;  // P + 2d
  auto held = [&](int px, int py) { return e.pan[px][py] == c || (s4c[px][py] >= 2 && s4e[px][py] == 0); };
  if (l1 >= 3 && l2 >= 3) {
    if (!to_move) return;
    const int sigma = fr.dx != 0 ? y : x;
    // The fight goes on along the side sgn: two points beyond the block and the hane beside the point ahead.
    auto go_on = [&](int gx, int gy) {
      const bool far_enemy = e.pan[fx + gx][fy + gy] == en;
      if (!far_enemy) add_at(map, tx + 2 * gx, ty + 2 * gy, 0.85 * big_v);
      if (e.pan[tx + 2 * gx][ty + 2 * gy] != en) add_at(map, fx + gx, fy + gy, 0.85 * big_v);
      const double h = !far_enemy ? 0.85
                       : s8e[fx + gx][fy + gy] == 0 ? 1.5
                       : s4e[fx + gx][fy + gy] == 0 ? 1.2
                                                    : 1.0;
      add_at(map, tx + gx, ty + gy, h * big_v);
    };
    if (sigma >= 3 && held(tx + sx, ty + sy)) {
      go_on(-sx, -sy);
    } else if (sigma <= 17 && held(tx - sx, ty - sy)) {
      go_on(sx, sy);
    } else if (sigma >= 3 && sigma <= 17) {
      auto kf = [](int a) { return a >= 3 ? 1.0 : a == 2 ? 0.7 : a == 1 ? 0.3 : 0.0; };
      for (int sgn : {1, -1}) {
        const int ox = sgn * sx, oy = sgn * sy;  // the side of the chain read; values go to the other side
        const int b = sgn == 1 ? b1 : b2;
        const int a = e.dol_face[b] - 3 + (s4c[tx + 2 * ox][ty + 2 * oy] >= 2 ? 2 : 0) - 2 * s8e[tx + ox][ty + oy];
        const double kv = kf(a);
        add_at(map, x - 2 * ox, y - 2 * oy, c * e.force_map[tx - ox][ty - oy] * kv * big_v);
        add_at(map, tx - 2 * ox, ty - 2 * oy, kv * big_v);
        add_at(map, tx - ox, ty - oy, kv * big_v);
      }
    }
    return;
  }
  if (!to_move) return;
  auto c_on = [&](int px, int py) { return e.pan[px][py] == c; };
  if (l1 == 2 && l2 >= 3 && (c_on(tx - sx, ty - sy) || c_on(fx - sx, fy - sy) || c_on(tx - 2 * sx, ty - 2 * sy)))
    add_at(map, tx + sx, ty + sy, 1.3 * big_v);
  if (l2 == 2 && l1 >= 3 && (c_on(tx + sx, ty + sy) || c_on(fx + sx, fy + sy) || c_on(tx + 2 * sx, ty + 2 * sy)))
    add_at(map, tx - sx, ty - sy, 1.3 * big_v);
}

}  // namespace tavik

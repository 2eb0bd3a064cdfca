// The group map pass: liberty values of the own chains that press weak
// enemies and of the short enemy chains that an attacking stone can press.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

// The class of the liberties a stone gains: f = new liberties minus n.
double liberty_gain_class(GoEngine& e, int colour, int x, int y, int n) {
  const double f = make_face1(e, colour, x, y) - n;
  return f >= 3.9 ? 2.5 : f >= 2.9 ? 2.2 : f >= 1.9 ? 1.7 : f < -0.1 ? -1.0 : f;
}

// The chain of colour with the fewest liberties on the four neighbours of (x,y); 0 for none.
int weakest_colour_neighbour(const GoEngine& e, int x, int y, int colour) {
  int best = 0;
  constexpr int kOrder[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : kOrder) {
    const int nx = x + d[0], ny = y + d[1];
    if (e.pan[nx][ny] != colour || colour == 0) continue;
    const int c = e.dol_pan[nx][ny];
    if (best == 0 || e.dol_face[c] < e.dol_face[best]) best = c;
  }
  return best;
}

float group_saf(const GoEngine& e, int d) { return e.mal_ptr(e.mal_dol[d])->saf; }

// The liberties of chain d, copied out of the shared point list.
FaceList liberties_of(GoEngine& e, int d) {
  find_dol_free_side_point(e, d, e.dol_face[d]);
  FaceList l = e.point_list;
  l.count = std::min(l.count, kPointListCap - 1);
  return l;
}

// Pressure curves of the weakest enemy chain by its group's safety.
double pressure_p(double s) {
  return s < 0.06 ? 0.0 : s < 0.26 ? 10 * (s - 0.06) : s < 0.46 ? 5 * (0.66 - s) : 1.25 * (1.26 - s);
}
double pressure_q(double s) { return s < 0.46 ? pressure_p(s) : 2.5 * (0.86 - s); }

double capped50(double v) { return v > 50 ? 50 + (v - 50) * 0.3 : v; }

}  // namespace

// Values the liberties of every chain on the board, for both sides.
void old_mal_map_pass(GoEngine& e, MoveMap map, float factor) {
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1) continue;
    if (e.color_of_mal[m] == e.cur_side) old_own_mal_dol_pass(e, m, map, factor);
    else old_enemy_mal_dol_pass(e, m, map, factor);
  }
}

// Liberty values of the chains of own group m.
void old_own_mal_dol_pass(GoEngine& e, int m, MoveMap map, float factor) {
  for (int i = 1; i <= e.mal_dol_count[m] && i < kMalDolCap; ++i) {
    const int d = e.mal_ptr(m)->mal_dols[i];
    if (e.dol_stones[d] > 0) old_own_dol_liberty_values(e, d, map, factor);
  }
}

// Liberties of own chain d where a stone gains liberties and presses a weak enemy chain.
void old_own_dol_liberty_values(GoEngine& e, int d, MoveMap map, float factor) {
  const int c = e.color_of_dol[d], n = e.dol_face[d];
  const FaceList libs = liberties_of(e, d);
  for (int i = 1; i <= libs.count; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    if ((c == 1 ? e.strong8_white : e.strong8_black)[x][y] == 0) continue;
    double f = liberty_gain_class(e, c, x, y, n);
    if ((c == 1 ? e.strong4_black : e.strong4_white)[x][y] >= 2) f *= 0.5;
    const double g = f * 1.2 / (n + 1) + 1.0;
    double h = 0.0;
    const int en = weakest_colour_neighbour(e, x, y, -c);
    if (en != 0 && e.dol_status[en] > 2) {
      const int ml = e.dol_face[en];
      double k = ml > 0 ? 1.0 / ml : 0.0;
      if (e.dol_status[en] == 3) k *= 0.5;
      const double s = group_saf(e, en);
      const double p = pressure_p(s), q = pressure_q(s);
      const double mix = ml <= 2 ? p : ml == 3 ? 0.75 * p + 0.25 * q : ml == 4 ? (p + q) / 2 : ml == 5 ? 0.25 * p + 0.75 * q : q;
      h = e.dol_value[en] * k * mix * 0.125;
    }
    const double w = weight_curve_10(e, group_saf(e, d)) * 30;
    const double v = capped50(((h + 1) * g - 1) * e.dol_value[d] * w * factor);
    map[x][y] = static_cast<int>(map[x][y] + v);
  }
}

// Liberty values of the short chains of enemy group m.
void old_enemy_mal_dol_pass(GoEngine& e, int m, MoveMap map, float factor) {
  for (int i = 1; i <= e.mal_dol_count[m] && i < kMalDolCap; ++i) {
    const int d = e.mal_ptr(m)->mal_dols[i];
    if (e.dol_stones[d] > 0 && e.dol_face[d] <= 7) old_enemy_dol_liberty_values(e, d, map, factor);
  }
}

// Liberties of enemy chain d where an attacking stone helps a weak own chain and survives.
void old_enemy_dol_liberty_values(GoEngine& e, int d, MoveMap map, float factor) {
  const int a = -e.color_of_dol[d], n = e.dol_face[d];
  if (n <= 0) return;
  const FaceList libs = liberties_of(e, d);
  for (int i = 1; i <= libs.count; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    if (e.strong8_white[x][y] == 0 || e.strong8_black[x][y] == 0) continue;
    double g = 1.2 / n + 1.0;
    g *= (a == -1 ? e.strong8_white : e.strong8_black)[x][y] == 1 ? 1.1 : 0.9;
    double k_help = 1.0;
    const int en = weakest_colour_neighbour(e, x, y, a);
    if (en != 0) {
      const int ml = e.dol_face[en];
      double k = liberty_gain_class(e, a, x, y, ml) / (ml + 1);
      const int st = e.dol_status[en];
      if (st == 0) k = 0;
      else if (st == 1 || st == 2) k *= 0.5;
      const double s = group_saf(e, en);
      if (s < 0.06) k = 0;
      else if (s < 0.26) k *= 10 * (s - 0.06);
      else if (s < 0.46) k *= 5 * (0.66 - s);
      k_help = e.dol_value[en] * k * 0.125 + 1.0;
      if (ml >= 4) {
        const IntMap& s4 = a == 1 ? e.strong4_black : e.strong4_white;
        constexpr int kOrder[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& o : kOrder)
          if (on_board(x + o[0], y + o[1]) && s4[x + o[0]][y + o[1]] >= 1) k_help *= 0.75;
      }
    }
    double v = k_help * g - 1.0;
    if (!(v > 0.1)) v = 0;
    if (v > 0.1) {
      if (is_illegal_point(e, x, y, a)) {
        v = 0;
      } else if (fmake_do_twin(e, x, y, d, a, kSlotEnemyLiberty)) {
        const int t = e.dol_pan[x][y];
        if (e.dol_face[t] == 1 || (e.dol_face[t] == 2 && !face2_alive(e, t))) v = 0;
        if (e.pan[x - 1][y] + e.pan[x + 1][y] == 0 && e.pan[x][y - 1] + e.pan[x][y + 1] == 0) v *= 0.6;
        recover(e, x, y, kSlotEnemyLiberty);
      }
    }
    const double w = weight_curve_10(e, group_saf(e, d)) * 40;
    const double val = capped50(w * e.dol_value[d] * v * factor);
    map[x][y] = static_cast<int>(map[x][y] + val);
  }
}

}  // namespace tavik

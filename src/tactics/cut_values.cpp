#include "tactics/cut_values.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "links/atari_status.h"
#include "links/stone_support.h"
#include "links/chain_worth.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"

namespace tavik {

namespace {

// The safety of the chain's group.
float group_saf(const GoEngine& e, int d) { return e.mal_ptr(e.mal_dol[d])->saf; }

// What the cut reads of an enemy chain for the length of one valuation: its
// status and its killing and saving lists, written back afterwards.
struct SavedLists {
  int status;
  int kill_count, kill_x[kDolMoveCap], kill_y[kDolMoveCap];
  int save_count, save_x[kDolMoveCap], save_y[kDolMoveCap];
};

// Copies the chain's status and move lists (every entry) into s.
void save_lists(const GoEngine& e, int d, SavedLists& s) {
  const DolRecord* r = e.dol_ptr(d);
  s.status = e.dol_status[d];
  s.kill_count = r->kill_count;
  s.save_count = r->save_count;
  for (int k = 0; k < kDolMoveCap; ++k) {
    s.kill_x[k] = r->kill_x[k];
    s.kill_y[k] = r->kill_y[k];
    s.save_x[k] = r->save_x[k];
    s.save_y[k] = r->save_y[k];
  }
}

// Writes the saved status and move lists back to the chain.
void restore_lists(GoEngine& e, int d, const SavedLists& s) {
  DolRecord* r = e.dol_ptr(d);
  e.dol_status[d] = s.status;
  r->kill_count = s.kill_count;
  r->save_count = s.save_count;
  for (int k = 0; k < kDolMoveCap; ++k) {
    r->kill_x[k] = s.kill_x[k];
    r->kill_y[k] = s.kill_y[k];
    r->save_x[k] = s.save_x[k];
    r->save_y[k] = s.save_y[k];
  }
}

// A worth figure scaled down by a weak group's safety g (below 0.5: x 2g).
float by_group(float v, float g) { return g < 0.5f ? 2.0f * g * v : v; }

// The most the enemy still loses among the chains of F other than t after saving t.
float loss_after_save(GoEngine& e, int a, const int F[], int t) {
  float b = 0.0f;
  for (int i = 1; i <= F[0]; ++i) {
    const int c = F[i];
    if (c == t || e.dol_stones[c] <= 0) continue;
    mark_related_dols(e, c);
    search_dol(e, c, a, 2, 0);
    float v = 0.0f;
    if (e.search_result == -7) v = 2.0f * e.dol_value2[c];
    else if (e.search_result == -1) v = e.dol_value2[c];
    v = by_group(v, group_saf(e, c));
    if (v > b) b = v;
  }
  return b;
}

}  // namespace

// The pressure of a cut on an enemy chain: more for fewer liberties and a greater worth.
int cut_pressure_term(int libs, float worth) {
  const int grade = worth >= 35.0f ? 2 : worth >= 20.0f ? 1 : 0;
  if (libs == 2) return 5 + grade;
  if (libs == 3) return 3 + grade;
  if (libs == 4) return 1 + grade;
  return 0;
}

// Writes the value of a working cut into the map and returns the value at the point.
int cut_point_map_value(GoEngine& e, int x, int y, int a, int t, float v, MoveMap map, float factor) {
  int dx = x, dy = y;
  auto empty3 = [&](int px, int py, int qx, int qy, int rx, int ry) {
    return e.pan[px][py] == 0 && e.pan[qx][qy] == 0 && e.pan[rx][ry] == 0;
  };
  if (x >= 2 && y >= 2 && empty3(x - 1, y - 1, x - 1, y, x, y - 1)) dx = x - 1, dy = y - 1;
  if (x <= 18 && y >= 2 && empty3(x + 1, y - 1, x + 1, y, x, y - 1)) dx = x + 1, dy = y - 1;
  if (x >= 2 && y <= 18 && empty3(x - 1, y + 1, x - 1, y, x, y + 1)) dx = x - 1, dy = y + 1;
  if (x <= 18 && y <= 18 && empty3(x + 1, y + 1, x + 1, y, x, y + 1)) dx = x + 1, dy = y + 1;
  float f = a == 1 ? e.trial_count_white[dx][dy] : e.trial_count_black[dx][dy];
  if (f > 6.0f) f = (f - 6.0f) * 0.5f + 6.0f;
  v = 2.0f * f + v;
  if (v > 5.0f) e.point_mark[x][y] = 4;
  if (v > 35.0f) v = (v - 35.0f) * 0.5f + 35.0f;
  const int val = static_cast<int>(v * factor * (a == e.cur_side ? 35.0f : 20.0f));
  map[x][y] += val;
  if (a != e.cur_side) {
    bool firm = false;
    each_neighbour(x, y, [&](int nx, int ny) {
      if (on_board(nx, ny) && e.pan[nx][ny] == a && e.dol_face[e.dol_pan[nx][ny]] >= 3) firm = true;
    });
    const bool lone_atari = e.dol_face[t] == 1 && e.dol_stones[t] == 1;
    if (!firm && !lone_atari) {
      each_empty_neighbour(e, x, y, [&](int nx, int ny) { map[nx][ny] += val; });
      if (e.dol_face[t] == 1) {
        int lx = 0, ly = 0;
        get_one_face(e, t, &lx, &ly);
        if (lx != x && ly != y && on_board(lx, ly)) map[lx][ly] += val;
      }
    }
  }
  return val > 0 ? val : 0;
}

// Values the cut of colour a at (x,y) into the map.
int shape_point_value(GoEngine& e, int x, int y, int a, MoveMap map, float factor) {
  int result = 0;
  int F[5] = {0};
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (!on_board(nx, ny) || e.pan[nx][ny] != -a) continue;
    const int d = e.dol_pan[nx][ny];
    if (e.dol_status[d] == 4 && !list_holds(F, F[0], d)) F[++F[0]] = d;
  }
  float worth[5];
  for (int i = 1; i <= F[0]; ++i) worth[i] = e.dol_value2[F[i]];
  for (int i = 1; i <= F[0]; ++i)
    if (atari_dol_status(e, F[i], a) == 0) e.dol_value2[F[i]] = dol_capture_value(e, F[i]);
  int sum = 0, t = 0;
  for (int i = 1; i <= F[0]; ++i) {
    const int c = F[i];
    sum += cut_pressure_term(e.dol_face[c], e.dol_value2[c]);
    if (t == 0 || e.dol_face[c] < e.dol_face[t] || (e.dol_face[c] == e.dol_face[t] && e.hogu_face[c] < e.hogu_face[t]))
      t = c;
  }
  if (sum >= 6 && !is_hogu(e, -a, x, y) && fmake_do_twin(e, x, y, t, a, kSlotAtariStatus)) {
    const int n = e.dol_pan[x][y];
    const int n_status = e.dol_status[n];
    mark_related_dols(e, n);
    search_dol(e, n, -a, 2, 0);
    if (e.search_result == 7) {
      SavedLists saved[5];
      for (int i = 1; i <= F[0]; ++i) save_lists(e, F[i], saved[i]);
      read_dol_status(e, t, 2, 1);
      if (e.dol_status[t] != 4) {
        float v = e.dol_value2[t];
        if (e.dol_status[t] <= 2) v *= 2.0f;
        v = by_group(v, group_saf(e, t));
        const DolRecord* r = e.dol_ptr(t);
        const int moves = r->save_count < kDolMoveCap - 1 ? r->save_count : kDolMoveCap - 1;
        int sx[kDolMoveCap], sy[kDolMoveCap];
        for (int k = 1; k <= moves; ++k) {
          sx[k] = r->save_x[k];
          sy[k] = r->save_y[k];
        }
        for (int k = 1; k <= moves; ++k) {
          const bool placed = fmake_do_twin(e, sx[k], sy[k], t, -a, kSlotCutValue);
          const float b = loss_after_save(e, a, F, t);
          if (b < v) v = b;
          if (placed) recover(e, sx[k], sy[k], kSlotCutValue);
        }
        if (v >= 1.0f) result = cut_point_map_value(e, x, y, a, t, v, map, factor);
      }
      for (int i = 1; i <= F[0]; ++i) restore_lists(e, F[i], saved[i]);
    }
    e.dol_status[n] = n_status;
    recover(e, x, y, kSlotAtariStatus);
  }
  for (int i = 1; i <= F[0]; ++i) e.dol_value2[F[i]] = worth[i];
  return result;
}

// Values every cutting point of colour a between enemy stones.
void shape_point_scan(GoEngine& e, int a, MoveMap map, float factor) {
  const int E = -a;
  auto P = [&](int u, int v) { return e.pan[u][v]; };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, a)) continue;
      const bool cut = (P(x - 1, y) == E && P(x, y + 1) == E && P(x - 1, y + 1) == a) ||
                       (P(x - 1, y) == E && P(x, y - 1) == E && P(x - 1, y - 1) == a) ||
                       (P(x + 1, y) == E && P(x, y + 1) == E && P(x + 1, y + 1) == a) ||
                       (P(x + 1, y) == E && P(x, y - 1) == E && P(x + 1, y - 1) == a) ||
                       (P(x - 1, y) == E && P(x + 1, y) == E) || (P(x, y - 1) == E && P(x, y + 1) == E);
      if (cut) shape_point_value(e, x, y, a, map, factor);
    }
}

}  // namespace tavik

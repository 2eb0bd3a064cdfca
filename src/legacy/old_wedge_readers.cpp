// The older wedge readers: a stone wedged into a point held on three sides by
// enemy chains, cutting the middle chain B off from its neighbours A and C.
#include <algorithm>
#include <initializer_list>

#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"
#include "links/link_row.h"
#include "tactics/status.h"
#include "territory/force.h"

namespace tavik {
namespace {

// The chains around a wedge: O joins the wedge, B stands opposite it, A and C on the sides.
struct WedgeRoles {
  int rx = 0, ry = 0, ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
  bool found = false;
};

// Orients the roles around centre (zx,zy) by the last neighbour R that passes the test.
template <class Test>
WedgeRoles orient_wedge(int zx, int zy, Test is_reference) {
  const int table[4][8] = {
      {zx - 1, zy, zx, zy - 1, zx + 1, zy, zx, zy + 1},
      {zx + 1, zy, zx, zy - 1, zx - 1, zy, zx, zy + 1},
      {zx, zy - 1, zx - 1, zy, zx, zy + 1, zx + 1, zy},
      {zx, zy + 1, zx - 1, zy, zx, zy - 1, zx + 1, zy},
  };
  WedgeRoles r;
  for (const auto& t : table)
    if (is_reference(t[0], t[1]))
      r = {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], true};
  return r;
}

// How much B's group is worth cutting: 0 below a safety of 0.05 (the reading stops).
double wedge_group_factor(GoEngine& e, int b) {
  const float s = e.mal_ptr(e.mal_dol[b])->saf;
  if (s < 0.05) return 0.0;
  return s <= 0.45 ? (s - 0.05) * 2.5 : 1.0;
}

// Whether the wedging chain o lives after the trial; on success its status is 4.
bool wedge_survives(GoEngine& e, int o, int c) {
  if (e.dol_face[o] >= 4) return true;
  read_dol_status(e, o, 1, 0);
  if (e.dol_status[o] < 3 || (e.dol_status[o] == 3 && c == e.cur_side)) return false;
  e.dol_status[o] = 4;
  return true;
}

// Adds the value of cutting B from A and C: an outright capture doubles at once, else the smaller share.
void wedge_flank_values(GoEngine& e, MoveMap t, int x, int y, int a, int cc, double f, const float row[]) {
  double v[2] = {0.0, 0.0};
  const int flanks[2] = {a, cc};
  for (int i = 0; i < 2; ++i) {
    const int d = flanks[i];
    read_dol_status(e, d, 1, 0);
    const int st = e.dol_status[d];
    const double dv = e.dol_value[d];
    if (st <= 1)
      t[x][y] = static_cast<int>(t[x][y] + 2 * f * dv);
    else if (st == 2)
      v[i] = f * dv;
    else if (st == 3)
      v[i] = 0.5 * f * dv;
    else
      v[i] = f * dv * (0.85 - row[d]);
    e.dol_status[d] = 4;
  }
  t[x][y] = static_cast<int>(t[x][y] + (v[0] < v[1] ? v[0] : v[1]));
}

// The chains whose tactical status and tiger's-mouth liberties a wedge reading borrows.
struct WedgeSaved {
  int ids[4];
  int hogu[4];
  int status[4];
  void keep(GoEngine& e, int a, int b, int c, int o) {
    const int d[4] = {a, b, c, o};
    for (int i = 0; i < 4; ++i) {
      ids[i] = d[i];
      hogu[i] = e.hogu_face[d[i]];
      status[i] = e.dol_status[d[i]];
    }
  }
  void borrow_faces(GoEngine& e) {
    for (int d : ids) e.hogu_face[d] = e.dol_face[d];
  }
  void put_back(GoEngine& e) {
    for (int i = 3; i >= 0; --i) {
      e.hogu_face[ids[i]] = hogu[i];
      e.dol_status[ids[i]] = status[i];
    }
  }
};

struct LocalMaps {
  LocalIntBuffer s4b = {}, s8b = {}, s4w = {}, s8w = {}, s4 = {}, s8 = {};
  LocalFloatBuffer force = {}, black_sum = {}, white_sum = {};
  void save(GoEngine& e, int x, int y) { save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum); }
  void restore(GoEngine& e, int x, int y) {
    restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  }
};

const IntMap& strong4_of(const GoEngine& e, int c) { return c == 1 ? e.strong4_black : e.strong4_white; }

int enemy_chains_around(GoEngine& e, int c, int x, int y) {
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  return e.found_count;
}

bool all_safe(const GoEngine& e, std::initializer_list<int> ids) {
  for (int d : ids)
    if (d <= 0 || e.dol_status[d] != 4) return false;
  return true;
}

// Plays the wedging stone of colour c at (x,y) joined to o and, when o survives,
// scores B's link row after it (given O's status before the trial); puts everything back.
template <class Score>
void read_single_wedge(GoEngine& e, int x, int y, int c, int a, int b, int cc, int o, Score score) {
  WedgeSaved saved;
  saved.keep(e, a, b, cc, o);
  if (!fmake_do_twin(e, x, y, o, c, kSlotTrial)) return;
  LocalMaps maps;
  maps.save(e, x, y);
  saved.borrow_faces(e);
  if (wedge_survives(e, o, c)) {
    float row[kDolCap];
    dol_link_row(e, b, row);
    score(row, saved.status[3]);
  }
  saved.put_back(e);
  recover(e, x, y, kSlotTrial);
  maps.restore(e, x, y);
}

}  // namespace

// Values wedging a stone of colour c at (x,y) beside one friendly stone, between three enemy chains.
void old_wedge_value(GoEngine& e, MoveMap t, int x, int y, int c, float w) {
  if (strong4_of(e, c)[x][y] < 1 || strong4_of(e, -c)[x][y] != 3) return;
  if (enemy_chains_around(e, c, x, y) < 3) return;
  const WedgeRoles r = orient_wedge(x, y, [&](int px, int py) { return e.pan[px][py] == c; });
  if (!r.found) return;
  const int o = e.dol_pan[r.rx][r.ry], a = e.dol_pan[r.ax][r.ay], b = e.dol_pan[r.bx][r.by],
            cc = e.dol_pan[r.cx][r.cy];
  if (!all_safe(e, {a, b, cc, o}) || e.dol_face[o] < 3) return;
  if (dol_link_at(e, b, a) < 0.8 || dol_link_at(e, b, cc) < 0.8) return;
  if (e.mal_ptr(e.mal_dol[b])->saf < 0.05) return;
  const double f = wedge_group_factor(e, b);
  read_single_wedge(e, x, y, c, a, b, cc, o, [&](const float row[], int) {
    if (row[a] <= 0.85 && row[cc] <= 0.85)
      wedge_flank_values(e, t, x, y, a, cc, f * (e.move_number * 0.005 + 1) * w * 100, row);
  });
}

// Values two stones of colour c: the wedge at (x,y) and a supporting stone behind it.
void old_wedge_pair_value(GoEngine& e, MoveMap t, int x, int y, int c, float w) {
  if (strong4_of(e, c)[x][y] != 0 || strong4_of(e, -c)[x][y] != 3) return;
  int px = 0, py = 0;
  const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : nb) {
    if (!on_board(n[0], n[1])) continue;
    const int v = e.pan[n[0]][n[1]], d = e.dol_pan[n[0]][n[1]];
    if (v == 0 || (v == -c && e.dol_stones[d] == 1 && e.dol_face[d] == 1)) px = n[0], py = n[1];
  }
  if (px == 0) return;
  int around = (px == 1 || px == 19) + (py == 1 || py == 19);
  const int pn[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
  for (const auto& n : pn)
    if (on_board(n[0], n[1]) && e.pan[n[0]][n[1]] == c) ++around;
  if (around != 3) return;
  const bool enemy_at_p = e.pan[px][py] != 0;
  if (enemy_chains_around(e, c, x, y) < (enemy_at_p ? 4 : 3)) return;
  if (!fmake_do_twin(e, x, y, 1, c, kSlotTrial)) return;
  if (!fmake_do_twin(e, px, py, 1, c, kSlotTrialSeqFirst + 2)) {
    recover(e, x, y, kSlotTrial);
    return;
  }
  LocalMaps maps;
  maps.save(e, x, y);
  const WedgeRoles r = orient_wedge(x, y, [&](int qx, int qy) { return e.pan[qx][qy] == c; });
  if (r.found) {
    const int o = e.dol_pan[r.rx][r.ry], a = e.dol_pan[r.ax][r.ay], b = e.dol_pan[r.bx][r.by],
              cc = e.dol_pan[r.cx][r.cy];
    WedgeSaved saved;
    saved.keep(e, a, b, cc, o);
    saved.borrow_faces(e);
    if (all_safe(e, {a, b, cc, o}) && e.dol_face[o] > 2 && e.mal_ptr(e.mal_dol[b])->saf >= 0.05) {
      const double f = wedge_group_factor(e, b);
      if (wedge_survives(e, o, c)) {
        float row[kDolCap];
        dol_link_row(e, b, row);
        if (row[a] <= 0.85 && row[cc] <= 0.85)
          wedge_flank_values(e, t, x, y, a, cc, f * (e.move_number * 0.005 + 1) * w * 50, row);
      }
    }
    saved.put_back(e);
  }
  recover(e, px, py, kSlotTrialSeqFirst + 2);
  recover(e, x, y, kSlotTrial);
  maps.restore(e, x, y);
}

// Values extending a friendly stone in atari into the wedge at (x,y); may lift the stone's worth to 10.
void old_atari_wedge_value(GoEngine& e, MoveMap t, int x, int y, int c, float w) {
  int px = 0, py = 0;
  const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& n : nb) {
    if (!on_board(n[0], n[1]) || e.pan[n[0]][n[1]] != c) continue;
    const int d = e.dol_pan[n[0]][n[1]];
    if (e.dol_stones[d] == 1 && e.dol_face[d] == 1 && (e.dol_status[d] == 2 || e.dol_status[d] == 3))
      px = n[0], py = n[1];
  }
  if (px < 2 || px > 18 || py < 2 || py > 18) return;
  if (strong4_of(e, -c)[px][py] < 3 || enemy_chains_around(e, c, px, py) < 3) return;
  const WedgeRoles r = orient_wedge(px, py, [&](int qx, int qy) { return e.pan[qx][qy] == 0; });
  if (!r.found) return;
  const int o = e.dol_pan[px][py], a = e.dol_pan[r.ax][r.ay], b = e.dol_pan[r.bx][r.by],
            cc = e.dol_pan[r.cx][r.cy];
  if (!all_safe(e, {a, b, cc}) || e.mal_ptr(e.mal_dol[b])->saf < 0.05) return;
  const double f = wedge_group_factor(e, b);
  bool lift = false;
  read_single_wedge(e, x, y, c, a, b, cc, o, [&](const float row[], int status_before) {
    if (row[a] > 0.78 || row[cc] > 0.78) return;
    double unit = f * (e.move_number * 0.005 + 1) * w * 100;
    if (status_before == 3)
      unit *= 0.5;
    else
      lift = true;
    if (e.dol_face[o] == 2) unit *= 0.5;
    wedge_flank_values(e, t, x, y, a, cc, unit, row);
  });
  if (lift && e.dol_value[o] < 10) e.dol_value[o] = 10;
}

}  // namespace tavik

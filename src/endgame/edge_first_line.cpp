// The fight around a first-line stone pressed by a stone above it and one
// beside it: can the engine capture the enemy's stone, or must it save its own?
#include <algorithm>

#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "endgame/edge_shapes.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The larger of the side value and the chain's worth plus half the smaller.
double mx(const GoEngine& e, double p, int d) {
  const double dv = e.dol_value2[d];
  return std::max(p, dv) + 0.5 * std::min(p, dv);
}

bool single_stone(const GoEngine& e, int d, int libs) { return e.dol_stones[d] == 1 && e.dol_face[d] == libs; }

// The common entry of both readings: -1 when nothing is written, else the status of A.
int common_entry(GoEngine& e, int dA, int dB, int p2x, int p2y) {
  dol_side_shared_face_self(e, dA);
  bool settled = false;
  for (int i = 1; i <= e.found_count && !settled; ++i) settled = settled_dol(e, e.found_list[i], 0.3f);
  if (!settled) return -1;
  if (!settled_dol(e, dB, 0.3f)) return -1;
  if (e.pan[p2x][p2y] != 0) return -1;
  const int s = e.dol_status[dA];
  return s < 2 ? -1 : s;
}

// 1 when A is a lone stone in atari whose liberty has exactly two strong stones of A's colour beside it.
int lone_atari_k(GoEngine& e, int dA) {
  if (!single_stone(e, dA, 1)) return 0;
  int lx = 0, ly = 0;
  get_one_face(e, dA, &lx, &ly);
  return strong4_of(e, e.color_of_dol[dA], lx, ly) == 2 ? 1 : 0;
}

// The first saving point of A none of whose neighbours belongs to C; false when none.
bool free_save_point(const GoEngine& e, int dA, int dC, int* sx, int* sy) {
  const DolRecord* r = e.dol_ptr(dA);
  for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i) {
    const int x = r->save_x[i], y = r->save_y[i];
    if (e.dol_pan[x + 1][y] == dC || e.dol_pan[x - 1][y] == dC || e.dol_pan[x][y + 1] == dC ||
        e.dol_pan[x][y - 1] == dC)
      continue;
    *sx = x, *sy = y;
    return true;
  }
  return false;
}

// Whether the chain is captured with colour to move first, in the given mode.
bool read_captured(GoEngine& e, int d, int colour, int mode) {
  mark_related_dols(e, d);
  search_dol(e, d, colour, mode, 0);
  return e.search_result == kSearchDies;
}

// The capture of the pressing chain B after the hane at P2 and the atari at A's liberty (step 2 of
// both readings); 1 captured, 0 not, -1 when a trial stone was refused.
int hane_capture(GoEngine& e, int dA, int dB, int p2x, int p2y, int mover, int* lx, int* ly, int mode) {
  get_one_face(e, dA, lx, ly);
  int r = -1;
  if (fmake_do_twin(e, p2x, p2y, dB, mover, kSlotTrial)) {
    if (fmake_do_twin(e, *lx, *ly, dB, -mover, kSlotTrialSeqFirst + 1)) r = read_captured(e, dB, mover, mode) ? 1 : 0;
    recover(e, *lx, *ly, kSlotTrialSeqFirst + 1);
  }
  recover(e, p2x, p2y, kSlotTrial);
  return r;
}

// Writes at every killing (kill) or saving point of the chain.
void write_list(MoveMap map, const DolRecord* r, bool kill, double v, bool skip_first_line) {
  const int n = kill ? r->kill_count : r->save_count;
  for (int i = 1; i <= n && i < kDolMoveCap; ++i) {
    const int x = kill ? r->kill_x[i] : r->save_x[i];
    const int y = kill ? r->kill_y[i] : r->save_y[i];
    if (skip_first_line && (x == 1 || x == 19 || y == 1 || y == 19)) continue;
    write_max(map, x, y, v);
  }
}

// Whether A's chain is the engine's previous move.
bool previous_move(const GoEngine& e, int dA) {
  const int n = e.move_number - 1;
  if (n < 1 || n >= kMoveCap) return false;
  const int x = e.move_x[n], y = e.move_y[n];
  if (x < 1 || x > 19 || y < 1 || y > 19) return false;
  return e.dol_pan[x][y] == dA;
}

}  // namespace

void end_edge_read_13(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int dA, int dB, int dC,
                      MoveMap map, float p, float wk) {
  (void)p1x, (void)p1y;
  const int s = common_entry(e, dA, dB, p2x, p2y);
  if (s < 0) return;
  const int own = e.color_of_dol[dB];
  const int enemy = -own;
  const double dvA = e.dol_value2[dA], dvC = e.dol_value2[dC];
  if (s == 4) {
    if (e.dol_status[dC] > 3) return;
    double v = (p + dvC) * wk;
    if (e.dol_status[dC] == 3) v *= 0.5;
    const DolRecord* r = e.dol_ptr(dC);
    write_list(map, r, false, v, r->save_count >= 2);
    return;
  }
  const int K = lone_atari_k(e, dA);
  if (e.dol_status[dC] < 4) {
    if (K == 0) {
      const double v = (mx(e, p, dC) + (s == 3 ? 0.5 * dvA : dvA)) * wk;
      write_list(map, e.dol_ptr(dA), true, v, false);
    } else {
      const double v = mx(e, p, dC) * wk;
      write_max(map, p2x, p2y, v);
      write_max(map, p3x, p3y, v);
    }
    return;
  }
  if (single_stone(e, dC, 2) && e.dol_face[dB] == 2 && single_stone(e, dA, 1) && !is_hogu(e, own, p2x, p2y)) {
    int lx = 0, ly = 0;
    const int r = hane_capture(e, dA, dB, p2x, p2y, enemy, &lx, &ly, 2);
    if (r < 0) return;
    if (r == 1) {
      const double v = (dvA + dvC + p) * wk;
      if (K == 1) {
        write_max(map, p2x, p2y, v);
        write_max(map, p3x, p3y, v);
      } else {
        write_max(map, lx, ly, v);
      }
      return;
    }
  }
  int sx = 0, sy = 0;
  if (!free_save_point(e, dA, dC, &sx, &sy)) return;
  if (!fmake_do_twin(e, sx, sy, dA, enemy, kSlotTrial)) return;
  if (!read_captured(e, dC, enemy, 1)) {
    if (is_hogu(e, own, p2x, p2y)) return recover(e, sx, sy, kSlotTrial);
    const bool played = fmake_do_twin(e, p2x, p2y, dB, own, kSlotTrialSeqFirst + 1);
    const bool b_captured = played && read_captured(e, dB, enemy, 1);
    recover(e, p2x, p2y, kSlotTrialSeqFirst + 1);
    recover(e, sx, sy, kSlotTrial);
    if (!b_captured) return;
  } else {
    recover(e, sx, sy, kSlotTrial);
  }
  if (K == 0) {
    double v = std::min(mx(e, p, dC), dvA) + dvA;
    if (e.dol_stones[dA] >= 2) v *= 0.7;
    const double f = e.final_map1[sx][sy] * 0.04;
    write_max(map, sx, sy, (v + std::min(v, f)) * wk);
  } else {
    const double v = (dvA + dvC + p) * 0.7 * wk;
    write_max(map, p2x, p2y, v);
    write_max(map, p3x, p3y, v);
  }
}

void end_edge_read_14(GoEngine& e, int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int dA, int dB, int dC,
                      MoveMap map, float p, float wk) {
  (void)p1x, (void)p1y, (void)p3x, (void)p3y;
  const int s = common_entry(e, dA, dB, p2x, p2y);
  if (s < 0) return;
  const int own = e.color_of_dol[dA];
  const int enemy = -own;
  const double dvA = e.dol_value2[dA], dvC = e.dol_value2[dC];
  const bool prev = previous_move(e, dA);
  if (s == 4) {
    if (e.dol_status[dC] > 3) return;
    double v = (p + dvC) * wk * (prev ? 1.2 : 1.0);
    if (e.dol_status[dC] == 3) v *= 0.5;
    write_list(map, e.dol_ptr(dC), true, v, false);
    return;
  }
  const double w1 = wk * (prev ? 1.3 : 1.0);
  if (single_stone(e, dC, 2) && e.dol_face[dB] == 2 && single_stone(e, dA, 1) && !is_hogu(e, enemy, p2x, p2y)) {
    int lx = 0, ly = 0;
    const int r = hane_capture(e, dA, dB, p2x, p2y, own, &lx, &ly, 2);
    if (r < 0) return;
    if (r == 1) return write_max(map, p2x, p2y, (dvA + dvC + p) * w1 * (prev ? 1.25 : 1.0));
  }
  const int K = lone_atari_k(e, dA);
  int sx = 0, sy = 0;
  if (!free_save_point(e, dA, dC, &sx, &sy)) return;
  if (!fmake_do_twin(e, sx, sy, dA, own, kSlotTrial)) return;
  // The value once the saving move works, with the weight given.
  auto write_value = [&](double w2) {
    if (K == 0)
      write_max(map, sx, sy, (std::min(mx(e, p, dC), dvA) + dvA) * w2);
    else
      write_max(map, p2x, p2y, (dvA + dvC + p) * 0.7 * w2);
  };
  if (read_captured(e, dC, own, 1)) {
    write_value(w1 * (prev ? 1.15 : 1.0));
    return recover(e, sx, sy, kSlotTrial);
  }
  if (is_hogu(e, enemy, p2x, p2y)) return recover(e, sx, sy, kSlotTrial);
  if (fmake_do_twin(e, p2x, p2y, dB, own, kSlotTrialSeqFirst + 1) && read_captured(e, dB, own, 1)) write_value(w1);
  recover(e, p2x, p2y, kSlotTrialSeqFirst + 1);
  recover(e, sx, sy, kSlotTrial);
}

namespace {

// The scan of generators 13 and 14: A on (X-1, 1) of colour a_colour, B above it and C beside it of the other colour.
void run_first_line(GoEngine& e, MoveMap map, float wk, int a_colour, bool capture) {
  for (const EdgeFrame& f : kEdgeFrames8)
    for (int X = 3; X <= 18; ++X) {
      if (f.at(e, X - 1, 1) != a_colour || f.at(e, X - 1, 2) != -a_colour || f.at(e, X, 1) != -a_colour) continue;
      const int dA = e.dol_pan[f.x(X - 1, 1)][f.y(X - 1, 1)];
      const int dB = e.dol_pan[f.x(X - 1, 2)][f.y(X - 1, 2)];
      const int dC = e.dol_pan[f.x(X, 1)][f.y(X, 1)];
      const float p = static_cast<float>(f.up(e, X + 1, -a_colour));
      (capture ? end_edge_read_13 : end_edge_read_14)(e, f.x(X, 1), f.y(X, 1), f.x(X, 2), f.y(X, 2), f.x(X + 1, 2),
                                                       f.y(X + 1, 2), dA, dB, dC, map, p, wk);
    }
}

}  // namespace

void end_edge_gen_13(GoEngine& e, MoveMap map, float w) { run_first_line(e, map, w * 90.0f, -e.cur_side, true); }

void end_edge_gen_14(GoEngine& e, MoveMap map, float w) { run_first_line(e, map, w * 40.0f, e.cur_side, false); }

}  // namespace tavik

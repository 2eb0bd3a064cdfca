/*
 * Turns chase results into move values in two ways. One chases the weak chains of a colour and
 * adds the gains to a map at the opening moves; for the opponent's chases it also raises points
 * where the side to move can answer. The other plays a candidate, chases the own chains around it
 * and lowers the candidate's value by the worst loss. Both overwrite the shared dol_value2 while
 * chases run, so each saves it first and writes it back afterwards.
 */
#include "tactics/chase_maps.h"

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "links/atari_status.h"
#include "links/stone_support.h"
#include "links/chain_worth.h"
#include "tactics/chase.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// While a chase by colour a is valued, a chain that would be lost in full counts its capture value.
void apply_capture_worth(GoEngine& e, int d, int a) {
  if (e.dol_stones[d] > 0 && atari_dol_status(e, d, a) == 0) e.dol_value2[d] = dol_capture_value(e, d);
}

// Raises the side to move's escape points around the first attacker moves in a.
void spread_to_escape_points(GoEngine& e, int a, int (&A)[20][20]) {
  int B[20][20];
  // The snapshot picks the points to spread from, so a point raised during the scan doesn't become
  // a new source. The amounts are read from A and may already be raised.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) B[x][y] = A[x][y];
  const int s = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (B[x][y] < 1) continue;
      e.found_count = 0;
      side_dol_cross(e, s, x, y);
      if (count_empty_triangles(e, x, y, -a) == 0 && e.found_count == 2 &&
          e.dol_face[e.found_list[1]] == 2 && e.dol_face[e.found_list[2]] == 2)
        continue;
      if (is_hogu_point(e, -a, x, y))
        each_neighbour(x, y, [&](int qx, int qy) {
          if (empty_point(e, qx, qy) && !is_hogu_edge(e, a, qx, qy) && A[qx][qy] < A[x][y]) A[qx][qy] = A[x][y];
        });
      e.found_count = 0;
      side_dol_cross(e, s, x, y);
      if (e.found_count > 2) continue;
      // At most two chains get this far, so entry 0 can hold the count and entries 1 and 2 the
      // ids.
      int chains[3] = {e.found_count, e.found_count >= 1 ? e.found_list[1] : 0,
                       e.found_count >= 2 ? e.found_list[2] : 0};
      bool skip = false;
      for (int i = 1; i <= chains[0]; ++i) skip = skip || e.dol_status[chains[i]] != 4;
      // With two loosely linked chains, one jump-related chain of status 3 or more is enough to
      // drop the point.
      if (!skip && chains[0] == 2 && dol_pair_link(e, chains[1], chains[2]) < 0.9f) {
        e.found_count = 0;
        side_dol_jump(e, a, x, y);
        for (int i = 1; i <= e.found_count; ++i) skip = skip || e.dol_status[e.found_list[i]] >= 3;
      }
      if (skip) continue;
      for (int i = 1; i <= chains[0]; ++i) {
        const int c = chains[i];
        const int libs = e.dol_face[c];
        if (libs > 4) continue;
        int qx[5], qy[5];
        find_dol_free_side_point(e, c, 4);
        const int n = e.point_list.count < 4 ? e.point_list.count : 4;
        for (int k = 1; k <= n; ++k) {
          // Copied out of the shared point_list, so the loop below doesn't depend on what its
          // calls leave there.
          qx[k] = e.point_list.x[k];
          qy[k] = e.point_list.y[k];
        }
        const float k_by_libs = libs <= 2 ? 1.15f : libs == 3 ? 1.1f : 1.05f;
        for (int k = 1; k <= n; ++k) {
          if ((qx[k] == x && qy[k] == y) || is_hogu_edge(e, s, qx[k], qy[k])) continue;
          if (make_face1(e, s, qx[k], qy[k]) < libs + 2) continue;
          // Truncation swallows the lift on small gains: with two liberties 10 becomes 11, but 6
          // gives 6.9 and stays 6.
          const float v = static_cast<float>(A[x][y]) * k_by_libs;
          if (static_cast<float>(A[qx[k]][qy[k]]) < v) A[qx[k]][qy[k]] = static_cast<int>(v);
        }
      }
    }
}

}  // namespace

// Adds the material the chases of colour a win at their first moves.
void chase_weak_dols(GoEngine& e, int a, MoveMap map, float factor) {
  float saved[kDolCap];
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 0; d <= last; ++d) saved[d] = e.dol_value2[d];
  for (int d = 1; d <= last; ++d) apply_capture_worth(e, d, a);
  int A[20][20] = {};
  ChaseLine line;
  for (int d = 1; d <= last; ++d) {
    if (!chaseable_dol(e, d, a, 0.2f)) continue;
    run_chase(e, d, a, ChaseForm::valued_lifted, line);
    // Chases that open at the same point compete and the largest gain stays; they aren't summed.
    if (line.x[1] != 0 && A[line.x[1]][line.y[1]] < line.best) A[line.x[1]][line.y[1]] = line.best;
  }
  if (a == -e.cur_side) spread_to_escape_points(e, a, A);
  for (int d = 0; d <= last; ++d) e.dol_value2[d] = saved[d];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      map[x][y] = static_cast<int>(static_cast<float>(A[x][y] * 150) * factor + static_cast<float>(map[x][y]));
}

// The candidate's value less what the opponent's chases of the own chains around it win.
int chase_value_at(GoEngine& e, int x, int y, int value) {
  const int s = e.cur_side;
  if (!fmake_do(e, x, y, 1, s, kSlotChaseValue)) return value;
  float v = static_cast<float>(value);
  float saved[kDolCap];
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  // Taken with the trial stone on the board, so it must be written back before recover.
  for (int d = 0; d <= last; ++d) saved[d] = e.dol_value2[d];
  int list[kChaseListCap];
  e.found_count = 0;
  dol_side_own_jump_diag(e, e.dol_pan[x][y]);
  list[0] = e.found_count < kChaseListCap - 1 ? e.found_count : kChaseListCap - 1;
  for (int i = 1; i <= list[0]; ++i) list[i] = e.found_list[i];
  for (int i = 1; i <= list[0]; ++i) apply_capture_worth(e, list[i], -s);
  ChaseLine line;
  for (int i = 1; i <= list[0]; ++i) {
    if (!chaseable_dol(e, list[i], -s, 0.4f)) continue;
    run_chase(e, list[i], -s, ChaseForm::valued, line);
    if (line.x[1] == 0) continue;
    // Each chase is charged against the original value: 900 with gains 3 and 5 gives 600 and 400,
    // and 400 is kept.
    const float lowered = static_cast<float>(value - 100 * line.best);
    if (lowered < v) v = lowered;
  }
  for (int d = 0; d <= last; ++d) e.dol_value2[d] = saved[d];
  if (v < 0.0f) v = 0.0f;
  recover(e, x, y, kSlotChaseValue);
  return static_cast<int>(v);
}

}  // namespace tavik

// First-line pushes under a group's second-line stones: if the enemy pushes
// along the first line beside its safe second-line chain, can the block hold?
#include <algorithm>

#include "board/points.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "legacy/old_point_passes.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The own block on the first line and the second enemy stone under the enemy chain.
constexpr int kSlotPushBlock = kSlotTrialSeqFirst + 2;
constexpr int kSlotPushSecond = kSlotMoveSafety;

// A group size bent above 10 and capped at 15.
double push_stake_size(double z) {
  if (z > 10) z = (z - 10) * 0.4 + 10;
  return std::min(z, 15.0);
}

// Whether chain d is captured with colour to_move moving first.
int read_chain(GoEngine& e, int d, int to_move) {
  mark_related_dols(e, d);
  search_dol(e, d, to_move, 1, 0);
  return e.search_result;
}

}  // namespace

// Adds at the first-line point p the value of blocking the push of enemy chain dd beside the own group m.
void first_line_push_value(GoEngine& e, int dd, int px, int py, int ax, int ay, int bx, int by, int m, MoveMap map,
                           float weight) {
  const int c = e.color_of_mal[m];
  float w = weight;
  if (e.dol_face[dd] == 3) {
    const float s = e.dol_ptr(dd)->safety;
    w = s > 0.7f ? static_cast<float>((s - 0.7) * weight * 3) : 0.0f;
  }
  const MalRecord* gd = e.mal_ptr(e.mal_dol[dd]);
  const double g = weight_curve_06(e, gd->saf) * push_stake_size(gd->size);
  const bool b_taken = e.pan[bx][by] != 0;
  const int chains_before = e.dolnumber;
  const bool p_played = fmake_do_twin(e, px, py, b_taken ? dd : 1, -c, kSlotTrial);
  const bool a_played = p_played && fmake_do_twin(e, ax, ay, 1, c, kSlotPushBlock);
  const bool b_played = a_played && !b_taken && fmake_do_twin(e, bx, by, dd, -c, kSlotPushSecond);
  if (a_played && (b_taken || b_played)) {
    const int a = e.dol_pan[ax][ay];
    const int r = read_chain(e, a, -c);
    bool read_d = false;
    if (b_taken) {
      if (r == -7) w *= 2;
      else if (r != 0) w *= 0.6f, read_d = true;
    } else {
      if (r == 0) {
        w *= 0.5f;
      } else if (r != -7) {
        w *= 0.3f;
        // The third-line point over the point two steps from p beyond a.
        const int tx = 2 * ax - px, ty = 2 * ay - py;
        int hx = tx, hy = ty;
        if (py == 1) hy = 3;
        else if (py == 19) hy = 17;
        else if (px == 1) hx = 3;
        else hx = 17;
        if (on_board(hx, hy) && e.pan[hx][hy] == e.color_of_dol[dd] && e.dol_status[e.dol_pan[hx][hy]] == 4) w *= 3;
      }
      read_d = true;
    }
    if (read_d && e.dol_face[dd] <= 3) {
      const int rd = read_chain(e, dd, c);
      if (rd == -7) w = 0;
      else if (rd == 0) w *= 0.3f;
    }
    // A block that opened a chain of its own has no group yet: it counts as the empty group record.
    const MalRecord* ga = e.mal_ptr(a > chains_before ? 0 : e.mal_dol[a]);
    map[px][py] = static_cast<int>(map[px][py] + push_stake_size(ga->size) * weight_curve_06(e, ga->saf) * w * g * 7);
  }
  if (b_played) recover(e, bx, by, kSlotPushSecond);
  if (a_played) recover(e, ax, ay, kSlotPushBlock);
  if (p_played) recover(e, px, py, kSlotTrial);
}

// Reads the first-line pushes beside the safe enemy second-line chains next to the second-line stones of group m.
void first_line_push_scan(GoEngine& e, int m, MoveMap map, float weight) {
  const int c = e.color_of_mal[m];
  // Edge (true: y fixed), line, inward step, enemy side along the edge.
  struct Walk {
    bool y_edge;
    int line, in, d;
  };
  static constexpr Walk kWalks[8] = {{true, 1, 1, -1},  {true, 1, 1, 1},  {true, 19, -1, -1}, {true, 19, -1, 1},
                                     {false, 1, 1, -1}, {false, 1, 1, 1}, {false, 19, -1, -1}, {false, 19, -1, 1}};
  for (const Walk& wk : kWalks) {
    const int lo = wk.d == -1 ? 2 : 1, hi = wk.d == -1 ? 19 : 18;
    for (int k = lo; k <= hi; ++k) {
      const int px = wk.y_edge ? k : wk.line, py = wk.y_edge ? wk.line : k;
      const int dx = wk.y_edge ? wk.d : 0, dy = wk.y_edge ? 0 : wk.d;
      const int sx = wk.y_edge ? px : px + wk.in, sy = wk.y_edge ? py + wk.in : py;
      const int ax = px - dx, ay = py - dy, bx = px + dx, by = py + dy;
      // The point beyond p must be on the board: no trial stone goes off it.
      if (!on_board(ax, ay) || e.pan[px][py] != 0 || e.pan[ax][ay] != 0) continue;
      if (e.pan[sx][sy] != c || e.mal_pan[sx][sy] != m || e.pan[bx][by] == c) continue;
      if (e.pan[sx + dx][sy + dy] != -c) continue;
      const int dd = e.dol_pan[sx + dx][sy + dy];
      if (e.dol_face[dd] < 3 || e.dol_status[dd] != 4) continue;
      first_line_push_value(e, dd, px, py, ax, ay, bx, by, m, map, weight);
    }
  }
}

}  // namespace tavik

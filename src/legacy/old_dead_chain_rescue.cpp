// Older rescue values of the own chains that are dead even moving first.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "legacy/old_point_passes.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/status.h"

namespace tavik {

namespace {

// Copies the found set into a caller's id list (count in entry 0).
void copy_found(const GoEngine& e, int list[]) {
  // Callers need their own copy because further searches reuse the shared found list. The copy
  // stops at kFoundCap - 1 ids, the last index that fits beside the count in entry 0.
  list[0] = 0;
  for (int i = 1; i <= e.found_count && list[0] < kFoundCap - 1; ++i) list[++list[0]] = e.found_list[i];
}

// Re-reads chain d's status and returns it; the stored status is put back.
int reread_status(GoEngine& e, int d) {
  const int kept = e.dol_status[d];
  // read_dol_status leaves its answer in dol_status[d], which is why the old value is saved first.
  read_dol_status(e, d, 2, 0);
  const int now = e.dol_status[d];
  e.dol_status[d] = kept;
  return now;
}

}  // namespace

// Values attacks on the liberties of the short enemy chains around dead own chain d.
void old_dead_chain_counter_values(GoEngine& e, int d, MoveMap map, float weight) {
  const int c = e.cur_side;
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  int enemies[kFoundCap];
  copy_found(e, enemies);
  for (int i = 1; i <= enemies[0]; ++i) {
    const int en = enemies[i];
    // Only enemy chains that can be raced are tried: with 2 liberties on d, an enemy may have at
    // most 3, and it must also have a hogu_face below 4 or exactly 2 liberties.
    if (!((e.hogu_face[en] < 4 || e.dol_face[en] == 2) && e.dol_face[en] <= e.dol_face[d] + 1)) continue;
    int largest = 0, second = 0, sum = 0;
    face_gain_list(e, en, &largest, &second, &sum);
    const DolRecord* r = e.dol_ptr(en);
    // The gain list is copied before any trial stone is played, so the loop below does not depend
    // on the record staying unchanged during trials. Entries run from 1, hence the limit of
    // kFaceGainCap - 1.
    const int n = std::min(r->increase_face_count, kFaceGainCap - 1);
    int lx[kFaceGainCap], ly[kFaceGainCap], gain[kFaceGainCap];
    for (int j = 1; j <= n; ++j) {
      lx[j] = r->increase_face_x[j];
      ly[j] = r->increase_face_y[j];
      gain[j] = r->increase_face_gain[j];
    }
    for (int j = 1; j <= n; ++j) {
      const int x = lx[j], y = ly[j], g = gain[j];
      // A failed trial is skipped without recover; after a successful one every path has to reach
      // the recover at the end of the loop body.
      if (is_illegal_point(e, x, y, c) || !fmake_do_twin(e, x, y, d, c, kSlotTrial)) continue;
      const int k = e.dol_pan[x][y];
      if (e.dol_face[k] >= 2 && g >= 1) {
        const int kept = e.dol_status[k];
        read_dol_status(e, k, 2, 0);
        // The point earns a value only if the chain of the new stone reads as status 4 after the
        // trial.
        if (e.dol_status[k] == 4) {
          double v = e.dol_value2[k];
          // Other own groups with zone 2 at the point add to the value, each with at least the
          // flat 5 on top of its weighted size.
          for (int m = 1; m <= e.malnumber; ++m)
            if (m != e.mal_dol[d] && e.mal_stones[m] > 0 && e.color_of_mal[m] == c && e.mal_ptr(m)->zone[x][y] == 2)
              v += weight_curve_25(e, e.mal_ptr(m)->saf) * e.mal_ptr(m)->size + 5;
          if (e.dol_stones[k] >= 2) {
            // A stone that joins others gets 5.2 times the value. A lone stone gets 4 times, and
            // only when some other own chain links to it above 0.9; the break keeps that factor
            // from being applied twice.
            v *= 1.3 * 4;
          } else {
            for (int o = 1; o <= e.dolnumber; ++o)
              if (o != k && e.dol_stones[o] > 0 && e.color_of_dol[o] == c && dol_pair_link(e, o, k) > 0.9) {
                v *= 4;
                break;
              }
          }
          // A gain of 1 is halved when another liberty of the same enemy chain gains 2 or more,
          // which favours the larger gain.
          if (g >= 3) v *= 3;
          else if (g == 2) v *= 2;
          else if (largest >= 2) v *= 0.5;
          if (count_empty_triangles(e, x, y, c) >= 1) v *= 0.2;
          map[x][y] = static_cast<int>(map[x][y] + v * weight * 10);
        }
        // The status read during the trial is put back before the stone is taken up again.
        e.dol_status[k] = kept;
      }
      recover(e, x, y, kSlotTrial);
    }
  }
}

// Values second-line extensions of the dead lone own stone d that bring it to life.
void old_lone_stone_extension_values(GoEngine& e, int d, MoveMap map, float weight) {
  const int c = e.cur_side;
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  int enemies[kFoundCap];
  copy_found(e, enemies);
  double s = 0;
  bool stop = false;
  for (int i = 1; i <= enemies[0] && !stop; ++i) {
    const int en = enemies[i];
    // One enemy chain of status 1 or 2 cancels the whole valuation, not just its own share.
    if (e.dol_status[en] == 1 || e.dol_status[en] == 2) {
      stop = true;
      break;
    }
    const int l = e.dol_face[en];
    // The fewer liberties an enemy chain has, the more it adds; chains with 5 or more add nothing.
    s += l == 1 ? 6 : l == 2 ? 4 : l == 3 ? 2 : l == 4 ? 1 : 0;
    e.found_count = 0;
    dol_side_enemy_jump(e, en);
    // The valuation is also dropped when a chain next to the enemy has status 2 and a dol_value2
    // of at least 5.
    for (int j = 1; j <= e.found_count; ++j)
      if (e.dol_status[e.found_list[j]] == 2 && e.dol_value2[e.found_list[j]] >= 5.0) stop = true;
  }
  if (stop) return;
  // The weight grows with the move number: at move 60, enemies with 2 and 3 liberties give s = 6,
  // and 70 * 6 / 70 leaves it at 6.
  s = (e.move_number + 10) * s / 70;
  find_dol_free_side_point(e, d, e.dol_face[d]);
  // A copy, so the loop keeps its points even if the shared point_list is refilled during the
  // trials.
  const FaceList libs = e.point_list;
  const int before = e.dol_face[d];
  for (int i = 1; i <= libs.count && i < kPointListCap; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    // Only a second-line liberty with an own stone directly above it on the third line qualifies.
    const bool backed = (x == 2 && e.pan[3][y] == c) || (x == 18 && e.pan[17][y] == c) || (y == 2 && e.pan[x][3] == c) ||
                        (y == 18 && e.pan[x][17] == c);
    if (!backed || !fmake_do_twin(e, x, y, d, c, kSlotTrial)) continue;
    // The extension has to bring exactly two more liberties, for example from 2 to 4. The status
    // read then scales the value, and status 0 adds nothing.
    if (e.dol_face[d] == before + 2) {
      const int t = reread_status(e, d);
      if (t > 0) map[x][y] = static_cast<int>(map[x][y] + t * s * weight * 50);
    }
    recover(e, x, y, kSlotTrial);
  }
}

// Values the empty diagonal points of dead own chain d between short enemy chains.
void old_dead_chain_diagonal_values(GoEngine& e, int d, MoveMap map, float weight) {
  const int c = e.color_of_dol[d];
  int px[kPointListCap], py[kPointListCap], n = 0;
  constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (int i = 1; i <= e.dol_stones[d] && i < kStoneCap; ++i)
    for (const auto& g : kDiagonals) {
      const int x = e.dol_ptr(d)->stone_x[i] + g[0], y = e.dol_ptr(d)->stone_y[i] + g[1];
      if (!empty_point(e, x, y)) continue;
      bool seen = false;
      // Several stones can share a diagonal point, so repeats are left out; otherwise the point
      // would be tried and valued more than once.
      for (int j = 1; j <= n; ++j) seen = seen || (px[j] == x && py[j] == y);
      if (!seen && n < kPointListCap - 1) {
        ++n;
        px[n] = x;
        py[n] = y;
      }
    }
  // Enemy chains with more than l liberties are ignored below. A chain d with 2 liberties gives l
  // = 3, the case that later earns 1.5 times the weight.
  const int l = std::min(e.dol_face[d] + 1, 4);
  for (int j = 1; j <= n; ++j) {
    const int x = px[j], y = py[j];
    if (is_hogu(e, -c, x, y)) continue;
    int count = 0, short_chains[5] = {};
    double v = 2.0 * e.dol_stones[d];
    for (const auto& o : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
      const int nx = x + o.first, ny = y + o.second;
      if (e.pan[nx][ny] != -c || e.dol_face[e.dol_pan[nx][ny]] > l) continue;
      // Stones are counted here but values are added once per chain, so two stones of one chain
      // satisfy the test for 2 while their dol_value enters only once.
      ++count;
      const int ch = e.dol_pan[nx][ny];
      if (!list_holds(short_chains, short_chains[0], ch)) {
        short_chains[++short_chains[0]] = ch;
        v += e.dol_value[ch];
      }
    }
    if (count < 2 || !fmake_do_twin(e, x, y, d, c, kSlotTrial)) continue;
    const int k = e.dol_pan[x][y];
    const int kept_k = e.dol_status[k];
    read_dol_status(e, k, 2, 0);
    // Both must hold with the trial stone in place: the new stone's chain reads as status 4, and d
    // itself rises to 2 or more.
    if (e.dol_status[k] == 4 && reread_status(e, d) >= 2) {
      const double wp = l == 3 ? 1.5 * weight : weight;
      map[x][y] = static_cast<int>(map[x][y] + v * wp * 20);
    }
    e.dol_status[k] = kept_k;
    recover(e, x, y, kSlotTrial);
  }
}

// Values the moves that might still bring back the own chains that are dead even moving first.
void old_chain_map_values(GoEngine& e, MoveMap map, float weight) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    // Skips emptied chain slots and keeps only chains of the side to move with status 0. The three
    // valuations below are independent, so one chain can receive all of them.
    if (e.dol_stones[d] <= 0 || e.dol_status[d] != 0 || e.color_of_dol[d] != e.cur_side) continue;
    if (e.dol_face[d] >= 2) old_dead_chain_diagonal_values(e, d, map, weight);
    if (e.dol_stones[d] == 1 && e.dol_face[d] <= 2) old_lone_stone_extension_values(e, d, map, weight);
    const MalRecord* g = e.mal_ptr(e.mal_dol[d]);
    // Counterattacks are tried only when the group is weak by all four measures at once.
    if (g->saf < 0.1 && g->ext_value < 0.04 && g->gung <= 3.0 && g->trial_delta < 0.03)
      old_dead_chain_counter_values(e, d, map, weight);
  }
}

}  // namespace tavik

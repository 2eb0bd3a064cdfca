// Moves that threaten to capture enemy chains: a rescue that also captures a
// weak enemy neighbour, and a stone whose liberties let it read the enemy
// chains around it; valued into the final re-evaluation map.
#include <algorithm>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "legacy/old_planes.h"
#include "legacy/old_point_passes.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {
namespace {

// The capture weight of chain d's group: saf - 0.07 for a group of one chain, else weight_curve_18 of saf.
double capture_weight(GoEngine& e, int d) {
  // With saf 0.5, a group of one chain gives 0.43.
  const int m = e.mal_dol[d];
  const float s = e.mal_ptr(m)->saf;
  return e.mal_dol_count[m] == 1 ? s - 0.07 : weight_curve_18(e, s);
}



// Whether enemy chain en is captured with colour c moving first.
bool captured(GoEngine& e, int en, int c) {
  // The verdict is not returned by search_dol but read from e.search_result, so nothing may run
  // another search in between.
  mark_related_dols(e, en);
  search_dol(e, en, c, 1, 0);
  return e.search_result == -7;
}

// b halved by each unsettled own chain around enemy chain en (other than n) worth 4 or more and not saved at p; 0 by one at status 2.
double helper_share(GoEngine& e, int en, int n, int x, int y, double b, bool saf_test) {
  // The found list is shared by the engine, so it is emptied before each gathering and copied out,
  // with entries from 1.
  e.found_count = 0;
  dol_side_enemy_jump(e, en);
  int own[kFoundCap];
  const int k = old_copy_found(e, own, kFoundCap);
  for (int i = 1; i <= k; ++i) {
    const int f = own[i];
    if (f == n || compress_dol_worth(e, f) < 4.0f || old_in_save_list(e, f, x, y)) continue;
    if (saf_test && e.mal_ptr(e.mal_dol[f])->saf <= 0.08f) continue;
    // Two helpers of status 1 or 3 take b from 4 to 2 to 1. After a helper of status 2, b stays 0
    // whatever follows.
    const int s = e.dol_status[f];
    if (s >= 1 && s <= 3) b *= 0.5;
    if (s == 2) b = 0;
  }
  return b;
}

}  // namespace

// Adds into final_map1 at (x,y) what a stone of c there captures while it saves an own chain in danger.
void rescue_capture_value(GoEngine& e, int x, int y, int c, float weight) {
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] <= 0 || e.color_of_dol[d] != c || e.dol_status[d] < 1 || e.dol_status[d] > 3 ||
        e.dol_face[d] > 2 || !old_in_save_list(e, d, x, y))
      continue;
    // The enemies around d are gathered before the trial stone goes down; their liberties and
    // status are read below with it on the board.
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
    int enemies[30];
    const int n = old_copy_found(e, enemies, 30);
    if (!fmake_do_twin(e, x, y, d, c, kSlotTrial)) continue;
    for (int i = 1; i <= n; ++i) {
      const int en = enemies[i];
      bool held = false;
      for (int k = 1; k <= e.dol_dansu[en][0]; ++k) {
        const int o = e.dol_dansu[en][k];
        // Another own chain listed for the enemy rules the capture out if its status is 2 or more
        // and its group's saf is above 0.1. Chain d is exempt, since this stone is what saves it.
        if (o != d && e.dol_status[o] >= 2 && e.mal_ptr(e.mal_dol[o])->saf > 0.1f) held = true;
      }
      if (held || e.dol_face[en] > 3 || e.dol_status[en] < 3 || e.dol_value[en] < 4.0f) continue;
      if (!captured(e, en, c)) continue;
      const double v = compress_dol_worth(e, en) * std::min(0.5f, e.mal_ptr(e.mal_dol[en])->saf) * weight * 100;
      // The larger of the old and new value counts in full and the smaller at 0.4, so their order
      // does not matter: 100 and 50 give 120 either way. Several captures at one point thus build
      // up without a plain sum.
      const double cur = e.final_map1[x][y];
      e.final_map1[x][y] = static_cast<int>(v <= cur ? cur + 0.4 * v : v + 0.4 * cur);
    }
    // The skips in the loop above move on to the next enemy and still end here, so the trial stone
    // is taken back before the next chain is tried.
    recover(e, x, y, kSlotTrial);
  }
}

// Adds into final_map1 at (x,y) the captures that a stone of c there threatens, by the liberties it keeps.
void capture_threat_value(GoEngine& e, int x, int y, int c, float weight) {
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  // min_l becomes the fewest liberties among the own chains next to the point before the move,
  // capped at 4, which also stands for no own neighbour. It is later compared with what the new
  // chain has.
  int min_l = 4, keep = 1;
  for (const auto& s : steps) {
    const int nx = x + s[0], ny = y + s[1];
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) continue;
    const int d = e.dol_pan[nx][ny];
    min_l = std::min(min_l, e.dol_face[d]);
    if (e.dol_status[d] < 4) keep = d;
  }
  // Taken before the trial stone, so it tells whether an enemy neighbour was down to one liberty
  // already and not because of this move.
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  bool atari_near = false;
  for (int i = 1; i <= e.found_count; ++i) atari_near |= e.dol_face[e.found_list[i]] == 1;
  if (!fmake_do_twin(e, x, y, keep, c, kSlotTrial)) return;
  const int n = e.dol_pan[x][y];
  int ln = e.dol_face[n];
  // With neither a hogu point beside the stone nor a strong4 count for its colour, flag stays 0
  // and the move adds nothing.
  int flag = 0;
  for (const auto& s : steps)
    if (on_board(x + s[0], y + s[1]) && is_hogu(e, c, x + s[0], y + s[1])) flag = 2;
  if (flag == 0 && (c == 1 ? e.strong4_black : e.strong4_white)[x][y] >= 1) flag = 1;
  bool add = flag != 0;
  if (add && ln == 2) {
    int last = 0;
    for (const auto& s : steps) {
      const int nx = x + s[0], ny = y + s[1];
      if (on_board(nx, ny) && e.pan[nx][ny] == -c && e.dol_face[e.dol_pan[nx][ny]] == 1) last = e.dol_pan[nx][ny];
    }
    if (last != 0) {
      // The enemy's last liberty is empty, so if it lies beside the new stone it is also one of
      // that stone's two liberties. An enemy move there would leave the new chain with one, and
      // the threat is dropped.
      int lx = 0, ly = 0;
      get_one_face(e, last, &lx, &ly);
      if (std::abs(lx - x) + std::abs(ly - y) == 1) add = false;
    }
  }
  // From here ln may be the hogu count instead of the plain liberties. With min_l at 3, a count of
  // 3 is scaled down below and 4 or more keeps its full weight.
  if (flag == 2) {
    ln = find1hoguface(e, n, 5);
    min_l = 3;
  }
  const bool n_atari = e.dol_dansu[n][0] > 0;
  // A move that gains liberties over min_l passes untouched, as does one whose chain has dol_dansu
  // entries. Otherwise only ln equal to min_l at 3 or 4 survives, at a reduced weight: safety 0.92
  // gives 0.3 for 3 and 0.5 for 4.
  if (add && ln <= 4 && ln <= min_l && !n_atari) {
    if (ln < min_l || ln <= 2) {
      add = false;
    } else {
      const float s = e.dol_ptr(n)->safety;
      if (min_l == 3) weight *= s > 0.95f ? 0.5f : s > 0.9f ? 0.3f : 0.15f;
      else weight *= s > 0.95f ? 0.6f : s > 0.9f ? 0.5f : 0.4f;
    }
  }
  if (add) {
    const bool in_save = e.dol_stones[n] >= 2 && (e.dol_status[n] == 2 || e.dol_status[n] == 3) && old_in_save_list(e, n, x, y);
    // f is positive when force_map has the sign of the other colour: a black stone on -0.6 gets f
    // = 0.6. For a lone stone b then falls from 4 to 2.8 with four liberties or more, and to 1.6
    // with two or three.
    const double f = -(e.color_of_dol[n] * e.force_map[x][y]);
    // The enemy chains around p (diagonally or only next to it), and around N's stones when p saves N.
    auto collect = [&](bool diag, int list[]) {
      e.found_count = 0;
      if (diag) side_dol_diag(e, -c, x, y);
      else side_dol_cross(e, -c, x, y);
      if (in_save)
        for (int i = 1; i <= e.dol_stones[n]; ++i) side_dol_cross(e, -c, e.dol_ptr(n)->stone_x[i], e.dol_ptr(n)->stone_y[i]);
      // The copy is needed because helper_share empties and refills the found list while the
      // callers still walk through these enemies.
      return old_copy_found(e, list, 19);
    };
    int list[19];
    auto& fm = e.final_map1[x][y];
    if (ln >= 4) {
      double b = 4.0;
      if (e.dol_stones[n] == 1 && f > 0.3) b = (1.3 - f) * 4;
      const int k = collect(true, list);
      for (int i = 1; i <= k; ++i) {
        const int en = list[i];
        if (e.dol_status[en] != 4 || e.dol_face[en] > 3) continue;
        double bb = b;
        if (e.dol_face[en] >= 2) {
          bb = helper_share(e, en, n, x, y, bb, true);
          // The cheap share test comes first, so no search is spent on an enemy whose share is
          // already 0.
          if (bb > 0.1 && captured(e, en, c))
            fm = static_cast<int>(fm + compress_dol_worth(e, en) * capture_weight(e, en) * bb * weight * 120);
        } else {
          // An enemy with one liberty is valued without a search. A listed chain worth 6 with saf
          // 0.3 makes acc 6 and cancels the value; with status 0 it makes acc -94 and doubles bb
          // instead.
          int acc = 0;
          for (int j = 1; j <= e.dol_dansu[en][0]; ++j) {
            const int d = e.dol_dansu[en][j];
            if (e.dol_status[d] == 0 || e.mal_ptr(e.mal_dol[d])->saf < 0.08f) {
              acc -= 100;
              bb *= 2;
            }
            acc = static_cast<int>(acc + compress_dol_worth(e, d));
          }
          if (e.dol_dansu[en][0] > 0 && acc >= 5) bb = 0;
          if (bb > 0.1)
            fm = static_cast<int>(fm + compress_dol_worth(e, en) * weight_curve_18(e, e.mal_ptr(e.mal_dol[en])->saf) *
                                           bb * weight * 70);
        }
      }
    } else if (ln >= 2) {
      double b = 4.0;
      if (e.dol_stones[n] == 1 && f > 0) b = (1 - f) * 4;
      const int k = collect(ln == 3, list);
      for (int i = 1; i <= k; ++i) {
        const int en = list[i];
        double bb = b;
        for (int j = 1; j <= e.dol_dansu[en][0]; ++j) {
          const int d = e.dol_dansu[en][j];
          if (e.dol_status[d] == 0) {
            weight *= 2;
          } else {
            const float s = e.mal_ptr(e.mal_dol[d])->saf;
            // The factor is 1 at saf 0.1 and reaches 0 at 0.2: a bb of 4 becomes 6 at 0.05 and 2
            // at 0.15. Several listed chains multiply.
            bb = s > 0.2f ? 0.0 : (0.2 - s) * bb * 10;
          }
        }
        if (e.dol_status[en] != 4) continue;
        const int fe = e.dol_face[en];
        if (fe == 1) {
          int lx = 0, ly = 0;
          get_one_face(e, en, &lx, &ly);
          // The own chains beside the enemy's last liberty are gathered; if the new chain is one
          // of them, this enemy adds nothing.
          e.found_count = 0;
          side_dol_cross(e, c, lx, ly);
          bool touches_n = false;
          for (int j = 1; j <= e.found_count; ++j) touches_n |= e.found_list[j] == n;
          if (touches_n) continue;
          double t = capture_weight(e, en);
          int acc = 0;
          for (int j = 1; j <= e.dol_dansu[en][0]; ++j) {
            const int d = e.dol_dansu[en][j];
            if (e.dol_status[d] >= 2 && e.mal_ptr(e.mal_dol[d])->saf > 0.08f) acc = static_cast<int>(acc + compress_dol_worth(e, d));
          }
          // An acc of 3 leaves a third of t, and one above 4 leaves nothing.
          if (acc > 1) t = acc <= 4 ? t / acc : 0.0;
          fm = static_cast<int>(fm + compress_dol_worth(e, en) * t * bb * weight * 70);
        } else if ((fe == 2 && (ln == 3 || n_atari)) || (fe == 3 && ln == 3 && n_atari)) {
          // bb starts again from b here, so the saf scaling above counts only for enemies with one
          // liberty.
          bb = helper_share(e, en, n, x, y, b, false);
          if (bb > 0.1 && captured(e, en, c))
            fm = static_cast<int>(fm + compress_dol_worth(e, en) * capture_weight(e, en) * bb * weight * 120);
        }
      }
    } else if (atari_near) {
      // So few liberties pass the test above only when the chain has dol_dansu entries, and these
      // are valued directly, without a search.
      for (int j = 1; j <= e.dol_dansu[n][0]; ++j) {
        const int d = e.dol_dansu[n][j];
        fm = static_cast<int>(fm + compress_dol_worth(e, d) * capture_weight(e, d) * weight * 400);
      }
    }
  }
  // Every path after the successful trial must reach this line, also when add is false, or the
  // trial stone would stay on the board.
  recover(e, x, y, kSlotTrial);
}

}  // namespace tavik

// The blunder check of a candidate and the cut read at the liberties of its chain.
#include "choice/safety_check.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/attack_target.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"

namespace tavik {

namespace {

// The enemy stone of the atari escape read.
constexpr int kSlotAtariEscape = 29;

// The read mode of a status re-read: 1 below level 3, 2 from level 3.
int reread_mode(const GoEngine& e) { return e.level >= 3 ? 2 : 1; }

// How far the status of chain d falls on a re-read; the status is put back.
int status_fall(GoEngine& e, int d) {
  const int before = e.dol_status[d];
  read_dol_status(e, d, reread_mode(e), 0);
  const int fall = before - e.dol_status[d];
  e.dol_status[d] = before;
  return fall;
}

// Whether chains a and b have an atari-list member in common.
bool share_atari_member(const GoEngine& e, int a, int b) {
  for (int i = 1; i <= e.dol_dansu[a][0]; ++i)
    for (int k = 1; k <= e.dol_dansu[b][0]; ++k)
      if (e.dol_dansu[a][i] == e.dol_dansu[b][k]) return true;
  return false;
}

// The one liberty of chain d (0,0 when it has none).
void one_liberty(GoEngine& e, int d, int* x, int* y) {
  *x = 0, *y = 0;
  get_one_face(e, d, x, y);
}

// Takes off the loss of an own chain read after an own stone at (lx,ly): 200 worths when it is captured, 50 when unsettled and d is safe.
void read_after_fill(GoEngine& e, int target, int lx, int ly, float worth, int d_status, double* v) {
  const int c = e.color_of_dol[target];
  if (!fmake_do(e, lx, ly, 1, c, kSlotTrialSeqFirst)) return;
  mark_related_dols(e, target);
  search_dol(e, target, -c, 1, 0);
  if (e.search_result == -7) *v -= 200.0 * worth;
  else if (e.search_result != 7 && d_status == 4) *v -= 50.0 * worth;
  recover(e, lx, ly, kSlotTrialSeqFirst);
}

// Lowers v by the own neighbours of the new chain d that an enemy stone at one of d's liberties would leave short of liberties.
void neighbours_short_of_liberties(GoEngine& e, int d, double* v) {
  const int cd = e.color_of_dol[d];
  const int t = e.dol_status[d];
  e.found_count = 0;
  dol_side_own_jump(e, d);
  int near[kFoundCap];
  near[0] = 0;
  for (int i = 1; i <= e.found_count && near[0] < kFoundCap - 1; ++i)
    if (e.found_list[i] != d && !share_atari_member(e, e.found_list[i], d)) near[++near[0]] = e.found_list[i];
  find_dol_free_side_point(e, d, 10);
  int fx[kPointListCap], fy[kPointListCap];
  const int nf = e.point_list.count;
  for (int i = 1; i <= nf; ++i) fx[i] = e.point_list.x[i], fy[i] = e.point_list.y[i];
  const int ld = e.dol_face[d];
  for (int i = 1; i <= near[0]; ++i) {
    const int o = near[i];
    const int lo = e.dol_face[o];
    if (ld + lo > 6 || lo > 3 || e.dol_status[o] != 4) continue;
    for (int f = 1; f <= nf; ++f) {
      const int px = fx[f], py = fy[f];
      bool touches = false;
      each_neighbour(px, py, [&](int nx, int ny) {
        if (on_board(nx, ny) && e.dol_pan[nx][ny] == o && e.pan[nx][ny] == cd) touches = true;
      });
      if (!touches || is_hogu_edge(e, cd, px, py)) continue;
      if (!fmake_do(e, px, py, 1, -cd, kSlotTrial)) continue;
      const int n = e.dol_pan[px][py];
      const float wo = e.dol_value2[o];
      int lx = 0, ly = 0;
      if (ld == 2 && lo == 2) {
        one_liberty(e, d, &lx, &ly);
        if (e.dol_face[n] == 1) {
          if (is_pe_stone(e, n) && e.dol_dansu[d][0] < 2 && e.dol_dansu[o][0] < 2 && lx != 0) {
            if (is_hogu_edge(e, -cd, lx, ly)) {
              if (t == 4) *v -= 100.0 * wo;
            } else {
              read_after_fill(e, o, lx, ly, wo, t, v);
            }
          }
        } else if (!share_atari_member(e, d, o) && lx != 0) {
          if (e.dol_dansu[d][0] == 0 && is_hogu_edge(e, -cd, lx, ly)) {
            if (t == 4) *v -= 100.0 * wo;
          } else {
            bool relieved = false;
            for (int a = 1; a <= e.dol_dansu[d][0] && !relieved; ++a) {
              int ax = 0, ay = 0;
              one_liberty(e, e.dol_dansu[d][a], &ax, &ay);
              if (ax == 0 || !fmake_do(e, ax, ay, 1, cd, kSlotTrialSeqFirst)) continue;
              if (e.dol_face[o] >= 2) relieved = true;
              recover(e, ax, ay, kSlotTrialSeqFirst);
            }
            if (!relieved) {
              if (is_hogu_edge(e, -cd, lx, ly)) {
                if (t == 4) *v -= 200.0 * wo;
              } else if (fmake_do(e, lx, ly, 1, cd, kSlotTrialSeqFirst)) {
                if (e.dol_face[o] < 2) {
                  *v -= (is_pe_stone(e, o) ? 70.0 : 200.0) * wo;
                } else if (e.dol_dansu[d][0] != 0) {
                  mark_related_dols(e, o);
                  search_dol(e, o, -cd, 1, 0);
                  if (e.search_result == -7) *v -= 200.0 * wo;
                  else if (e.search_result != 7 && t == 4) *v -= 50.0 * wo;
                }
                recover(e, lx, ly, kSlotTrialSeqFirst);
              }
            }
          }
        }
      } else if (ld == 2 || lo == 2) {
        if (e.dol_face[n] != 1 || is_pe_stone(e, n)) {
          if (e.dol_face[d] == 1 && e.dol_dansu[d][0] == 0) {
            one_liberty(e, d, &lx, &ly);
            if (lx != 0) read_after_fill(e, o, lx, ly, wo, t, v);
          } else if (e.dol_face[o] == 1 && e.dol_dansu[o][0] == 0) {
            one_liberty(e, o, &lx, &ly);
            if (lx != 0) read_after_fill(e, d, lx, ly, e.dol_value2[d], t, v);
          }
        }
      }
      recover(e, px, py, kSlotTrial);
      *v = static_cast<int>(*v);
      if (*v < 0) *v = 0;
    }
  }
}

// The value after the read of an enemy chain in atari beside the candidate that may run out and hurt d.
void atari_escape(GoEngine& e, int x, int y, int d, double* v) {
  const int s = e.cur_side;
  int a = 0;
  static constexpr int kDx[4] = {0, 0, -1, 1};
  static constexpr int kDy[4] = {-1, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kDx[i], ny = y + kDy[i];
    if (on_board(nx, ny) && e.pan[nx][ny] == -s && e.dol_face[e.dol_pan[nx][ny]] == 1) a = e.dol_pan[nx][ny];
  }
  if (a == 0 || e.dol_status[a] != 4 || e.level < 2 || e.move_number >= 200) return;
  if (x < 2 || x > 18 || y < 2 || y > 18) return;
  int u = 0;
  if (e.dol_dansu[a][0] > 0 && e.dol_dansu[a][1] != d) {
    const int c = e.dol_dansu[a][1];
    int qx = 0, qy = 0;
    one_liberty(e, c, &qx, &qy);
    if (qx != 0 && !atari_extension_fails(e, qx, qy, c) && fmake_do(e, qx, qy, c, -s, kSlotAtariEscape)) {
      u = status_fall(e, d);
      recover(e, qx, qy, kSlotAtariEscape);
    }
  }
  if (u <= 1) {
    int ax = 0, ay = 0;
    one_liberty(e, a, &ax, &ay);
    if (ax != 0 && !is_illegal_point(e, ax, ay, -s) && fmake_do(e, ax, ay, a, -s, kSlotAtariEscape)) {
      const int h = find1hoguface(e, a, 5);
      if (h == 3) *v = static_cast<int>(1.07 * *v);
      else if (h <= 2) *v = static_cast<int>(1.2 * *v);
      u = status_fall(e, d);
      recover(e, ax, ay, kSlotAtariEscape);
    }
  }
  *v = atari_escape_value(*v, u);
}

// The value after the cut read at d's liberties for a safe new chain; B is the worth of the own chains beside the point.
void cut_worth_test(GoEngine& e, int d, int b, double* v) {
  const float kept = e.dol_value2[d];
  e.dol_value2[d] = static_cast<float>(b);
  e.cut_ko_flag = 0;
  int r = 0;
  const int c = cut_status_drop(e, d, &r);
  if (c >= 1) {
    const double a = 2.0 * e.dol_value2[d];
    double cc = r * e.dol_value2[c];
    if (e.cut_ko_flag == 1) cc *= 0.5;
    const bool big = e.dol_stones[d] >= 3;
    // A chain of no worth beside the point has nothing to lose to the cut but its own stones.
    if (cc > a) *v = big ? 0 : static_cast<int>(0.2 * *v);
    else if (a > 0.0) *v = big ? static_cast<int>((a - cc) * *v / a) : static_cast<int>(((a - cc) * 0.8 / a + 0.2) * *v);
    *v = static_cast<int>((1.0 - e.result_certainty) * *v);
  }
  e.dol_value2[d] = kept;
}

}  // namespace

// The value kept by a chain of the given stones and new status when the cut-shape pass produced its point.
double cut_shape_point_factor(int stones, int t) {
  if (t >= 4 || stones <= 1) return 1.0;
  static constexpr double kLow[4] = {0.85, 0.6, 0.4, 0.0};   // t <= 2, by 2, 3, 4, 5+ stones
  static constexpr double kThree[4] = {0.95, 0.85, 0.75, 0.65};  // t = 3
  const int i = stones >= 5 ? 3 : stones - 2;
  return t <= 2 ? kLow[i] : kThree[i];
}

// The share g kept by a candidate marked 1, by stones, new status t and kept status k.
double marked_point_share(int stones, int t, int k) {
  if (stones == 1) return t <= 1 ? 0.8 : t == 2 ? 0.9 : 1.0;
  if (stones == 2) return t <= 1 ? 0.7 : t == 2 ? 0.85 : t < k ? 0.5 : 1.0;
  if (stones == 3) return t <= 1 ? 0.6 : t == 2 ? 0.7 : t < k - 1 ? 0.0 : t == k - 1 ? 0.2 : 1.0;
  return t <= 2 ? 0.3 : t == 3 ? 0.6 : t < k - 1 ? 0.0 : t == k - 1 ? 0.12 : 1.0;
}

// The share g of the status table (t <= 3) by the point mark 3, stones and liberties l; *minus is the value taken off first.
double status_share(bool mark3, int stones, int t, int l, int* minus) {
  *minus = 0;
  if (t >= 3 && mark3) return 1.0;
  if (mark3) {
    if (stones == 1) return t == 0 ? 0.5 : t == 1 ? 0.65 : l == 1 ? 0.7 : l == 2 ? 0.8 : 0.9;
    if (stones == 2) return t == 0 ? (l == 1 ? 0.2 : 0.3) : t == 1 ? (l == 1 ? 0.3 : 0.45) : l <= 2 ? 0.5 : l == 3 ? 0.6 : 0.7;
    return t == 0 ? 0.0 : t == 1 ? 0.1 : l <= 2 ? 0.15 : l == 3 ? 0.2 : 0.3;
  }
  if (stones == 1) {
    if (t <= 1) return t == 0 ? 0.25 : 0.37;
    if (t == 2) return l == 1 ? 0.3 : l == 2 ? 0.4 : 0.5;
    return l == 1 ? 0.8 : l == 2 ? 0.85 : 0.9;
  }
  if (stones == 2) {
    if (t <= 1) return l == 1 ? 0.0 : 0.1;
    if (t == 2) return l == 1 ? 0.0 : l == 2 ? 0.1 : l == 3 ? 0.2 : 0.3;
    return l == 1 ? 0.55 : l == 2 ? 0.65 : l == 3 ? 0.75 : 0.8;
  }
  if (t <= 1) return 0.0;
  if (t == 2) return l <= 2 ? 0.0 : l == 3 ? 0.1 : 0.15;
  if (stones == 3) {
    *minus = 100;
    return l <= 2 ? 0.4 : l == 3 ? 0.5 : 0.6;
  }
  *minus = 200;
  return l <= 2 ? 0.3 : l == 3 ? 0.4 : 0.5;
}

// The share of its value a candidate marked 1 keeps: by the new chain's stones, liberties, new status t and kept status k.
double marked_point_factor(int stones, int liberties, int t, int k) {
  const double p = liberties >= 4 ? 0.5 : liberties == 3 ? 0.3 : liberties == 2 ? 0.15 : 0.0;
  const double g = marked_point_share(stones, t, k);
  return (1.0 - g) * p + g;
}

// The value after the atari escape read: a large value loses a fixed amount by the status fall, a smaller one a share.
double atari_escape_value(double v, int fall) {
  if (fall <= 0) return v;
  if (v > 1500) return v - (fall >= 3 ? 1000 : fall == 2 ? 600 : 300);
  return static_cast<int>(v * (fall >= 3 ? 0.35 : fall == 2 ? 0.6 : 0.8));
}

// The value of the candidate (x,y) after the safety check of a stone of cur_side there: 0 where it is illegal, -1 for a ko retake the engine may not play.
int check_move_safety(GoEngine& e, int x, int y, int value) {
  const int s = e.cur_side;
  if (is_illegal_point(e, x, y, s)) return 0;
  if (is_pe_forbidden(e, x, y)) return -1;
  const int mark = e.point_mark[x][y];
  if (mark == 6) return value;
  const int b = static_cast<int>(adjacent_dol_worth_sum(e, x, y, s));
  if (!fmake_do(e, x, y, 1, s, kSlotMoveSafety)) return 0;
  const int d = e.dol_pan[x][y];
  const int stones = e.dol_stones[d];
  const int kept = stones == 1 ? 4 : e.dol_status[d];
  read_dol_status(e, d, e.level >= 2 ? 2 : 1, 0);
  const int t = e.dol_status[d];
  if (t >= 3 && stones == 1) {
    e.dol_value[d] = 7.0f;
    e.dol_value2[d] = 8.0f;
  }
  e.trial_stone_status = t;
  double v = value;
  const int l = e.dol_face[d];
  if (mark == 101 || is_pe_stone(e, d)) {
    if (t <= 2) {
      static constexpr double kKo[6] = {1.0, 0.94, 0.88, 0.82, 0.6, 0.0};  // 1 .. 6+ stones
      v = static_cast<int>(v * kKo[stones >= 6 ? 5 : stones - 1]);
    }
  } else if (mark == 100) {
    v = static_cast<int>(v * cut_shape_point_factor(stones, t));
  } else if (mark == 1) {
    v = static_cast<int>(marked_point_factor(stones, l, t, kept) * v);
  } else {
    if (t >= 3 && ((e.level >= 3 && l <= 4) || (e.level == 2 && l <= 3))) neighbours_short_of_liberties(e, d, &v);
    if (t <= 3) {
      int minus = 0;
      const double g = status_share(mark == 3, stones, t, e.dol_face[d], &minus);
      if (minus > 0) v = v > minus ? v - minus : 0;
      const int ld = e.dol_face[d];
      const double p = ld >= 4 ? 0.4 : ld == 3 ? 0.25 : ld == 2 ? 0.12 : 0.0;
      double r = (1.0 - g) * p + g;
      const int k = e.recheck_index;
      if (k >= 0 && k < 31 && e.end_share_flag[k] != 0) {
        if (t - kept >= 2) r = 1.6 * r + 0.3;
        else if (t - kept == 1) r = 1.3 * r + 0.15;
        if (r > 1.0) r = 1.0;
      }
      v = static_cast<int>(v * r);
    } else {
      cut_worth_test(e, d, b, &v);
    }
    atari_escape(e, x, y, d, &v);
  }
  e.dol_status[d] = kept;
  recover(e, x, y, kSlotMoveSafety);
  return static_cast<int>(v);
}

// The chain whose status an enemy cut at a liberty of chain d lowers (d itself or a weak own neighbour), 0 for none; *out receives the drop (or 2).
int cut_status_drop(GoEngine& e, int d, int* out) {
  *out = 0;
  const int c = e.color_of_dol[d];
  const int l = e.dol_face[d];
  if (!(l == 0 || (l >= 2 && l <= 4))) return 0;
  find_dol_free_side_point(e, d, 10);
  int fx[kPointListCap], fy[kPointListCap];
  const int nf = e.point_list.count;
  for (int i = 1; i <= nf; ++i) fx[i] = e.point_list.x[i], fy[i] = e.point_list.y[i];
  if (l == 2 && e.dol_status[d] == 4) {
    for (int i = 1; i <= nf; ++i) {
      const int px = fx[i], py = fy[i];
      const int ox = fx[3 - i], oy = fy[3 - i];
      if (nf != 2 || is_hogu(e, c, px, py)) continue;
      int w = weakest_adjacent_dol(e, px, py, d);
      if (w <= 0 || share_atari_member(e, w, d) || e.dol_status[w] < 1 || e.dol_face[w] > 4) continue;
      if (!fmake_do(e, px, py, 1, -c, kSlotPairFirst)) continue;
      const bool strong_ko = is_pe_stone_strong(e, d);
      const bool own = fmake_do(e, ox, oy, d, c, kSlotPairSecond);
      if (e.dol_stones[w] < 1) w = d;
      int u = 0;
      if (own && w != e.dol_pan[ox][oy]) u = status_fall(e, w);
      if (own) recover(e, ox, oy, kSlotPairSecond);
      recover(e, px, py, kSlotPairFirst);
      if (u > 0) {
        if (strong_ko) e.cut_ko_flag = 1;
        if (u * e.dol_value2[w] <= 2.0f * e.dol_value2[d]) {
          *out = u;
          return w;
        }
        *out = 2;
        return d;
      }
    }
    return 0;
  }
  if (e.dol_status[d] <= 0) return 0;
  for (int i = 1; i <= nf; ++i) {
    const int px = fx[i], py = fy[i];
    if (is_hogu(e, c, px, py)) continue;
    const int w = weak_adjacent_dol(e, px, py, d);
    if (w <= 0 || e.dol_status[w] != 4) continue;
    if (e.dol_dansu[w][0] > 0 && e.dol_dansu[d][0] > 0 && e.dol_dansu[w][1] == e.dol_dansu[d][1]) continue;
    if (!fmake_do(e, px, py, 1, -c, kSlotPairFirst)) continue;
    int u = 0;
    int gx = 0, gy = 0;
    one_liberty(e, w, &gx, &gy);
    if (gx != 0 && !is_illegal_point(e, gx, gy, c) && fmake_do(e, gx, gy, w, c, kSlotPairSecond)) {
      if (e.dol_pan[gx][gy] != d) u = status_fall(e, d);
      recover(e, gx, gy, kSlotPairSecond);
    }
    recover(e, px, py, kSlotPairFirst);
    if (u > 0) {
      *out = u;
      if (u * e.dol_value2[d] < 2.0f * e.dol_value2[w]) return d;
      *out = 2;
      return w;
    }
  }
  return 0;
}

}  // namespace tavik

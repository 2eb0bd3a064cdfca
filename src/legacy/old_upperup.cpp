// The upperup point evaluator: a stone that bends around a lone strong enemy
// stone from the own stone diagonal to it, valued at the point and at the
// point beside it that also touches the own stone.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trace.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "legacy/old_engine.h"
#include "legacy/old_planes.h"
#include "legacy/old_point_passes.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"
#include "territory/force.h"
#include "territory/side_extension.h"

namespace tavik {
namespace {

// A difference d weighed by how weak v is: d x 6 below 0.05, d x 0.3 / v below 0.3, (0.5 - v) x d x 5 below 0.5.
double weak_bracket(double v, double d) {
  // The pieces meet at their knees: 0.3 / 0.05 is 6, and at 0.3 both sides give d x 1. Taking tiny
  // v first also keeps a zero away from the division.
  if (v < 0.05) return d * 6;
  if (v < 0.3) return d * 0.3 / v;
  if (v < 0.5) return (0.5 - v) * d * 5;
  return 0.0;
}

// The same bracket with the knees of the point beside: 0.04, 0.2 and 0.5.
double weak_bracket_low(double v, double d) {
  if (v < 0.04) return d * 5;
  if (v < 0.2) return d * 0.2 / v;
  if (v < 0.5) return (0.5 - v) * d * 3.3;
  return 0.0;
}

// The liberty of chain d other than (px,py); (0,0) when it has none.
void other_liberty(GoEngine& e, int d, int px, int py, int* lx, int* ly) {
  *lx = *ly = 0;
  // Stops at the first liberty in stone order. Coordinates start at 1, so the caller can take lx =
  // 0 as none found.
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= e.dol_stones[d]; ++i)
    for (int k = 0; k < 4; ++k) {
      const int nx = r->stone_x[i] + kStepX[k], ny = r->stone_y[i] + kStepY[k];
      if (on_board(nx, ny) && e.pan[nx][ny] == 0 && !(nx == px && ny == py)) {
        *lx = nx, *ly = ny;
        return;
      }
    }
}

// How well a stone of s at (x,y) links to own chain a and extends towards (p5x,p5y), 0..1, by a trial stone.
float bend_link_trial(GoEngine& e, int x, int y, int a, int s, int p5x, int p5y, int rx, int ry) {
  // A stone that cannot be placed gives 0, which wipes out the main value of the bend in upperup.
  if (!fmake_do_twin(e, x, y, a, s, kSlotTrial)) return 0.0f;
  const int n = e.dol_pan[x][y];
  const int status_n = e.dol_status[n], status_a = e.dol_status[a];
  e.dol_status[a] = dol_status_after_move(e, x, y, s, a);
  LocalIntBuffer s4b = {}, s8b = {}, s4w = {}, s8w = {}, s4 = {}, s8 = {};
  LocalFloatBuffer force = {}, black_sum = {}, white_sum = {};
  save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  // Near the edge the new chain's status is read out by search; further in it is simply taken as
  // 4.
  if (x <= 2 || y <= 2 || x >= 18 || y >= 18) read_dol_status(e, n, 2, 0);
  else e.dol_status[n] = 4;
  float row[kDolCap];
  old_trial_link_row(e, x, y, n, s, row);
  const float f = row[a];
  // The extension of a group of s with no chain of its own: a scratch record, chain 0 counted safe.
  MalRecord* g = e.mal_ptr(kMalScratchBend);
  // The colour of the scratch group and the safety of chain 0 are borrowed for a single call and
  // must be put back, since both tables are shared state.
  const int colour_before = e.color_of_mal[kMalScratchBend];
  e.color_of_mal[kMalScratchBend] = s;
  g->mal_dols[1] = 0;
  const float chain0_safety = e.dol_ptr(0)->mal_safety;
  e.dol_ptr(0)->mal_safety = 1.0f;
  float gv = static_cast<float>(side_extension_value(e, kMalScratchBend, p5x, p5y) * e.dol_ptr(a)->safety);
  e.dol_ptr(0)->mal_safety = chain0_safety;
  e.color_of_mal[kMalScratchBend] = colour_before;
  // The link counts in full and the extension fills part of what is left: f = 0.6 with gv = 0.5
  // gives 0.8.
  gv = gv * (1 - f) + f;
  // A lone stone a with an own stone straight behind it, seen from (x,y), earns part of the
  // remaining gap according to that stone's liberties. With five of them 0.8 becomes 0.87.
  if (e.dol_stones[a] == 1 && e.pan[rx][ry] == s) {
    const int l = e.dol_face[e.dol_pan[rx][ry]];
    if (l >= 6) gv += (1 - gv) * 0.4f;
    else if (l == 5) gv += (1 - gv) * 0.35f;
    else if (l == 4) gv += (1 - gv) * 0.25f;
  }
  // Halves weak results and steepens strong ones. Both branches give 0.25 at 0.5, and 1 stays 1.
  const float out = gv <= 0.5f ? gv * 0.5f : static_cast<float>((gv - 0.5) * 1.5 + 0.25);
  // The statuses go back while the trial is still on the board, before recover undoes the stone
  // itself.
  e.dol_status[a] = status_a;
  e.dol_status[n] = status_n;
  recover(e, x, y, kSlotTrial);
  restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  return out;
}

}  // namespace

// Values bending around a lone strong enemy stone at (x,y) from the own stone diagonal to it, and the point beside.
void upperup(GoEngine& e, int x, int y, MoveMap um, float w) {
  const int s = e.cur_side, en = -s;
  if (s != 1 && s != -1) return;
  const IntMap& s4o = s == 1 ? e.strong4_black : e.strong4_white;
  const IntMap& s8o = s == 1 ? e.strong8_black : e.strong8_white;
  const IntMap& s4e = s == 1 ? e.strong4_white : e.strong4_black;
  const IntMap& s8e = s == 1 ? e.strong8_white : e.strong8_black;
  if (s4o[x][y] != 0 || s8o[x][y] != 1 || s4e[x][y] != 1 || s8e[x][y] > 2) return;
  // u, then the two directions at right angles in the order tried.
  static constexpr int kShapes[4][3][2] = {
      {{-1, 0}, {0, -1}, {0, 1}}, {{1, 0}, {0, 1}, {0, -1}}, {{0, -1}, {1, 0}, {-1, 0}}, {{0, 1}, {-1, 0}, {1, 0}}};
  int ux = 0, uy = 0, wx = 0, wy = 0;
  bool match = false;
  for (const auto& sh : kShapes) {
    const int px = x + sh[0][0], py = y + sh[0][1];
    if (e.pan[px][py] != en) continue;
    for (int k = 1; k <= 2; ++k)
      if (e.pan[px + sh[k][0]][py + sh[k][1]] == s) {
        ux = sh[0][0], uy = sh[0][1], wx = sh[k][0], wy = sh[k][1];
        match = true;
        break;
      }
  }
  if (!match) return;
  const int E = e.dol_pan[x + ux][y + uy], A = e.dol_pan[x + ux + wx][y + uy + wy];
  // With the point at (10,10), the enemy at (9,10) and the own stone at (9,9), u is (-1,0) and w
  // is (0,-1). Then p1 = (9,11), p2 = (8,10), p3 = (10,12), p4 = (10,9) and p5 = (12,11).
  const int p1x = x + ux - wx, p1y = y + uy - wy, p2x = x + 2 * ux, p2y = y + 2 * uy;
  const int p3x = x - 2 * wx, p3y = y - 2 * wy, p4x = x + wx, p4y = y + wy;
  const int p5x = x - 2 * ux - wx, p5y = y - 2 * uy - wy;
  // p4 touches both the point and the own stone. It receives a value of its own at the end, so it
  // has to be empty.
  if (e.pan[p4x][p4y] != 0) return;
  const DolRecord* ra = e.dol_ptr(A);
  const int ax = ra->stone_x[1], ay = ra->stone_y[1];
  // The mirror image of (x,y) through A's first stone, (8,8) in the example above. It has meaning
  // just for a lone A, which is tested wherever it is used.
  const int rx = 2 * ax - x, ry = 2 * ay - y;
  const bool a_lone2 = e.dol_stones[A] == 1 && e.dol_face[A] == 2;
  if (e.dol_status[E] >= 3 && a_lone2 && e.pan[rx][ry] == e.color_of_dol[A]) {
    const int r = e.dol_pan[rx][ry];
    if (e.dol_stones[r] == 1 && e.dol_face[r] == 2) {
      // s1 and s2 are the two points shared by A and the stone diagonal to it. If the enemy holds
      // one and the other is open and not firmly own, the two stones can be cut apart, so no value
      // is given.
      const int s1x = ax, s1y = 2 * ay - y, s2x = 2 * ax - x, s2y = ay;
      const int ce = e.color_of_dol[E];
      auto own_held = [&](int px, int py) { return s4o[px][py] >= 3 && s4e[px][py] == 0; };
      if (e.pan[s1x][s1y] == ce && e.pan[s2x][s2y] == 0 && !own_held(s2x, s2y)) return;
      if (e.pan[s2x][s2y] == ce && e.pan[s1x][s1y] == 0 && !own_held(s1x, s1y)) return;
    }
  }
  float f;
  // Here f is a gate that decides whether the trial is worth running: either p4 already favours
  // the own side, or E is down to two liberties. The trial result then replaces it.
  if (is_hogu(e, s, p4x, p4y) || (s4o[p4x][p4y] >= 2 && s4e[p4x][p4y] == 0)) {
    f = 1;
    w *= 0.8f;
  } else {
    f = e.dol_face[E] == 2 ? 1.0f : 0.0f;
  }
  if (f >= 0.99f) f = bend_link_trial(e, x, y, A, s, p5x, p5y, rx, ry);
  else f = 0;
  const int me = e.mal_dol[E], ma = e.mal_dol[A];
  if (e.mal_dol_count[me] == 1) {
    float h = 0;
    for (int j = 1; j <= e.malnumber; ++j)
      if (j != me && e.mal_stones[j] >= 1 && e.color_of_mal[j] == e.color_of_mal[me])
        h = std::max(h, e.mal_ptr(me)->mal_link[j]);
    // The best link of a one-chain enemy group to its other groups scales the weight: no link
    // halves it and a full link keeps it.
    h = (h + 1) * 0.5f;
    if (e.dol_stones[E] >= 2) w *= 0.75f;
    w *= h;
    if (e.pan[p1x][p1y] == en && e.dol_pan[p1x][p1y] == E) w *= 0.6f;
  }
  const int fe = e.dol_face[E];
  if (s4e[p1x][p1y] >= 2 && s4o[p1x][p1y] == 0 && (fe >= 3 || (fe == 2 && e.strong4_both[p1x][p1y] == 4))) {
    // Enemy support at p1 makes the bend depend on its link. f = 0.5 leaves 0.3 of the weight on
    // either branch and f = 0.9 leaves 0.7.
    w = f <= 0.5f ? w * 0.3f : w * (f - 0.2f);
    if ((p1x == x && (x == 2 || x == 18)) || (p1y == y && (y == 2 || y == 18))) w *= 0.5f;
  }
  const float r = static_cast<float>(old_mal_pair_value(e, E, A) * 1.3);
  const float m1 = static_cast<float>(old_chain_isolation_factor(e, A));
  // v1 belongs to p4 and v2 to the point itself. v1 takes the weight now, while v2 meets w and f
  // later, when wv is formed.
  float v1 = static_cast<float>((e.jip_sum[p4x][p4y] * 30.0 + r * 10.0) * w * 0.8 * m1);
  float v2 = static_cast<float>(m1 * (e.jip_sum[x][y] * 2.5 + r));
  if (on_board(p5x, p5y)) {
    int k = 0;
    // This step runs along u, so an own helper chain is sought at p3 and then at its two
    // neighbours, (11,12) and (9,12) in the example.
    const int ax2 = ux != 0 ? 1 : 0, ay2 = uy != 0 ? 1 : 0;
    if (e.pan[p3x][p3y] == s) k = e.dol_pan[p3x][p3y];
    else if (e.pan[p3x + ax2][p3y + ay2] == s) k = e.dol_pan[p3x + ax2][p3y + ay2];
    else if (e.pan[p3x - ax2][p3y - ay2] == s) k = e.dol_pan[p3x - ax2][p3y - ay2];
    if (k != 0 && e.dol_face[k] >= 3) {
      double t = (s == 1 ? e.trial_count_black : e.trial_count_white)[p5x][p5y] * 2.6;
      // A helper already in A's group has less left to gain from being joined, so the bonus falls
      // to 0.4 of itself.
      if (e.mal_dol[k] == ma) t *= 0.4;
      if (e.dol_face[k] == 3) t *= 0.6;
      const int la = e.dol_face[A];
      t *= la >= 5 ? 1.2 : la == 4 ? 1.0 : la == 3 ? 0.8 : 0.4;
      v2 = static_cast<float>(v2 + t);
    }
  }
  const float se = e.mal_ptr(me)->saf, sa = e.mal_ptr(ma)->saf;
  // A weaker enemy lowers both values. With se = 0.2 and sa = 0.6, d is 0.26 x 0.3 / 0.2 = 0.39,
  // which leaves 0.5 / 0.89, about 0.56.
  if (se < sa) {
    const double d = weak_bracket(se, (sa - se) * 0.65);
    v2 = static_cast<float>(v2 * 0.5 / (d + 0.5));
    v1 = static_cast<float>(v1 * 0.5 / (d + 0.5));
  } else if (se > sa) {
    double d = (se - sa) * 0.65;
    if (fe > 2) {
      d = weak_bracket(sa, d);
      v2 = static_cast<float>(v2 * 0.4 / (d + 0.4));
    } else {
      // Against two liberties or fewer the plain gap is used and the factor can pass 1: se = 0.5
      // and sa = 0.4 give 0.6 / 0.465, about 1.29. The two forms agree at sa = 0.1.
      v2 = static_cast<float>((sa < 0.1 ? sa * v2 * 6.0 : v2 * 0.6) / (d + 0.4));
    }
  }
  // With f at 0 the main value vanishes, and what can still reach the point is the search bonus
  // further down.
  float wv = static_cast<float>(f * w * v2 * 28.5);
  if (sa < 0.4f && (p4x == 2 || p4x == 18 || p4y == 2 || p4y == 18)) wv = static_cast<float>(wv * ((0.4 - sa) * f + 1));
  const bool e_lone = e.dol_stones[E] == 1;
  if (se < 0.2f) {
    wv = static_cast<float>(wv * se * 5.0);
    if (e_lone) wv *= 0.85f;
  } else if (se >= 0.75f) {
    // A safe enemy costs value to the extent that the bend is badly linked: se = 0.95 with f = 0.5
    // leaves 0.85, while f = 1 loses nothing.
    wv = static_cast<float>(wv * (1 - (se - 0.75) * (1 - f) * 1.5));
  }
  if (e_lone) {
    wv *= 1.2f;
    // E's liberties are then exactly (x,y) and p1, so the stone leaves it one. What the bend is
    // worth now depends on the two own groups on either side of E.
    if (fe == 2 && e.pan[p2x][p2y] == s) {
      const int k2 = e.dol_pan[p2x][p2y], mk = e.mal_dol[k2];
      const MalRecord* gk = e.mal_ptr(mk);
      const double q = (e.mal_stones[mk] == 1 ? weight_curve_16(e, gk->saf) : weight_curve_12(e, gk->saf)) * gk->size;
      const double qa = weight_curve_25(e, sa) * e.mal_ptr(ma)->size;
      if (q * 1.7 > qa) {
        const double a = wv * 3.0 / (q / e.mal_stones[mk] + 3);
        // Slides between a and the full value by the link of A and k2. If q per stone is 3, a is
        // half of wv, so an absent link halves the value and a full one keeps it.
        wv = static_cast<float>((wv - a) * dol_link_at(e, A, k2) + a);
      } else if (e.hogu_face[k2] <= 2 && e.hogu_face[A] <= 2 && qa + q > 0.01 && e.strong4_both[p4x][p4y] == 1) {
        wv = static_cast<float>(wv * qa / (qa + q));
      }
    } else if (e.hogu_face[E] <= 3) {
      wv *= 1.2f;
    }
  }
  if (fe >= 6) wv *= 0.7f;
  else if (fe == 5) wv *= 0.8f;
  else if (fe == 3) wv *= 1.3f;
  const int atari = e.dol_dansu[E][0];
  if (atari >= 2) {
    wv *= 0.25f;
  } else if (atari == 1) {
    const int d = e.dol_dansu[E][1];
    if (e.dol_status[d] == 0) wv *= 1.4f;
    else if (e.dol_status[d] == 2 && e.mal_ptr(e.mal_dol[d])->saf > 0.1f)
      wv = e.dol_value[d] <= 40 ? static_cast<float>(wv * 10.0 / (e.dol_value[d] + 10)) : wv * 0.2f;
  }
  if (e.strong4_both[x][y] == 1) {
    const DolRecord* rE = e.dol_ptr(E);
    int g = 0;
    // g sums what E could gain at its other extension points. The point itself is left out because
    // the stone would occupy it.
    for (int i = 1; i <= rE->increase_face_count; ++i)
      if (!(rE->increase_face_x[i] == x && rE->increase_face_y[i] == y)) g += rE->increase_face_gain[i];
    const int ha = e.hogu_face[A];
    if (ha < fe) {
      if (ha == fe - 1 && g <= 1) wv *= 1.2f;
    } else if (g <= 2) {
      if (fe > 3 || g == 2) {
        wv *= 1.3f;
      } else {
        const double v = e.dol_value[E];
        // The slope joins the flat factors: worth 10 gives 21 / 15 = 1.4 and worth 15 gives about
        // 1.73. The line for g = 1 does the same between 15 and 20.
        if (g <= 0) wv = v > 15 ? wv * 1.7f : v <= 10 ? wv * 1.4f : static_cast<float>(wv * (v + 11) / 15);
        else wv = v > 20 ? wv * 1.7f : v <= 15 ? wv * 1.4f : static_cast<float>(wv * (v + 6) / 15);
      }
    }
  }
  if (e_lone && fe == 3 && (x == 2 || x == 18 || y == 2 || y == 18) && e.dol_status[E] == 4) {
    if (fmake_do_twin(e, x, y, A, s, kSlotTrial)) {
      mark_related_dols(e, E);
      search_dol(e, E, s, 1, 0);
      // The result and E's worth are both read while the trial stone is still down. This bonus
      // does not carry f, so it can count even where the link trial gave 0.
      if (e.search_result == -7) {
        const double t = e.mal_dol_count[me] == 1 ? se - 0.05 : weight_curve_06(e, se);
        wv = static_cast<float>(wv + compress_dol_worth(e, E) * t * w * 100);
      }
      recover(e, x, y, kSlotTrial);
    }
  }
  if (fe >= 5) {
    e.found_count = 0;
    side_dol_cross(e, en, p4x, p4y);
    if (e.found_count >= 1) {
      const int h = e.found_list[1];
      const double prod = static_cast<double>(e.dol_ptr(h)->safety) * e.dol_ptr(E)->safety;
      // Two nearly safe enemy chains leave little to gain from parting them. The factor is 1 at a
      // product of 0.8 and falls to 0 at 1.
      if (e.dol_face[h] >= 4 && prod > 0.8) wv = static_cast<float>((1 - prod) * wv * 5);
    }
  }
  um[x][y] = static_cast<int>(um[x][y] + wv);
  // p4 was empty at the start, so a stone here means that a trial was not fully taken back.
  if (e.pan[p4x][p4y] != 0) debug_trace("error in upperup");

  if (sa > se) v1 = static_cast<float>(v1 * 0.4 / (weak_bracket_low(se, (sa - se) * 0.7) + 0.4));
  if (a_lone2) {
    // A's other liberty, with the point beside counted as filled.
    int lx, ly;
    other_liberty(e, A, p4x, p4y, &lx, &ly);
    e.found_count = 0;
    if (lx != 0) side_dol_diag(e, e.color_of_dol[A], lx, ly);
    if (e.found_count == 1 && p4x >= 5 && p4x <= 15 && p4y >= 5 && p4y <= 15) v1 *= 0.75f;
  }
  // Falls evenly from full value at 0.7 to a quarter at 1.
  if (sa >= 0.7f) v1 = static_cast<float>(v1 * (1 - (sa - 0.7) * 2.5));
  const int la = e.dol_face[A];
  if (la >= 6) v1 *= 0.4f;
  else if (la == 5) v1 *= 0.6f;
  else if (la == 4) v1 *= 0.85f;
  const int k = s4e[p4x][p4y], m = s4o[p4x][p4y];
  const double g = make_face1(e, s, p4x, p4y) - la;
  double value = 0;
  if (k == 0) {
    if (m < 2) {
      // The relative change in liberties scales v1: la = 2 and g = 2 give 2 / 2.2 + 1, about 1.91.
      // With two or more own neighbours counted, the point keeps 0.
      value = (g / (la + 0.2) + 1) * v1;
      if (e.strong8_both[p4x][p4y] <= 2) value *= 1.2;
    }
  } else if (k == 1) {
    const int order[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int d = 0;
    for (const auto& o : order)
      if (d == 0 && e.pan[p4x + o[0]][p4y + o[1]] == en) d = e.dol_pan[p4x + o[0]][p4y + o[1]];
    if (e.dol_status[d] >= 3) {
      double q = g / (la + 0.2);
      if (s8e[p4x][p4y] >= 3) q *= 0.4;
      value = (q + 1) * v1 * 1.5;
    }
  }
  // This writes to a second point besides (x,y), so the map is complete just after upperup has run
  // for every candidate.
  um[p4x][p4y] = static_cast<int>(um[p4x][p4y] + value);
}

}  // namespace tavik

namespace tavik {

// The value of (x,y) beside an own chain whose enemy neighbour stands diagonally to the point; 0 when none.
int diagonal_contact_value(GoEngine& e, int x, int y, float weight) {
  const int s = e.cur_side, en = -s;
  if (s != 1 && s != -1) return 0;
  const IntMap& s4o = s == 1 ? e.strong4_black : e.strong4_white;
  const IntMap& s4e = s == 1 ? e.strong4_white : e.strong4_black;
  const IntMap& s8e = s == 1 ? e.strong8_white : e.strong8_black;
  if (s4o[x][y] != 1 || s4e[x][y] > 1 || s8e[x][y] > 2) return 0;
  // Own neighbour, then the two diagonal points beside it where the enemy chain is taken from.
  static constexpr int kOrder[4][3][2] = {{{1, 0}, {1, 1}, {1, -1}},
                                          {{-1, 0}, {-1, 1}, {-1, -1}},
                                          {{0, 1}, {1, 1}, {-1, 1}},
                                          {{0, -1}, {1, -1}, {-1, -1}}};
  int o = 0, en_chain = 0;
  // The first own neighbour found settles o. For (10,10) with an own stone at (11,10), the enemy
  // chain is looked for at (11,11) and then (11,9), and no other neighbour is tried.
  for (const auto& k : kOrder) {
    if (e.pan[x + k[0][0]][y + k[0][1]] != s) continue;
    o = e.dol_pan[x + k[0][0]][y + k[0][1]];
    for (int i = 1; i <= 2 && en_chain == 0; ++i)
      if (e.pan[x + k[i][0]][y + k[i][1]] == en) en_chain = e.dol_pan[x + k[i][0]][y + k[i][1]];
    break;
  }
  // The strength map promised one own neighbour, so arriving here means that the map and the board
  // disagree.
  if (o == 0) {
    debug_trace("kjkjk");
    return 0;
  }
  if (en_chain == 0) return 0;
  float v = static_cast<float>(e.jip_sum[x][y] * 30.0 + old_mal_pair_value(e, en_chain, o) * 12);
  const int mo = e.mal_dol[o];
  const float se = e.mal_ptr(e.mal_dol[en_chain])->saf, so = e.mal_ptr(mo)->saf;
  if (se < so) v = static_cast<float>(v * 0.4 / (weak_bracket(se, so - se) + 0.4));
  v *= weight;
  if (se > so) v = static_cast<float>(v * 0.4 / (weak_bracket_low(so, (se - so) * 0.7) + 0.4));
  if (so >= 0.7f) v = static_cast<float>(v * (1 - (so - 0.7) * 2.5));
  const int lo = e.dol_face[o];
  if (lo >= 6) v *= 0.4f;
  else if (lo == 5) v *= 0.6f;
  else if (lo == 4) v *= 0.85f;
  if (so < 0.2f && e.mal_dol_count[mo] == 1 && e.dol_face[en_chain] >= 3) v *= 0.7f;
  // lo is at least 1 because (x,y) itself is a liberty of o, so the divisions below are sound. lo
  // = 3 with g = 1 scales v by about 1.33.
  const double g = make_face1(e, s, x, y) - lo;
  if (s4e[x][y] == 0) return static_cast<int>((g / lo + 1) * v);
  const int order[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  int d = 0;
  for (const auto& k : order)
    if (d == 0 && e.pan[x + k[0]][y + k[1]] == en) d = e.dol_pan[x + k[0]][y + k[1]];
  // The one enemy chain touching the point has to stand at status 3 or more, otherwise the contact
  // earns nothing.
  if (e.dol_status[d] < 3) return 0;
  if (e.mal_dol_count[mo] == 1 && e.dol_stones[o] <= 2 && best_supporting_mal(e, mo) == 0) v *= 0.3f;
  return static_cast<int>((g / lo + 1) * v * 1.6);
}

// The upperup values of every empty legal inner point, or the diagonal contact value where they are small.
void old_upperup_pass(GoEngine& e, MoveMap map, float weight) {
  // Collected apart from map because upperup also adds to the point beside. The second loop may
  // judge a point once all of these additions are in.
  MoveMap u = {};
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y)
      if (e.pan[x][y] == 0 && !is_illegal_point(e, x, y, e.cur_side)) upperup(e, x, y, u, weight);
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) continue;
      const int v = u[x][y];
      // A small upperup value is dropped, not added to, and the diagonal contact value takes its
      // place at 0.4 of the weight.
      if (v < 5) {
        map[x][y] += diagonal_contact_value(e, x, y, static_cast<float>(weight * 0.4));
      } else if (x == 2 || y == 2 || x == 18 || y == 18) {
        // Second-line values fade as the game goes on: v = 50 adds 30 at move 40 and nothing from
        // move 100.
        if (e.move_number <= 100) map[x][y] = static_cast<int>(map[x][y] + (100 - e.move_number) * v * 0.01);
      } else {
        map[x][y] += v;
      }
    }
}

}  // namespace tavik

// The stone safety factor: what the enemy gains by extending out of the atari
// a stone gives, how safe the stone and its neighbours stay, and whether the
// extension cuts own chains apart.
#include "choice/stone_safety.h"

#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/liberty_reads.h"

namespace tavik {
namespace {

// Rates a stone by trying it on the board, finding the one enemy chain it leaves in atari, and
// weighing that chain's extension against the stone's own shape and liberties. The trials share
// one undo slot, so a placement is recovered before the next one and before the function returns.
// Facts that need the point empty are gathered between two trials of the stone. Scans leave their
// results in the engine's found list, so these must be read before the next scan.
constexpr int kSlot = kSlotGroupRead2;

// The chain of colour with one liberty on or next to (x,y) when it is the only one, else 0.
int lone_atari_chain(GoEngine& e, int colour, int x, int y) {
  e.found_count = 0;
  side_dol_cross_libs(e, colour, x, y, 1);
  return e.found_count == 1 ? e.found_list[1] : 0;
}

// The size of the chain's group capped at 16, lowered for a group of safety below 0.15.
double weak_group_size(GoEngine& e, int g) {
  const MalRecord* r = e.mal_ptr(e.mal_dol[g]);
  double c = std::min(static_cast<double>(r->size), 16.0);
  // The factor 6.67 is about 1/0.15, so the reduction starts without a jump at 0.15. A group of
  // size 10 and safety 0.09 gives 10 * 0.6 = 6.
  if (r->saf < 0.15f) c *= r->saf * 6.67;
  return c;
}

// The weak count of the atari: the support around the point behind the stone
// and the weak own chains beside the enemy's extension point.
int weak_count(GoEngine& e, int own, int x, int y, int d, int en, int ex, int ey) {
  int px = 0;
  int py = 0;
  const auto holds = [&](int sx, int sy) { return e.pan[sx][sy] == -own && e.dol_pan[sx][sy] == en; };
  // The point is the extension mirrored across the stone: a stone on (4,4) with the enemy chain on
  // (5,4) and the extension on (5,5) gives (4,3). When both tests hold, the second one overwrites
  // this result.
  if (holds(x + 1, y) || holds(x - 1, y)) {
    px = x;
    py = 2 * y - ey;
  }
  if (holds(x, y + 1) || holds(x, y - 1)) {
    px = 2 * x - ex;
    py = y;
  }
  int w = count_safe_square3(e, px, py, own) < 3 ? 1 : 0;
  e.found_count = 0;
  side_dol_diag(e, own, ex, ey);
  IdList near;
  std::copy(e.found_list, e.found_list + e.found_count + 1, near);
  const int n = e.found_count;
  for (int k = 1; k <= n; ++k) {
    const int g = near[k];
    if (g == d || e.dol_face[g] > 2 || e.dol_status[g] < 2) continue;
    const MalRecord* r = e.mal_ptr(e.mal_dol[g]);
    if (r->saf > 0.1f && r->saf < 0.5f) {
      if (r->size > 20) w += 2;
      else if (r->size > 10) w += 1;
    }
  }
  // One sign of weakness is forgiven. Thin support counts 1 and a shaky group of size 25 counts 2,
  // so together they return 2, while thin support by itself returns 0.
  return std::max(w - 1, 0);
}

}  // namespace

// The safety factor of a stone of colour on (x,y).
double stone_safety_factor(GoEngine& e, int x, int y, int colour) {
  const int own = colour;
  const int enemy = -own;
  if (is_illegal_point(e, x, y, own)) return 0.0;
  if (is_hogu(e, enemy, x, y)) return 0.8;
  {
    const int k = lone_atari_chain(e, enemy, x, y);
    if (k != 0 && is_pe_stone(e, k)) return 1.0;
  }

  // The atari the stone gives.
  if (!fmake_do(e, x, y, 1, own, kSlot)) return 1.0;
  const int d = e.dol_pan[x][y];
  const int lone = lone_atari_chain(e, enemy, x, y);
  if (lone == 0) {
    recover(e, x, y, kSlot);
    return 1.0;
  }
  const int en = e.dol_dansu[d][0] >= 1 ? e.dol_dansu[d][1] : lone;
  if (is_pe_stone(e, en)) {
    recover(e, x, y, kSlot);
    return 1.0;
  }
  int ex = 0;
  int ey = 0;
  get_one_face(e, en, &ex, &ey);

  // The enemy's extension.
  bool cut_mark = false;
  int w = 0;
  if (is_illegal_point(e, ex, ey, enemy)) {
    // The count is read before recover takes the trial position away. The enemy cannot extend
    // here, so what matters is whether it can capture one of our chains in atari instead: 1.15 if
    // not, 0.75 if so.
    const bool free = e.dol_dansu[en][0] == 0;
    recover(e, x, y, kSlot);
    return free ? 1.15 : 0.75;
  }
  // An enemy chain with one of our chains in atari beside it gets 0 here, which skips the tests
  // for the other atari and for the cut.
  const int le = e.dol_dansu[en][0] == 0 ? make_face1(e, enemy, ex, ey) : 0;
  if (le >= 2) {
    w = weak_count(e, own, x, y, d, en, ex, ey);
    recover(e, x, y, kSlot);
    if (!is_illegal_point(e, ex, ey, own) && fmake_do(e, ex, ey, 1, own, kSlot)) {
      // The atari from the other side is tried. If the enemy chain then reaches fewer than two
      // liberties by playing (x,y), that side is the better one and this stone earns 0.8.
      const bool chased = e.dol_dansu[en][0] == 0 && make_face1(e, enemy, x, y) < 2;
      recover(e, ex, ey, kSlot);
      if (chased) return 0.8;
    }
    e.found_count = 0;
    side_dol_cross(e, own, ex, ey);
    if (e.found_count == 2) {
      const int a = e.found_list[1];
      const int b = e.found_list[2];
      // The link is measured before and after an enemy stone on the extension point, and a drop
      // through 0.95 counts as a cut. When the extension has just two liberties no factor is
      // returned here; cut_mark adds 0.5 to the enemy's gain later.
      if (dol_pair_link(e, a, b) > 0.95f && fmake_do(e, ex, ey, 1, enemy, kSlot)) {
        const float after = dol_pair_link(e, a, b);
        recover(e, ex, ey, kSlot);
        if (after < 0.95f) {
          if (le >= 4) return 0.8;
          if (le == 3) return 0.87;
          cut_mark = true;
        }
      }
    }
  } else {
    recover(e, x, y, kSlot);
  }

  // The point without the stone.
  const bool ne4 = make_face1(e, enemy, x, y) >= 4;
  const bool hl = is_hogu(e, enemy, ex, ey);
  e.found_count = 0;
  side_dol_cross(e, own, x, y);
  const bool single = e.found_count == 1 && count_colour_cross(e, x, y, own) >= 2;
  const bool triangle = count_empty_triangles(e, x, y, own) >= 1;

  // The stone again: its shape and liberties.
  if (!fmake_do(e, x, y, 1, own, kSlot)) return 1.0;
  const int nd = e.dol_pan[x][y];
  bool adj = false;
  bool mouth = false;
  bool near = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (e.pan[nx][ny] == own) adj = true;
    if (on_board(nx, ny) && is_hogu(e, own, nx, ny)) mouth = true;
    if (nx == ex && ny == ey) near = true;
  });
  const int ld = e.dol_face[nd];
  double b;
  // The extension point touches the stone here, so extending also takes one of its liberties. That
  // is why these scores lie below those of the branches further down.
  if (near && ld < 3) {
    b = mouth ? 0.0 : -0.5;
    if (ld == 2 && !face2_alive(e, nd)) b -= 0.7;
  } else if (near) {
    b = mouth || (adj && ld >= 5) ? 2.0 : ld >= 4 ? 1.0 : 0.0;
  } else if (mouth || (adj && ld >= 4)) {
    b = 2.2;
  } else if (ld >= 3) {
    b = 1.4;
  } else if (ld == 1) {
    b = 0.5;
  } else {
    double t = 0.0;
    find_dol_free_side_point(e, nd, 2);
    const int n = std::min(e.point_list.count, 2);
    int lx[2];
    int ly[2];
    for (int i = 0; i < n; ++i) {
      lx[i] = e.point_list.x[i + 1];
      ly[i] = e.point_list.y[i + 1];
    }
    // A liberty next to the extension point, or one where an own stone would have fewer than four
    // liberties, is no useful follow-up. A best value t of 10 gives b = 0.8 + 0.5 = 1.3, and b
    // stops at 1.6.
    for (int i = 0; i < n; ++i) {
      if (std::abs(lx[i] - ex) + std::abs(ly[i] - ey) == 1) continue;
      if (make_face1(e, own, lx[i], ly[i]) < 4) continue;
      t = std::max(t, static_cast<double>(e.trial_move_value[lx[i]][ly[i]]));
    }
    b = 0.08 * t + 0.5;
    if (!face2_alive(e, nd)) b -= 0.5;
    b = std::min(b, 1.6);
  }
  if (triangle) b -= 1.5;
  else if (single) b -= 1.0;

  // The enemy's gain by extending.
  const int k = make_face1(e, enemy, ex, ey) - e.dol_face[en];
  double p;
  if (hl) p = k >= 2 ? 0.5 : k == 1 ? -0.25 : -1.0;
  else p = k >= 2 ? 2.0 : k == 1 ? 1.0 : 0.0;
  if (count_empty_triangles(e, ex, ey, enemy) >= 1) p = std::min(p - 1.5, 0.0);
  if (cut_mark) p += 0.5;
  if (w >= 2) p += 0.75;
  else if (w == 1) p += 0.4;

  double q = b - p;
  if (ne4) q += 0.6;
  if (!near) {
    const auto& pn = e.pan;
    const bool across_x = pn[x - 1][y] == enemy && pn[x + 1][y] == enemy && pn[x][y - 1] != enemy &&
                          pn[x][y + 1] != enemy;
    const bool across_y = pn[x][y - 1] == enemy && pn[x][y + 1] == enemy && pn[x - 1][y] != enemy &&
                          pn[x + 1][y] != enemy;
    if (across_x || across_y) q += 1.0;
  }
  // The limits keep f between 0.625 and 1.375 before the own chains are counted in.
  q = std::clamp(q, -2.5, 2.5);
  double f = 1 + 0.15 * q;

  // Own chains in atari beside the enemy chain.
  const int gs = std::min(e.dol_dansu[en][0], kDansuCap);
  int lx = ex;
  int ly = ey;
  if (gs >= 1) {
    double u = 0.0;
    for (int i = 1; i <= gs; ++i) {
      const int g = e.dol_dansu[en][i];
      int gx = 0;
      int gy = 0;
      get_one_face(e, g, &gx, &gy);
      if (is_pe_stone(e, g) || atari_extension_fails(e, gx, gy, g)) continue;
      u = std::max(u, e.groups_ready != 1 ? 16.0 : weak_group_size(e, g));
    }
    for (int i = 1; i <= gs; ++i) {
      const int g = e.dol_dansu[en][i];
      int gx = 0;
      int gy = 0;
      get_one_face(e, g, &gx, &gy);
      e.found_count = 0;
      side_dol_cross_libs(e, e.color_of_dol[g], gx, gy, 2);
      if (e.found_count > 0) u = std::min(u + 12, 16.0);
      lx = gx;
      ly = gy;
    }
    // Since 16 * 0.063 is about 1, u = 0 leaves f nearly as it is and u = 16 brings it to 0.5.
    // With f = 1.3 and u = 8 the result is 0.8 * 8 * 0.063 + 0.5, about 0.90.
    f = (f - 0.5) * (16 - u) * 0.063 + 0.5;
  }

  // Own chains at the liberty.
  e.found_count = 0;
  side_dol_cross(e, own, lx, ly);
  if (e.found_count > 0) {
    double v = 16.0;
    if (e.groups_ready == 1) {
      const int g = e.found_list[1];
      v = weak_group_size(e, g);
      if (e.dol_face[g] >= 5) v = 0;
      else if (e.dol_face[g] == 4) v *= 0.3;
      else if (e.dol_face[g] == 3) v *= 0.6;
      if (e.dol_status[nd] >= 3) {
        const int gm = e.mal_dol[g];
        const MalRecord* gr = e.mal_ptr(gm);
        const double c12 = weight_curve_12(e, gr->saf) * gr->size_weight;
        e.found_count = 0;
        side_mal_diag(e, own, x, y);
        for (int i = 1; i <= e.found_count; ++i) {
          const int m = e.found_list[i];
          if (m < 1 || m == gm) continue;
          const MalRecord* r = e.mal_ptr(m);
          if (weight_curve_41(e, r->saf) * r->size_weight > 1.2 * c12) {
            v = 0;
            break;
          }
        }
      }
    }
    // The same scale pulls f towards 0.7, from above or from below, and fully so at v = 16.
    f = (f - 0.7) * (16 - v) * 0.063 + 0.7;
  }
  recover(e, x, y, kSlot);
  return f <= 1 ? f : 1 + 0.65 * (f - 1);
}

}  // namespace tavik

// The defence against the enemy's crosscut of an own diagonal pair.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/lookahead.h"
#include "groups/mal_build.h"
#include "groups/weight_curves.h"
#include "shapes/crosscut.h"
#include "shapes/point_copy.h"
#include "shapes/recorders.h"
#include "shapes/split_context.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// The base value of the defence by the enemy chains around the centre.
float defence_base(GoEngine& e, int en, int x, int y) {
  // A lone enemy chain with fewer than four liberties ranks as high as two chains; more liberties
  // lower the base. The found list counts from 1.
  e.found_count = 0;
  side_dol_cross(e, en, x, y);
  if (e.found_count >= 2) return 93.5f;
  if (e.found_count == 0) return 55.0f;
  const int l = e.dol_face[e.found_list[1]];
  return l < 4 ? 93.5f : l == 4 ? 88.0f : 79.75f;
}

// Whether the enemy finds a chain of colour c around the centre.
bool any_dol_diag(GoEngine& e, int c, int x, int y) {
  e.found_count = 0;
  side_dol_diag(e, c, x, y);
  return e.found_count > 0;
}

// The line of (x,y) from the nearest edge.
int line_of(int x, int y) { return std::min({x, y, 20 - x, 20 - y}); }

// The recording of the defence value V at points around the centre.
struct Placement {
  GoEngine& e;
  int (*map)[20];  // the defence map
  int o;
  float V;
  int x, y;
  void R(int px, int py, float f) const { record_move_value_shaped(e, V, o, px, py, map, f); }
  void centre_and_neighbours(float fc, float fn) const {
    R(x, y, fc);
    R(x, y + 1, fn);
    R(x, y - 1, fn);
    R(x + 1, y, fn);
    R(x - 1, y, fn);
  }
};

}  // namespace

// The defence of the own pair on 54 and 65 against the enemy's cut at the centre.
void crosscut_defence_rule(GoEngine& e, int o, const ShapeWindow& w, MoveMap map, MoveMap /*other_map*/) {
  // Works from the enemy's side: the enemy stone is played at the centre as a trial, the own
  // losses are measured, and after the stone is taken back the value is spread over the own moves
  // that could prevent the cut.
  const int en = -o;
  const int x = w.x[55], y = w.y[55];
  if (!(x >= 2 && x <= 18 && y >= 2 && y <= 18) || w.pan[55] != 0) return;
  if (is_illegal_point(e, x, y, o) || is_hogu(e, o, x, y) || is_hogu(e, en, x, y)) return;
  if (!(w.pan[65] == o && w.pan[54] == o && w.pan[64] == en)) return;
  const int A = w.dol[54], B = w.dol[65], E = w.dol[64];
  float base = defence_base(e, en, x, y);
  if (e.dol_face[A] == 1 || e.dol_face[B] == 1) return;
  e.found_count = 0;
  side_dol_jump_diag(e, en, x, y);
  const bool far = e.found_count > 0;
  if (!fmake_do(e, x, y, 1, en, 30)) return;
  const int dC = e.dol_pan[x][y];
  const auto end = [&] { recover(e, x, y, 30); };
  int k = 0;
  if (!far) {
    // Chains with one liberty were turned away before the trial, so a lone stone down to one here
    // has just lost a liberty to the cutting stone. If it can run out to more than two liberties
    // while its partner has more than three, the value is later cut to 0.6.
    const auto weak_pair = [&](int a, int b) {
      if (!(e.dol_stones[a] == 1 && e.dol_face[a] == 1 && e.dol_face[b] > 3)) return false;
      int lx = 0, ly = 0;
      get_one_face(e, a, &lx, &ly);
      return make_face1(e, o, lx, ly) > 2;
    };
    if (weak_pair(A, B) || weak_pair(B, A)) k = 1;
  }
  if (e.dol_status[E] == 0 || dol_link_at(e, A, B) > 0.8f || e.dol_status[A] < 3 || e.dol_status[B] < 3)
    return end();
  const int st = e.dol_status[E];
  // When the enemy stone on 64 is in play and worth enough, the centre only counts if it is also
  // one of the listed moves that kill that chain.
  if ((st == 1 || st == 2) && e.mal_ptr(e.mal_dol[E])->saf > 0.12f && e.dol_value[E] >= 10.0f) {
    const DolRecord* r = e.dol_ptr(E);
    bool listed = false;
    for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i) listed = listed || (r->kill_x[i] == x && r->kill_y[i] == y);
    if (!listed) return end();
  }
  if (e.dol_face[E] == 1) {
    int lx = 0, ly = 0;
    get_one_face(e, E, &lx, &ly);
    e.found_count = 0;
    side_dol_cross_libs(e, e.color_of_dol[E], lx, ly, 2);
    if (e.found_count > 0) return end();
  }
  // The reading has to happen with the cutting stone on the board, and its result is copied at
  // once because the engine keeps it in a shared field. A result of -7 drops the shape, 7 keeps
  // the whole base and others keep 0.65 of it.
  mark_related_dols(e, dC);
  search_dol(e, dC, o, 1, 0);
  const int read = e.search_result;
  e.split_relink_flag = 1;
  SplitContext ctx{};
  if (!split_context(e, x, y, dC, A, B, ctx) || ctx.mA == ctx.mB || read == -7) return end();
  const float bc = chain_safety_gain_bent(e, dC);
  const float bA = safety_gain_bent(e, A), bB = safety_gain_bent(e, B), bE = safety_gain_bent(e, E);
  // The same balance as the attack on two separate groups, with the enemy as the cutter. An
  // addition of 0.2 here is worth 0.3 after the slope of 1.5, so a balance of 0 then reaches the
  // cap of 1.3.
  float t = 0.7f * bE + bc - bA - bB;
  if (w.own8[55] < 3)
    t += 0.2f;
  else if (w.own8[55] == 3 && w.enemy4[55] > 0)
    t += 0.15f;
  t = static_cast<float>((1.5f * t + 1.0f) * link_safety_factor(e, ctx.mA, ctx.mB, bA, bB));
  t = std::clamp(t, 0.0f, 1.3f);
  // The trial stone has to come off before the placements below, which try own stones at the
  // centre and around it.
  recover(e, x, y, 30);
  if (read != 7) base *= 0.65f;
  base *= t;
  const int mA = ctx.mA, mB = ctx.mB, mC = ctx.mE;
  const int mE = e.mal_dol[E];
  const MalRecord* rC = e.mal_ptr(mC);
  const MalRecord* rE = e.mal_ptr(mE);
  float V = rC->size * static_cast<float>(weight_curve_38(e, rC->saf)) +
            rE->size * static_cast<float>(weight_curve_38(e, rE->saf));
  const int fs = mal_face_sum(e, mE);
  float q1 = ctx.q1, q2 = ctx.q2;
  if (fs > 3) {
    // More liberties around the enemy's 64 group lower both own safeties: a sum of 8 takes off
    // 0.05, and from 13 on it is 0.1.
    const float drop = fs < 13 ? static_cast<float>(fs - 3) * 0.01f : 0.1f;
    q1 -= drop;
    q2 -= drop;
  }
  if (e.mal_dol_count[mA] == 1) q1 = std::max(0.0f, q1 - single_dol_drop(e.dol_face[A]));
  if (e.mal_dol_count[mB] == 1) q2 = std::max(0.0f, q2 - single_dol_drop(e.dol_face[B]));
  double x1 = 0.0, x2 = 0.0;
  crosscut_pair_losses(e, mA, mB, o, q1, q2, ctx.q3, &x1, &x2);
  // With a safe cross for the enemy at the centre the smaller loss counts half instead of a fifth:
  // losses of 10 and 5 give 12.5 rather than 11.
  const double smaller = count_safe_cross(e, x, y, en) >= 1 ? 0.5 : 0.2;
  const float pv = static_cast<float>(std::max(x1, x2) + smaller * std::min(x1, x2));
  V = std::max(V, pv);
  V *= linked_pair_scale(dol_link_at(e, A, B));
  V *= base;
  if (k == 1) V *= 0.6f;
  // A force of 0.5 on cell 44 leaves 0.65 of the value.
  if (w.force[44] > 0.0f) V *= 1.0f - 0.7f * w.force[44];
  if (e.dol_face[E] == 2 && e.dol_stones[E] == 1) {
    // The roles are swapped against the attack: the enemy is the mover, so the class plane is the
    // own one.
    V *= side_cell_damping(w, w.own_class, en, 53, 73, 62);
    V *= side_cell_damping(w, w.own_class, en, 75, 73, 84);
  }
  const Placement p{e, map, o, V, x, y};
  const int lA = e.dol_face[A], lB = e.dol_face[B];
  const auto extensions = [&] {
    const int dx[4] = {0, 0, 1, -1}, dy[4] = {1, -1, 0, 0};
    const bool open[4] = {y < 18, y > 2, x < 18, x >= 3};
    for (int i = 0; i < 4; ++i) {
      const int nx = x + dx[i], ny = y + dy[i];
      if (!open[i] || e.pan[nx][ny] != 0 || is_hogu(e, en, nx, ny)) continue;
      // Across the step: the enemy on the side with an own stone of more than 2 liberties beside the centre.
      const int sx = dy[i], sy = dx[i];
      // For a step up from the centre this looks for an enemy stone diagonally above, on the same
      // side as an own stone level with the centre. Such a step earns the highest factors; without
      // it both own chains need more than two liberties.
      const auto held = [&](int s) {
        const int ex = nx + s * sx, ey = ny + s * sy;  // beside the neighbour
        const int ox = x + s * sx, oy = y + s * sy;    // beside the centre
        return e.pan[ex][ey] == en && e.pan[ox][oy] == o && e.dol_face[e.dol_pan[ox][oy]] > 2;
      };
      if (held(1) || held(-1)) {
        p.R(nx, ny, line_of(nx, ny) == 2 ? 1.25f : 1.5f);
      } else if (lA > 2 && lB > 2) {
        const int line = line_of(nx, ny);
        p.R(nx, ny, line == 2 ? 0.8f : line == 3 ? 1.0f : 1.1f);
      }
    }
  };
  // Unless this test holds, the centre is the only point recorded, and the extensions are skipped.
  if (!is_hogu_point(e, o, x, y)) return p.R(x, y, 1.0f);
  if (x < 3 || x > 17 || y < 3 || y > 17) {
    p.R(x, y, 0.7f);
  } else if (x == 3 || x == 17 || y == 3 || y == 17) {
    p.centre_and_neighbours(lA == 2 || lB == 2 ? 0.9f : 0.8f, 0.8f);
  } else if (lA == 2 && lB == 2) {
    p.R(x, y, 1.0f);
  } else if (lA == 2 || lB == 2) {
    // D is the chain with two liberties, which needs the help, and O its partner.
    const int D = lA == 2 ? A : B;
    const int O = lA == 2 ? B : A;
    const int cD = e.color_of_dol[D];
    if (any_dol_diag(e, -cD, x, y)) {
      p.centre_and_neighbours(1.0f, 1.0f);
    } else {
      const int da[4] = {1, -1, 1, -1}, db[4] = {1, 1, -1, -1};
      // A diagonal point qualifies when it is empty and a stone there would have at least two
      // liberties more than D, that is four or more.
      const auto hanging = [&](int a, int b) {
        const int hx = x + a, hy = y + b;
        return e.pan[hx][hy] == 0 && !is_hogu_edge(e, cD, hx, hy) && make_face1(e, cD, hx, hy) >= e.dol_face[D] + 2;
      };
      bool done = false;
      // First choice is the diagonal point straight across from a stone of O. The first hit is
      // recorded alone, without the centre or its neighbours, though the extensions still follow.
      for (int i = 0; i < 4 && !done; ++i)
        if (hanging(da[i], db[i]) && e.dol_pan[x - da[i]][y - db[i]] == O && e.pan[x - da[i]][y - db[i]] != 0) {
          p.R(x + da[i], y + db[i], 1.2f);
          done = true;
        }
      if (!done) {
        for (int i = 0; i < 4; ++i) {
          const int a = da[i], b = db[i];
          const bool beside = (e.dol_pan[x + a][y] == D && e.pan[x + 2 * a][y] == -cD) ||
                              (e.dol_pan[x][y + b] == D && e.pan[x][y + 2 * b] == -cD);
          if (hanging(a, b) && beside) {
            p.R(x + a, y + b, 1.2f);
            break;
          }
        }
        p.R(x, y, 1.0f);
        const int nx[4] = {0, 0, 1, -1}, ny[4] = {1, -1, 0, 0};
        for (int i = 0; i < 4; ++i) {
          // The neighbour straight across from a lone stone of D is left out; the others get the
          // whole value.
          const int ox = x - nx[i], oy = y - ny[i];
          const bool lone_d = e.dol_pan[ox][oy] == D && e.pan[ox][oy] != 0 && e.dol_stones[D] == 1;
          if (!lone_d) p.R(x + nx[i], y + ny[i], 1.0f);
        }
      }
    }
  } else {
    // Neither chain has two liberties here. One with three, the chain on 54 first, is helped at
    // its own liberties if no enemy chain stands diagonally; only points that lead to more than
    // four liberties are recorded.
    const int D = lA == 3 ? A : lB == 3 ? B : 0;
    if (D != 0 && !any_dol_diag(e, -e.color_of_dol[D], x, y)) {
      find_dol_free_side_point(e, D, e.dol_face[D]);
      int lx[kPointListCap], ly[kPointListCap];
      const int n = copy_point_list(e, lx, ly);
      for (int i = 1; i <= n; ++i)
        if (make_face1(e, o, lx[i], ly[i]) > 4) p.R(lx[i], ly[i], 1.1f);
    } else {
      p.centre_and_neighbours(1.0f, 1.0f);
    }
  }
  extensions();
}

}  // namespace tavik

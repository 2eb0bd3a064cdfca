#include "tactics/search_eval.h"

#include <type_traits>

#include "board/core.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_edges.h"
#include "tactics/search_eval_steps.h"
#include "tactics/search_filter.h"
#include "tactics/search_points.h"
#include "tactics/search_shapes.h"
#include "tactics/search_targets.h"

namespace tavik {

namespace {

// The four diagonal steps in the order (x+1,y+1), (x+1,y-1), (x-1,y+1), (x-1,y-1).
constexpr int kDiagonalSE[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// v x f, truncated toward zero.
int tr(double v) { return static_cast<int>(v); }

// What a chain of l liberties loses by one liberty less, by the weights of
// liberty_weight: lw(w, l - 1) - lw(w, l), which is 0 from 8 liberties on and
// below one liberty.
constexpr int kDropCount = 8;
struct LibertyDrops {
  int v[kDropCount];
};
constexpr LibertyDrops kLibertyDrops = [] {
  LibertyDrops d{};
  for (int l = 0; l < kDropCount; ++l) d.v[l] = lw(liberty_weight, l - 1) - lw(liberty_weight, l);
  return d;
}();
constexpr bool drops_vanish_outside() {
  for (int l = -2; l <= kLibertyWeightSize + 1; ++l)
    if ((l < 0 || l >= kDropCount) && lw(liberty_weight, l - 1) != lw(liberty_weight, l)) return false;
  return true;
}
static_assert(drops_vanish_outside());
int liberty_drop(int l) { return static_cast<unsigned>(l) < kDropCount ? kLibertyDrops.v[l] : 0; }

// The factor of a survey value by the liberties of the chain on the stone
// (inlined: the evaluator asks it for every stone around every candidate).
[[gnu::always_inline]] inline int survey_value(GoEngine& e, int x, int y, const float by_libs[5], bool open_rule) {
  const int c = e.dol_pan[x][y];
  const int l = e.dol_face[c];
  const float f = e.dol_target_weight[c];
  float k;
  if (l >= 5) {
    k = 0.0f;
  } else if (l == 1) {
    k = e.deep == 1 ? by_libs[1] : 0.0f;
  } else {
    k = by_libs[l];
    if (l == 2 && open_rule) {
      int n = 0, nx = 0, ny = 0;
      n = empty_neighbours(e, x, y, &nx, &ny);
      if (n >= 2) k = 0.0f;
    }
  }
  return static_cast<int>(f * k);
}

// Survey factors of a stone two points away in line by its chain's liberties (0 to 4), own and enemy.
constexpr float kOwnJumpK[5] = {0.0f, 1.0f, 7.0f, 3.5f, 1.5f};
constexpr float kEnemyJumpK[5] = {0.0f, 1.0f, 4.0f, 3.0f, 1.5f};
// Survey factors of a diagonal stone by its chain's liberties (0 to 4), own and enemy.
constexpr float kOwnDiagonalK[5] = {0.0f, 1.0f, 3.2f, 2.4f, 1.2f};
constexpr float kEnemyDiagonalK[5] = {0.0f, 2.0f, 4.0f, 2.4f, 1.2f};

// The survey value of the diagonal stone on a board cell: the chain's factor by its liberties.
[[gnu::always_inline]] inline int diagonal_survey(const GoEngine& e, int cell, const float by_libs[5]) {
  const int c = (&e.dol_pan[0][0])[cell];
  const int l = e.dol_face[c];
  const float f = e.dol_target_weight[c];
  const float k = l >= 5 ? 0.0f : l == 1 ? (e.deep == 1 ? by_libs[1] : 0.0f) : by_libs[l];
  return static_cast<int>(f * k);
}

// An enemy diagonal value above 100 counts its excess at 0.65.
int damp_enemy_diagonal(int v) { return v >= 101 ? tr(100 + 0.65 * (v - 100)) : v; }

// Whether the stone at (x,y) holds colour. Points next to or diagonal to a
// board point need no range test: the cells around the board hold no stone,
// and the evaluator reads those points directly.
bool holds(const GoEngine& e, int x, int y, int colour) { return on_board(x, y) && e.pan[x][y] == colour; }

// The other liberty of a two-liberty chain c than (x,y) (the first listed one
// unless it is (x,y)); (0,0) when the chain has fewer liberties.
void other_liberty(GoEngine& e, int c, int x, int y, int* qx, int* qy) {
  int lx[2], ly[2];
  two_liberties(e, c, lx, ly);
  const bool first_is_p = lx[0] == x && ly[0] == y;
  *qx = first_is_p ? lx[1] : lx[0];
  *qy = first_is_p ? ly[1] : ly[0];
}

// The cell steps of the diagonals, in kDiagonal order.
constexpr int kDiagonalCell[4] = {-22, 20, -20, 22};

// The summed weight of the open diagonal stones around the board cell P, bit b
// of open for kDiagonal[b] (a stone of one colour with both points between
// empty, as the survey found them), of the chains other than o. A chain's
// liberties give the weight: 15 for five or more, 7 for four, 4 for three, else 0.
int open_diagonal_weight(const GoEngine& e, int P, unsigned open, int o) {
  int k = 0;
  for (; open != 0; open &= open - 1) {
    const int c = (&e.dol_pan[0][0])[P + kDiagonalCell[__builtin_ctz(open)]];
    if (c == o) continue;
    const int l = e.dol_face[c];
    k += l >= 5 ? 15 : l == 4 ? 7 : l == 3 ? 4 : 0;
  }
  return k;
}

// Whether the point is on the second line (a coordinate 2 or 18).
bool second_line(int x, int y) { return x == 2 || x == 18 || y == 2 || y == 18; }

// Whether (x,y) is on the first line at a tiger's mouth of colour, checked off the board as no.
bool hogu_edge_at(GoEngine& e, int colour, int x, int y) { return on_board(x, y) && is_hogu_edge(e, colour, x, y); }

// One first-line connection along the column (or row) of an edge point:
// (lx, ly) the edge point, inward step (ix, iy), step along the edge (tx, ty).
bool first_line_connection(const GoEngine& e, int x, int y, int ix, int iy, int tx, int ty, int S) {
  const int E = -S;
  if (holds(e, x + ix, y + iy, S)) return false;
  for (int sgn = -1; sgn <= 1; sgn += 2) {
    const int ax = x + sgn * tx, ay = y + sgn * ty;
    const int bx = x + 2 * sgn * tx, by = y + 2 * sgn * ty;
    if (!on_board(bx, by)) continue;
    if (empty_point(e, ax, ay) && empty_point(e, ax + ix, ay + iy) && !holds(e, bx, by, E) &&
        holds(e, bx + ix, by + iy, S))
      return true;
  }
  return false;
}

}  // namespace

int own_jump_value(GoEngine& e, int /*dol*/, int x, int y) { return survey_value(e, x, y, kOwnJumpK, true); }

int enemy_jump_value(GoEngine& e, int /*dol*/, int x, int y) { return survey_value(e, x, y, kEnemyJumpK, true); }

int own_diagonal_value(GoEngine& e, int /*dol*/, int x, int y) {
  return diagonal_survey(e, cell_of(x, y), kOwnDiagonalK);
}

int enemy_diagonal_value(GoEngine& e, int /*dol*/, int x, int y) {
  return damp_enemy_diagonal(diagonal_survey(e, cell_of(x, y), kEnemyDiagonalK));
}

int shape_after_depth(int shape, int deep) {
  if (deep >= 6) shape = tr(shape * 4.0 / (deep - 1));
  if (deep >= 9) shape = tr(shape * 3.0 / (deep - 5));
  return shape;
}

int shape_with_attack(int shape, int A) {
  const int m = shape < A ? shape : A;
  return m < 31 ? shape + m : tr(shape + 31 + 0.3 * (m - 31));
}

int final_scaling(GoEngine& e, int total, float lossf) {
  if (e.sacrifice_flag == 1) {
    total = total >= 200 ? tr((total - 200) * 0.3 + 100) : tr(total * 0.5);
  } else if (lossf > 0.0f && total >= 1) {
    total = static_cast<int>(total / (lossf * 1.5f + total) * total);
  }
  return tr(total * 0.8);
}

namespace {

// finish_search_move, written into the evaluator at its returns.
[[gnu::always_inline]] inline int finish_move(GoEngine& e, int x, int y, int dol, int total, float lossf,
                                              const int enemy[], int n_enemy, const int own[], int n_own) {
  int result = final_scaling(e, total, lossf);
  const int C = e.color_of_dol[dol];
  if (e.cur_side == -C && e.dol_face[dol] == 2 && list_holds(enemy, n_enemy, dol)) {
    int ostones = 0;
    for (int i = 1; i <= n_own; ++i) ostones += e.dol_stones[own[i]];
    const int floor = ostones <= 1 ? 400 : ostones == 2 ? 250 : ostones == 3 ? 100 : 0;
    if (floor > 0) {
      if (!is_hogu_edge(e, C, x, y)) {
        if (result < floor) result = floor;
      } else {
        result = result + floor < floor ? result + floor : floor;
      }
    }
  }
  return result;
}

}  // namespace

namespace {

// The survey of the first n_gain liberty gains of the enemy chain c (of colour
// E) for the target T: the largest gain, at no tiger's mouth of E where it is
// 2 or more, the raises of it by such gains, the sum, and the losses next to
// T; the first entry of P = (x,y) goes to *at (0 when P is not listed).
[[gnu::always_inline]] inline EnemyGainFacts survey_gains(GoEngine& e, int c, int n_gain, int x, int y, int E,
                                                          int T, int* at) {
  const DolRecord* r = e.dol_ptr(c);
  int maxg = 0, nbig = 0, sumg = 0, nneg = 0;
  for (int k = 1; k <= n_gain && k < kFaceGainCap; ++k) {
    const int g = r->increase_face_gain[k];
    const int px = r->increase_face_x[k], py = r->increase_face_y[k];
    if (*at == 0 && px == x && py == y) *at = k;
    if (g > maxg) {
      if (g >= 2) {
        if (!(two_walls_of(e, E, px, py) && is_hogu_edge(e, E, px, py))) {
          ++nbig;
          maxg = g;
        }
      } else if (g == 1) {
        maxg = 1;
      }
    }
    sumg += g;
    if (g < 0) {
      bool by_target = false;
      for (int j = 0; j < 4; ++j)
        if (holds_dol(e, px + kSlotX[j], py + kSlotY[j], T)) by_target = true;
      if (by_target) ++nneg;
    }
  }
  return {c, maxg, nbig, sumg, nneg, -1.0f};
}

}  // namespace

// The defender's escape bonus through the tiger's mouths of S beside P.
float defender_escape(GoEngine& e, int x, int y, int S, int T, const int w[], unsigned mouths,
                      unsigned& link_mouths) {
  // A neighbour left out of mouths is no tiger's mouth of S (its walls rule it
  // out), and the escape bonus only reads the board, lifting again what it
  // marks: the answers still stand when the link asks.
  float esc = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const unsigned slot = 1u << (i ^ 1);
    if ((mouths & slot) == 0) continue;
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (is_empty_hogu_point(e, S, nx, ny))
      esc += static_cast<float>(escapebonus(e, nx, ny, T, w));
    else
      link_mouths &= ~slot;
  }
  return esc;
}

int eval_search_move(GoEngine& e, int x, int y, int dol) {
  SearchNodeFacts facts;
  return eval_search_move(e, x, y, dol, facts);
}

namespace {

// The sides an evaluation can be compiled for: the target's attacker, its
// owner, or either (read at run time), for a target of no colour.
enum class MoveSide { kAttacker, kOwner, kEither };

// Whether the point is on the first line, as the evaluation is compiled for it.
enum class PointLine { kInner, kFirst, kEither };

// Whether the node is at depth 1, the first move of the search, as the evaluation is compiled for it.
enum class NodeDepth { kFirstMove, kLater, kEither };

// eval_search_move with the side to move known as kSide says, at a point kLine
// says and a node kDepth says. The blocks marked [[unlikely]] run for few
// candidates; the mark only moves their code off the straight path of the copy.
template <MoveSide kSide, PointLine kLine, NodeDepth kDepth>
int eval_search_move_as(GoEngine& e, int x, int y, int dol, SearchNodeFacts& facts) {
  const int* w = liberty_weight;
  const int T = dol, C = e.color_of_dol[T];
  const int S = e.cur_side, E = -S;
  const bool attacker = kSide == MoveSide::kAttacker || (kSide == MoveSide::kEither && S == -C);
  const bool defender = kSide == MoveSide::kOwner || (kSide == MoveSide::kEither && S == C);
  const int Lt = e.dol_face[T];
  const int deep = e.deep;
  const bool first_move = kDepth == NodeDepth::kFirstMove || (kDepth == NodeDepth::kEither && deep == 1);

  // ---- start ----
  if (e.dol_stones[T] < 1) debug_trace("ERROR in alive");
  e.sacrifice_flag = 0;
  // The coordinates of P on the first line (edge_count: a coordinate of a board
  // point off 2..18 is 1 or 19), and whether there is one.
  const int edges_here =
      kLine == PointLine::kInner ? 0 : (static_cast<unsigned>(x - 2) > 16u) + (static_cast<unsigned>(y - 2) > 16u);
  const int edge = kLine == PointLine::kInner ? 0 : kLine == PointLine::kFirst ? 1 : edges_here != 0 ? 1 : 0;

  // ---- neighbour survey ----
  int OS = 0, ES = 0, occ = 0, own_cnt = 0;
  int own[5] = {0, 0, 0, 0, 0}, enemy[5] = {0, 0, 0, 0, 0};
  int n_own = 0, n_enemy = 0, sumlib = 0, own_atari = 0, enemy2 = 0, atari_chain = 0, cap = 0;
  int triA = 0, triB = 0;
  // The open diagonal stones of each colour (open_diagonal_weight).
  unsigned open_own = 0, open_enemy = 0;
  // The liberty codes of the listed chains (100 for one liberty, 10 for two,
  // 1 for three) and the stones of the own ones, summed as they are listed.
  int ecode = 0, ocode = 0, ostones = 0;
  auto code = [](int l) { return l == 1 ? 100 : l == 2 ? 10 : l == 3 ? 1 : 0; };
  const int* pan = &e.pan[0][0];
  const int P = cell_of(x, y);
  // P's empty neighbours (bit j for kSlotX[j], join step i at i ^ 1) that their
  // walls do not rule out as tiger's mouths of S and of E (mouth_candidates,
  // edge_mouth_candidates for E when P is on the first line).
  unsigned own_mouths = 0, enemy_mouths = 0;
  // Whether a stone of S stands two points from P in line over an empty point.
  bool own_jump = false;
  // One step of the survey, its direction known when compiled (kJoinX/kJoinY order).
  auto step = [&](auto I) __attribute__((always_inline)) {
    constexpr int i = decltype(I)::value;
    constexpr int dx = kJoinX[i], dy = kJoinY[i];
    const int nx = x + dx, ny = y + dy;
    // P is a board point: only the coordinate the step changes can leave the
    // board, and none does from a point off the first line.
    if (kLine != PointLine::kInner && (dx < 0 ? x == 1 : dx > 0 ? x == 19 : dy < 0 ? y == 1 : y == 19)) return;
    const int N = P + kJoinCell[i];
    // The two diagonal points D next to N (smaller other coordinate first),
    // side steps from N and from P (to M beside D) across the line of the step.
    // A diagonal point off the board, and the point M beside it, are cells around
    // the board: they hold no stone, so no test below passes there.
    constexpr int side = dx != 0 ? 1 : 21;
    const int across = dx != 0 ? y : x;
    if (pan[N] == 0) {
      // The walls of each colour around N: its neighbours other than P.
      const int d0 = pan[N - side], d1 = pan[N + side], d2 = pan[N + kJoinCell[i]];
      // A stone is +1 or -1: the stones among them, and own minus enemy ones.
      const int stones = (d0 & 1) + (d1 & 1) + (d2 & 1), lean = (d0 + d1 + d2) * S;
      const int ow = (stones + lean) >> 1, ew = (stones - lean) >> 1;
      constexpr unsigned slot = 1u << (i ^ 1);
      if (!hogu_point_ruled_out(ow, ew, nx, ny)) own_mouths |= slot;
      if (edge ? ew + edge_count(nx, ny) >= 2 : !hogu_point_ruled_out(ew, ow, nx, ny)) enemy_mouths |= slot;
      int flagE = 0, ev = 0;
      for (int k = 0; k < 2; ++k) {
        const int s = k == 0 ? -1 : 1;
        const int Dc = N + s * side;
        const int dv = pan[Dc], mv = pan[P + s * side];
        // The diagonal's bit in kDiagonal order.
        constexpr unsigned bit0 = dx != 0 ? 1u << (dx > 0) : 1u << (2 * (dy > 0));
        constexpr unsigned bit1 = dx != 0 ? 1u << ((dx > 0) + 2) : 1u << (2 * (dy > 0) + 1);
        const unsigned bit = k == 0 ? bit0 : bit1;
        // A diagonal stone of S beside a point not of S, or one of E, is
        // surveyed, by its colour's factors (a survey reads and writes nothing else).
        if (dv == S ? mv != S : dv == E) {
          const int d = diagonal_survey(e, Dc, dv == S ? kOwnDiagonalK : kEnemyDiagonalK);
          if (dv == S) {
            if (mv == 0) {
              open_own |= bit;
              OS += d;
            } else if (mv == E) {
              OS = tr(d * 0.7 + OS);
            }
          } else {
            if (mv == 0) open_enemy |= bit;
            int v = damp_enemy_diagonal(d);
            if (edge) v = 2 * v;
            ev += v;
            ES += v;
            flagE = 1;
          }
        }
      }
      const int tx = x + 2 * dx, ty = y + 2 * dy;
      if (dx < 0 ? x >= 3 : dx > 0 ? x <= 17 : dy < 0 ? y >= 3 : y <= 17) {
        const int far = pan[N + kJoinCell[i]];
        if (far == S) {
          own_jump = true;
          int v = survey_value(e, tx, ty, kOwnJumpK, true);
          if (across == 2 || across == 18) {
            v = tr(v * 1.7);
          } else if (across == 3 || across == 17) {
            v = tr(v * 1.4);
          } else if (flagE == 1) {
            v = tr(v * 0.6);
            const int lc = libs_at(e, tx, ty);
            if (lc >= 4) {
              v += ev;
            } else if (lc == 3) {
              v = tr(ev * 0.5 + v);
            }
          }
          const bool far_second = (dx == -1 && x == 18) || (dx == 1 && x == 2) || (dy == -1 && y == 18) ||
                                  (dy == 1 && y == 2);
          OS += far_second ? v / 2 : v;
        } else if (far == E) {
          bool excluded;
          // Off the first line P is not on it across the step, nor at the edge behind it.
          if (kLine != PointLine::kInner && (across == 1 || across == 19)) {
            const int inward = across == 1 ? 1 : -1;
            const int ix = dx != 0 ? nx : nx + inward, iy = dx != 0 ? ny + inward : ny;
            excluded = !holds(e, ix, iy, E);
          } else {
            const int along = dx != 0 ? tx : ty;
            const bool behind = kLine != PointLine::kInner && ((dx == -1 && x == 19) || (dx == 1 && x == 1) ||
                                                               (dy == -1 && y == 19) || (dy == 1 && y == 1));
            excluded = along == 1 || along == 19 || behind;
          }
          if (!excluded) ES += survey_value(e, tx, ty, kEnemyJumpK, true);
        }
      }
      return;
    }
    const int c = (&e.dol_pan[0][0])[N];
    ++occ;
    if (pan[N] == S) {
      ++own_cnt;
      own_atari |= e.dol_face[c] == 1;
      if (!list_holds(own, n_own, c) && n_own < 4) {
        own[++n_own] = c;
        sumlib += e.dol_face[c] - 1;
        ocode += code(e.dol_face[c]);
        ostones += e.dol_stones[c];
      }
      for (int k = 0; k < 2; ++k) {
        const int s = k == 0 ? -1 : 1;
        const int dv = pan[N + s * side], mv = pan[P + s * side];
        triA += (dv == S) & (mv == 0);
        if (dx != 0) triB += (dv == 0) & (mv == S);
      }
    } else {
      if (!list_holds(enemy, n_enemy, c) && n_enemy < 4) {
        enemy[++n_enemy] = c;
        if (e.dol_face[c] == 1) cap += e.dol_stones[c];
        ecode += code(e.dol_face[c]);
      }
      enemy2 |= e.dol_face[c] == 2;
      atari_chain = e.dol_face[c] == 1 ? c : atari_chain;
    }
  };
  step(std::integral_constant<int, 0>{});
  step(std::integral_constant<int, 1>{});
  step(std::integral_constant<int, 2>{});
  step(std::integral_constant<int, 3>{});
  const int tri = triA + triB;

  // ---- after the survey ----
  const int enemy_cnt = occ - own_cnt;
  // A tiger's mouth of a colour at the candidate needs two walls, its stones
  // beside the point or edges of the board (is_hogu_edge), edges_here of them.
  // Each is asked once, when first needed (-1 until then): the board of the
  // evaluation stands between the asks.
  int own_m = -1, enemy_m = facts.point_enemy_mouth;
  auto own_mouth = [&] {
    if (own_m < 0) own_m = own_cnt + edges_here >= 2 && is_hogu_edge(e, S, x, y) ? 1 : 0;
    return own_m == 1;
  };
  auto enemy_mouth = [&] {
    if (enemy_m < 0) enemy_m = enemy_cnt + edges_here >= 2 && is_hogu_edge(e, E, x, y) ? 1 : 0;
    return enemy_m == 1;
  };
  occ += edges_here;
  int total = 0;
  float lossf = 0.0f;
  int est = 0;
  bool ko = false;
  if (atari_chain == T) [[unlikely]] {
    total = 999 * e.dol_stones[T];
    return finish_move(e, x, y, T, total, lossf, enemy, n_enemy, own, n_own);
  }

  // ---- liberty estimate ----
  est = sumlib - tri - occ + 4;
  bool exact = own_cnt >= 3 || (own_cnt == 2 && (tri >= 1 || enemy_cnt >= 1) && est < 5) || atari_chain != 0;
  // An own stone two points away in line over an empty point asks for the exact
  // count too, once the candidate touches an own chain.
  if (!exact && n_own >= 1) exact = own_jump;
  if (exact) est = make_face2(e, S, x, y, n_own, own);

  // ---- codes, ko and filter ----
  // Only a one-liberty stone can be a ko stone (Pe), and only a stone left
  // with one liberty, or two without a capture, can be a self-atari.
  ko = ecode >= 1 && ostones == 0 && est == 1 && Pe(e, x, y, est, cap, S);
  int edgeStrong = 0;
  if (n_own >= 2 && edge == 1) {
    for (const auto& d : kDiagonal)
      if (e.pan[x + d[0]][y + d[1]] == E && libs_at(e, x + d[0], y + d[1]) >= 3) edgeStrong = 1;
  }
  if (!ko && (est == 1 || (est == 2 && cap == 0)) &&
      check_self_atari(e, T, x, y, ecode, ostones, est, cap, S, occ, n_own, own, n_enemy, enemy) < 10) {
    total = -1000;
    return finish_move(e, x, y, T, total, lossf, enemy, n_enemy, own, n_own);
  }

  // ---- attack sum ----
  int A = 0, touches = 0, reduce_all = 0;
  for (int i = 1; i <= n_enemy; ++i) {
    const int c = enemy[i];
    const int L = e.dol_face[c];
    const int u = e.dol_urgency[c];
    int link = 0;
    if (c == T) {
      touches = 1;
      e.target_touched = 1;
    } else if (attacker) {
      const int s = Lt + L;
      link = s == 7 ? 1 : (s == 5 || s == 6) ? 2 : 0;
    }
    // The chain's facts at the node, once it has been met.
    EnemyGainFacts* known = nullptr;
    // The link by the liberty sum holds only through a diagonal contact with the
    // target; it is asked where a liberty gain at the candidate scores it, once a node.
    auto linked = [&] {
      if (link == 0 || Lt == 1 || L == 1) return 0;
      float d;
      if (known == nullptr) {
        d = diagonal_link(e, T, c);
      } else {
        if (known->diag < 0.0f) known->diag = diagonal_link(e, T, c);
        d = known->diag;
      }
      return d < 0.95f ? 0 : link;
    };
    // The class is asked only where it counts, for one or two liberties, and
    // not for a value of 0, which its factor leaves at 0.
    auto lost = [&] { return tx_class(e, c) == 0; };
    if (e.dol_weight[c] < 6 || L >= 6) {
      int v = u * liberty_drop(L);
      if (L == 2 && v != 0 && lost()) v = tr(v * 1.5);
      if (L == 1 && v != 0 && lost()) v = tr(v * 0.7);
      A += v;
      continue;
    }
    const DolRecord* r = e.dol_ptr(c);
    const int n_gain = L < r->increase_face_count ? L : r->increase_face_count;
    // The gains of the chain (a chain of E), and the first entry of P among them.
    int at = 0;
    for (int k = 0; k < facts.n; ++k)
      if (facts.chain[k].id == c) known = &facts.chain[k];
    EnemyGainFacts f;
    if (known != nullptr) {
      f = *known;
      for (int k = 1; k <= n_gain && k < kFaceGainCap; ++k)
        if (r->increase_face_x[k] == x && r->increase_face_y[k] == y) {
          at = k;
          break;
        }
    } else {
      f = survey_gains(e, c, n_gain, x, y, E, T, &at);
      if (facts.n < SearchNodeFacts::kCap) {
        known = &facts.chain[facts.n++];
        *known = f;
      }
    }
    const int maxg = f.maxg, nbig = f.nbig, sumg = f.sumg, nneg = f.nneg;
    const int u2 = nneg >= 2 ? (2 * u < 25 ? 2 * u : 25) : u;
    e.dol_urgency[c] = u2;
    int v = 0;
    if (at == 0) {
      debug_trace("error in lpDol->increase_face");
    } else {
      const int g = r->increase_face_gain[at];
      const int base = liberty_drop(L) * u2;
      if (g == 1) {
        v = base;
        if (touches) {
          if (L >= 5) {
            v += 300;
          } else if (L == 4 && maxg == 1 && count_empty_triangles(e, x, y, E) == 0) {
            v += 300;
          }
        }
        const int lk = linked();
        v += lk == 2 ? 200 : lk == 1 ? 100 : 0;
      } else if (g <= 0) {
        v = tr(base * 0.5);
        if (g <= -1 && n_own <= 1) v = tr(v * (first_move ? 0.7 : 0.85));
        if (c == T && maxg >= 1) reduce_all = 1;
      } else {
        if (nbig < 2) {
          if (g == 2) {
            bool own_diag = false;
            for (const auto& d : kDiagonal)
              if (e.pan[x + d[0]][y + d[1]] == S) own_diag = true;
            v = tr(base * (own_diag ? 1.8 : 1.2));
          } else {
            v = tr(base * 2.5);
          }
        } else {
          v = base;
        }
        if (touches) {
          if (L >= 5) {
            v += 2000;
          } else if (L == 4) {
            v += g >= 3 ? 2000 : 300;
          }
        }
        const int lk = linked();
        v += lk == 2 ? 350 : lk == 1 ? 200 : 0;
      }
      if (maxg >= 2 && g <= 1) v = tr(v * 0.7);
      if (maxg == 1) {
        if (g <= 0) v = tr(v * 0.7);
        if (sumg <= 1) v = tr(v * 1.5);
      }
      if (c == T && L <= 3) v = tr(v * 1.3);
      if (L == 2 && v != 0 && lost()) v = tr(v * 1.5);
      if (L == 1 && v != 0 && lost()) v = tr(v * 0.7);
    }
    v += open_diagonal_weight(e, P, open_enemy, c) * u2;
    if (c == T && deep >= 6) v = tr(deep * v * 0.2);
    if (e.dol_dansu[c][0] > 0) v = tr(v * (L == 1 ? 1.5 : 0.6));
    A += v;
    e.dol_urgency[c] = u;
  }
  if (reduce_all) A = tr(A * 0.7);

  // ---- attack corrections ----
  if (edge == 1 && ecode <= 10 && e.target_touched != 1) A = tr(A * 0.7);
  if (attacker) {
    const int n = e.dol_dansu[T][0];
    if (n >= 2) {
      A = tr(A * 0.4);
    } else if (n == 1) {
      const int c1 = e.dol_dansu[T][1];
      if (e.dol_dansu[c1][0] == 0) A = tr(A * (e.dol_stones[c1] == 1 ? 0.65 : 0.5));
    }
  }
  if (first_move && est >= 2 && defender &&
      ((enemy_cnt == 2 && n_enemy == 2) || (enemy_cnt == 3 && n_enemy >= 2 && own_cnt >= 1))) {
    bool cut = false;
    for (const auto& d : kDiagonalSE) {
      const int px = x + d[0], py = y + d[1];
      if (holds_dol(e, px, py, T) && e.pan[px][y] == E && e.pan[x][py] == E) cut = true;
    }
    if (cut) [[unlikely]] {
      A = e.status_reading == 1 ? 2 * A + 100 : tr(A * 1.4);
      if (est >= 3) A = tr(A * 1.4);
    }
  }

  // ---- defence sum ----
  int D = 0, sum_u = 0, defends = 0;
  for (int i = 1; i <= n_own; ++i) {
    const int o = own[i];
    const int L = e.dol_face[o];
    const int u = e.dol_urgency[o];
    int t = 0;
    sum_u += u;
    bool negative = false;
    if (L < est || edge == 0) {
      t = (lw(w, L) - lw(w, est)) * u;
      if (L >= est + 2) t = tr(t * 1.4);
      t += open_diagonal_weight(e, P, open_own, o) * u;
    } else {
      t = 0;
      if (L > est) lossf += static_cast<float>((lw(w, est) - lw(w, L)) * u);
    }
    if (L == est && L <= 3 && n_own >= 2 && (tri == 0 || edge == 1) && occ == 4) t = tr(lw(w, L) * u * 0.25 + t);
    if (t < 0) {
      negative = true;
    } else {
      if (e.dol_stones[o] == 1 && occ == 4 && n_enemy == 0) [[unlikely]] {
        int k = 0;
        for (int j = 1; j <= n_own; ++j) {
          const int q = own[j];
          if (e.dol_face[q] == 2 && e.dol_urgency[q] >= 1) k += 1;
          if (q != o && e.dol_face[q] == 1) k += 2;
        }
        if (k == 0) {
          t = tr(t * 0.3);
        } else if (k == 1) {
          t = tr(t * 0.8);
        }
      }
      // The factors of the gains leave a sum of 0 at 0.
      if (attacker && t != 0) {
        const DolRecord* r = e.dol_ptr(o);
        const int n_gain = L < r->increase_face_count ? L : r->increase_face_count;
        for (int k = 1; k <= n_gain && k < kFaceGainCap; ++k) {
          const int g = r->increase_face_gain[k];
          if (g < 0) {
            t = tr(t * 1.4);
          } else if (g == 0) {
            t = tr(t * 1.15);
          }
        }
      }
      if (edge == 1 && n_own == 1 && n_enemy == 0 && atari_chain == 0 && est == L + 1) [[unlikely]] {
        e.found_count = 0;
        side_dol_jump_diag(e, S, x, y);
        if (e.found_count == 1) {
          e.found_count = 0;
          side_dol_jump(e, E, x, y);
          if (e.found_count == 0 || (e.found_count == 1 && e.dol_face[e.found_list[1]] > L)) t = tr(t * 0.5);
        }
      }
      if (o == T) {
        defends = 1;
        e.target_touched = 1;
        if (deep >= 6) t = tr(deep * t * 0.2);
      }
      if (edge == 1) {
        if (n_own <= 1) t = tr(t * 0.8);
        if (est <= 2) {
          t = tr(t * 0.65);
          if (e.dol_stones[o] == 1) {
            t = tr(t * 0.65);
          } else if (e.dol_stones[o] == 2) {
            t = tr(t * 0.9);
          }
        } else if (est == 3) {
          t = tr(t * 0.85);
          if (e.dol_stones[o] == 1) t = tr(t * 0.85);
        }
      }
      negative = t < 0;
    }
    if (negative) {
      if (enemy2 == 1 || cap >= 1 || A >= 300) {
        t = tr(t * 0.3);
      } else if (A < 80) {
        t = tr(t * 0.8);
      } else {
        t = tr(100.0 / (A + 40) * t);
      }
    }
    if (edgeStrong == 1 && largest_face_gain(e, o, -1) <= 0) [[unlikely]] t += edge == 1 ? u * 6 : u * 4;
    D += t;
  }

  // ---- defence corrections ----
  if (est >= 4 && defender && joins_target(e, x, y, T, n_own, own)) [[unlikely]] {
    if (est >= 6) {
      D += 1500;
    } else if (est == 5) {
      if (!defends) {
        D += 600;
      } else if (Lt == 4) {
        D += edge ? 120 : 250;
      } else if (Lt < 4) {
        D += edge ? 200 : 400;
      }
    } else {
      if (!defends) {
        D += 200;
      } else if (Lt == 3) {
        D += edge ? 40 : 80;
      } else if (Lt < 3) {
        D += edge ? 70 : 130;
      }
    }
  }
  if (atari_chain != 0) [[unlikely]] {
    e.found_count = 0;
    dol_side_enemy_cross(e, atari_chain);
    FoundCopy found;
    copy_found(e, found);
    for (int i = 1; i <= found.n; ++i) {
      const int f = found.id[i];
      if (list_holds(own, n_own, f)) continue;
      D += (lw(w, e.dol_face[f]) - lw(w, cap + e.dol_face[f])) * e.dol_urgency[f];
    }
  }
  if (ecode >= 11) {
    D = tr(sum_u * 3.6 + D);
  } else if (ecode == 10) {
    D = tr(sum_u * 2.2 + D);
  } else if (D >= 1) {
    const double k1 = first_move ? 1.6 : deep > 5 ? 1.2 : 1.4;
    const double k2 = first_move ? 0.6 : deep > 5 ? 0.2 : 0.4;
    D = D <= ES ? tr(D * k1) : tr(ES * k2 + D);
  }
  if (!attacker) {
    if (e.target_touched == 1) D = tr(D * 1.5);
    OS = tr(OS * 1.5);
  } else {
    if (e.target_touched == 1) A = tr(A * 1.5);
    ES = tr(ES * 1.3);
  }
  if (first_move && defender && edge == 0)
    adjust_defender_terms(e, x, y, T, est, own, n_own, enemy, n_enemy, ocode, ecode, A, ES, OS, D);

  // ---- total ----
  const int own1 = n_own >= 1 ? own[1] : 0;
  if (first_move && defender && n_enemy == 2 && n_own == 1 && occ == 3 && own1 != T && e.dol_face[own1] >= 4)
    total = wedge_value(e, x, y, T, own, 1, enemy, 2);
  total += A;
  if (ecode >= 10 && defender && !enemy_mouth()) total += hane_block_value(e, x, y, T);
  if (attacker && est >= 3) {
    for (int i = 1; i <= n_own; ++i) {
      const int o = own[i];
      if (e.dol_face[o] != 2) continue;
      int qx = 0, qy = 0;
      e.pan[x][y] = S;
      get_one_face(e, o, &qx, &qy);
      e.pan[x][y] = 0;
      // A point without two walls of E is no tiger's mouth of E, and the test reads the board only up to there.
      if (!(two_walls_of(e, E, qx, qy) && hogu_edge_at(e, E, qx, qy))) [[likely]] continue;
      e.found_count = 0;
      side_dol_cross(e, E, qx, qy);
      for (int k = 1; k <= e.found_count; ++k) {
        const int f = e.found_list[k];
        const int l = e.dol_face[f];
        if (l <= 3) total += e.dol_urgency[f] * (lw(w, l - 1) - lw(w, l));
      }
    }
  }
  if (n_enemy >= 2) {
    int near = 0;
    for (int i = 1; i <= n_enemy; ++i) {
      const int l = e.dol_face[enemy[i]];
      if (n_enemy >= 3 ? l <= est + 1 : l <= est) ++near;
    }
    const bool cut = is_cutting_point(e, x, y, S);
    if (cut) {
      total = tr(total * 1.2);
      if (ecode >= 2 && ecode <= 90) {
        if (ecode >= 20) {
          int m = 70;
          for (int i = 1; i <= n_enemy; ++i)
            if (e.dol_face[enemy[i]] == 2 && e.dol_urgency[enemy[i]] < m) m = e.dol_urgency[enemy[i]];
          total += 29 * m;
        } else if (ecode >= 11) {
          total = tr(total * 1.3);
        } else if (ecode <= 9) {
          total = tr(total * 1.15);
        }
      }
      if ((ecode >= 1 || near >= 2) && D < 0) D = 0;
    }
    const double f = est <= 1 ? 0.15 : est == 2 ? 0.35 : est == 3 ? 0.7 : 1.0;
    if (near >= 3) [[unlikely]] {
      if (D < 0) D = 0;
      if (ecode < 2) {
        total = tr(total * 1.3);
      } else {
        for (int i = 1; i <= n_enemy; ++i) {
          const int l = e.dol_face[enemy[i]];
          if (l > 4) continue;
          const int W = l <= 2 ? 29 : l == 3 ? 15 : 8;
          total = tr(e.dol_urgency[enemy[i]] * W * f + total);
        }
      }
    }
    if ((cut || near >= 3) && n_own >= 1) D = tr(e.dol_urgency[own1] * 15 * f + D);
  }
  if (attacker) {
    // Whether the candidate touches a tiger's-mouth liberty: asked once, when first needed.
    int hg = -1;
    for (int i = 1; i <= n_enemy; ++i) {
      const int c = enemy[i];
      if (c == T || e.dol_face[c] < 3) continue;
      const int s = Lt + e.dol_face[c];
      if (s < 6) continue;
      if (touches && n_enemy >= 2) {
        total += (lw(w, Lt) - lw(w, s - 2)) * e.dol_urgency[T];
        continue;
      }
      if (hg < 0) hg = is_next_to_hogu_liberty(e, x, y) ? 1 : 0;
      if (hg == 1) {
        total = static_cast<int>(static_cast<float>(lw(w, Lt) - lw(w, s - 2)) * e.dol_target_weight[T] + total);
      }
    }
  }
  if (n_enemy == 0 && n_own == 1) {
    // The edge values of a point off the first line are 0.
    float v = edge ? static_cast<float>(edge_wedge_value(e, x, y, S, w)) : 0.0f;
    if (e.dol_face[own1] == 2 && v > 20.0f) {
      int qx = 0, qy = 0;
      other_liberty(e, own1, x, y, &qx, &qy);
      v = hogu_edge_at(e, S, qx, qy) ? v * 3.0f : 2 * v;
    }
    total = static_cast<int>(total + v);
  } else if (n_enemy == 1 && n_own == 1) {
    float v = edge ? static_cast<float>(edge_split_value(e, x, y, S, w)) : 0.0f;
    if (e.dol_face[own1] == 2 && v > 20.0f) {
      int qx = 0, qy = 0;
      other_liberty(e, own1, x, y, &qx, &qy);
      if (hogu_edge_at(e, S, qx, qy)) v = v * 3.0f;
    }
    total = static_cast<int>(total + v);
  } else if (n_enemy == 1 && n_own == 0) {
    float v = 0.0f;
    int cand = 0;
    // The wedge value at a first-line neighbour and the chain inward of it.
    auto try_side = [&](int px, int py, int cx, int cy) {
      v = static_cast<float>(edge_wedge_value(e, px, py, S, w));
      if (v > 20.0f && on_board(cx, cy) && e.pan[cx][cy] != 0) {
        cand = e.dol_pan[cx][cy];
        return true;
      }
      return false;
    };
    // Only a point on the first line has a neighbour there.
    if (edge && (y == 1 || y == 19)) {
      const int ry = y == 1 ? 2 : 18;
      cand = 0;
      if (!try_side(x + 1, y, x + 1, ry)) try_side(x - 1, y, x - 1, ry);
    }
    if (edge && (x == 1 || x == 19)) {
      const int rx = x == 1 ? 2 : 18;
      cand = 0;
      if (!try_side(x, y + 1, rx, y + 1)) try_side(x, y - 1, rx, y - 1);
    }
    if (cand != 0) {
      const int l = e.dol_face[cand];
      if (l == 1) {
        v = 0.0f;
      } else if (l == 2) {
        int qx = 0, qy = 0;
        other_liberty(e, cand, x, y, &qx, &qy);
        v = hogu_edge_at(e, S, qx, qy) ? v * 3.5f : 0.0f;
      }
    }
    total = static_cast<int>(total + v);
    const int w2 = edge ? first_line_block_value(e, x, y, S, w) : 0;
    if (w2 > total) total = w2;
    total += edge ? edge_own_split_value(e, x, y, T, S, w) : 0;
  }
  if (est >= 3) {
    if (edge == 1 && defends) {
      if (x == 1 && first_line_connection(e, x, y, 1, 0, 0, 1, S)) total += 100;
      if (x == 19 && first_line_connection(e, x, y, -1, 0, 0, 1, S)) total += 100;
      if (y == 1 && first_line_connection(e, x, y, 0, 1, 1, 0, S)) total += 100;
      if (y == 19 && first_line_connection(e, x, y, 0, -1, 1, 0, S)) total += 100;
    }
    total += enemy_hogu_block_for(e, x, y, est, E, n_enemy, enemy, w, enemy_mouths);
  }
  int big_own = 0;
  if (ocode >= 20) {
    // A pair value of 0 changes nothing, whatever the tiger's mouth.
    const int v = weak_pair_value(e, n_own, own);
    if (v != 0 && !own_mouth()) {
      D += v;
      if (v >= 80) big_own = 1;
    }
  }
  if (defends && n_enemy >= 1) {
    int m = 0;
    for (const auto& d : kDiagonal) {
      const int px = x + d[0], py = y + d[1];
      if (e.pan[px][py] != S || e.dol_pan[px][py] == T) continue;
      const int l = libs_at(e, px, py);
      if (l < 3) continue;
      const int a = e.pan[px][y], b = e.pan[x][py];
      if (((a == 0 && b == E) || (a == E && b == 0)) && l > m) m = l;
    }
    if (m >= 3) [[unlikely]] {
      for (int i = 1; i <= n_enemy; ++i) {
        const int l = e.dol_face[enemy[i]];
        const bool one = e.dol_stones[enemy[i]] == 1;
        if (l == 3) total += (m - 2) * 150;
        if (l == 2) total += (m - 2) * (one ? 200 : 300);
        if (l == 1) total += (m - 2) * (one ? 300 : 500);
      }
    }
  }

  // ---- escape and safety ----
  float esc = 0.0f, osafe = 0.0f;
  // The own tiger's-mouth link below asks only at the neighbours the escape
  // has not found to be no tiger's mouth of S.
  unsigned own_link_mouths = own_mouths;
  if (defends) {
    esc = defender_escape(e, x, y, S, T, w, own_mouths, own_link_mouths);
  } else if (defender && est >= 3 && edge == 0 && is_next_to_hogu_liberty(e, x, y)) [[unlikely]] {
    double v = (lw(w, Lt) - lw(w, est + Lt - 2)) * e.dol_urgency[T];
    if (second_line(x, y)) v *= 2;
    if (est >= 4) v = tr(v * 1.5);
    esc = static_cast<float>(v);
  }
  if (est >= 2) {
    osafe = static_cast<float>(own_hogu_link_for(e, x, y, est, S, n_own, own, w, own_link_mouths, own_cnt, enemy_cnt));
    if (osafe > 10.0f && D < 0) {
      D = static_cast<int>(D + osafe);
      if (D > 0) D = 0;
    }
  }
  if (osafe > esc) esc = osafe;
  D = static_cast<int>(D + esc);
  if (ecode >= 10 && own_cnt + edge <= 2) D = D > 0 ? tr(D * 1.4) : 0;
  if (own_atari || enemy2 || edgeStrong || D < 1) {
    total += D;
  } else {
    if (D >= 50) {
      const double k = first_move ? 0.5 : 0.7;
      if (triB >= 1 && n_own <= 2) {
        D = tr(D * k);
      } else if (own_mouth()) {
        if (est >= 4 && counter_threat_near_own(e, x, y, n_own, own)) {
          big_own = 1;
        } else {
          D = tr(D * k);
        }
      }
    }
    total += D;
    if (!((n_own >= 2 && ecode >= 1) || (n_own >= 1 && ecode >= 2))) {
      if (tri == 1) {
        total = tr(total * (first_move ? 0.7 : 0.8));
        if (n_own <= 1) total = tr(total * 0.8);
        if (second_line(x, y)) total = tr(total * 0.8);
      } else if (tri == 2) {
        total = tr(total * (n_own <= 1 ? 0.6 : n_own == 2 ? 0.7 : 0.85));
        if (first_move) total = tr(total * 0.7);
      }
    }
    if (n_own != own_cnt) total = tr(total * (big_own ? 0.9 : 0.7));
  }
  {
    const int m = A < D ? A : D;
    if (m > 0) total = tr(m * 0.5 + total);
  }

  // ---- shape ----
  if (edge == 1) {
    if (est < 2) {
      OS = 0;
    } else {
      OS = tr(OS * (est == 2 ? 0.2 : 0.4));
    }
  } else if (est == 3) {
    OS = tr(OS * 0.7);
  } else if (est == 2) {
    OS = tr(OS * 0.4);
  } else if (est <= 1) {
    OS = 0;
  }
  if (ecode >= 10) {
    ES = tr(ES * 1.7);
    OS = tr(OS * 2 + 25);
  }
  if (est >= 5) OS = tr(OS * 1.4);
  int shape = OS + ES;
  if (est <= 3) {
    shape = tr(shape * (est == 3 ? 0.7 : est == 2 ? 0.4 : 0.1));
    if (second_line(x, y)) shape = tr(shape * 0.85);
  }
  shape = shape_after_depth(shape, deep);
  shape = shape_with_attack(shape, A);
  if (n_own > tri && enemy_cnt >= 1 && enemy2 == 0 && own_atari == 0) {
    const bool between_x = e.pan[x - 1][y] == S && e.pan[x + 1][y] == S && e.dol_pan[x - 1][y] != e.dol_pan[x + 1][y];
    const bool between_y = e.pan[x][y - 1] == S && e.pan[x][y + 1] == S && e.dol_pan[x][y - 1] != e.dol_pan[x][y + 1];
    if (between_x || between_y) total = total < 0 ? 0 : tr(total * (n_own == tri + 1 ? 1.4 : 1.8));
  }
  if (total > 10000) total = 10000;
  {
    int s = tr(shape * 0.75);
    if (s > 100) s = tr((s - 100) * 0.5 + 100);
    // The net shape is the attacker's, against a target of three liberties or
    // fewer; it needs a stone of the target diagonal to P with both points
    // between empty, an open diagonal stone of E.
    total += (attacker && Lt < 4 && open_enemy != 0 ? net_value(e, x, y, T) : 0) + s;
  }

  // ---- late rules ----
  if (est >= 3 && edge == 1) {
    e.found_count = 0;
    auto inner = [&](int px, int py) {
      if (empty_point(e, px, py) && count_safe_neighbours(e, px, py, E) == 3) side_dol_cross(e, E, px, py);
    };
    if (x == 1) inner(2, y);
    if (x == 19) inner(18, y);
    if (y == 1) inner(x, 2);
    if (y == 19) inner(x, 18);
    if (e.found_count > 0) [[unlikely]] {
      bool strong = false;
      int su = 0;
      for (int i = 1; i <= e.found_count; ++i) {
        if (e.dol_face[e.found_list[i]] >= 4) strong = true;
        su += e.dol_urgency[e.found_list[i]];
      }
      if (!strong && 4 * su > total) total = 4 * su;
    }
  }
  if (first_move && total > 0) {
    for (int i = 1; i <= n_enemy; ++i) {
      const int c = enemy[i];
      if (c == T || e.dol_face[c] >= 3) continue;
      total = tr(total * ((est >= 4 && defender && e.target_touched == 1) ? 1.6 : 1.3));
      if (e.dol_stones[c] >= 2) total = tr(total * 1.4);
    }
    for (int i = 1; i <= n_own; ++i) {
      const int o = own[i];
      if (o == T || e.dol_face[o] != 1) continue;
      total = tr(total * (est < 3 ? 1.3 : 1.6));
      if (e.dol_stones[o] >= 2) total = tr(total * 1.3);
    }
  }
  if (ko && total > 0) [[unlikely]] {
    int s2 = 0;
    for (int i = 1; i <= n_enemy; ++i)
      if (e.dol_face[enemy[i]] == 2 && e.dol_urgency[enemy[i]] >= 1) s2 += e.dol_stones[enemy[i]];
    if (s2 == 0) {
      total = tr(total * 0.3);
    } else if (s2 == 1) {
      total = tr(total * 0.5);
    } else if (s2 == 2) {
      total = tr(total * 0.7);
    }
  }
  if (est <= 3 && cap == 0) {
    bool done = false;
    if (occ == 4) {
      if (est == 3) {
        total = tr(total * 0.85);
        done = true;
      } else {
        total = tr(total * 0.7);
      }
    }
    if (!done && est <= 2 && total >= 101 && enemy_mouth()) total = tr((total - 100) * 0.5 + 100);
  }
  if (e.target_touched == 1 && n_own >= 2 && largest_face_gain(e, T, 0) < 1) total = tr(total + (edge ? 100.0 : 50.0));
  if ((est == 2 && cap == 0) || (est == 1 && cap == 1)) {
    int sumu = 0;
    if (!own_mouth()) {
      e.found_count = 0;
      side_dol_diag(e, S, x, y);
      for (int i = 1; i <= e.found_count; ++i) sumu += e.dol_urgency[e.found_list[i]];
    }
    const bool weak_join = total >= 70 && e.target_touched == 1 && est == 2 && cap == 0 && defender;
    // After a capture (cap 1) only the tiger's-mouth bonus of sumu 8 or more reads the stone.
    const bool read_stone = sumu >= 8 || (cap == 0 && (total >= 200 || weak_join));
    if (read_stone && fmake_do(e, x, y, T, S, kSlotCandidateRule2)) {
      const int c = e.dol_pan[x][y];
      if (e.dol_face[c] != est) debug_trace("error recalculate kk");
      if (sumu >= 8) {
        int lx[2], ly[2];
        two_liberties(e, c, lx, ly);
        if (!orthogonal_neighbours(lx[0], ly[0], lx[1], ly[1]) && hogu_edge_at(e, S, lx[0], ly[0]) &&
            hogu_edge_at(e, S, lx[1], ly[1]))
          total += (lw(w, 2) - lw(w, 3)) * sumu;
      }
      if (total >= 70 && e.target_touched == 1 && est == 2 && cap == 0 && defender) {
        if (!face2_alive(e, c)) total = -1000;
      } else if (total >= 150 && e.dol_face[c] == 2 && cap == 0 && !face2_alive(e, c)) {
        const int st = e.dol_stones[c];
        total = tr(total * (st == 1 ? 0.5 : st == 2 ? 0.3 : 0.2));
      }
      recover(e, x, y, kSlotCandidateRule2);
    }
  }
  if (ecode >= 1 && n_enemy >= 2 && est == 1 && n_own == 0) {
    const int g = check_goof_point(e, x, y, S, 0);
    if (g >= 1) [[unlikely]] {
      if (!attacker) {
        if (g == 2) {
          total = total < 0 ? 60 : tr((total + 50) * 1.5);
        } else {
          total = total < 0 ? 30 : tr((total + 30) * 1.25);
        }
      } else if (g == 2) {
        total = total < 0 ? 120 : (total + 70) * 2;
      } else {
        total = total < 0 ? 60 : tr((total + 50) * 1.5);
      }
    }
  }
  return finish_move(e, x, y, T, total, lossf, enemy, n_enemy, own, n_own);
}

// The copy of the evaluation for the side kSide at the point and the node:
// a point off the first line has coordinates 2..18, and the first move of the
// search is made at depth 1.
template <MoveSide kSide>
[[gnu::always_inline]] inline int eval_search_move_for(GoEngine& e, int x, int y, int dol, SearchNodeFacts& facts) {
  const bool inner = static_cast<unsigned>(x - 2) <= 16u && static_cast<unsigned>(y - 2) <= 16u;
  const bool first_move = e.deep == 1;
  if (inner)
    return first_move ? eval_search_move_as<kSide, PointLine::kInner, NodeDepth::kFirstMove>(e, x, y, dol, facts)
                      : eval_search_move_as<kSide, PointLine::kInner, NodeDepth::kLater>(e, x, y, dol, facts);
  return first_move ? eval_search_move_as<kSide, PointLine::kFirst, NodeDepth::kFirstMove>(e, x, y, dol, facts)
                    : eval_search_move_as<kSide, PointLine::kFirst, NodeDepth::kLater>(e, x, y, dol, facts);
}

}  // namespace

int eval_search_move(GoEngine& e, int x, int y, int dol, SearchNodeFacts& facts) {
  // For a target of a colour the side to move is its attacker or its owner,
  // never both: each has its own copies, with the other's rules left out, as
  // the copies off the first line and past the first move leave out theirs.
  const int S = e.cur_side, C = e.color_of_dol[dol];
  if (C != 0 && S == -C) return eval_search_move_for<MoveSide::kAttacker>(e, x, y, dol, facts);
  if (C != 0 && S == C) return eval_search_move_for<MoveSide::kOwner>(e, x, y, dol, facts);
  return eval_search_move_as<MoveSide::kEither, PointLine::kEither, NodeDepth::kEither>(e, x, y, dol, facts);
}

int eval_search_move_either_side(GoEngine& e, int x, int y, int dol, SearchNodeFacts& facts) {
  return eval_search_move_as<MoveSide::kEither, PointLine::kEither, NodeDepth::kEither>(e, x, y, dol, facts);
}

int finish_search_move(GoEngine& e, int x, int y, int dol, int total, float lossf, const int enemy[],
                       int n_enemy, const int own[], int n_own) {
  return finish_move(e, x, y, dol, total, lossf, enemy, n_enemy, own, n_own);
}


}  // namespace tavik

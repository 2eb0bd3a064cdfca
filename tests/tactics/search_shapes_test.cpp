// Shape, edge and tiger's-mouth rules of the search move evaluator.
#include <gtest/gtest.h>

#include "board/core.h"
#include "board/random_play.h"
#include "reading.h"
#include "tactics/search_edges.h"
#include "tactics/hogu.h"
#include "tactics/search_eval.h"
#include "tactics/search_points.h"
#include "tactics/search_shapes.h"

namespace tavik::test {
namespace {

// A position with black to move and every chain's weight factor 1.0, as the search target pass leaves them.
GoEngine& black_to_move(const char* diagram, At origin) {
  GoEngine& e = position(diagram, origin);
  e.cur_side = 1;
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_target_weight[d] = 1.0f;
  return e;
}

// ---- shape rules ----

TEST(WeakPairValue, SecondLargestUrgency) {
  auto owned = new_engine();
  GoEngine& e = *owned;
  struct Case {
    std::vector<int> urgencies;
    int expected;
  };
  const Case cases[] = {{{20, 20}, 200}, {{30, 10}, 100}, {{5, 30, 30}, 300}, {{40}, 0}};
  for (const Case& c : cases) {
    int own[5] = {};
    for (size_t i = 0; i < c.urgencies.size(); ++i) {
      own[i + 1] = static_cast<int>(i) + 1;
      e.dol_urgency[i + 1] = c.urgencies[i];
    }
    EXPECT_EQ(weak_pair_value(e, static_cast<int>(c.urgencies.size()), own), c.expected) << c.expected;
  }
}

TEST(WedgeValue, BetweenTwoEnemyStonesBesideTheTarget) {
  // (10,10) between white (9,10) and (11,10); the black target (9,11) touches (10,11).
  struct Case {
    const char* name;
    const char* diagram;
    int expected;
  };
  const Case cases[] = {
      {"enemy sum 25", R"(
          . . X .
          . O . O
          . X . .
          . . . .
      )", 300},
      {"an enemy with three liberties more than the target", R"(
          . . X .
          . O . O
          O X . .
          . O . .
      )", 0},
  };
  for (const Case& c : cases) {
    GoEngine& e = black_to_move(c.diagram, at(8, 9));
    const int t = chain_at(e, 9, 11);
    int own[2] = {0, chain_at(e, 10, 9)}, enemy[3] = {0, chain_at(e, 9, 10), chain_at(e, 11, 10)};
    EXPECT_EQ(wedge_value(e, 10, 10, t, own, 1, enemy, 2), c.expected) << c.name << "\n" << board_text(e);
  }
  // Not between two enemy stones.
  GoEngine& e = black_to_move(". . X .\n. O . .\n. X . .", at(8, 9));
  int own[2] = {0, chain_at(e, 10, 9)}, enemy[2] = {0, chain_at(e, 9, 10)};
  EXPECT_EQ(wedge_value(e, 10, 10, chain_at(e, 9, 11), own, 1, enemy, 1), 0);
}

TEST(IsCuttingPoint, Shapes) {
  struct Case {
    const char* name;
    const char* diagram;
    bool expected;
  };
  const Case cases[] = {
      {"a diagonal own stone between two enemy stones", R"(
          . . .
          . . O
          . O X
      )", true},
      {"an enemy pair with a two-liberty stone", R"(
          X . .
          O . O
          X . .
      )", true},
      {"an open enemy pair", R"(
          . . .
          O . O
          . . .
      )", true},
      {"an enemy pair joined below", R"(
          . . .
          O . O
          O O O
      )", false},
  };
  for (const Case& c : cases) {
    GoEngine& e = black_to_move(c.diagram, at(9, 9));
    EXPECT_EQ(is_cutting_point(e, 10, 10, 1), c.expected) << c.name;
  }
}

TEST(JoinsTarget, DirectAndThroughOwnStones) {
  // The candidate is (10,10); the target is the black chain on `target`.
  struct Case {
    const char* name;
    const char* diagram;
    At target;
    bool own_is_target, expected;
  };
  const Case cases[] = {
      {"the target is an own neighbour", ". . . .\n. . . .\n. X . .", at(10, 11), true, true},
      {"a diagonal with both points between empty", ". . . .\n. . . X\n. . . .", at(11, 9), false, true},
      {"through an own stone's diagonal", ". . . X\n. . X .\n. . . .", at(11, 8), false, true},
      {"nothing near", ". . . .\n. . X .\n. . . .\n. . . .\n. . . X", at(11, 12), false, false},
  };
  for (const Case& c : cases) {
    GoEngine& e = black_to_move(c.diagram, at(8, 8));
    const int t = chain_at(e, c.target.x, c.target.y);
    int own[2] = {0, 0};
    int n_own = 0;
    if (c.own_is_target) own[++n_own] = t;
    if (e.pan[10][9] == 1) own[++n_own] = chain_at(e, 10, 9);
    EXPECT_EQ(joins_target(e, 10, 10, t, n_own, own), c.expected) << c.name;
    EXPECT_EQ(e.pan[10][10], 0);
  }
}

// Whether target t has a shape at (x,y), read point by point on the board: a
// stone of t diagonally beside it with both points between empty, or a stone
// of t two steps away over an empty point with a stone of t beside that one,
// an empty point between it and (x,y), and a stone of t's colour beside (x,y).
bool target_shape_by_points(const GoEngine& e, int x, int y, int t) {
  const int c = e.color_of_dol[t];
  auto stone_of_t = [&](int px, int py) { return on_board(px, py) && e.pan[px][py] != 0 && e.dol_pan[px][py] == t; };
  auto open = [&](int px, int py) { return on_board(px, py) && e.pan[px][py] == 0; };
  for (int dx = -1; dx <= 1; dx += 2)
    for (int dy = -1; dy <= 1; dy += 2)
      if (stone_of_t(x + dx, y + dy) && open(x + dx, y) && open(x, y + dy)) return true;
  for (int i = 0; i < 4; ++i) {
    const int sx = kSlotX[i], sy = kSlotY[i];
    if (!open(x + sx, y + sy) || !stone_of_t(x + 2 * sx, y + 2 * sy)) continue;
    for (int side = -1; side <= 1; side += 2) {
      const int ax = sy != 0 ? side : 0, ay = sx != 0 ? side : 0;
      if (stone_of_t(x + 2 * sx + ax, y + 2 * sy + ay) && open(x + sx + ax, y + sy + ay) &&
          on_board(x + ax, y + ay) && e.pan[x + ax][y + ay] == c)
        return true;
    }
  }
  return false;
}

// Whether a stone at the empty point (x,y) joins target t, read point by point:
// t is an own chain beside it, t has a shape at it, or t has a shape at a stone
// of an own chain beside it once (x,y) holds the new stone.
bool joins_target_by_points(GoEngine& e, int x, int y, int t, int n_own, const int own[]) {
  for (int i = 1; i <= n_own; ++i)
    if (own[i] == t) return true;
  if (target_shape_by_points(e, x, y, t)) return true;
  e.pan[x][y] = 100;
  bool found = false;
  for (int i = 1; i <= n_own; ++i)
    for (int k = 1; k <= e.dol_stones[own[i]]; ++k)
      found = found || target_shape_by_points(e, e.dol_ptr(own[i])->stone_x[k], e.dol_ptr(own[i])->stone_y[k], t);
  e.pan[x][y] = 0;
  return found;
}

// Over random middle games, at every empty point and for every chain as the
// target, joins_target answers as the point-by-point reading does and leaves
// the board as it was; both kinds of shape, at the point and through an own
// stone, are met on the way.
TEST(JoinsTarget, AgreesWithThePointByPointReadingOnRandomBoards) {
  int at_point = 0, through_own = 0, two_step = 0;
  for (const unsigned seed : {3u, 11u, 23u}) {
    auto owned = new_engine();
    GoEngine& e = *owned;
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(e, pick, 35);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
          if (e.pan[x][y] != 0) continue;
          for (int t = 1; t <= e.dolnumber; ++t) {
            if (e.dol_stones[t] < 1) continue;
            int own[5] = {};
            int n_own = 0;
            for (int i = 0; i < 4; ++i) {
              const int nx = x + kSlotX[i], ny = y + kSlotY[i];
              if (!on_board(nx, ny) || e.pan[nx][ny] != e.color_of_dol[t]) continue;
              const int d = e.dol_pan[nx][ny];
              bool listed = false;
              for (int j = 1; j <= n_own; ++j) listed = listed || own[j] == d;
              if (!listed && d != t) own[++n_own] = d;
            }
            const bool want = joins_target_by_points(e, x, y, t, n_own, own);
            ASSERT_EQ(joins_target(e, x, y, t, n_own, own), want) << x << "," << y << " target " << t << "\n"
                                                                  << board_text(e);
            ASSERT_EQ(e.pan[x][y], 0);
            if (!want) continue;
            const bool here = target_shape_by_points(e, x, y, t);
            (here ? at_point : through_own) += 1;
            bool diagonal = false;
            for (int dx = -1; dx <= 1; dx += 2)
              for (int dy = -1; dy <= 1; dy += 2)
                diagonal = diagonal || (on_board(x + dx, y + dy) && e.pan[x + dx][y + dy] != 0 &&
                                        e.dol_pan[x + dx][y + dy] == t && e.pan[x + dx][y] == 0 && e.pan[x][y + dy] == 0);
            if (here && !diagonal) ++two_step;
          }
        }
    }
  }
  EXPECT_GT(at_point, 0);
  EXPECT_GT(through_own, 0);
  EXPECT_GT(two_step, 0);
}

TEST(NetValue, AroundATargetOfFewLiberties) {
  struct Case {
    const char* name;
    const char* diagram;
    At origin, move, target;
    int to_move, expected;
  };
  const Case cases[] = {
      {"four liberties", ". . . .\n. . . X\n. . O .\n. X . .", at(9, 9), at(10, 10), at(11, 11), 1, 0},
      {"three liberties", ". . . .\n. . . X\n. . O X\n. X . .", at(9, 9), at(10, 10), at(11, 11), 1, 150},
      {"two liberties", ". . . .\n. . . X\n. . O X\n. X X .", at(9, 9), at(10, 10), at(11, 11), 1, 500},
      {"the defender", ". . . .\n. . . X\n. . O X\n. X . .", at(9, 9), at(10, 10), at(11, 11), -1, 0},
      {"beside the edge", ". . O .\n. . . X", at(9, 1), at(10, 2), at(11, 1), 1, 150},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, c.origin);
    e.cur_side = c.to_move;
    const int t = chain_at(e, c.target.x, c.target.y);
    ASSERT_EQ(e.pan[c.target.x][c.target.y], -1) << c.name;
    EXPECT_EQ(net_value(e, c.move.x, c.move.y, t), c.expected) << c.name << "\n" << board_text(e);
  }
}

TEST(HaneBlockValue, TwoLibertyEnemyNextToADiagonalFriend) {
  // The black friend (11,11) of urgency 10; white (10,11) has two liberties.
  const char* kHane = R"(
      . . .
      . . .
      . O X
      . X .
  )";
  struct Case {
    int deep, target_libs_one, expected;
  };
  for (Case c : {Case{2, 0, 100}, Case{1, 0, 200}, Case{2, 1, 0}}) {
    GoEngine& e = black_to_move(kHane, at(9, 8));
    const int t = chain_at(e, 11, 10);
    e.dol_urgency[t] = 10;
    e.deep = c.deep;
    if (c.target_libs_one) e.dol_face[t] = 1;
    ASSERT_EQ(e.dol_face[chain_at(e, 10, 10)], 2);
    const int v = hane_block_value(e, 10, 9, t);
    if (c.deep == 1) {
      EXPECT_GE(v, 200);
    } else {
      EXPECT_EQ(v, c.expected);
    }
  }
}

TEST(AdjustDefenderTerms, ByTheTargetsLibertiesAndGains) {
  struct Case {
    const char* name;
    const char* diagram;
    int est;
    int A, ES, OS, D;
  };
  const Case cases[] = {
      {"four in all, three liberties estimated", "X", 3, 50, 25, 40, 30},
      {"five or more, two estimated", "X X", 2, 10, 5, 16, 40},
      {"three or fewer", "O X O\n. O .", 3, 100, 50, 40, 20},
  };
  for (const Case& c : cases) {
    GoEngine& e = black_to_move(c.diagram, at(3, 3));
    const int t = chain_at(e, e.pan[3][3] == 1 ? 3 : 4, 3);
    int A = 100, ES = 50, OS = 40, D = 20;
    int none[1] = {0};
    adjust_defender_terms(e, 12, 12, t, c.est, none, 0, none, 0, 0, 0, A, ES, OS, D);
    EXPECT_EQ(A, c.A) << c.name;
    EXPECT_EQ(ES, c.ES) << c.name;
    EXPECT_EQ(OS, c.OS) << c.name;
    EXPECT_EQ(D, c.D) << c.name;
  }
}

// ---- edge and tiger's-mouth rules ----

TEST(EdgeRules, SplitWedgeAndBlock) {
  const int* w = liberty_weight;
  {
    // Black (10,2) inward of (10,1); white (11,2) and (9,1) on either side.
    GoEngine& e = black_to_move(". O . .\n. . X O", at(8, 1));
    EXPECT_EQ(edge_split_value(e, 10, 1, 1, w), 13);  // both of 3 liberties: trunc(2 x (8 - 4) x 1.7)
    EXPECT_EQ(edge_split_value(e, 10, 3, 1, w), 0);   // not on the edge
    EXPECT_EQ(edge_split_value(e, 9, 2, 1, w), 0);
    EXPECT_EQ(edge_split_value(e, 20, 1, 1, w), 0);
  }
  {
    GoEngine& e = black_to_move(". O . O .\n. . X . .", at(8, 1));
    // Inward point of (10,2) empty: nothing.
    EXPECT_EQ(edge_split_value(e, 10, 2, 1, w), 0);
  }
  {
    // White (9,2) and (11,2) beside black (10,2): a wedge below it.
    GoEngine& e = black_to_move(". . . . .\n. O X O .", at(8, 1));
    EXPECT_EQ(edge_wedge_value(e, 10, 1, 1, w), 13);  // trunc(2 x (8 - 4) x 1.7)
  }
  {
    // White (11,1) with two liberties beside black (11,2) of three.
    GoEngine& e = black_to_move(". . O .\n. . X .", at(9, 1));
    const int b = chain_at(e, 11, 1);
    e.dol_urgency[b] = 5;
    e.deep = 3;
    EXPECT_EQ(first_line_block_value(e, 10, 1, 1, w), 50);
    e.search_path_x[2] = 11;
    e.search_path_y[2] = 1;
    EXPECT_EQ(first_line_block_value(e, 10, 1, 1, w), 85);
  }
}

TEST(EdgeRules, TigersMouthValues) {
  const int* w = liberty_weight;
  {
    // (10,10) is black's tiger's mouth: no link value through it.
    GoEngine& e = black_to_move(". X .\nX . X", at(9, 9));
    int own[4] = {0, chain_at(e, 9, 10), chain_at(e, 11, 10), chain_at(e, 10, 9)};
    EXPECT_EQ(own_hogu_link_value(e, 10, 10, 1, 1, 3, own, w), 0);
  }
  {
    // From depth 10 on no block value.
    GoEngine& e = black_to_move(". O .\nO . .", at(9, 9));
    e.deep = 10;
    int enemy[3] = {0, chain_at(e, 9, 10), chain_at(e, 10, 9)};
    EXPECT_EQ(enemy_hogu_block_value(e, 10, 10, 3, -1, 2, enemy, w), 0);
  }
  {
    // On the first line (11,1) is black's tiger's mouth with one wall and the
    // edge, white's (11,2) in atari: white at (10,1) blocks it.
    GoEngine& e = black_to_move(R"(
        . . . X
        . X O X
        . . X .
    )", at(9, 1));
    for (int d = 1; d <= e.dolnumber; ++d) e.dol_urgency[d] = 10;
    int enemy[2] = {0, chain_at(e, 10, 2)};
    EXPECT_EQ(enemy_hogu_block_value(e, 10, 1, 3, 1, 1, enemy, w), 18);
  }
  {
    // escapebonus at (11,10): the target (10,10) of 4 liberties meets black (12,10) of 4.
    GoEngine& e = black_to_move("X . X", at(10, 10));
    const int t = chain_at(e, 10, 10);
    e.dol_target_weight[t] = 10.0f;
    EXPECT_EQ(escapebonus(e, 11, 10, t, w), 30);  // (w[4] - w[6]) x 10
  }
}

// enemy_hogu_block_value as the factors were chosen case by case, with the
// found set written first.
int block_value_case_by_case(GoEngine& e, int x, int y, int est, int E, int n_enemy, const int enemy[],
                             const int w[], unsigned candidates) {
  list_to_found(e, n_enemy, enemy);
  int m = 1, k = 0;
  bool counted = false;
  const bool edge = on_line1(x, y);
  const int deep = e.deep;
  int v = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if ((candidates >> i & 1u) == 0) continue;
    if (!(edge ? is_hogu_edge(e, E, nx, ny) : is_empty_hogu_point(e, E, nx, ny))) continue;
    if (!counted) {
      counted = true;
      for (int j = 1; j <= n_enemy; ++j)
        if (e.dol_face[enemy[j]] > m) m = e.dol_face[enemy[j]];
      for (int j = 0; j < 4; ++j)
        if (e.pan[x + kSlotX[j]][y + kSlotY[j]] == -E) ++k;
    }
    list_to_found(e, n_enemy, enemy);
    side_dol_cross(e, E, nx, ny);
    for (int j = n_enemy + 1; j <= e.found_count; ++j)
      if (e.dol_face[e.found_list[j]] > m) m = e.dol_face[e.found_list[j]];
    for (int j = 1; j <= e.found_count; ++j) {
      const int f = e.found_list[j];
      const bool listed = e.dol_ptr(f)->increase_face_count >= 1 && e.dol_face[f] > 0;
      const int g = largest_face_gain(e, f, -kFaceGainCap);
      double factor;
      if (i == 0) {
        factor = !listed || g < 0 ? 1.4 : g >= 2 ? 0.15 : g == 1 ? 0.6 : 1.0;
      } else {
        factor = !listed || g < 0 ? 2.0 : g >= 2 ? 0.24 : g == 1 ? 1.0 : 1.6;
      }
      const int l = e.dol_face[f];
      if (l == 2) {
        if (deep > 3 && deep <= 6) {
          factor *= 0.75;
        } else if (deep > 6) {
          factor *= 0.6;
        }
      } else if (l == 3) {
        factor *= deep <= 3 ? 0.4 : deep <= 6 ? 0.3 : 0.2;
      } else if (l == 4) {
        factor *= deep <= 3 ? 0.15 : deep <= 6 ? 0.1 : 0.05;
      } else {
        factor = 0.0;
      }
      if (k == 2) {
        factor *= 0.5;
      } else if (k >= 3) {
        factor *= 0.25;
      }
      v = static_cast<int>((lw(w, l) - lw(w, m + 1)) * e.dol_urgency[f] * factor + v);
    }
  }
  if (est <= 3) {
    v = static_cast<int>(v * 0.5);
  } else if (est == 4) {
    v = static_cast<int>(v * 0.85);
  }
  return v;
}

// Whether two engines hold the same found set.
bool same_found_set(const GoEngine& a, const GoEngine& b) {
  if (a.found_count != b.found_count) return false;
  for (int i = 1; i <= a.found_count && i < kFoundCap; ++i)
    if (a.found_list[i] != b.found_list[i]) return false;
  return true;
}

// The enemy (or own) chains beside (x, y) of colour c, listed once each, as
// the evaluator lists them.
int chains_beside(const GoEngine& e, int x, int y, int c, int list[5]) {
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (e.pan[nx][ny] != c) continue;
    const int d = e.dol_pan[nx][ny];
    bool listed = false;
    for (int j = 1; j <= n; ++j) listed = listed || list[j] == d;
    if (!listed) list[++n] = d;
  }
  return n;
}

// Over random middle games, at every empty point for either side, at depths
// and estimates of every band and with gain lists of every kind, the block
// value through the enemy's tiger's mouths equals the case-by-case reading
// and leaves the found set as it does, overwriting the one left before; an
// engine run through all the plain readings beside ends every stage equal
// in every byte. Values are met with and without own stones beside the
// point, and points without a tiger's mouth are met too.
TEST(EdgeRules, BlockValueAgreesWithTheCaseByCaseReadingOnRandomBoards) {
  const int* w = liberty_weight;
  int valued = 0, crowded = 0, no_mouth = 0;
  for (const unsigned seed : {5u, 17u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 40);
      for (int d = 1; d <= e->dolnumber; ++d) {
        e->dol_urgency[d] = 3 + d * 7 % 40;
        DolRecord* r = e->dol_ptr(d);
        r->increase_face_count = d % 5 == 0 ? 0 : 1;
        r->increase_face_gain[1] = d % 5 - 2;
      }
      auto want = copy_engine(*e);
      int turn = 0;
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
          if (e->pan[x][y] != 0) continue;
          for (const int S : {X, O}) {
            const int E = -S;
            ++turn;
            int enemy[5] = {};
            const int n_enemy = chains_beside(*e, x, y, E, enemy);
            const int est = 2 + turn % 4;
            for (GoEngine* g : {e.get(), want.get()}) {
              g->deep = turn % 9;
              // A found set left by an earlier query, which the value must overwrite.
              g->found_count = 3;
              for (int j = 1; j <= 3; ++j) g->found_list[j] = 40 + j + turn % 7;
            }
            for (const unsigned candidates : {15u, 5u}) {
              const int v = block_value_case_by_case(*want, x, y, est, E, n_enemy, enemy, w, candidates);
              ASSERT_EQ(enemy_hogu_block_value(*e, x, y, est, E, n_enemy, enemy, w, candidates), v)
                  << x << "," << y << " side " << S << "\n" << board_text(*e);
              ASSERT_TRUE(same_found_set(*e, *want)) << x << "," << y << " side " << S;
              if (v != 0) {
                ++valued;
                int own_beside = 0;
                for (int i = 0; i < 4; ++i) own_beside += e->pan[x + kSlotX[i]][y + kSlotY[i]] == S;
                if (own_beside >= 2) ++crowded;
              } else if (e->found_count == n_enemy) {
                ++no_mouth;
              }
            }
          }
        }
      ASSERT_EQ(engine_diff(*want, *e, every_byte()), "");
    }
  }
  EXPECT_GT(valued, 50);
  EXPECT_GT(crowded, 0);
  EXPECT_GT(no_mouth, 0);
}

}  // namespace
}  // namespace tavik::test

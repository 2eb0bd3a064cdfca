// The search move evaluator and its filter: worked figures from positions,
// the self-atari codes, ko points and goof points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/core.h"
#include "board/points.h"
#include "reading.h"
#include "search_fixtures.h"
#include "tactics/atari_shapes.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/search_edges.h"
#include "tactics/search_eval.h"
#include "tactics/search_eval_steps.h"
#include "tactics/search_filter.h"
#include "tactics/search_moves.h"
#include "tactics/search_points.h"

namespace tavik::test {
namespace {

// The fields an evaluation writes by design.
const std::vector<std::string> kEvalWrites = {"target_touched", "sacrifice_flag", "ko_point_count", "ko_point_x",
                                              "ko_point_y"};

// Gives every chain the urgency base + id, weight 8 and the target weight, at
// the second depth of a search.
void weigh_chains(GoEngine& e, int base, float target_weight) {
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_urgency[d] = base + d;
    e.dol_weight[d] = 8;
    e.dol_target_weight[d] = target_weight;
  }
  e.deep = 2;
}

// White's three stones in atari; black fills the last liberty at (13,10).
constexpr const char* kThreeInAtari = R"(
    . X X X .
    X O O O .
    . X X X .
)";
// A black stone at (10,10) would stand alone in atari inside white's wall.
constexpr const char* kInsideWall = R"(
    O O O
    O . O
    . . .
)";
// Black's two corner stones join (3,1) into atari next to white's two-liberty
// target (4,1); (3,1) is white's tiger's mouth.
constexpr const char* kSelfAtariByTarget = R"(
    X X . O O .
    . O O X X .
)";
// A black stone joins (10,10) into atari next to white's two-liberty target
// (11,10); (10,10) is white's tiger's mouth.
constexpr const char* kSelfAtariOpen = R"(
    . . . . .
    . O O X .
    . X . O .
    . O O X .
)";

TEST(EvalSearchMove, WorkedFigures) {
  struct Case {
    const char* name;
    const char* diagram;
    At origin, move, target;
    int expected;
  };
  const Case cases[] = {
      {"filling the last liberty of three stones", kThreeInAtari, at(9, 9), at(13, 10), at(10, 10), 2397},
      {"a rejected point", kInsideWall, at(9, 9), at(10, 10), at(9, 9), -800},
      {"a one-stone self-atari in the target's tiger's mouth", kSelfAtariOpen, at(8, 8), at(10, 10),
       at(11, 10), -400},
      {"the same in the target's tiger's mouth gains 250 at most", kSelfAtariByTarget, at(1, 1), at(3, 1),
       at(4, 1), -550},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, c.origin);
    e.cur_side = 1;
    e.deep = 1;
    const int t = chain_at(e, c.target.x, c.target.y);
    const int v = unchanged_but(e, kEvalWrites, [&] { return eval_search_move(e, c.move.x, c.move.y, t); });
    EXPECT_EQ(v, c.expected) << c.name << "\n" << board_text(e);
  }
}

TEST(EvalSearchMove, ShapeSumScaledByDepth) {
  // Only the black stone diagonal to (10,10) counts, seen through both
  // neighbours between: OS = 2 x trunc(40 x 1.2) = 96.
  struct Case {
    int deep, expected;
  };
  for (Case c : {Case{1, 57}, Case{5, 57}, Case{6, 45}, Case{9, 21}}) {
    GoEngine& e = position(". X", at(10, 11));
    place(e, "O", at(3, 3));
    e.dol_target_weight[chain_at(e, 11, 11)] = 40.0f;
    e.cur_side = 1;
    e.deep = c.deep;
    EXPECT_EQ(eval_search_move(e, 10, 10, chain_at(e, 3, 3)), c.expected) << "depth " << c.deep;
  }
}

TEST(EvalSearchMove, OwnTwoStepStone) {
  // A black stone of 4 liberties two points from the candidate: trunc(40 x 1.5) = 60.
  struct Case {
    const char* name;
    At stone, move;
    int expected;
  };
  const Case cases[] = {
      {"in the open", at(10, 10), at(12, 10), 36},             // 60 x 0.75 x 0.8
      {"halved on the far second line", at(16, 10), at(18, 10), 17},  // 30 x 0.75 x 0.8
      {"raised on the second line across", at(10, 2), at(12, 2), 60},  // 102 x 0.75 x 0.8
  };
  for (const Case& c : cases) {
    GoEngine& e = position("X", c.stone);
    place(e, "O", at(3, 3));
    e.dol_target_weight[chain_at(e, c.stone.x, c.stone.y)] = 40.0f;
    e.cur_side = 1;
    e.deep = 2;
    EXPECT_EQ(eval_search_move(e, c.move.x, c.move.y, chain_at(e, 3, 3)), c.expected) << c.name;
  }
}

TEST(EvalSearchMove, StepFigures) {
  // Shape raised by the smaller of itself and the attack sum.
  EXPECT_EQ(shape_with_attack(50, 40), 83);
  EXPECT_EQ(shape_with_attack(50, 20), 70);
  EXPECT_EQ(shape_with_attack(20, 50), 40);
  // Depth: 4/5 at depth 6, 4/8 then 3/4 at depth 9.
  EXPECT_EQ(shape_after_depth(100, 5), 100);
  EXPECT_EQ(shape_after_depth(100, 6), 80);
  EXPECT_EQ(shape_after_depth(100, 9), 37);
  // Final scaling of the two exits and a sacrifice.
  auto owned = new_engine();
  GoEngine& e = *owned;
  EXPECT_EQ(final_scaling(e, 2997, 0.0f), 2397);
  EXPECT_EQ(final_scaling(e, -1000, 0.0f), -800);
  e.sacrifice_flag = 1;
  EXPECT_EQ(final_scaling(e, -1000, 0.0f), -400);
  EXPECT_EQ(final_scaling(e, 300, 0.0f), 104);  // (300 - 200) x 0.3 + 100 = 130, x 0.8
  e.sacrifice_flag = 0;
  EXPECT_EQ(final_scaling(e, 100, 10.0f), 68);  // 100 / (15 + 100) x 100 = 86, x 0.8
}

TEST(EvalSearchMove, AttackerFloorNextToATwoLibertyTarget) {
  // White's two-liberty target (11,10); (10,10) is open, no tiger's mouth of white.
  GoEngine& e = position(R"(
      . . X .
      . . O .
      . . X .
  )", at(9, 9));
  e.cur_side = 1;
  const int t = chain_at(e, 11, 10);
  ASSERT_EQ(e.dol_face[t], 2);
  const int enemy[2] = {0, t};
  struct Case {
    int own_stones, total, expected;
  };
  for (Case c : {Case{1, -1000, 400}, Case{2, -1000, 250}, Case{3, -1000, 100}, Case{4, -1000, -800},
                 Case{1, 1000, 800}}) {
    e.dol_stones[30] = c.own_stones;
    const int own[2] = {0, 30};
    EXPECT_EQ(finish_search_move(e, 10, 10, t, c.total, 0.0f, enemy, 1, own, 1), c.expected)
        << c.own_stones << " own stones";
  }
  // Not next to the target: no floor.
  EXPECT_EQ(finish_search_move(e, 10, 10, t, -1000, 0.0f, enemy, 0, enemy, 0), -800);
}

// Tiger's mouths of both colours in the corner, the target white's (5,3).
constexpr const char* kMouthsInTheCorner = R"(
    . . . . . . .
    . X . X . O .
    . . X . O . O
    . O . O X O .
    . . O . X . .
    . . . X . . .
)";

// The points here have a tiger's mouth beside them: the scores take the own
// link or the enemy block term through it (on the first line the edge is a wall).
TEST(EvalSearchMove, TigersMouthTermsBesideThePoint) {
  GoEngine& e = position(kMouthsInTheCorner, at(1, 1));
  weigh_chains(e, 5, 3.0f);
  const int t = chain_at(e, 5, 3);
  struct Case {
    int side;
    At move;
    int expected;
  };
  const Case cases[] = {{X, at(2, 6), 19}, {X, at(5, 7), 54}, {X, at(6, 6), 61}, {X, at(7, 5), 72},
                        {X, at(8, 4), 64}, {O, at(3, 1), 14}, {O, at(5, 7), 60}, {O, at(6, 6), 70},
                        {O, at(7, 5), 69}, {O, at(8, 4), 62}};
  for (const Case& c : cases) {
    e.cur_side = c.side;
    e.target_touched = 0;
    EXPECT_EQ(eval_search_move(e, c.move.x, c.move.y, t), c.expected)
        << (c.side == X ? "black" : "white") << " at (" << c.move.x << "," << c.move.y << ")";
  }
}

// The defender's escape asks only at the neighbours their walls leave open
// and hands the own tiger's-mouth link the ones still open: at the empty
// points of the two positions, for either side, the escape
// and the link value are the figures of the plain reading (every empty
// neighbour asked, the link finding its own candidates), and both leave the
// engine byte for byte as it leaves it. The target is each chain of the side
// to play, at every point with a neighbour the walls leave open.
TEST(EvalSearchMove, DefenderEscapeHandsTheLinkTheOpenMouths) {
  struct Board {
    const char* diagram;
    At origin;
  };
  const Board boards[] = {{kMouthsInTheCorner, at(1, 1)}, {kSearchFight, at(8, 8)}};
  int escapes = 0, links = 0, narrowed = 0, compared = 0;
  for (const Board& b : boards) {
    GoEngine& e = position(b.diagram, b.origin);
    weigh_chains(e, 5, 3.0f);
    for (int d = 1; d <= e.dolnumber; ++d) {
      int best = 0, second = 0, sum = 0;
      face_gain_list(e, d, &best, &second, &sum);
    }
    for (int side : {X, O})
      for (int t = 1; t <= e.dolnumber; ++t)
        for (int x = 1; x <= 19; ++x)
          for (int y = 1; y <= 19; ++y) {
            // The defender's own chains, at the points with a neighbour left open.
            if (e.dol_stones[t] == 0 || e.color_of_dol[t] != side || e.pan[x][y] != 0 ||
                std::abs(x - b.origin.x - 3) + std::abs(y - b.origin.y - 3) > 7)
              continue;
            e.cur_side = side;
            int own[5] = {}, n_own = 0, walls = 0, enemies = 0;
            for (int k = 0; k < 4; ++k) {
              const int nx = x + kJoinX[k], ny = y + kJoinY[k];
              if (e.pan[nx][ny] == -side) ++enemies;
              if (e.pan[nx][ny] != side) continue;
              ++walls;
              const int c = e.dol_pan[nx][ny];
              if (std::find(own + 1, own + n_own + 1, c) == own + n_own + 1) own[++n_own] = c;
            }
            const unsigned mouths =
                mouth_candidates(neighbour_walls(e, x, y, side), neighbour_walls(e, x, y, -side), x, y);
            if (mouths == 0) continue;
            auto plain = copy_engine(e);
            float plain_esc = 0.0f;
            for (int k = 0; k < 4; ++k) {
              const int nx = x + kJoinX[k], ny = y + kJoinY[k];
              if (empty_point(*plain, nx, ny) && is_hogu_point(*plain, side, nx, ny))
                plain_esc += static_cast<float>(escapebonus(*plain, nx, ny, t, liberty_weight));
            }
            const int plain_link = own_hogu_link_value(*plain, x, y, 3, side, n_own, own, liberty_weight);
            unsigned open = mouths;
            const float esc = defender_escape(e, x, y, side, t, liberty_weight, mouths, open);
            const int link = own_hogu_link_for(e, x, y, 3, side, n_own, own, liberty_weight, open, walls, enemies);
            const std::string where = "side " + std::to_string(side) + ", target " + std::to_string(t) + " at (" +
                                      std::to_string(x) + "," + std::to_string(y) + ")";
            ASSERT_EQ(esc, plain_esc) << where;
            ASSERT_EQ(link, plain_link) << where;
            ASSERT_EQ(engine_diff(*plain, e, every_byte()), "") << where;
            escapes += esc > 0.0f;
            links += link > 0;
            narrowed += open != mouths;
            ++compared;
          }
  }
  EXPECT_GT(escapes, 20);
  EXPECT_GT(links, 10);
  EXPECT_GT(narrowed, 10);
  EXPECT_GT(compared, 100);
}

// Black's net at (10,10) around white's two-liberty stone (11,11).
constexpr const char* kNetCorner = R"(
    . . . . . .
    . . . . . .
    . . . . X .
    . . . O X .
    . . X X . .
)";
// Black's ring around (11,11), closed in by white: (11,10) is a liberty of the
// ring and of a stone at (10,10).
constexpr const char* kRingJump = R"(
    . . . . . . .
    . . . . . . .
    . . . . X O .
    . O X . X O .
    . O X X X O .
    . . O O O . .
)";
// Beside (10,10): a stone below it, and a stone of another chain on its open diagonal (11,9).
constexpr const char* kOpenDiagonal = R"(
    . . . . .
    . . . X .
    . . . . .
    . . X . .
    . . . . .
)";

// The facts the survey of the candidate's neighbours gathers for later terms:
// the net needs an open diagonal stone of the target, an own stone two points
// away in line asks for the exact liberty count, and the open diagonal stones
// of other chains add their weights to the attack and defence sums.
TEST(EvalSearchMove, TermsFromTheSurvey) {
  struct Case {
    const char* name;
    const char* diagram;
    int side;
    At target;
    int expected;
  };
  const Case cases[] = {
      {"the net around a two-liberty stone", kNetCorner, X, at(11, 11), 432},
      {"a stone in line over a liberty of its own ring", kRingJump, X, at(10, 11), 321},
      {"an own stone on the open diagonal", kOpenDiagonal, X, at(10, 11), 1891},
      {"an enemy stone on the open diagonal", kOpenDiagonal, O, at(10, 11), 63},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, at(8, 8));
    weigh_chains(e, 5, 3.0f);
    e.cur_side = c.side;
    e.target_touched = 0;
    EXPECT_EQ(eval_search_move(e, 10, 10, chain_at(e, c.target.x, c.target.y)), c.expected) << c.name;
  }
}

// Weighs the chains of the search fight and lists every chain's liberty
// gains, as a node's target pass does; gives the chain the fight is about.
int weigh_fight_with_gains(GoEngine& e) {
  weigh_chains(e, 10, 12.0f);
  for (int d = 1; d <= e.dolnumber; ++d) {
    int best = 0, second = 0, sum = 0;
    face_gain_list(e, d, &best, &second, &sum);
  }
  return chain_at(e, 9, 9);
}

TEST(EvalSearchMove, LeavesUrgenciesAndBoardAsTheyWere) {
  GoEngine& e = position(kSearchFight, at(8, 8));
  const int t = chain_at(e, 9, 9);
  weigh_chains(e, 10, 12.0f);
  for (int side : {1, -1}) {
    e.cur_side = side;
    for (int x = 7; x <= 14; ++x)
      for (int y = 7; y <= 12; ++y)
        if (e.pan[x][y] == 0 && !is_illegal_point(e, x, y, side))
          unchanged_but(e, kEvalWrites, [&] { return eval_search_move(e, x, y, t); });
  }
}

// Every point of the fight scored in turn with the chain facts of the node
// kept from point to point gets the value and leaves the engine as a fresh
// evaluation does; the kept facts are read, as wrong ones change values.
TEST(EvalSearchMove, NodeFactsGiveTheFreshValues) {
  GoEngine& e = position(kSearchFight, at(8, 8));
  const int t = weigh_fight_with_gains(e);
  for (int side : {1, -1}) {
    e.cur_side = side;
    SearchNodeFacts facts;
    std::vector<At> points;
    std::vector<int> values;
    for (int x = 7; x <= 14; ++x)
      for (int y = 7; y <= 12; ++y) {
        if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, side)) continue;
        auto fresh = copy_engine(e);
        const int plain = eval_search_move(*fresh, x, y, t);
        const int kept = eval_search_move(e, x, y, t, facts);
        EXPECT_EQ(kept, plain) << "side " << side << " at (" << x << "," << y << ")";
        EXPECT_EQ(engine_diff(*fresh, e), "") << "side " << side << " at (" << x << "," << y << ")";
        points.push_back(at(x, y));
        values.push_back(plain);
      }
    ASSERT_GE(facts.n, 1) << "side " << side;
    for (int k = 0; k < facts.n; ++k) facts.chain[k].nneg += 2;
    bool changed = false;
    for (std::size_t i = 0; i < points.size(); ++i)
      changed = changed || eval_search_move(e, points[i].x, points[i].y, t, facts) != values[i];
    EXPECT_TRUE(changed) << "side " << side;
  }
}

// The own chains of an attacker beside the point raise their defence terms
// by each liberty gain of 0 or less; a term of 0 stays 0 whatever the gains.
// Each point is scored on copies of the engine whose own chains beside it keep
// their gains (all above 0 here) or have them set to 0 and then -1, at
// their urgencies and at urgency 0.
TEST(EvalSearchMove, AttackersOwnGainsRaiseOnlyATermAboveZero) {
  GoEngine& e = position(kSearchFight, at(8, 8));
  const int t = weigh_fight_with_gains(e);
  const int S = -e.color_of_dol[t];
  e.cur_side = S;
  // The copy of the engine with the own chains beside (x,y) changed.
  auto scored = [&](int x, int y, bool lost_gains, bool no_urgency) {
    auto c = copy_engine(e);
    each_neighbour(x, y, [&](int nx, int ny) {
      if (!on_board(nx, ny) || c->pan[nx][ny] != S) return;
      const int o = c->dol_pan[nx][ny];
      DolRecord* r = c->dol_ptr(o);
      if (lost_gains)
        for (int k = 1; k <= r->increase_face_count && k < kFaceGainCap; ++k) r->increase_face_gain[k] = k == 1 ? 0 : -1;
      if (no_urgency) c->dol_urgency[o] = 0;
    });
    return eval_search_move(*c, x, y, t);
  };
  int raised = 0, points = 0;
  for (int x = 8; x <= 14; ++x)
    for (int y = 7; y <= 12; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, S)) continue;
      bool beside_own = false;
      each_neighbour(x, y, [&](int nx, int ny) { beside_own = beside_own || e.pan[nx][ny] == S; });
      if (!beside_own) continue;
      ++points;
      if (scored(x, y, false, false) != scored(x, y, true, false)) ++raised;
      EXPECT_EQ(scored(x, y, false, true), scored(x, y, true, true)) << "at (" << x << "," << y << ")";
    }
  EXPECT_GE(points, 3);
  EXPECT_GE(raised, 1);
}

// A point admitted to a node's table, where the admission has already asked
// whether it is the enemy's tiger's mouth, keeps the value and leaves the
// engine as the plain evaluation does.
TEST(EvalSearchMove, AdmittedPointsKeepThePlainValues) {
  GoEngine& e = position(kMouthsInTheCorner, at(1, 1));
  weigh_chains(e, 5, 3.0f);
  const int t = chain_at(e, 5, 3);
  int admitted = 0;
  for (int side : {X, O}) {
    e.cur_side = side;
    MoveMap visited = {};
    int count = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 8; ++y) {
        if (e.pan[x][y] != 0) continue;
        // The admission starts every evaluation with the target untouched.
        e.target_touched = 0;
        auto fresh = copy_engine(e);
        const int plain = eval_search_move(*fresh, x, y, t);
        const int before = count;
        add_search_move(e, x, y, t, visited, count);
        if (count == before) continue;
        ++admitted;
        const int v = plain > 10000 ? 10000 + static_cast<int>(static_cast<float>(plain - 10000) * 0.1f) : plain;
        EXPECT_EQ(e.search_cand.value[count], v) << "side " << side << " at (" << x << "," << y << ")";
        EXPECT_EQ(engine_diff(*fresh, e, DiffOptions{false, {"search_cand"}}), "")
            << "side " << side << " at (" << x << "," << y << ")";
      }
  }
  EXPECT_GE(admitted, 40);
}

// The evaluator's copies for the target's attacker and for its owner, at
// points on and off the first line (the corner position has both) and for the
// first move of the search and later ones, score every point of the two
// positions, for each chain as the target, at depths 1 and 2 and with the
// node's chain facts kept from point to point, as the copy
// that reads the side at run time does on a copy of the engine, and leave the
// engine byte for byte as it leaves the copy.
TEST(EvalSearchMove, SideCopiesScoreAsThePlainEvaluator) {
  struct Board {
    const char* diagram;
    At origin;
  };
  const Board boards[] = {{kMouthsInTheCorner, at(1, 1)}, {kSearchFight, at(8, 8)}};
  int compared = 0;
  for (const Board& b : boards)
    for (int deep : {1, 2}) {
      GoEngine& e = position(b.diagram, b.origin);
      weigh_fight_with_gains(e);
      e.deep = deep;
      for (int t = 1; t <= e.dolnumber; ++t)
        for (int side : {X, O}) {
          if (e.dol_stones[t] == 0) continue;
          e.cur_side = side;
          auto plain = copy_engine(e);
          SearchNodeFacts kept, plain_kept;
          const std::string node =
              "depth " + std::to_string(deep) + ", side " + std::to_string(side) + ", target " + std::to_string(t);
          for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 19; ++y) {
              if (e.pan[x][y] != 0 || std::abs(x - b.origin.x - 3) + std::abs(y - b.origin.y - 3) > 6 ||
                  is_illegal_point(e, x, y, side) || is_illegal_point(*plain, x, y, side))
                continue;
              e.target_touched = plain->target_touched = 0;
              const int want = eval_search_move_either_side(*plain, x, y, t, plain_kept);
              ASSERT_EQ(eval_search_move(e, x, y, t, kept), want)
                  << node << " at (" << x << "," << y << ")";
              ++compared;
            }
          ASSERT_EQ(engine_diff(*plain, e, every_byte()), "") << node;
        }
    }
  EXPECT_GT(compared, 1000);
}

// Stones on the first line: black's corner and edge points walled by one
// stone and the edge, and white's between two stones on the edge.
constexpr const char* kEdgeWalls = R"(
    . X . . X . O . O . X .
    . . X . . . . . . . . X
    . . . . . . . . . . . .
)";

// A point without two walls of a colour (its stones beside the point, or
// edges) is no tiger's mouth of that colour, and asking leaves every byte of
// the engine as it was: the evaluator asks only where two_walls_of holds. On
// the first line some mouths have one stone beside them, the edge the other wall.
TEST(EvalSearchMove, NoTigersMouthWithoutTwoWalls) {
  struct Board {
    const char* diagram;
    At origin;
  };
  const Board boards[] = {{kMouthsInTheCorner, at(1, 1)}, {kSearchFight, at(8, 8)}, {kEdgeWalls, at(1, 1)}};
  int without = 0, mouths = 0, edge_mouths = 0;
  for (const Board& b : boards) {
    GoEngine& e = position(b.diagram, b.origin);
    weigh_fight_with_gains(e);
    for (int c : {X, O}) {
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          if (e.pan[x][y] == 0 && two_walls_of(e, c, x, y) && is_hogu_edge(e, c, x, y)) {
            ++mouths;
            int stones = 0;
            each_neighbour(x, y, [&](int nx, int ny) { stones += on_board(nx, ny) && e.pan[nx][ny] == c; });
            edge_mouths += stones < 2;
          }
      auto before = copy_engine(e);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
          if (e.pan[x][y] != 0 || two_walls_of(e, c, x, y)) continue;
          ASSERT_FALSE(is_hogu_edge(e, c, x, y)) << "colour " << c << " at (" << x << "," << y << ")";
          ++without;
        }
      ASSERT_EQ(engine_diff(*before, e, every_byte()), "") << "colour " << c;
    }
  }
  EXPECT_GT(without, 500);
  EXPECT_GE(mouths, 4);
  EXPECT_GE(edge_mouths, 1);
}

// ---- the filter ----

TEST(CheckSelfAtari, Codes) {
  struct Case {
    const char* name;
    const char* diagram;
    At origin, move, target;
    int ecode, ostones, est, cap, occ;
    int expected;
  };
  const Case cases[] = {
      {"two own stones into atari", kSelfAtariByTarget, at(1, 1), at(3, 1), at(4, 1), 11, 2, 1, 0, 4, 1},
      {"a lone stone without short enemies", kInsideWall, at(9, 9), at(10, 10), at(9, 9), 0, 0, 1, 0, 3, 3},
      {"capturing one stone", kInsideWall, at(9, 9), at(10, 10), at(9, 9), 100, 0, 1, 1, 3, 4},
      {"capturing three or more", kInsideWall, at(9, 9), at(10, 10), at(9, 9), 100, 0, 1, 3, 3, 100},
      {"two liberties in the open", kInsideWall, at(9, 9), at(10, 11), at(9, 9), 0, 0, 2, 0, 1, 100},
  };
  for (const Case& c : cases) {
    GoEngine& e = position(c.diagram, c.origin);
    e.cur_side = 1;
    int own[5] = {}, enemy[5] = {};
    int n_own = 0, n_enemy = 0, walls = 0;
    OurDol_EndmyDol(e, 1, &walls, &n_own, own, &n_enemy, enemy, c.move.x, c.move.y);
    const int t = chain_at(e, c.target.x, c.target.y);
    const int code = check_self_atari(e, t, c.move.x, c.move.y, c.ecode, c.ostones, c.est, c.cap, 1, c.occ, n_own,
                                      own, n_enemy, enemy);
    EXPECT_EQ(code, c.expected) << c.name;
    EXPECT_EQ(e.sacrifice_flag, 0) << c.name;
  }
}

TEST(Pe, KoPointsAndAFullList) {
  GoEngine& e = position(kInsideWall, at(9, 9));
  e.ko_point_count = 0;
  EXPECT_FALSE(Pe(e, 10, 10, 2, 1, 1));
  EXPECT_FALSE(Pe(e, 10, 10, 1, 2, 1));
  EXPECT_TRUE(Pe(e, 10, 10, 1, 1, 1));
  ASSERT_EQ(e.ko_point_count, 1);
  EXPECT_EQ(e.ko_point_x[1], 10);
  EXPECT_EQ(e.ko_point_y[1], 10);
  // A full list takes no more points.
  e.ko_point_count = kKoPointCap - 1;
  e.ko_point_x[kKoPointCap - 1] = 7;
  EXPECT_TRUE(Pe(e, 10, 10, 1, 1, 1));
  EXPECT_EQ(e.ko_point_count, kKoPointCap - 1);
  EXPECT_EQ(e.ko_point_x[kKoPointCap - 1], 7);
}

TEST(CheckGoofPoint, ClosedPointsAndThePointGivenBack) {
  // Every neighbour of (10,10) occupied: no use.
  GoEngine& closed = position(R"(
      . O .
      O . O
      . X .
  )", at(9, 9));
  EXPECT_EQ(unchanged_but(closed, {"found_count", "found_list"}, [&] { return check_goof_point(closed, 10, 10, 1, 0); }), 0);
  // Asked about an occupied point it answers and leaves the stone there.
  EXPECT_EQ(closed.pan[10][9], -1);
  check_goof_point(closed, 10, 9, 1, 0);
  EXPECT_EQ(closed.pan[10][9], -1);
}

}  // namespace
}  // namespace tavik::test

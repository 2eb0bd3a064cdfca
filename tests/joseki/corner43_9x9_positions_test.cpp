// Every position that the rules of 6, 7 and 8 stones know, played through the
// rule itself for both key colours and both sides to move, with the planes at
// rest: whatever it appends is among the answers its rows give that position.
#include <gtest/gtest.h>

#include <cstring>

#include "corner43_9x9_figures.h"
#include "joseki/corner_tree.h"
#include "joseki/pattern.h"
#include "joseki_fixture.h"
#include "support/diagram.h"

namespace tavik {
namespace {

TEST(Corner43Positions, EveryKnownPositionAnswersFromItsRows) {
  struct Member {
    const TreeRule& tree;
    PatternRule rule;
  };
  const Member members[] = {{kTree43Rule6, joseki43_9x9_rule_6},
                            {kTree43Rule7, joseki43_9x9_rule_7},
                            {kTree43Rule8, joseki43_9x9_rule_8}};
  auto e = test::new_engine();
  std::memset(e->oriented_force, 0, sizeof e->oriented_force);
  std::memset(e->oriented_strength, 0, sizeof e->oriented_strength);
  std::memset(e->oriented_near4, 0, sizeof e->oriented_near4);
  std::memset(e->oriented_near8, 0, sizeof e->oriented_near8);
  for (const Member& m : members) {
    const test::TreeFigures f = test::tree_figures(m.tree);
    int answering = 0;
    for (const auto& [stones, answers] : f.by_position) {
      bool any = false;
      for (int v : {1, -1}) {
        CornerBoard board;
        std::memset(board, 0, sizeof board);
        board[4][3] = v;
        for (auto& [a, b, colour] : stones) board[a][b] = colour * v;  // a free stone stays off the board
        for (int c : {v, -v}) {
          PatternCandidates cand = {};
          e->pattern_count = 0;
          m.rule(*e, cand.values, cand.xs, cand.ys, board, c);
          for (int i = 1; i <= e->pattern_count; ++i) {
            any = true;
            EXPECT_TRUE(answers.count({cand.xs[i], cand.ys[i], cand.values[i]}))
                << m.tree.stones << " stones: (" << cand.xs[i] << "," << cand.ys[i] << ") " << cand.values[i]
                << " is not an answer of its rows, key " << v;
          }
        }
      }
      answering += any;
    }
    // Most positions answer with the planes at rest; the rest wait for an influence or neighbour test.
    EXPECT_GT(answering, f.positions / 2) << m.tree.stones << " stones";
  }
}

}  // namespace
}  // namespace tavik

// The written half-board rules: the two-stone table with its influence
// conditions, the 8-stone patterns and one written pattern of each count from
// 3 to 10, each with either colour to move.
#include <gtest/gtest.h>

#include "corner33_case.h"
#include "joseki/fuseki_side.h"

namespace tavik {
namespace {

using test::Plane;

// One position and the answer its rule must give. The stones are written by role, not by colour,
// so that run_side can play the same case once for each colour to move.
struct SideCase {
  const char* what;
  const char* stones;  // K own (the colour to move), X the opponent's
  std::vector<test::PlaneValue> planes;  // q: influence as the side to move sees it
  // The whole candidate list as candidates_text prints it, in the order of appending. An empty
  // text means that the rule must propose nothing.
  const char* expected;
};

// Runs the case with black and then white to move.
void run_side(GoEngine& e, PatternRule rule, const SideCase& t) {
  // c is both the colour to move and the sign of the K stones. The second pass is therefore the
  // same position with the colours exchanged, and it must give the same text.
  for (int c : {1, -1}) {
    CornerBoard board;
    test::corner_board_of(t.stones, c, 0, 0, board);
    board[0][0] = 0;
    test::corner44_planes(e, t.planes, c);
    PatternCandidates p = {};
    // The append count lives in the engine, which the cases share. Without this reset,
    // candidates_text, which prints entries 1 to pattern_count, would still count the entries of
    // the run before.
    e.pattern_count = 0;
    rule(e, p.values, p.xs, p.ys, board, c);
    EXPECT_EQ(test::candidates_text(e, p), t.expected) << t.what << (c == 1 ? " (black to move)" : " (white to move)");
  }
}

TEST(FusekiSideRules, TwoStones) {
  GoEngine* e = &test::shared_engine();
  // Several cases keep the stones and change only the influence, to pin down a comparison. With
  // the opponent on (3,3) and (17,3), 0.2 at (4,9) gives (4,6), no influence gives nothing, and
  // 0.3 there against 0.2 at (16,9) gives (16,6). With the opponent on (3,4) and (17,4), 0.1 at
  // (4,10) against 0 gives (5,4), while a tie gives (15,4).
  const SideCase cases[] = {
      {"own (4,4), opponent's (17,4)", "K (4,4) X (17,4)", {}, "17.50@(15,4)"},
      {"opponent's (4,4) and (16,3)", "X (4,4) X (16,3)", {}, "18.00@(16,5)"},
      {"own (4,4) and (16,4)", "K (4,4) K (16,4)", {}, ""},
      {"own (3,4) and (17,4): two proposals", "K (3,4) K (17,4)", {}, "18.50@(15,3) 18.50@(5,3)"},
      {"opponent's (3,3) and (17,3), q(4,9) 0.2", "X (3,3) X (17,3)", {{Plane::KF, 4, 9, 0.2f}}, "18.00@(4,6)"},
      {"opponent's (3,3) and (17,3), no influence", "X (3,3) X (17,3)", {}, ""},
      {"opponent's (3,3) and (17,3), q(4,9) above q(16,9)", "X (3,3) X (17,3)",
       {{Plane::KF, 4, 9, 0.3f}, {Plane::KF, 16, 9, 0.2f}}, "18.00@(16,6)"},
      {"opponent's (3,4) and (17,4), q(4,10) above q(16,10)", "X (3,4) X (17,4)", {{Plane::KF, 4, 10, 0.1f}},
       "18.00@(5,4)"},
      {"opponent's (3,4) and (17,4), q(4,10) equal", "X (3,4) X (17,4)", {}, "18.00@(15,4)"},
      {"own (3,4), opponent's (17,3), q(16,9) in the middle", "K (3,4) X (17,3)", {}, "18.00@(5,3)"},
      {"own (3,4), opponent's (17,3), q(16,9) 0.2 in single precision lies above 0.2", "K (3,4) X (17,3)",
       {{Plane::KF, 16, 9, 0.2f}}, "18.00@(14,4)"},
      {"own (3,4), own (16,4) among the alternatives", "K (3,4) K (16,4)", {}, "18.00@(5,3)"},
      {"opponent's (4,5) answered like (3,5)", "X (4,5) X (16,5)", {}, "18.00@(4,3)"},
      {"opponent's (4,3), (16,5): q(4,9) low", "X (4,3) X (16,5)", {{Plane::KF, 4, 9, -0.5f}}, "18.20@(16,3)"},
      {"own (4,3), opponent's (17,4), q(3,9) low", "K (4,3) X (17,4)", {{Plane::KF, 3, 9, -0.6f}}, "17.80@(3,5)"},
      {"a stone off both corners", "K (4,4) X (10,4)", {}, ""},
  };
  for (const SideCase& t : cases) run_side(*e, fuseki_side_rule_2, t);
}

// Three K and four X stones, one short of what the rule for eight needs. The same seven are the
// sample of the rule for seven below.
constexpr const char* kSeven = "X (3,4) K (5,4) X (5,3) K (6,3) X (4,3) K (7,4) X (3,6)";

TEST(FusekiSideRules, EightStones) {
  GoEngine* e = &test::shared_engine();
  // kSeven ends without a blank, so the added stone starts with one. The strings are named locals
  // because the cases keep only their c_str() pointers, which must stay valid until the loop is
  // done.
  const std::string right = std::string(kSeven) + " X (16,4)";
  const std::string off = std::string(kSeven) + " X (12,3)";
  const std::string alt = "X (3,4) K (5,4) X (5,3) K (6,3) X (4,3) K (7,4) X (4,5) K (17,5)";
  const SideCase cases[] = {
      {"the picture with the eighth stone on (16,4)", right.c_str(), {}, "26.00@(11,3)"},
      {"the seventh stone on (4,5), the eighth an own one", alt.c_str(), {}, "26.00@(11,3)"},
      {"the eighth stone on (12,3)", off.c_str(), {}, ""},
      {"the other written pattern", "K (4,4) X (16,3) X (16,5) X (6,3) X (6,4) K (10,3) K (13,3) K (5,3)", {},
       "27.00@(4,6)"},
  };
  for (const SideCase& t : cases) run_side(*e, fuseki_side_rule_8, t);
}

// One written pattern of each count: exactly its proposal, whatever the
// influence and near8 values.
TEST(FusekiSideRules, WrittenPatternsOfEachCount) {
  GoEngine* e = &test::shared_engine();
  // These are the force and near8 cells that the member table in fuseki_side_members_test.cpp
  // lists for the counts 3 to 10, all set to nonzero values, so a sample that depended on one of
  // them could change its answer.
  const std::vector<test::PlaneValue> planes = {{Plane::KF, 4, 9, 0.5f},  {Plane::KF, 16, 9, -0.5f},
                                                {Plane::N8, 4, 9, 1},     {Plane::N8, 3, 9, 1},
                                                {Plane::N8, 3, 10, 1},    {Plane::N8, 17, 9, 1},
                                                {Plane::N8, 17, 10, 1}};
  const struct {
    PatternRule rule;
    const char* stones;
    const char* expected;
  } samples[] = {
      {fuseki_side_rule_3, "K (17,4) X (3,5) X (15,4)", "18.00@(15,3)"},
      {fuseki_side_rule_4, "X (3,3) X (4,6) X (15,3) X (17,4)", "22.00@(9,3)"},
      {fuseki_side_rule_5, "K (3,4) K (5,3) K (10,3) X (16,6) X (17,3)", "17.00@(13,3)"},
      {fuseki_side_rule_6, "K (10,3) X (3,3) X (4,6) X (12,3) X (16,3) X (16,5)", "25.00@(7,3)"},
      {fuseki_side_rule_7, "K (5,4) K (6,3) K (7,4) X (3,4) X (3,6) X (4,3) X (5,3)", "24.50@(11,3)"},
      {fuseki_side_rule_8, "K (5,4) K (6,3) K (7,4) X (3,4) X (3,6) X (4,3) X (5,3) X (16,4)", "26.00@(11,3)"},
      {fuseki_side_rule_9, "K (5,4) K (6,3) K (7,4) X (3,4) X (3,6) X (4,3) X (5,3) X (15,4) X (17,3)",
       "26.00@(11,3)"},
      {fuseki_side_rule_10, "K (4,4) K (4,6) K (5,3) K (9,4) K (12,3) X (6,3) X (6,4) X (8,3) X (14,4) X (17,3)",
       "25.50@(9,3)"},
  };
  for (const auto& s : samples) {
    // The stones double as the label, so a failure names its position. The expected text is the
    // same with and without the planes.
    run_side(*e, s.rule, {s.stones, s.stones, {}, s.expected});
    run_side(*e, s.rule, {s.stones, s.stones, planes, s.expected});
  }
  // Five K and six X stones: the member test expects empty data from 11 stones on, so the rule
  // must append nothing.
  run_side(*e, fuseki_side_rule_11, {"eleven stones", "K (3,3) K (4,4) K (5,3) K (6,3) K (7,3) X (13,3) X (14,4) X (15,3) X (16,4) X (17,3) X (16,6)", {}, ""});
}

}  // namespace
}  // namespace tavik

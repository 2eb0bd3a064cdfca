#include "tactics/chase.h"

#include <gtest/gtest.h>

#include "groups/search_scratch.h"
#include "support/groups.h"
#include "tactics/chase_maps.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// A white stone with two liberties, caught in a ladder running to the lower
// right across an open board.
constexpr const char* kLadder = R"(
    . X X .
    X O . .
    . . . .
)";

// The ladder position with the white chain's worth, status and group safety set.
std::unique_ptr<GoEngine> ladder(float worth, float saf) {
  auto e = strong_position(kLadder, at(9, 9));
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  const int w = chain_at(*e, 10, 10);
  e->dol_value2[w] = worth;
  set_group(*e, 1, {w}, saf);
  return e;
}

// Runs the read and expects the engine as it was, apart from the scratch and
// outputs of the capture search and the found set and face list.
template <class Read>
auto search_only(GoEngine& e, Read read, std::vector<std::string> also = {}) {
  auto before = copy_engine(e);
  auto result = read();
  keep_search_scratch(*before, e);
  also.insert(also.end(), {"found_count", "found_list", "point_list"});
  EXPECT_EQ(engine_diff(*before, e, DiffOptions{false, also}), "") << board_text(e);
  return result;
}

TEST(ChaseCapture, AGainOfEightCapturesSevenDoesNot) {
  auto eight = ladder(8.0f, 0.5f);
  EXPECT_TRUE(search_only(*eight, [&] { return can_chase_capture(*eight, 11, 10, X); }));
  auto seven = ladder(7.0f, 0.5f);
  EXPECT_FALSE(search_only(*seven, [&] { return can_chase_capture(*seven, 11, 10, X); }));
}

TEST(ChaseCapture, TheGroupMustBeSaferThanTwoTenths) {
  auto weak = ladder(8.0f, 0.2f);
  // No chase starts: not a single trial stone, the engine as it was but the found set.
  EXPECT_FALSE(unchanged_but(*weak, {"found_count", "found_list"}, [&] { return can_chase_capture(*weak, 11, 10, X); }));
  auto safe = ladder(8.0f, 0.21f);
  EXPECT_TRUE(can_chase_capture(*safe, 11, 10, X));
}

TEST(ChaseCapture, AChaseEndsAfterTenPlies) {
  // A black wall along the row above keeps the white chain short of liberties.
  auto e = ladder(7.0f, 0.5f);
  add_stones(*e, "X X X X X X", at(12, 9));
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  ChaseLine line;
  search_only(*e, [&] {
    run_chase(*e, chain_at(*e, 10, 10), X, ChaseForm::plain, line);
    return 0;
  });
  EXPECT_EQ(line.plies, 10);
  EXPECT_FALSE(line.captured);
  // Attacker and defender alternate down the ladder; the fifth answer was played and taken back.
  EXPECT_NE(line.x[10], 0);
  EXPECT_EQ(e->pan[line.x[10]][line.y[10]], 0);
  EXPECT_EQ(e->slot_played[60], 0);
}

TEST(ChaseCapture, NoAtariPointFailsAtOnce) {
  // The candidate points touch no white chain of one or two liberties.
  auto e = ladder(8.0f, 0.5f);
  int xs[kChasePointCap] = {1}, ys[kChasePointCap] = {0, 3};
  xs[1] = 3;
  int x = -1, y = -1;
  float value = 0.0f;
  choose_chase_atari(*e, &x, &y, X, xs, ys, &value);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(value, 1000.0f);
  // At a liberty of the white stone the atari scores 100 and names its worth.
  xs[1] = 11;
  ys[1] = 10;
  choose_chase_atari(*e, &x, &y, X, xs, ys, &value);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(value, 8.0f);
}

TEST(ChaseDefence, DoubleAtariCapturesTheSharedChain) {
  // Black (10,10) has just put both white chains in atari; the black stone on
  // (10,8), in atari beside both, is taken at its liberty (10,9).
  auto e = strong_position(R"(
      . . . . .
      . X O X .
      X O X O X
      X O . O X
      X O X O X
      . X . X .
  )", at(8, 6));
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  set_group(*e, 1, {chain_at(*e, 9, 10)}, 0.5f);
  set_group(*e, 2, {chain_at(*e, 11, 10)}, 0.5f);
  int x = -1, y = -1;
  choose_chase_defence(*e, 10, 10, &x, &y, X);
  EXPECT_EQ(x, 10) << board_text(*e);
  EXPECT_EQ(y, 9);
}

// Two white stones of two liberties share the liberty (10,10): black there
// ataris both, white saves one and loses the other.
constexpr const char* kDoubleThreat = R"(
    . X . X .
    X O . O X
    . . . . .
    . . . . .
)";

// The double-threat position with worth 6 for both white stones and their group safety.
std::unique_ptr<GoEngine> double_threat(float saf, int side_to_move) {
  auto e = strong_position(kDoubleThreat, at(8, 9));
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_status[d] = 4;
  for (At p : {at(9, 10), at(11, 10)}) e->dol_value2[chain_at(*e, p.x, p.y)] = 6.0f;
  set_group(*e, 1, {chain_at(*e, 9, 10)}, saf);
  set_group(*e, 2, {chain_at(*e, 11, 10)}, saf);
  e->cur_side = side_to_move;
  return e;
}

TEST(ChaseValueAt, TheOpponentsChaseLowersTheCandidate) {
  // White to move plays (10,12); black's double threat then wins 6.
  auto e = double_threat(0.5f, O);
  EXPECT_EQ(search_only(*e, [&] { return chase_value_at(*e, 10, 12, 1000); }), 1000 - 600);
  EXPECT_EQ(chase_value_at(*e, 10, 12, 500), 0);
  // A group of safety 0.4 is not chased here (the plain chase would take it).
  auto safe = double_threat(0.4f, O);
  EXPECT_EQ(chase_value_at(*safe, 10, 12, 1000), 1000);
}

TEST(ChaseWeakDols, BestGainTimes150AtTheFirstMove) {
  // The ladder of a stone worth 4, read for black to move: 4 x 150 at its first atari (10,11).
  auto e = ladder(4.0f, 0.5f);
  e->cur_side = X;
  MoveMap map = {};
  map[11][10] = 7;
  search_only(*e, [&] {
    chase_weak_dols(*e, X, map, 1.0f);
    return 0;
  });
  EXPECT_EQ(map[10][11], 600) << map_text(map);
  EXPECT_EQ(map[11][10], 7);
  map[10][11] = map[11][10] = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) EXPECT_EQ(map[x][y], 0) << x << "," << y;
  // With white to move, black's chase must start with a double threat: the ladder adds nothing.
  e->cur_side = O;
  MoveMap none = {};
  chase_weak_dols(*e, X, none, 1.0f);
  EXPECT_EQ(none[10][11], 0);
}

TEST(ChaseWeakDols, TheBestIsTheChasedWorthOnceTheGainReachesIt) {
  // The ladder stone is worth 5: the capture it reads gives 5 and stops there.
  auto e = ladder(5.0f, 0.5f);
  ChaseLine line;
  e->cur_side = X;
  run_chase(*e, chain_at(*e, 10, 10), X, ChaseForm::valued_lifted, line);
  EXPECT_EQ(line.best, 5);
  EXPECT_EQ(line.plies, 2);
  // The double threat wins 6 on both readings, with the opponent as attacker.
  auto d = double_threat(0.5f, O);
  MoveMap map = {};
  chase_weak_dols(*d, X, map, 2.0f);
  EXPECT_EQ(map[10][10], 6 * 150 * 2) << map_text(map);
}

TEST(ChaseWeakDols, PartialGainsAreLifted) {
  struct Case {
    int gain;
    float worth;
    int want;
  };
  const Case cases[] = {{3, 10.0f, 4}, {7, 10.0f, 7}, {7, 20.0f, 10}, {1, 10.0f, 1}, {5, 5.0f, 5}};
  for (const Case& c : cases) EXPECT_EQ(lift_chase_gain(c.gain, c.worth), c.want) << c.gain << " of " << c.worth;
}

}  // namespace
}  // namespace tavik::test

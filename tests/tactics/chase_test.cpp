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

// Black (11,10) ataris two white stones: white saves the one worth 10 at
// (10,11) and loses the other, worth w, at (12,11).
constexpr const char* kSaveOneLoseOne = R"(
    . X . X .
    X O . O X
    . . . . .
)";

// A white stone worth w (on (12,10)) with more white stones below it, worth 10
// on (10,10), groups of 0.5, the side to move given.
std::unique_ptr<GoEngine> save_one_lose_one(const char* diagram, float w, int side_to_move) {
  auto e = strong_position(diagram, at(9, 9));
  for (int d = 1; d <= e->dolnumber; ++d) {
    e->dol_status[d] = 4;
    set_group(*e, d, {d}, 0.5f);
  }
  e->dol_value2[chain_at(*e, 10, 10)] = 10.0f;
  e->dol_value2[chain_at(*e, 12, 10)] = w;
  e->cur_side = side_to_move;
  return e;
}

TEST(ChaseWeakDols, AGainOfThreeAgainstTenIsLiftedToFourInTheMapOnly) {
  auto e = save_one_lose_one(kSaveOneLoseOne, 3.0f, X);
  const int d = chain_at(*e, 10, 10);
  ChaseLine line;
  search_only(*e, [&] {
    run_chase(*e, d, X, ChaseForm::valued_lifted, line);
    return 0;
  });
  // Atari, the save, and black takes the lost stone: no answer is left.
  EXPECT_EQ(line.plies, 3);
  EXPECT_EQ(line.x[1], 11);
  EXPECT_EQ(line.y[1], 10);
  EXPECT_EQ(line.best, 4);
  run_chase(*e, d, X, ChaseForm::valued, line);
  EXPECT_EQ(line.best, 3);
  // The map of the first moves carries the lifted gain, 4 x 150.
  MoveMap map = {};
  chase_weak_dols(*e, X, map, 1.0f);
  EXPECT_EQ(map[11][10], 600) << map_text(map);
  // The candidate check keeps 3: white's (10,12) loses 3 x 100.
  auto w = save_one_lose_one(kSaveOneLoseOne, 3.0f, O);
  EXPECT_EQ(search_only(*w, [&] { return chase_value_at(*w, 10, 12, 1000); }), 700);
}

TEST(ChaseWeakDols, TheOpponentsChaseRaisesTheEscapePointsOfTheSideToMove) {
  // The lost stone is a pair now, worth 7, and white playing (11,10) would make
  // an empty triangle; black's chase wins 7 at (11,10).
  constexpr const char* kPair = R"(
      . X . X .
      X O . O X
      . . . O X
      . . . X .
  )";
  struct Case {
    const char* name;
    int side_to_move;
    int black_status;
    Points raised;  // points beside (11,10) that get a value
    int escape;     // the value at (10,11), the saved stone's escape
  };
  const Case cases[] = {
      // Black to move: only the first move of the chase.
      {"attacker to move", X, 4, {}, 0},
      // White to move: (11,10) is white's tiger's mouth, so its empty neighbours
      // take its value; the two white chains are not linked firmly and black
      // stones of status 4 stand next to it, so no liberty is raised further.
      {"defender to move", O, 4, {{11, 9}, {11, 11}}, 0},
      // With black's stones of status 2, the liberty of the two-liberty stone
      // that reaches four liberties gets trunc(7 x 1.15) = 8.
      {"weak attacker stones", O, 2, {{10, 11}, {11, 9}, {11, 11}}, 8 * 150},
  };
  for (const Case& c : cases) {
    auto e = save_one_lose_one(kPair, 7.0f, c.side_to_move);
    for (int d = 1; d <= e->dolnumber; ++d)
      if (e->color_of_dol[d] == X) e->dol_status[d] = c.black_status;
    MoveMap map = {};
    search_only(*e, [&] {
      chase_weak_dols(*e, X, map, 1.0f);
      return 0;
    });
    EXPECT_EQ(map[11][10], 7 * 150) << c.name << map_text(map);
    Points raised;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (map[x][y] != 0 && !(x == 11 && y == 10)) raised.emplace_back(x, y);
    EXPECT_EQ(raised, c.raised) << c.name << map_text(map);
    EXPECT_EQ(map[10][11], c.escape) << c.name;
    for (auto [x, y] : raised)
      if (x != 10 || y != 11) {
        EXPECT_EQ(map[x][y], 7 * 150) << c.name << " at " << x << "," << y;
      }
  }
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

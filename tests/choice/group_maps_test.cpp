#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "choice/analysis.h"
#include "choice/think.h"
#include "groups/escape_maps.h"
#include "groups/life_map.h"
#include "groups/map_corrections.h"
#include "groups/weak_pairs.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

// A middle game: a weak black group pressed in the centre, a weak white
// group on the right side, black to move.
constexpr const char* kMiddleGame = R"(
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . X . . . . . . . . . . . O . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . O . . . . . . . . .
  . . . . . . . . O X O . . . . . . . .
  . . . . . . . . . X . . . . . . . . .
  . . . . . . . . . X . . . . . . O . .
  . . . . . . . . . . O . . . X O . . .
  . . . . . . . . . . . . . . . X . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . O . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . O . . . . . . . . . . . . X . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
)";

// Whether any cell of the map is not 0.
bool any_value(const MoveMap map) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (map[x][y] != 0) return true;
  return false;
}

// Each group map producer writes its own map and leaves the analysed engine
// as it was (the life evaluators' point marks and the pair's scratch record
// aside).
TEST(GroupMaps, EachProducerWritesOnlyItsOwnMap) {
  GoEngine& e = board(kMiddleGame);
  e.cur_side = 1;
  e.level = 3;
  auto maps = std::make_unique<CandidateMaps>();
  analyse_position(e, maps->jung);
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] > 0) e.mal_ptr(m)->attack = 1.0f;
  // The black centre group is to be watched, with one defence move.
  MalRecord* centre = e.mal_ptr(e.mal_pan[10][8]);
  centre->attack_flag = 1;
  centre->husu_move_x[0] = 1;
  centre->husu_move_x[1] = 11, centre->husu_move_y[1] = 9, centre->husu_move_value[1] = 0.8f;
  auto before = copy_engine(e);
  DiffOptions marks;
  marks.skip = {"point_mark"};
  make_mal_life_map(e, maps->mal_life);
  EXPECT_EQ(engine_diff(*before, e, marks), "") << "life map";
  make_esc_map(e, maps->esc);
  EXPECT_EQ(engine_diff(*before, e, marks), "") << "esc";
  make_esc2_map(e, maps->esc2);
  EXPECT_EQ(engine_diff(*before, e, marks), "") << "esc2";
  EXPECT_TRUE(any_value(maps->mal_life));
  EXPECT_TRUE(any_value(maps->esc) || any_value(maps->esc2));
  // The kill map correction also lowers its two reason planes, nothing else.
  DiffOptions kill_planes;
  kill_planes.skip = {"point_mark", "blend_weight_map", "reason_map1"};
  add_kill_values(e, maps->kill, maps->mal_life);
  EXPECT_EQ(engine_diff(*before, e, kill_planes), "") << "kill correction";
}

// The think's general path reaches the escape maps: they hold values after
// one think at level 2.
TEST(GroupMaps, ThinkFillsTheGroupMaps) {
  GoEngine& e = board(kMiddleGame);
  e.cur_side = -1;  // the think plays black
  e.level = 2;
  auto maps = std::make_unique<CandidateMaps>();
  think_with(e, *maps);
  EXPECT_TRUE(any_value(maps->esc) || any_value(maps->esc2));
}

}  // namespace
}  // namespace tavik::test

#include <gtest/gtest.h>

#include "choice/chain_maps.h"
#include "legacy/old_engine.h"
#include "legacy/old_fixture.h"
#include "legacy/old_point_passes.h"
#include "support/engine_compare.h"
#include "tactics/chase_maps.h"
#include "tactics/cut_values.h"
#include "tactics/old_attack_maps.h"
#include "tactics/search_entry.h"

namespace tavik::test {
namespace {

int merge03(int a, int b) { return static_cast<int>(std::max(a, b) + 0.3 * std::min(a, b)); }
int mergehalf(int a, int b) { return std::max(a, b) + std::min(a, b) / 2; }

// The attack driver's value at a point follows its passes in their fixed
// order: both colours' shapes (black first), the chase, the larger of that and
// the two-liberty attacks, the tentative attacks, then the cuts, the mended
// diagonals and the searches merged in with their weights.
TEST(OldMapDrivers, AttackMapFollowsItsPassesAtEveryPoint) {
  GoEngine& e = fight();
  const auto before = copy_engine(e);
  MoveMap m = {};
  m[9][9] = 120;  // a value held on entry is one side of the first merge
  make_old_attack_map(e, m);

  GoEngine& g = *before;
  const int c = g.cur_side;
  MoveMap x = {}, two = {}, cut = {}, diag = {}, search = {};
  shape_point_scan(g, 1, x, 2.2f);
  shape_point_scan(g, -1, x, 2.2f);
  chase_weak_dols(g, c, x, 1.0f);
  old_two_face_attack_map(g, two, 1.0f);
  merge_max(g, x, two);
  old_tentative_attack_scores(g, x, 1.0f);
  old_point_trial_values(g, cut, c, 1.3f);
  old_point_count_values(g, diag, c, 0.65f);
  old_weak_dol_search_map(g, search, 0.35f);
  int nonzero = 0;
  for (int px = 1; px <= 19; ++px)
    for (int py = 1; py <= 19; ++py) {
      const int xv = merge03(merge03(x[px][py], cut[px][py]), diag[px][py]);
      const int start = px == 9 && py == 9 ? 120 : 0;
      EXPECT_EQ(m[px][py], mergehalf(mergehalf(start, search[px][py]), xv)) << px << "," << py;
      nonzero += m[px][py] != 0;
    }
  EXPECT_GT(nonzero, 0);
}

// The rule driver adds onto what the map holds: a second run on the same map accumulates.
TEST(OldMapDrivers, RuleMapAccumulates) {
  GoEngine& e = fight();
  MoveMap once = {}, twice = {}, pass = {};
  make_old_rule_map(e, once);
  make_old_rule_map(e, twice);
  make_old_rule_map(e, twice);
  old_mal_map_pass(e, pass, 0.07f);
  int grown = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_GE(twice[x][y], once[x][y]);
      grown += twice[x][y] > once[x][y];
    }
  EXPECT_GT(grown, 0);
}

}  // namespace
}  // namespace tavik::test

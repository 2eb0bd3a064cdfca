#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "links/cut_passes.h"
#include "links/link_fixture.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// The diagram with M firmly linked to P and Q (0.95) and P and Q loosely (0.7), as a cut needs.
std::unique_ptr<GoEngine> cut_fork(std::string_view diagram, At origin, At m, At p, At q) {
  auto e = link_position(diagram, origin);
  const int a = chain_at(*e, m.x, m.y), b = chain_at(*e, p.x, p.y), c = chain_at(*e, q.x, q.y);
  const auto both = [&](int i, int j, float v) {
    set_dol_link_at(*e, i, j, v);
    set_dol_link_at(*e, j, i, v);
  };
  both(a, b, 0.95f);
  both(a, c, 0.95f);
  both(b, c, 0.7f);
  return e;
}

// Black's jumps from M on (12,12) to P on (12,10) and Q on (10,12) around White's cut on (11,11).
std::unique_ptr<GoEngine> diagonal_fork() {
  return cut_fork(R"(
      . . . . . . .
      . . O X . . .
      . O . . O . .
      . X . X . . .
      . . O . . . .
  )", at(9, 9), at(12, 12), at(12, 10), at(10, 12));
}

// Black's wall on (9,11)-(9,12), M on (11,12) and Q on (12,11); White cuts on (11,11) from the chain above.
std::unique_ptr<GoEngine> jump_fork() {
  return cut_fork(R"(
      . . . O . . .
      . . . O . . .
      . X . . X . .
      . X . X . O .
      . . O O O . .
  )", at(8, 9), at(11, 12), at(9, 11), at(12, 11));
}

// Black's three stones around (11,11), White beside them on (12,11).
std::unique_ptr<GoEngine> three_way_fork() {
  return cut_fork(R"(
      . . . . . .
      . O X . . .
      . X . O O .
      . O X . . .
      . . . . . .
  )", at(9, 9), at(10, 11), at(11, 12), at(11, 10));
}

// The pretests, with which the cut rules pass over points where none of
// their shapes can stand, hold where the cuts weaken links: the point of
// the diagonal cut has three black diagonal stones, the point of the jump cut
// black stones on two neighbours at right angles.
TEST(CutPretests, HoldWhereTheCutsChangeLinks) {
  auto d = diagonal_fork();
  EXPECT_TRUE(diagonal_cut_possible(*d, 11, 11, 1));
  const float before_d = dol_link_at(*d, chain_at(*d, 12, 12), chain_at(*d, 12, 10));
  diagonal_cut_links(*d, 11, 11, 1);
  EXPECT_NE(dol_link_at(*d, chain_at(*d, 12, 12), chain_at(*d, 12, 10)), before_d);

  auto j = jump_fork();
  EXPECT_TRUE(jump_cut_possible(*j, 11, 11, 1));
  const float before_j = dol_link_at(*j, chain_at(*j, 11, 12), chain_at(*j, 9, 11));
  jump_cut_links(*j, 11, 11, 1);
  EXPECT_NE(dol_link_at(*j, chain_at(*j, 11, 12), chain_at(*j, 9, 11)), before_j);

  // A black stone, an enemy stone with one black neighbour and a point with
  // two black diagonal stones fail them.
  EXPECT_FALSE(jump_cut_possible(*j, 11, 12, 1));
  EXPECT_FALSE(jump_cut_possible(*j, 11, 10, 1));
  EXPECT_FALSE(diagonal_cut_possible(*d, 11, 12, 1));
}

}  // namespace
}  // namespace tavik::test

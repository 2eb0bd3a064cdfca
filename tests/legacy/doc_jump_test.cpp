// The one-point jump rules of the older evaluator and the protected-point
// test they use, with the same shapes on every edge.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "doc_support.h"
#include "legacy/legacy_groups.h"
#include "legacy/legacy_links.h"

namespace tavik::test {
namespace {

using Map = std::pair<int, int> (*)(int, int);
// The eight symmetries of the board.
const Map kMaps[8] = {
    [](int x, int y) { return std::pair{x, y}; },      [](int x, int y) { return std::pair{20 - x, y}; },
    [](int x, int y) { return std::pair{x, 20 - y}; }, [](int x, int y) { return std::pair{20 - x, 20 - y}; },
    [](int x, int y) { return std::pair{y, x}; },      [](int x, int y) { return std::pair{y, 20 - x}; },
    [](int x, int y) { return std::pair{20 - y, x}; }, [](int x, int y) { return std::pair{20 - y, 20 - x}; },
};

struct Stone {
  int x, y, colour;
};

// A document with the stones set in the given order under the symmetry, and its strong maps.
std::unique_ptr<LegacyGoDoc> mapped(const std::vector<Stone>& stones, Map m) {
  auto d = new_doc();
  for (const Stone& s : stones) {
    const auto [x, y] = m(s.x, s.y);
    EXPECT_EQ(legacy_doc_set_stone(*d, x, y, s.colour), kLegacyDone);
  }
  legacy_make_strong_maps(*d);
  return d;
}

int chain_on(const LegacyGoDoc& d, Map m, int x, int y) {
  const auto [px, py] = m(x, y);
  return doc_chain(d, px, py);
}

// Chain a of (9,2) then (9,1), chain b of (11,2) and (11,1) on the lower edge:
// the jump at (10,1) on the first line connects them, unless the jump of
// the first stone at (10,2) has an own stone in atari beside it, which
// settles the test at 0 first.
TEST(DocJump, EdgeJumpsOnEveryEdge) {
  const std::vector<Stone> base = {{9, 2, 1}, {9, 1, 1}, {11, 2, 1}, {11, 1, 1}, {9, 3, -1}, {11, 3, -1}, {10, 4, -1}};
  for (int m = 0; m < 8; ++m) {
    SCOPED_TRACE("map " + std::to_string(m));
    auto open = mapped(base, kMaps[m]);
    const int a = chain_on(*open, kMaps[m], 9, 2);
    const int b = chain_on(*open, kMaps[m], 11, 2);
    ASSERT_EQ(open->work->chain_libs[a], 4);
    EXPECT_EQ(legacy_jump_link(*open, a, b), 1.0f) << doc_board(*open);
    std::vector<Stone> atari = base;
    atari.push_back({10, 3, 1});
    auto broken = mapped(atari, kMaps[m]);
    ASSERT_EQ(broken->work->chain_libs[chain_on(*broken, kMaps[m], 10, 3)], 1);
    EXPECT_EQ(legacy_jump_link(*broken, a, b), 0.0f) << doc_board(*broken);
    // A strong enemy stone inward of the first-line gap cuts it.
    std::vector<Stone> inward = {{9, 1, 1}, {8, 2, 1}, {11, 1, 1}, {12, 2, 1}, {10, 2, -1}};
    auto cut = mapped(inward, kMaps[m]);
    const int ca = chain_on(*cut, kMaps[m], 9, 1);
    const int cb = chain_on(*cut, kMaps[m], 11, 1);
    ASSERT_GE(cut->work->chain_libs[chain_on(*cut, kMaps[m], 10, 2)], 3);
    EXPECT_EQ(legacy_jump_link(*cut, ca, cb), 0.0f) << doc_board(*cut);
  }
}

TEST(DocJump, JumpsThatAreNeverExamined) {
  // Two liberties: never.
  auto d = doc_position("X . X", 9, 1);
  doc_place(*d, "O", 8, 1);
  doc_place(*d, "O", 9, 2);
  legacy_make_strong_maps(*d);
  EXPECT_EQ(d->work->chain_libs[doc_chain(*d, 9, 1)], 1);
  EXPECT_EQ(legacy_jump_link(*d, doc_chain(*d, 9, 1), doc_chain(*d, 11, 1)), 0.0f);
  // A gap on the second line along the jump: (1,2) between (1,1)-(2,1) and (1,3)-(2,3).
  auto e = doc_position(R"(
      X X
      . .
      X X
  )");
  legacy_make_strong_maps(*e);
  EXPECT_EQ(legacy_jump_link(*e, doc_chain(*e, 1, 1), doc_chain(*e, 1, 3)), 0.0f);
  // One line further in the same shape connects along the edge.
  auto f = doc_position(R"(
      X X
      . .
      X X
  )", 1, 2);
  legacy_make_strong_maps(*f);
  EXPECT_EQ(legacy_jump_link(*f, doc_chain(*f, 1, 2), doc_chain(*f, 1, 4)), 1.0f);
}

TEST(DocJump, ProtectedPoints) {
  // An inner point with three own strong neighbours, and a strong enemy on the fourth.
  auto d = doc_position(R"(
      . X .
      X . X
      . . .
  )", 9, 9);
  legacy_make_strong_maps(*d);
  EXPECT_TRUE(legacy_point_protected(*d, 10, 10, 1));
  EXPECT_FALSE(legacy_point_protected(*d, 10, 10, -1));
  doc_place(*d, "O O", 10, 11);
  legacy_make_strong_maps(*d);
  ASSERT_GE(d->work->chain_libs[doc_chain(*d, 10, 11)], 3);
  EXPECT_FALSE(legacy_point_protected(*d, 10, 10, 1));
  EXPECT_FALSE(legacy_point_protected(*d, 10, 11, 1)) << "a taken point";
}

// At (2,2) both second-line shapes match; the one for x = 2 is tried first.
// White (1,1) and (3,1) press on (2,1), which that shape looks at.
TEST(DocJump, TheShapeAlongXIsTriedFirstAtTheTwoTwoPoint) {
  const std::vector<Stone> stones = {{3, 2, 1}, {2, 3, 1}, {1, 1, -1}, {3, 1, -1}};
  auto d = mapped(stones, kMaps[0]);
  EXPECT_FALSE(legacy_point_protected(*d, 2, 2, 1));
  auto t = mapped(stones, kMaps[4]);  // x and y exchanged: now the shape for x = 2 sees open points
  EXPECT_TRUE(legacy_point_protected(*t, 2, 2, 1));
}

}  // namespace
}  // namespace tavik::test

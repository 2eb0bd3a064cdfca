// The 3-3 corner rules through their driver: every orientation of a corner
// position gives the correspondingly moved proposals, the low-value bands of
// the merge, and standard invasion and approach positions where the map
// proposes the moves a strong player would consider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "move_map_text.h"
#include "corner33_case.h"
#include "support/diagram.h"

namespace tavik {
namespace corner33_drive_cases {

struct Stone {
  int colour;  // +1 the key colour, -1 the other
  int a;
  int b;
};

// The stones in corner orientation k on the shared engine, the key colour v.
std::unique_ptr<test::PlacedStones> corner_position(const std::vector<Stone>& stones, int k, int v) {
  std::vector<test::PlacedStone> placed;
  for (const Stone& s : stones) {
    const BoardPoint p = corner_transform(k, s.a, s.b);
    placed.push_back({s.colour * v, p.x, p.y});
  }
  return std::make_unique<test::PlacedStones>(test::shared_engine(), placed);
}

// The 16-stone fight of picture 16B: the own-turn point (6,4), the other's (6,5).
const std::vector<Stone> k16B = {{1, 3, 3}, {1, 3, 2},  {1, 3, 4},  {1, 4, 2},  {1, 5, 3},  {1, 5, 4},
                                 {1, 7, 3}, {-1, 2, 4}, {-1, 3, 5}, {-1, 3, 6}, {-1, 4, 3}, {-1, 4, 4},
                                 {-1, 4, 5}, {-1, 5, 2}, {-1, 6, 2}, {-1, 6, 3}};

// Each corner and mirror image of a position moves the whole map with it, for
// both key colours and both sides to move.
TEST(Corner33Drive, EveryOrientationMovesTheMap) {
  const std::vector<std::vector<Stone>> positions = {
      k16B,
      {{1, 3, 3}, {-1, 4, 4}, {-1, 4, 3}},               // the invasion blocked on one side
      {{1, 3, 3}, {-1, 3, 5}},                           // the approach on the third line
      {{1, 3, 3}, {1, 3, 4}, {-1, 4, 4}, {-1, 4, 3}}};  // the crawl under the block
  for (const auto& stones : positions)
    for (int v : {1, -1})
      for (int c : {1, -1}) {
        MoveMap ref = {};
        auto e0_at = corner_position(stones, 0, v);
        GoEngine* e0 = &e0_at->e;
        joseki33_7x7_drive(*e0, ref, c);
        e0_at.reset();
        ASSERT_NE(test::cells(ref), "");
        for (int k = 1; k < 8; ++k) {
          auto e_at = corner_position(stones, k, v);
          GoEngine* e = &e_at->e;
          MoveMap m = {};
          joseki33_7x7_drive(*e, m, c);
          for (int a = 1; a <= 19; ++a)
            for (int b = 1; b <= 19; ++b) {
              const BoardPoint p = corner_transform(k, a, b);
              const BoardPoint q = corner_transform(0, a, b);
              ASSERT_EQ(m[p.x][p.y], ref[q.x][q.y]) << "orientation " << k << " at (" << a << "," << b << ")";
            }
        }
      }
}

// The driver reaches the written rules: picture 16B in the corner of (19,19)
// gives the own-turn and the other's-turn point of its fight.
TEST(Corner33Drive, TheDriverReachesTheWrittenRules) {
  for (int v : {1, -1}) {
    auto e_at = corner_position(k16B, 6, v);
    GoEngine* e = &e_at->e;
    MoveMap own = {};
    joseki33_7x7_drive(*e, own, v);
    const BoardPoint q = corner_transform(6, 6, 4);
    EXPECT_EQ(own[q.x][q.y], static_cast<int>(pattern_move_value(29.0f, e->move_number)));
    MoveMap other = {};
    joseki33_7x7_drive(*e, other, -v);
    const BoardPoint r = corner_transform(6, 6, 5);
    EXPECT_EQ(other[r.x][r.y], static_cast<int>(pattern_move_value(29.0f, e->move_number)));
    EXPECT_EQ(other[q.x][q.y], 0);
  }
}

// The single-digit own-turn value of the 8-stone pattern ranks in the merge's
// fixed band, 6400 + 20 x move number; its other's-turn value scales.
TEST(Corner33Drive, SingleDigitValuesTakeTheFixedBands) {
  const std::vector<Stone> p8 = {{1, 3, 3},  {1, 3, 5},  {1, 4, 5},  {1, 5, 6},
                                 {-1, 3, 6}, {-1, 4, 6}, {-1, 5, 3}, {-1, 5, 5}};
  auto e_at = corner_position(p8, 0, 1);
  GoEngine* e = &e_at->e;
  MoveMap own = {};
  joseki33_7x7_drive(*e, own, 1);
  EXPECT_EQ(own[5][4], 6400 + 20 * e->move_number);
  MoveMap other = {};
  joseki33_7x7_drive(*e, other, -1);
  EXPECT_EQ(other[2][5], static_cast<int>(pattern_move_value(30.0f, e->move_number)));
  EXPECT_EQ(other[2][5], 26 * (100 + e->move_number) * 2);
}

struct Standard {
  const char* name;
  std::vector<Stone> stones;
  bool key_to_move;
  int a;  // the move a strong player would consider
  int b;
};

// Standard 3-3 invasion and approach positions: the corner's best proposal is
// the joseki move, for both key colours and in every corner.
TEST(Corner33Drive, StandardInvasionsAndApproaches) {
  const Standard cases[] = {
      {"invasion under the 4-4 stone, blocked: the invader crawls", {{1, 3, 3}, {-1, 4, 4}, {-1, 4, 3}}, true, 3, 4},
      {"invasion after the crawl: the 4-4 side hanes", {{1, 3, 3}, {1, 3, 4}, {-1, 4, 4}, {-1, 4, 3}}, false, 3, 5},
      {"invasion, the crawl left unanswered: hane at the head of two stones",
       {{1, 3, 3}, {1, 3, 4}, {-1, 4, 4}, {-1, 4, 3}}, true, 4, 5},
      {"invasion after the hane: the invader hanes under it",
       {{1, 3, 3}, {1, 3, 4}, {-1, 4, 4}, {-1, 4, 3}, {-1, 3, 5}}, true, 2, 5},
      {"shoulder hit on the 3-3 stone, pushed: the push on the other side",
       {{1, 3, 3}, {-1, 4, 4}, {-1, 3, 4}}, true, 4, 3},
  };
  for (const Standard& t : cases)
    for (int v : {1, -1})
      for (int k : {0, 3, 6}) {
        auto e_at = corner_position(t.stones, k, v);
        GoEngine* e = &e_at->e;
        MoveMap m = {};
        joseki33_7x7_drive(*e, m, t.key_to_move ? v : -v);
        const BoardPoint p = corner_transform(k, t.a, t.b);
        int best = 0;
        BoardPoint at{0, 0};
        for (int a = 1; a <= 10; ++a)
          for (int b = 1; b <= 10; ++b) {
            const BoardPoint q = corner_transform(k, a, b);
            if (m[q.x][q.y] > best) {
              best = m[q.x][q.y];
              at = q;
            }
          }
        EXPECT_TRUE(at.x == p.x && at.y == p.y) << t.name << ", key " << v << ", corner " << k << ": best ("
                                                << at.x << "," << at.y << ")";
      }
}

}  // namespace
}  // namespace tavik

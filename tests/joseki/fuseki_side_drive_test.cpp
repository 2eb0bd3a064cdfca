// The half-board rules through their driver: every side and mirror image of a
// position moves the whole wide map with it, and the driver reaches the
// written rules.
#include <gtest/gtest.h>

#include <vector>

#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "move_map_text.h"
#include "corner33_case.h"
#include "support/diagram.h"

namespace tavik {
namespace fuseki_side_drive_cases {

struct Stone {
  int colour;  // +1 black, -1 white
  int a;
  int b;
};

// The stones in half-board orientation k on the shared engine, colours exchanged when swap is -1.
std::unique_ptr<test::PlacedStones> side_position(const std::vector<Stone>& stones, int k, int swap) {
  std::vector<test::PlacedStone> placed;
  for (const Stone& s : stones) {
    const BoardPoint p = side_transform(k, s.a, s.b);
    placed.push_back({s.colour * swap, p.x, p.y});
  }
  return std::make_unique<test::PlacedStones>(test::shared_engine(), placed);
}

TEST(FusekiSideDrive, EverySideAndMirrorImageMovesTheMap) {
  const std::vector<std::vector<Stone>> positions = {
      {{1, 4, 4}, {-1, 17, 4}},
      {{1, 3, 4}, {1, 17, 4}},
      {{-1, 5, 4}, {-1, 6, 3}, {-1, 7, 4}, {1, 3, 4}, {1, 3, 6}, {1, 4, 3}, {1, 5, 3}, {1, 16, 4}}};
  for (const auto& stones : positions)
    for (int swap : {1, -1})
      for (int c : {1, -1}) {
        MoveMap ref = {};
        auto e0_at = side_position(stones, 0, swap);
        GoEngine* e0 = &e0_at->e;
        fuseki_side_drive(*e0, ref, c);
        e0_at.reset();
        for (int k = 1; k < 8; ++k) {
          auto e_at = side_position(stones, k, swap);
          GoEngine* e = &e_at->e;
          MoveMap m = {};
          fuseki_side_drive(*e, m, c);
          for (int a = 1; a <= 19; ++a)
            for (int b = 1; b <= 19; ++b) {
              const BoardPoint p = side_transform(k, a, b);
              const BoardPoint q = side_transform(0, a, b);
              ASSERT_EQ(m[p.x][p.y], ref[q.x][q.y]) << "orientation " << k << " at (" << a << "," << b << ")";
            }
        }
      }
}

// The side rules reach the map: the approach on the fourth line is answered by
// the extension to (15,4) of the side, and the 8-stone joseki by the middle of the side.
TEST(FusekiSideDrive, TheDriverReachesTheWrittenRules) {
  auto e_at = side_position({{1, 4, 4}, {-1, 17, 4}}, 0, 1);
  GoEngine* e = &e_at->e;
  MoveMap m = {};
  fuseki_side_drive(*e, m, 1);
  const BoardPoint p = side_transform(0, 15, 4);
  EXPECT_EQ(m[p.x][p.y], static_cast<int>(pattern_move_value(17.5f, e->move_number)));
  e_at.reset();
  auto f_at = side_position({{1, 5, 4}, {1, 6, 3}, {1, 7, 4}, {-1, 3, 4}, {-1, 3, 6}, {-1, 4, 3}, {-1, 5, 3}, {-1, 16, 4}},
                         2, 1);
  GoEngine* f = &f_at->e;
  MoveMap n = {};
  fuseki_side_drive(*f, n, 1);
  const BoardPoint q = side_transform(2, 11, 3);
  EXPECT_EQ(n[q.x][q.y], static_cast<int>(pattern_move_value(26.0f, f->move_number)));
}

}  // namespace
}  // namespace tavik

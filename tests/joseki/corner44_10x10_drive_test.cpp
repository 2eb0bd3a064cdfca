// The 10x10 4-4 rules through their driver: a lone key stone and a key stone
// with an approach, in each corner, answer in both views of the corner (the
// board's own and the transposed) at the points those views see; the empty
// corners answer on their 4-3 and 4-4 points.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "move_map_text.h"
#include "support/diagram.h"

namespace tavik {
namespace corner44_10x10_drive_cases {

const GoEngine& fresh() {
  static const auto e = test::new_engine();
  return *e;
}

GoEngine* scratch() {
  static const auto e = test::new_engine();
  return e.get();
}

// The map text of the cells given as board point and rule value, with the
// empty-corner entries (17.7 on the 4-3 and 4-4 points) of the three other
// corners, whose regions hold no stone.
std::string cells_of(std::map<std::pair<int, int>, float> m, int move_number, int corner) {
  for (int k = 0; k < 8; ++k) {
    if (k / 2 == corner / 2) continue;
    for (auto [a, b] : {std::pair<int, int>{4, 3}, std::pair<int, int>{4, 4}}) {
      const BoardPoint p = corner_transform(k, a, b);
      m[{p.x, p.y}] = 17.7f;
    }
  }
  std::string s;
  for (auto& [p, v] : m)
    s += (s.empty() ? "(" : " (") + std::to_string(p.first) + "," + std::to_string(p.second) + ")=" +
         std::to_string(static_cast<int>(pattern_move_value(v, move_number)));
  return s;
}

// The other colour to move, a lone key stone and the other colour's influence
// on the far side of the first view: that view answers 22.5 at its (3,6), the
// transposed view 16.0 lowered to 15.8 at its (3,6), which is (6,3) of the first.
TEST(Corner10Drive, TheLoneKeyStoneInEveryCornerAndView) {
  GoEngine* e = scratch();
  for (int k : {0, 2, 4, 6}) {
    for (int v : {1, -1}) {
      *e = fresh();
      const BoardPoint key = corner_transform(k, 4, 4);
      test::play_stone(*e, v, key.x, key.y);
      const BoardPoint far = corner_transform(k, 3, 8);
      e->force_map[far.x][far.y] = static_cast<float>(-v) * 0.3f;
      MoveMap m = {};
      joseki44_10x10_drive(*e, m, -v);
      const BoardPoint p36 = corner_transform(k, 3, 6);
      const BoardPoint p63 = corner_transform(k, 6, 3);
      EXPECT_EQ(test::cells(m), cells_of({{{p36.x, p36.y}, 22.5f}, {{p63.x, p63.y}, 15.8f}}, e->move_number, k))
          << "corner " << k << " key " << v;
      // The key colour to move: 14.8 at (3,6) in one view, 20.0 at the other view's (3,6).
      MoveMap own = {};
      joseki44_10x10_drive(*e, own, v);
      EXPECT_EQ(test::cells(own), cells_of({{{p36.x, p36.y}, 20.0f}, {{p63.x, p63.y}, 14.8f}}, e->move_number, k))
          << "corner " << k << " key " << v;
    }
  }
}

// An approach on (3,6) of the first view: only that view has a case for it
// (18.0 at its (6,3) with the other colour to move); the transposed view sees
// a stone on (6,3) and appends nothing.
TEST(Corner10Drive, TheApproachAnswersInOneView) {
  GoEngine* e = scratch();
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7}) {
    for (int v : {1, -1}) {
      *e = fresh();
      const BoardPoint key = corner_transform(k, 4, 4);
      const BoardPoint approach = corner_transform(k, 3, 6);
      test::play_stone(*e, v, key.x, key.y);
      test::play_stone(*e, -v, approach.x, approach.y);
      MoveMap m = {};
      joseki44_10x10_drive(*e, m, -v);
      const BoardPoint p63 = corner_transform(k, 6, 3);
      EXPECT_EQ(test::cells(m), cells_of({{{p63.x, p63.y}, 18.0f}}, e->move_number, k)) << "view " << k << " key " << v;
    }
  }
}

// Five and six stones reach their rules in every corner: the double approach
// with the key colour's (4,6) answers 37.0 at (4,5) of that view for either
// side to move, and the double approach on (3,6) and (6,4) against the key
// colour's 3-3 stone 40.5 at (6,3) with the key colour to move.
TEST(Corner10Drive, FiveAndSixStonesReachTheirRules) {
  GoEngine* e = scratch();
  struct Shape {
    std::vector<std::pair<int, std::pair<int, int>>> stones;  // colour relative to the key, point
    bool key_to_move;
    std::pair<int, int> point;
    float value;
  };
  const Shape shapes[] = {
      {{{-1, {3, 6}}, {-1, {6, 3}}, {1, {4, 6}}, {-1, {5, 5}}}, false, {4, 5}, 37.0f},
      {{{-1, {3, 6}}, {-1, {6, 3}}, {1, {4, 6}}, {-1, {5, 5}}}, true, {4, 5}, 37.0f},
      {{{-1, {3, 6}}, {-1, {6, 4}}, {1, {3, 3}}, {-1, {5, 5}}, {-1, {3, 5}}}, true, {6, 3}, 40.5f},
  };
  for (const Shape& sh : shapes) {
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7}) {
      for (int v : {1, -1}) {
        *e = fresh();
        const BoardPoint key = corner_transform(k, 4, 4);
        test::play_stone(*e, v, key.x, key.y);
        for (auto& [col, q] : sh.stones) {
          const BoardPoint p = corner_transform(k, q.first, q.second);
          test::play_stone(*e, col * v, p.x, p.y);
        }
        MoveMap m = {};
        joseki44_10x10_drive(*e, m, sh.key_to_move ? v : -v);
        const BoardPoint p = corner_transform(k, sh.point.first, sh.point.second);
        const std::string want = "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")=" +
                                 std::to_string(static_cast<int>(pattern_move_value(sh.value, e->move_number)));
        EXPECT_NE(test::cells(m).find(want), std::string::npos) << "view " << k << " key " << v << ": " << test::cells(m);
      }
    }
  }
}

}  // namespace
}  // namespace tavik

#include "tactics/liberty_shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/random_play.h"
#include "reading.h"
#include "tactics/hogu.h"

namespace tavik::test {
namespace {

// Black (10,10) with two liberties, each a tiger's mouth backed by black
// chains of 7 liberties.
constexpr const char* kBackedMouths = R"(
    . . . . .
    . X . X .
    . X . X .
    . X . X .
    . O X O .
    . X . X .
    . X . X .
    . X . X .
    . . . . .
)";

// The same with only the upper mouth.
constexpr const char* kOneMouth = R"(
    . . . . .
    . X . X .
    . X . X .
    . X . X .
    . O X O .
    . . . . .
)";

// The same with the right-hand white stone gone: three liberties, all mouths.
constexpr const char* kThreeMouths = R"(
    . . . . .
    . X . X .
    . X . X .
    . X . X .
    . O X . .
    . X . X .
    . X . X .
    . X . X .
    . . . . .
)";

// A black corner chain of 4 liberties whose corner liberty is a tiger's mouth.
constexpr const char* kCornerChain = R"(
    . X .
    X X .
    . O .
)";

TEST(DolSafeByFaces, TwoLibertiesNeedTwoBackedMouths) {
  GoEngine& e = position(kBackedMouths, at(8, 6));
  const int d = chain_at(e, 10, 10);
  ASSERT_EQ(e.dol_face[d], 2);
  e.cur_side = -1;
  EXPECT_TRUE(unchanged(e, [&] { return dol_safe_by_faces(e, d); }));
  GoEngine& one = position(kOneMouth, at(8, 6));
  one.cur_side = -1;
  EXPECT_FALSE(unchanged(one, [&] { return dol_safe_by_faces(one, chain_at(one, 10, 10)); }));
  // The owner to move: one backed mouth is enough.
  one.cur_side = 1;
  EXPECT_TRUE(unchanged(one, [&] { return dol_safe_by_faces(one, chain_at(one, 10, 10)); }));
}

TEST(DolSafeByFaces, TheChainItselfBacksItsMouth) {
  GoEngine& e = position(kCornerChain, at(1, 1));
  const int d = chain_at(e, 2, 2);
  ASSERT_EQ(e.dol_face[d], 4);
  e.cur_side = 1;  // s = 4 + 4
  EXPECT_TRUE(unchanged(e, [&] { return dol_safe_by_faces(e, d); }));
  e.cur_side = -1;  // 8 falls short of 9
  EXPECT_FALSE(unchanged(e, [&] { return dol_safe_by_faces(e, d); }));
  GoEngine& lone = position(". O X O", at(9, 10));
  EXPECT_FALSE(unchanged(lone, [&] { return dol_safe_by_faces(lone, chain_at(lone, 11, 10)); }));
  GoEngine& line = position("X X X", at(9, 10));
  EXPECT_TRUE(unchanged(line, [&] { return dol_safe_by_faces(line, chain_at(line, 9, 10)); }));
}

// dol_safe_by_faces as its rule reads: the strongest chain of the colour
// beside each listed liberty (the chain itself among them), its liberties
// added to the chain's, 8 for the side to move and 9 for the other, or with
// two liberties both backed by a friend of 6; every liberty a tiger's mouth.
bool safe_by_definition(GoEngine& e, int d) {
  const int n = e.dol_face[d];
  if (n >= 6) return true;
  if (n == 1) return false;
  const int c = e.color_of_dol[d];
  find_dol_free_side_point(e, d, 6);
  const FaceList libs = e.point_list;
  int count = 0;
  for (int i = 1; i <= libs.count; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    int m = 0;
    for (int k = 0; k < 4; ++k) {
      const int nx = x + kJoinX[k], ny = y + kJoinY[k];
      if (e.pan[nx][ny] == c && e.dol_pan[nx][ny] != 0) m = std::max(m, e.dol_face[e.dol_pan[nx][ny]]);
    }
    const bool backed = e.cur_side == c ? m + n >= 8 : n >= 3 ? m + n >= 9 : m >= 6;
    if (!backed || !is_hogu_edge(e, c, x, y)) continue;
    if (e.cur_side == c || n >= 3) return true;
    if (++count == 2) return true;
  }
  return false;
}

// Over random middle games, with either side to move, every chain is safe by
// its liberties exactly as the rule reads, the point list left as its listing
// of the liberties leaves it; some chains are safe and some are not.
TEST(DolSafeByFaces, EveryChainAsTheRuleReadsOnRandomBoards) {
  int safe = 0, unsafe = 0;
  for (const unsigned seed : {3u, 11u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      for (const int side : {X, O}) {
        e->cur_side = side;
        auto plain = copy_engine(*e);
        for (int d = 1; d <= e->dolnumber; ++d) {
          if (e->dol_stones[d] < 1) continue;
          const bool want = safe_by_definition(*plain, d);
          const bool got = dol_safe_by_faces(*e, d);
          ASSERT_EQ(got, want) << d << " side " << side << "\n" << board_text(*e);
          (got ? safe : unsafe) += 1;
        }
        EXPECT_EQ(engine_diff(*plain, *e, every_byte()), "");
      }
    }
  }
  EXPECT_GT(safe, 0);
  EXPECT_GT(unsafe, 0);
}

// The safety test by liberties reads the liberties from the face list across
// its tiger's-mouth tests, which read the board and write nothing: asked at
// every empty point of random middle games, for both colours, the edge test
// leaves every byte of the engine as it was, the face list and found set of a
// listing among them.
TEST(DolSafeByFaces, TheMouthTestLeavesTheFaceListAsItFindsIt) {
  int mouths = 0;
  for (const unsigned seed : {5u, 17u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 50);
      analyse(*e);
      find_dol_free_side_point(*e, e->dol_pan[e->move_x[e->move_number]][e->move_y[e->move_number]], 6);
      e->found_count = 0;
      side_dol_cross(*e, 1, 10, 10);
      auto before = copy_engine(*e);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          for (const int c : {X, O})
            if (e->pan[x][y] == 0) mouths += is_empty_hogu_edge(*e, c, x, y);
      EXPECT_EQ(engine_diff(*before, *e, every_byte()), "") << board_text(*e);
    }
  }
  EXPECT_GT(mouths, 0);
}

TEST(ProtectedFaceBonus, RaisesSafetyByTheSecondStrongestFriend) {
  GoEngine& e = position(kThreeMouths, at(8, 6));
  const int d = chain_at(e, 10, 10);
  ASSERT_EQ(e.dol_face[d], 3);
  const float s = 0.5f;
  // Three mouths (sum 6), friends of 8 liberties: best2 = 8.
  EXPECT_EQ(unchanged(e, [&] { return protected_face_bonus(e, d, s); }), static_cast<float>(s + (1 - s) * 0.7));
  // Two liberties, or seven, leave the value as it is.
  GoEngine& two = position(kBackedMouths, at(8, 6));
  EXPECT_EQ(unchanged(two, [&] { return protected_face_bonus(two, chain_at(two, 10, 10), s); }), s);
  GoEngine& seven = position(R"(
      X X
      X .
  )", at(10, 10));
  ASSERT_EQ(seven.dol_face[chain_at(seven, 10, 10)], 7);
  EXPECT_EQ(unchanged(seven, [&] { return protected_face_bonus(seven, chain_at(seven, 10, 10), s); }), s);
  GoEngine& corner = position(kCornerChain, at(1, 1));
  EXPECT_EQ(unchanged(corner, [&] { return protected_face_bonus(corner, chain_at(corner, 2, 2), s); }), s);
}

TEST(Face2HoguSafe, TigersMouthLiberties) {
  GoEngine& both = position(kBackedMouths, at(8, 6));
  EXPECT_TRUE(unchanged(both, [&] { return face2_hogu_safe(both, chain_at(both, 10, 10)); }));
  // One backed mouth, and the other liberty touches the chain alone.
  GoEngine& one = position(kOneMouth, at(8, 6));
  EXPECT_TRUE(unchanged(one, [&] { return face2_hogu_safe(one, chain_at(one, 10, 10)); }));
  GoEngine& none = position(R"(
      . . .
      O X .
      . O .
  )", at(9, 9));
  EXPECT_FALSE(unchanged(none, [&] { return face2_hogu_safe(none, chain_at(none, 10, 10)); }));
}

TEST(Face3HoguSafe, BackedMouthsAndLibertyCounts) {
  GoEngine& e = position(kThreeMouths, at(8, 6));
  EXPECT_TRUE(unchanged(e, [&] { return face3_hogu_safe(e, chain_at(e, 10, 10)); }));
  GoEngine& open = position(R"(
      . . .
      O X .
      . . .
  )", at(9, 9));
  EXPECT_FALSE(unchanged(open, [&] { return face3_hogu_safe(open, chain_at(open, 10, 10)); }));
  GoEngine& four = position("X", at(10, 10));
  EXPECT_TRUE(unchanged(four, [&] { return face3_hogu_safe(four, chain_at(four, 10, 10)); }));
}

TEST(WeakEnemyNeighboursLinked, TwoLibertyEnemiesNeedFirmLinks) {
  GoEngine& e = position(R"(
      . . O
      X O X
      . . .
  )", at(10, 9));
  const int d = chain_at(e, 10, 10), en = chain_at(e, 11, 10), friend_dol = chain_at(e, 12, 9);
  e.mal_dol[en] = 1;
  e.mal_ptr(1)->p_saf = 0.45f;
  set_dol_link_at(e, en, friend_dol, 0.69f);
  EXPECT_FALSE(unchanged(e, [&] { return weak_enemy_neighbours_linked(e, d, 0); }));
  EXPECT_TRUE(unchanged(e, [&] { return weak_enemy_neighbours_linked(e, d, en); }));
  set_dol_link_at(e, en, friend_dol, 0.75f);
  EXPECT_TRUE(unchanged(e, [&] { return weak_enemy_neighbours_linked(e, d, 0); }));
  set_dol_link_at(e, en, friend_dol, 0.0f);
  e.mal_ptr(1)->p_saf = 0.46f;
  EXPECT_TRUE(unchanged(e, [&] { return weak_enemy_neighbours_linked(e, d, 0); }));
}

}  // namespace
}  // namespace tavik::test

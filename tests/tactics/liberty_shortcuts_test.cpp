#include "tactics/liberty_shortcuts.h"

#include <gtest/gtest.h>

#include "reading.h"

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

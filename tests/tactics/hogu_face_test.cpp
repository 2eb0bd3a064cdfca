#include "tactics/hogu_face.h"

#include <gtest/gtest.h>

#include "links/position.h"

namespace tavik {
namespace {

using test::at;
using test::dol;
using test::position;
using test::show;

constexpr int X = 1;

TEST(HoguFace, PlainCountForManyLibertiesAtTheLimitAndInAtari) {
  auto e = position(R"(
      . . . . . . .
      . X X X . . .
      . . . . . X .
      . . . . . O .
      . . . . . . .
  )", at(4, 4));
  const int long_chain = dol(*e, 5, 5);  // 8 liberties
  const int lone = dol(*e, 9, 6);        // 3 liberties, the white stone below
  ASSERT_EQ(e->dol_face[long_chain], 8);
  EXPECT_EQ(find1hoguface(*e, lone, 3), 3);
  EXPECT_EQ(find1hoguface(*e, long_chain, 8), 8);
  auto big = position(". X X X X .", at(4, 10));
  ASSERT_EQ(big->dol_face[dol(*big, 5, 10)], 10);
  EXPECT_EQ(find1hoguface(*big, dol(*big, 5, 10), 20), 10);
  auto atari = position("X O\n. .", at(1, 1));
  EXPECT_EQ(find1hoguface(*atari, dol(*atari, 1, 1), 5), 1);
}

// A black ring with two inner liberties, walled in by white: adjacent inner
// points count as one extra liberty less than points apart.
TEST(HoguFace, TwoAdjacentTigersMouthsAddOneLessThanTwoApart) {
  auto adjacent = position(R"(
      O O O O O
      O X X X O
      O X . X O
      O X . X O
      O X X X O
      O O O O O
  )", at(4, 4));
  auto apart = position(R"(
      O O O O O
      O X X X O
      O X . X O
      O X X X O
      O X . X O
      O X X X O
      O O O O O
  )", at(4, 4));
  const int a = dol(*adjacent, 5, 5), b = dol(*apart, 5, 5);
  ASSERT_EQ(adjacent->dol_face[a], 2);
  ASSERT_EQ(apart->dol_face[b], 2);
  EXPECT_EQ(find1hoguface(*adjacent, a, 5), 2) << show(*adjacent, 3, 3, 7, 8);
  EXPECT_EQ(find1hoguface(*apart, b, 5), 3) << show(*apart, 3, 3, 7, 9);
  update_hoguface(*apart);
  EXPECT_EQ(apart->hogu_face[b], 3);
}

TEST(HoguFace, FriendsLendTheirSpareLiberties) {
  // The tiger's mouth (6,5) of the black chain (5,4)-(6,4)-(5,5) touches the
  // black stone (7,5) with 4 liberties: 2 of them count.
  const char* with_friend = R"(
      X X .
      X . X
  )";
  auto e = position(with_friend, at(5, 4));
  const int d = dol(*e, 5, 4);
  ASSERT_EQ(e->dol_face[d], 7);
  EXPECT_EQ(find1hoguface(*e, d, 10), 9) << show(*e, 3, 2, 7, 6);
  auto alone = position("X X\nX .", at(5, 4));
  EXPECT_EQ(find1hoguface(*alone, dol(*alone, 5, 4), 10), 7);

  // A diagonal friend with both shared points empty and open ways round it.
  auto diagonal = position("X .\n. X", at(10, 10));
  const int s = dol(*diagonal, 10, 10);
  EXPECT_EQ(find1hoguface(*diagonal, s, 10), 6) << show(*diagonal, 8, 8, 5, 5);
  int friends[kFoundCap] = {0};
  EXPECT_EQ(diagonal_friend_gain(*diagonal, s, 10, 10, 1, 1, friends), 2);
  EXPECT_EQ(friends[0], 1);
  EXPECT_EQ(diagonal_friend_gain(*diagonal, s, 10, 10, 1, 1, friends), 0);  // already counted
}

TEST(HoguFace, AFullFriendListTakesNoMoreFriends) {
  auto e = position("X X .\nX . X", at(5, 4));
  int friends[kFoundCap] = {0};
  friends[0] = kFoundCap - 1;
  EXPECT_EQ(hogu_friend_gain(*e, dol(*e, 5, 4), 7, 5, friends), 0);
  EXPECT_EQ(friends[0], kFoundCap - 1);
  friends[0] = 0;
  EXPECT_EQ(hogu_friend_gain(*e, dol(*e, 5, 4), 7, 5, friends), 2);
  EXPECT_EQ(friends[1], dol(*e, 7, 5));
}

TEST(HoguFace, UpdateMarksEmptyIdsAndChainsInAtari) {
  // The white stone (2,1) is captured by the last black stone.
  auto e = position(R"(
      X O X
      . X .
  )", at(1, 1));
  const int captured = 2;  // ids follow the order of play
  ASSERT_EQ(e->dol_stones[captured], 0);
  test::put(*e, 5, 5, X);
  test::put(*e, 5, 6, -1);
  test::put(*e, 4, 5, -1);
  test::put(*e, 6, 5, -1);
  const int in_atari = dol(*e, 5, 5);
  ASSERT_EQ(e->dol_face[in_atari], 1);
  update_hoguface(*e);
  EXPECT_EQ(e->hogu_face[captured], -1);
  EXPECT_EQ(e->hogu_face[in_atari], 1);
  // The corner points (2,1) and (1,2), diagonal to each other, are tiger's
  // mouths of (2,2): one extra liberty, and one more lent by (3,1).
  EXPECT_EQ(e->hogu_face[dol(*e, 2, 2)], 6);
  test::put(*e, 15, 15, X);
  test::put(*e, 15, 16, X);
  update_hoguface(*e);
  EXPECT_EQ(e->hogu_face[dol(*e, 15, 15)], 6);  // five liberties or more: the plain count
}

TEST(FaceGainList, GainsSortedWithTheBestElsewhere) {
  // A lone black stone; the white stone (12,10) costs the liberty (11,10) a gain.
  auto e = position("X . O", at(10, 10));
  const int d = dol(*e, 10, 10);
  int best = -9, second = -9, sum = -9;
  face_gain_list(*e, d, &best, &second, &sum);
  const DolRecord* r = e->dol_ptr(d);
  ASSERT_EQ(r->increase_face_count, 4);
  const int want[5][3] = {{0, 0, 0}, {10, 11, 2}, {10, 9, 2}, {9, 10, 2}, {11, 10, 1}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(r->increase_face_x[i], want[i][0]) << i;
    EXPECT_EQ(r->increase_face_y[i], want[i][1]) << i;
    EXPECT_EQ(r->increase_face_gain[i], want[i][2]) << i;
  }
  EXPECT_EQ(best, 2);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(sum, 7);
  EXPECT_EQ(r->extra_face, 1);

  // find_hoguface passes the three figures on; at or above the limit it only counts.
  int a = -9, max_gain = -9, gains = -9;
  EXPECT_EQ(find_hoguface(*e, d, 4, &a, &max_gain, &gains), 4);
  EXPECT_EQ(a + max_gain + gains, 0);
  EXPECT_EQ(find_hoguface(*e, d, 10, &a, &max_gain, &gains), 4);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(max_gain, 2);
  EXPECT_EQ(gains, 7);
}

TEST(FaceGainList, ALoneLibertyHasNoSecondGain) {
  auto e = position("X O", at(1, 1));
  const int d = dol(*e, 1, 1);
  int best = -9, second = -9, sum = -9;
  face_gain_list(*e, d, &best, &second, &sum);
  EXPECT_EQ(e->dol_ptr(d)->increase_face_count, 1);
  EXPECT_EQ(best, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(e->dol_ptr(d)->extra_face, 0);
  int a = 0, m = 0, s = 0;
  EXPECT_EQ(find_hoguface(*e, d, 5, &a, &m, &s), 1);
}

// A first-line liberty that gains one liberty counts only when white holds
// both second-line points diagonally next to it.
TEST(FaceGainList, FirstLineGainOfOneNeedsBothSecondLineEnemies) {
  struct Case {
    const char* diagram;
    int want;
  };
  const Case cases[] = {
      {". . .\nO X O", 1},
      {". . .\nO X .", 0},
  };
  for (const Case& c : cases) {
    auto e = position(c.diagram, at(4, 1));
    const int d = dol(*e, 5, 2);
    int best = 0, second = 0, sum = 0;
    face_gain_list(*e, d, &best, &second, &sum);
    const DolRecord* r = e->dol_ptr(d);
    int gain = -99;
    for (int i = 1; i <= r->increase_face_count; ++i)
      if (r->increase_face_x[i] == 5 && r->increase_face_y[i] == 1) gain = r->increase_face_gain[i];
    EXPECT_EQ(gain, c.want) << show(*e, 1, 1, 8, 4);
  }
}

TEST(HoguFace, TheCountsLeaveTheBoardAsTheyFoundIt) {
  auto e = position(R"(
      O O O O O
      O X X X O
      O X . X O
      O X . X O
      O X X X O
      O O O O O
  )", at(4, 4));
  test::put(*e, 11, 5, X);
  test::put(*e, 12, 6, X);
  test::count_strong_planes(*e);
  auto before = std::make_unique<GoEngine>(*e);
  for (int d = 1; d <= e->dolnumber; ++d) {
    find1hoguface(*e, d, 5);
    int a, m, s;
    before->dol_ptr(d)->increase_face_count = 0;  // the gain lists are written on purpose
    find_hoguface(*e, d, 9, &a, &m, &s);
  }
  for (int d = 1; d <= e->dolnumber; ++d) {
    DolRecord* r = before->dol_ptr(d);
    const DolRecord* w = e->dol_ptr(d);
    r->increase_face_count = w->increase_face_count;
    std::memcpy(r->increase_face_x, w->increase_face_x, sizeof r->increase_face_x);
    std::memcpy(r->increase_face_y, w->increase_face_y, sizeof r->increase_face_y);
    std::memcpy(r->increase_face_gain, w->increase_face_gain, sizeof r->increase_face_gain);
    r->extra_face = w->extra_face;
  }
  EXPECT_TRUE(test::same_but_scratch(*before, *e));
}

}  // namespace
}  // namespace tavik

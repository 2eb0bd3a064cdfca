#include "tactics/hogu_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/liberty.h"
#include "board/random_play.h"
#include "links/cut_tests.h"
#include "reading.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik::test {
namespace {

TEST(HoguFace, PlainCountForManyLibertiesAtTheLimitAndInAtari) {
  auto e = strong_position(R"(
      . . . . . . .
      . X X X . . .
      . . . . . X .
      . . . . . O .
      . . . . . . .
  )", at(4, 4));
  const int long_chain = chain_at(*e, 5, 5);  // 8 liberties
  const int lone = chain_at(*e, 9, 6);        // 3 liberties, the white stone below
  ASSERT_EQ(e->dol_face[long_chain], 8);
  EXPECT_EQ(find1hoguface(*e, lone, 3), 3);
  EXPECT_EQ(find1hoguface(*e, long_chain, 8), 8);
  auto big = strong_position(". X X X X .", at(4, 10));
  ASSERT_EQ(big->dol_face[chain_at(*big, 5, 10)], 10);
  EXPECT_EQ(find1hoguface(*big, chain_at(*big, 5, 10), 20), 10);
  auto atari = strong_position("X O\n. .", at(1, 1));
  EXPECT_EQ(find1hoguface(*atari, chain_at(*atari, 1, 1), 5), 1);
}

// A black ring with two adjacent inner liberties, walled in by white.
constexpr const char* kRing = R"(
    O O O O O
    O X X X O
    O X . X O
    O X . X O
    O X X X O
    O O O O O
)";

// The same ring with its two inner liberties apart.
constexpr const char* kRingApart = R"(
    O O O O O
    O X X X O
    O X . X O
    O X X X O
    O X . X O
    O X X X O
    O O O O O
)";

// Adjacent inner points count as one extra liberty less than points apart.
TEST(HoguFace, TwoAdjacentTigersMouthsAddOneLessThanTwoApart) {
  auto adjacent = strong_position(kRing, at(4, 4));
  auto apart = strong_position(kRingApart, at(4, 4));
  const int a = chain_at(*adjacent, 5, 5), b = chain_at(*apart, 5, 5);
  ASSERT_EQ(adjacent->dol_face[a], 2);
  ASSERT_EQ(apart->dol_face[b], 2);
  EXPECT_EQ(find1hoguface(*adjacent, a, 5), 2) << board_text(*adjacent);
  EXPECT_EQ(find1hoguface(*apart, b, 5), 3) << board_text(*apart);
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
  auto e = strong_position(with_friend, at(5, 4));
  const int d = chain_at(*e, 5, 4);
  ASSERT_EQ(e->dol_face[d], 7);
  EXPECT_EQ(find1hoguface(*e, d, 10), 9) << board_text(*e);
  auto alone = strong_position("X X\nX .", at(5, 4));
  EXPECT_EQ(find1hoguface(*alone, chain_at(*alone, 5, 4), 10), 7);

  // A diagonal friend with both shared points empty and open ways round it.
  auto diagonal = strong_position("X .\n. X", at(10, 10));
  const int s = chain_at(*diagonal, 10, 10);
  EXPECT_EQ(find1hoguface(*diagonal, s, 10), 6) << board_text(*diagonal);
  int friends[kFoundCap] = {0};
  EXPECT_EQ(diagonal_friend_gain(*diagonal, s, 10, 10, 1, 1, friends), 2);
  EXPECT_EQ(friends[0], 1);
  EXPECT_EQ(diagonal_friend_gain(*diagonal, s, 10, 10, 1, 1, friends), 0);  // already counted
}

TEST(HoguFace, AFullFriendListTakesNoMoreFriends) {
  auto e = strong_position("X X .\nX . X", at(5, 4));
  int friends[kFoundCap] = {0};
  friends[0] = kFoundCap - 1;
  EXPECT_EQ(hogu_friend_gain(*e, chain_at(*e, 5, 4), 7, 5, friends), 0);
  EXPECT_EQ(friends[0], kFoundCap - 1);
  friends[0] = 0;
  EXPECT_EQ(hogu_friend_gain(*e, chain_at(*e, 5, 4), 7, 5, friends), 2);
  EXPECT_EQ(friends[1], chain_at(*e, 7, 5));
}

// Chain ids run far past 300 in a long game: they are counted like any other,
// and only an id past the chain tables gives the fallback 5.
TEST(HoguFace, ChainIdsPastThreeHundredAreCounted) {
  auto low = strong_position(kRingApart, at(4, 4));
  auto high = strong_position(kRingApart, at(4, 4), 350);
  const int l = chain_at(*low, 5, 5), h = chain_at(*high, 5, 5);
  ASSERT_GE(h, 350);
  EXPECT_EQ(find1hoguface(*high, h, 5), 3);
  EXPECT_EQ(find1hoguface(*high, h, 5), find1hoguface(*low, l, 5));
  int a = 0, m = 0, sum = 0, la = 0, lm = 0, lsum = 0;
  EXPECT_EQ(find_hoguface(*high, h, 9, &a, &m, &sum), find_hoguface(*low, l, 9, &la, &lm, &lsum));
  EXPECT_EQ(a, la);
  EXPECT_EQ(m, lm);
  EXPECT_EQ(sum, lsum);

  EXPECT_EQ(find1hoguface(*high, kDolCap, 5), 5);
  a = m = sum = -9;
  EXPECT_EQ(find_hoguface(*high, kDolCap, 9, &a, &m, &sum), 5);
  EXPECT_EQ(a + m + sum, 0);
}

TEST(HoguFace, UpdateMarksEmptyIdsAndChainsInAtari) {
  // Black (3,1) captures the white stone (2,1); black (4,5) is left in atari.
  auto e = strong_position(R"(
      X O .
      . X .
      . . .
      . . . O .
      . . O X O
  )", at(1, 1));
  const int captured = chain_at(*e, 2, 1);
  e->cur_side = -1;
  ASSERT_TRUE(play_move(*e, 3, 1));
  ASSERT_EQ(e->dol_stones[captured], 0);
  const int in_atari = chain_at(*e, 4, 5);
  ASSERT_EQ(e->dol_face[in_atari], 1);
  update_hoguface(*e);
  EXPECT_EQ(e->hogu_face[captured], -1);
  EXPECT_EQ(e->hogu_face[in_atari], 1);
  // The corner points (2,1) and (1,2), diagonal to each other, are tiger's
  // mouths of (2,2): one extra liberty, and one more lent by (3,1).
  EXPECT_EQ(e->hogu_face[chain_at(*e, 2, 2)], 6) << board_text(*e);
  add_stones(*e, "X\nX", at(15, 15));
  update_hoguface(*e);
  EXPECT_EQ(e->hogu_face[chain_at(*e, 15, 15)], 6);  // five liberties or more: the plain count
}

TEST(FaceGainList, GainsSortedWithTheBestElsewhere) {
  // A lone black stone; the white stone (12,10) costs the liberty (11,10) a gain.
  auto e = strong_position("X . O", at(10, 10));
  const int d = chain_at(*e, 10, 10);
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

// A comb of black columns joined along the top edge has 218 liberties: the
// gain list keeps as many sorted entries as it has room for and no more.
TEST(FaceGainList, AFullGainListTakesNoMoreEntries) {
  std::string rows = ". X X X X X X X X X X X X X X X X . .\n";
  for (int y = 2; y <= 19; ++y) rows += ". X . . X . . X . . X . . X . . X . .\n";
  auto e = strong_position(rows, at(1, 1));
  const int d = chain_at(*e, 2, 1);
  ASSERT_EQ(e->dol_face[d], 218);
  ASSERT_GT(e->dol_face[d], kFaceGainCap - 1);
  int best = 0, second = 0, sum = 0;
  face_gain_list(*e, d, &best, &second, &sum);
  const DolRecord* r = e->dol_ptr(d);
  EXPECT_EQ(r->increase_face_count, kFaceGainCap - 1);
  EXPECT_EQ(best, r->increase_face_gain[1]);
  for (int i = 2; i <= r->increase_face_count; ++i)
    EXPECT_GE(r->increase_face_gain[i - 1], r->increase_face_gain[i]) << i;
}

TEST(FaceGainList, ALoneLibertyHasNoSecondGain) {
  auto e = strong_position("X O", at(1, 1));
  const int d = chain_at(*e, 1, 1);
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
    auto e = strong_position(c.diagram, at(4, 1));
    const int d = chain_at(*e, 5, 2);
    int best = 0, second = 0, sum = 0;
    face_gain_list(*e, d, &best, &second, &sum);
    const DolRecord* r = e->dol_ptr(d);
    int gain = -99;
    for (int i = 1; i <= r->increase_face_count; ++i)
      if (r->increase_face_x[i] == 5 && r->increase_face_y[i] == 1) gain = r->increase_face_gain[i];
    EXPECT_EQ(gain, c.want) << board_text(*e);
  }
}

TEST(HoguFace, TheCountsLeaveTheBoardAsTheyFoundIt) {
  auto e = strong_position(kRing, at(4, 4));
  add_stones(*e, "X .\n. X", at(11, 5));
  auto before = copy_engine(*e);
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
  EXPECT_EQ(engine_diff(*before, *e), "");
}

TEST(HoguFace, CanGainFacesAboveACount) {
  // A lone stone of 4 liberties: already above 3; an extension reaches 6.
  auto e = strong_position("X", at(10, 10));
  const int d = chain_at(*e, 10, 10);
  EXPECT_EQ(can_gain_faces(*e, d, 3), 5);
  EXPECT_EQ(can_gain_faces(*e, d, 5), 6);
  EXPECT_EQ(can_gain_faces(*e, d, 6), 0);
}

// The best gain elsewhere, as the gain list defines it: past the first listed
// liberty that is no tiger's mouth, the best of the other gains from -1 up;
// the best gain when every liberty is a tiger's mouth.
int second_gain_by_definition(GoEngine& e, int d) {
  const DolRecord* r = e.dol_ptr(d);
  const int c = e.color_of_dol[d];
  const int n = r->increase_face_count;
  for (int i = 1; i <= n; ++i) {
    if (is_hogu_edge(e, c, r->increase_face_x[i], r->increase_face_y[i])) continue;
    int s = -1;
    for (int j = 1; j <= n; ++j)
      if (j != i && r->increase_face_gain[j] > s) s = r->increase_face_gain[j];
    return s;
  }
  return r->increase_face_gain[1];
}

// Over random middle games, the second gain and the extra liberty of every
// chain of two or more liberties are those of the definition, both where the
// first liberty is a tiger's mouth and where it is not, and both where the
// second gain ties the first (or the first is -1) and where it does not.
TEST(FaceGainList, TheSecondGainIsTheBestElsewhereOnRandomBoards) {
  int first_open = 0, first_mouth = 0;
  int tied[2] = {0, 0}, untied[2] = {0, 0};
  for (const unsigned seed : {5u, 17u, 29u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1 || e->dol_face[d] < 2 || e->dol_face[d] >= kFaceGainCap - 1) continue;
        int best = 0, second = 0, sum = 0;
        face_gain_list(*e, d, &best, &second, &sum);
        const DolRecord* r = e->dol_ptr(d);
        const int want = second_gain_by_definition(*e, d);
        EXPECT_EQ(second, want) << d << "\n" << board_text(*e);
        EXPECT_EQ(r->extra_face, want >= 2 ? want - 1 : 0) << d;
        const bool mouth = is_hogu_edge(*e, e->color_of_dol[d], r->increase_face_x[1], r->increase_face_y[1]);
        (mouth ? first_mouth : first_open) += 1;
        const int* g = r->increase_face_gain;
        (g[1] == -1 || (g[1] >= 0 && g[2] == g[1]) ? tied : untied)[mouth] += 1;
      }
    }
  }
  EXPECT_GT(first_open, 0);
  EXPECT_GT(first_mouth, 0);
  for (const bool mouth : {false, true}) {
    EXPECT_GT(tied[mouth], 0) << mouth;
    EXPECT_GT(untied[mouth], 0) << mouth;
  }
}

// Over random middle games, each chain's gain list holds its liberties in the
// face list's order sorted stably from the best gain down, each with the
// trial count's gain (a first-line gain of one may stand at 0), and the sum
// of the gains above 0.
TEST(FaceGainList, TheListIsTheLibertiesSortedStablyByTheirGains) {
  int ties = 0;
  for (const unsigned seed : {7u, 19u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        const int L = e->dol_face[d];
        if (e->dol_stones[d] < 1 || L < 1 || L >= kFaceGainCap - 1) continue;
        const int c = e->color_of_dol[d];
        std::vector<std::pair<int, int>> libs;
        find_dol_free_side_point(*e, d, L);
        for (int i = 1; i <= e->point_list.count; ++i) libs.emplace_back(e->point_list.x[i], e->point_list.y[i]);
        int best = 0, second = 0, sum = 0;
        face_gain_list(*e, d, &best, &second, &sum);
        const DolRecord* r = e->dol_ptr(d);
        ASSERT_EQ(r->increase_face_count, int(libs.size())) << d;
        int positive = 0;
        std::vector<int> place(r->increase_face_count + 1);
        for (int i = 1; i <= r->increase_face_count; ++i) {
          const int x = r->increase_face_x[i], y = r->increase_face_y[i], g = r->increase_face_gain[i];
          const auto at_lib = std::find(libs.begin(), libs.end(), std::pair{x, y});
          ASSERT_NE(at_lib, libs.end()) << x << "," << y;
          place[i] = int(at_lib - libs.begin());
          const int raw = make_face1(*e, c, x, y) - L;
          const bool first_line = x == 1 || x == 19 || y == 1 || y == 19;
          EXPECT_TRUE(g == raw || (raw == 1 && g == 0 && first_line)) << x << "," << y << "\n" << board_text(*e);
          if (g > 0) positive += g;
          if (i > 1) {
            EXPECT_GE(r->increase_face_gain[i - 1], g) << d;
            if (r->increase_face_gain[i - 1] == g) {
              ++ties;
              EXPECT_LT(place[i - 1], place[i]) << "equal gains out of the face list's order at " << x << "," << y;
            }
          }
        }
        EXPECT_EQ(sum, positive) << d;
        EXPECT_EQ(best, r->increase_face_gain[1]) << d;
      }
    }
  }
  EXPECT_GT(ties, 0);
}

// What the tiger's mouth (x,y) of the chain adds, as find_hoguface counts it:
// the friends' spare liberties less one for each own diagonal stone beside a
// lone own stone and an empty point.
int plain_mouth_gain(GoEngine& e, int chain, int x, int y, int friends[]) {
  const int c = e.color_of_dol[chain];
  int g = hogu_friend_gain(e, chain, x + 1, y, friends) + hogu_friend_gain(e, chain, x - 1, y, friends) +
          hogu_friend_gain(e, chain, x, y + 1, friends) + hogu_friend_gain(e, chain, x, y - 1, friends);
  for (int dx = -1; dx <= 1; dx += 2)
    for (int dy = -1; dy <= 1; dy += 2) {
      if (e.pan[x + dx][y + dy] != c) continue;
      const int a = e.pan[x + dx][y], b = e.pan[x][y + dy];
      if (a == c && b == 0) --g;
      if (b == c && a == 0) --g;
    }
  return g;
}

// The liberties lent by the friends diagonal to the stones of owner.
int plain_diagonal_gains(GoEngine& e, int chain, int owner, int friends[]) {
  const DolRecord* r = e.dol_ptr(owner);
  int total = 0;
  for (int i = 1; i <= e.dol_stones[owner]; ++i)
    for (int dx = -1; dx <= 1; dx += 2)
      for (int dy = -1; dy <= 1; dy += 2)
        total += diagonal_friend_gain(e, chain, r->stone_x[i], r->stone_y[i], dx, dy, friends);
  return total;
}

// find_hoguface written plainly: every liberty of the gain list and of the
// friends is asked afresh whether it is a tiger's mouth.
int plain_hoguface(GoEngine& e, int chain, int limit, int* a, int* max_gain, int* sum) {
  *a = *max_gain = *sum = 0;
  const int n = e.dol_face[chain];
  if (n >= limit) return n;
  face_gain_list(e, chain, a, max_gain, sum);
  if (n == 1) return 1;
  const int c = e.color_of_dol[chain];
  const DolRecord* rec = e.dol_ptr(chain);
  int friends[kFoundCap] = {0};
  std::vector<std::pair<int, int>> mouths;
  int total = n;
  for (int i = 1; i <= rec->increase_face_count; ++i) {
    const int x = rec->increase_face_x[i], y = rec->increase_face_y[i];
    if (!is_hogu_edge(e, c, x, y)) continue;
    mouths.emplace_back(x, y);
    total += std::max(plain_mouth_gain(e, chain, x, y, friends), 0);
  }
  total += plain_diagonal_gains(e, chain, chain, friends);
  bool flag = false;
  int h = int(mouths.size());
  for (int i = 0; i < h; ++i)
    for (int j = i + 1; j < h; ++j)
      flag = flag || orthogonal_neighbours(mouths[i].first, mouths[i].second, mouths[j].first, mouths[j].second);
  if (h >= 2) {
    total += h - 1 - (flag ? 1 : 0);
  } else if (h == 1) {
    int ex = 0, ey = 0;
    flag = empty_neighbours(e, mouths[0].first, mouths[0].second, &ex, &ey) == 1 &&
           count_empty_triangles(e, ex, ey, c) >= 1;
  }
  if (total >= limit) return total;
  const int before = friends[0];
  if (friends[0] < kFoundCap - 1) friends[++friends[0]] = chain;
  for (int k = 1; k <= before; ++k) {
    const int f = friends[k];
    if ((e.dol_face[f] == 2 && flag) || (e.dol_face[f] <= 2 && n <= 2)) continue;
    const int listed = find_dol_free_side_point(e, f, e.dol_face[f]);
    const FaceList libs = e.point_list;
    for (int i = 1; i <= listed; ++i)
      if (is_hogu_edge(e, c, libs.x[i], libs.y[i])) total += std::max(plain_mouth_gain(e, f, libs.x[i], libs.y[i], friends), 0);
    total += plain_diagonal_gains(e, chain, f, friends);
  }
  return total;
}

// Over random middle games, find_hoguface, which takes the gain list's answer
// at its first liberty and its own answers at the liberties its friends share,
// counts as the plain count does and leaves the engine as it leaves it, where
// that first liberty is a tiger's mouth and where it is not.
TEST(HoguFace, TheCountMatchesThePlainCountOnRandomBoards) {
  int first_open = 0, first_mouth = 0;
  for (const unsigned seed : {3u, 11u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 35);
      analyse(*e);
      // Both counts run in the same order on copies of the board.
      auto fast = copy_engine(*e), plain = copy_engine(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1 || e->dol_face[d] < 2) continue;
        for (const int limit : {5, 9}) {
          int a = 0, m = 0, s = 0, pa = 0, pm = 0, ps = 0;
          const int got = find_hoguface(*fast, d, limit, &a, &m, &s);
          EXPECT_EQ(got, plain_hoguface(*plain, d, limit, &pa, &pm, &ps)) << d << " " << limit << "\n" << board_text(*e);
          EXPECT_EQ(a, pa);
          EXPECT_EQ(m, pm);
          EXPECT_EQ(s, ps);
          const DolRecord* r = fast->dol_ptr(d);
          if (e->dol_face[d] >= limit || r->increase_face_count < 1) continue;
          const bool mouth = is_hogu_edge(*fast, e->color_of_dol[d], r->increase_face_x[1], r->increase_face_y[1]);
          (mouth ? first_mouth : first_open) += 1;
        }
      }
      EXPECT_EQ(engine_diff(*plain, *fast), "");
    }
  }
  EXPECT_GT(first_open, 0);
  EXPECT_GT(first_mouth, 0);
}

// Fills the face list with points no chain lists, as a read between the eye
// test and the count may leave it.
void spoil_face_list(GoEngine& e) {
  for (int i = 0; i < kPointListCap; ++i) {
    e.point_list.x[i] = 1;
    e.point_list.y[i] = 1;
  }
  e.point_list.count = 0;
}

// Over random middle games, find_hoguface given the liberties the eye test
// listed on the same board counts as find_hoguface listing them itself and
// leaves the engine byte for byte as it leaves it, with the face list spoilt
// in between, or with the reads of two and three liberties between, which
// play trial stones and take them back; the liberties of another chain are
// not taken.
TEST(HoguFace, TheEyeTestsListingCountsAsTheCountsOwn) {
  int handed = 0, read_between = 0;
  for (const unsigned seed : {5u, 17u, 29u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 35);
      analyse(*e);
      auto fast = copy_engine(*e), plain = copy_engine(*e);
      int last = -1;
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1) continue;
        for (const int limit : {5, 9}) {
          ListedLiberties listed;
          const bool alive = alive_with_eye(*fast, d, listed);
          EXPECT_EQ(alive, alive_with_eye(*plain, d)) << d;
          const int L = e->dol_face[d];
          if (limit == 5 && (L == 2 || L == 3)) {
            // The attacker's reads, as the search leaf asks them.
            for (GoEngine* g : {fast.get(), plain.get()}) {
              g->cur_side = -e->color_of_dol[d];
              g->deep = 1;
              g->search_mode = 1;
              if (L == 2) leaf_face2_alive(*g, d);
              else face3(*g, d);
            }
            ++read_between;
          } else {
            spoil_face_list(*fast);
            spoil_face_list(*plain);
          }
          // Every other pass hands on the listing of the chain before.
          ListedLiberties previous;
          const bool other = limit == 9 && last > 0;
          if (other) {
            alive_with_eye(*fast, last, previous);
            alive_with_eye(*plain, last);
          }
          if (listed.dol == d && !other) ++handed;
          int a = 0, m = 0, s = 0, pa = 0, pm = 0, ps = 0;
          const int got = find_hoguface(*fast, d, limit, &a, &m, &s, other ? &previous : &listed);
          EXPECT_EQ(got, find_hoguface(*plain, d, limit, &pa, &pm, &ps)) << d << " " << limit << "\n" << board_text(*e);
          EXPECT_EQ(a, pa);
          EXPECT_EQ(m, pm);
          EXPECT_EQ(s, ps);
        }
        last = d;
      }
      EXPECT_EQ(engine_diff(*plain, *fast), "");
    }
  }
  EXPECT_GT(handed, 100);
  EXPECT_GT(read_between, 20);
}

}  // namespace
}  // namespace tavik::test

#include "tactics/hogu.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/core.h"
#include "board/random_play.h"
#include "reading.h"
#include "tactics/hogu_points.h"

namespace tavik::test {
namespace {

// One point of a diagram and the answers of the six point tests for black.
struct HoguCase {
  const char* name;
  const char* diagram;
  At origin;
  At p;
  bool edge, edge2, hogu, simple, point, point_nb;
};

const HoguCase kHoguCases[] = {
    // Three own walls in the centre, the mouth open.
    {"centre_mouth", R"(
        . X .
        X . X
        . . .
     )", at(9, 9), at(10, 10), true, true, true, true, true, true},
    // The same with an enemy stone of four liberties in the mouth.
    {"mouth_taken", R"(
        . X .
        X . X
        . O .
     )", at(9, 9), at(10, 10), false, false, false, false, true, true},
    // The open side is closed by three strong enemy stones: the edge test
    // sees a closed mouth point, the look-ahead of is_hogu an enemy corner.
    {"mouth_point_closed", R"(
        . X .
        X . X
        O . O
        . O .
     )", at(9, 9), at(10, 10), false, true, false, true, true, true},
    // Two walls and two enemy neighbours of two liberties with the diagonal
    // point between them empty.
    {"two_enemies_open_diagonal", R"(
        . . X . .
        . . O X .
        X O . X .
        . X X . .
     )", at(8, 8), at(10, 10), true, true, false, false, true, true},
    // The same with the diagonal point filled.
    {"two_enemies_closed_diagonal", R"(
        . . . . .
        . X O X .
        . O . X .
        . X X . .
     )", at(8, 8), at(10, 10), false, false, false, false, true, true},
    // On the edge between two stones whose mouth point is walled by three
    // enemy stones.
    {"edge_mouth_closed", R"(
        . X . X .
        . O . O .
        . . O . .
     )", at(8, 1), at(10, 1), false, true, true, true, true, false},
    // On the first line between two own stones, the mouth point open.
    {"edge_mouth", ". X . X .", at(8, 1), at(10, 1), true, true, true, true, true, true},
    // The corner with two own stones: two edges and two walls.
    {"corner", R"(
        . X .
        X . .
     )", at(1, 1), at(1, 1), true, true, true, true, true, true},
    // The corner with one wall stone in atari.
    {"corner_wall_in_atari", R"(
        . X O
        X O .
     )", at(1, 1), at(1, 1), false, true, false, false, false, false},
};

void PrintTo(const HoguCase& k, std::ostream* os) { *os << k.name; }

class HoguPointTest : public ::testing::TestWithParam<HoguCase> {};

TEST_P(HoguPointTest, EachVariantAnswersAsItsRulesSay) {
  const HoguCase& k = GetParam();
  GoEngine& e = position(k.diagram, k.origin);
  const int x = k.p.x, y = k.p.y;
  SCOPED_TRACE(board_text(e));
  EXPECT_EQ(unchanged(e, [&] { return is_hogu_edge(e, 1, x, y); }), k.edge);
  EXPECT_EQ(unchanged(e, [&] { return is_hogu_edge2(e, 1, x, y); }), k.edge2);
  EXPECT_EQ(unchanged(e, [&] { return is_hogu(e, 1, x, y); }), k.hogu);
  EXPECT_EQ(unchanged(e, [&] { return is_hogu_simple(e, 1, x, y); }), k.simple);
  EXPECT_EQ(unchanged(e, [&] { return is_hogu_point(e, 1, x, y); }), k.point);
  EXPECT_EQ(unchanged(e, [&] { return is_hogu_point_nb(e, 1, x, y); }), k.point_nb);
  // One survey answers both tests of an empty point; a stone's point has class 0.
  const bool empty = e.pan[x][y] == 0;
  EXPECT_EQ(unchanged(e, [&] { return hogu_class(e, 1, x, y, true); }), !empty ? 0 : k.hogu ? 2 : k.point ? 1 : 0);
  EXPECT_EQ(hogu_class(e, 1, x, y, false), empty && k.hogu ? 2 : 0);
  if (!empty) return;
  EXPECT_EQ(unchanged(e, [&] { return is_empty_hogu_point(e, 1, x, y); }), k.point);
  EXPECT_EQ(unchanged(e, [&] { return is_empty_hogu_edge(e, 1, x, y); }), k.edge);
  EXPECT_EQ(unchanged(e, [&] { return is_empty_hogu(e, 1, x, y); }), k.hogu);
}

// The tests of an empty point answer as is_hogu_point, is_hogu_edge and
// is_hogu on every empty point of the board, for both colours, and a point
// ruled out by the stones beside it is no tiger's mouth.
void expect_empty_point_tests_agree(GoEngine& e) {
  SCOPED_TRACE(board_text(e));
  // The stones of colour c beside (x,y); the cells around the board hold none.
  auto beside = [&](int c, int x, int y) {
    return (e.pan[x - 1][y] == c) + (e.pan[x + 1][y] == c) + (e.pan[x][y - 1] == c) + (e.pan[x][y + 1] == c);
  };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      for (int c : {1, -1}) {
        const bool point = is_hogu_point(e, c, x, y);
        EXPECT_EQ(is_empty_hogu_point(e, c, x, y), point) << "colour " << c << " at " << x << "," << y;
        EXPECT_EQ(is_empty_hogu_edge(e, c, x, y), is_hogu_edge(e, c, x, y)) << "colour " << c << " at " << x << "," << y;
        EXPECT_EQ(is_empty_hogu(e, c, x, y), is_hogu(e, c, x, y)) << "colour " << c << " at " << x << "," << y;
        if (hogu_point_ruled_out(beside(c, x, y), beside(-c, x, y), x, y))
          EXPECT_FALSE(point) << "ruled out: colour " << c << " at " << x << "," << y;
      }
    }
}

TEST_P(HoguPointTest, EmptyPointTestMatchesThePointTest) {
  const HoguCase& k = GetParam();
  expect_empty_point_tests_agree(position(k.diagram, k.origin));
}

// One wall in the centre is a tiger's mouth beside a lone enemy stone in
// atari: (11,10) for black, beside white's (10,10).
TEST(HoguPoint, OneWallBesideAnEnemyStoneInAtari) {
  GoEngine& e = position(R"(
      . X . .
      X O . X
      . X . .
  )", at(9, 9));
  EXPECT_TRUE(is_hogu_point(e, 1, 11, 10));
  expect_empty_point_tests_agree(e);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HoguPointTest, ::testing::ValuesIn(kHoguCases), case_name);

// The same over random middle games, with their edges, atari and captures.
TEST(HoguPoint, EmptyPointTestsMatchOnRandomBoards) {
  for (const unsigned seed : {4u, 13u, 31u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      expect_empty_point_tests_agree(*e);
    }
  }
}

// The first-line tiger's-mouth rule (is_hogu_edge, and is_hogu_edge2 when
// second is set) at an empty point, written plainly from one walk of its
// neighbours: walls are own stones and first-line coordinates, any other
// stone (an enemy stone, or a cell a walk has marked) counts as an enemy.
bool plain_hogu_edge(const GoEngine& e, int c, int x, int y, bool second) {
  int walls = edge_count(x, y), atari_walls = 0;
  std::vector<int> own, enemies;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (e.pan[nx][ny] == 0) continue;
    const int d = e.dol_pan[nx][ny];
    if (e.pan[nx][ny] == c) {
      ++walls;
      own.push_back(d);
      atari_walls += e.dol_face[d] <= 1;
    } else {
      enemies.push_back(d);
    }
  }
  const auto face = [&](int d) { return e.dol_face[d]; };
  if (walls == 2) {
    if (atari_walls >= 1 || enemies.empty()) return false;
    if (enemies.size() == 1) return face(enemies[0]) == 1;
    const int f1 = face(enemies[0]), f2 = face(enemies[1]);
    if (f1 >= 3 || f2 >= 3) return false;
    if (!(f1 == 2 && f2 == 2 && enemies[0] != enemies[1])) return true;
    for (const auto& p : kDiagonal)
      if (e.pan[x + p[0]][y] == -c && e.pan[x][y + p[1]] == -c && e.pan[x + p[0]][y + p[1]] == 0) return true;
    return false;
  }
  if (walls == 3) {
    if (atari_walls >= 1 || enemies.size() >= 2) return false;
    if (enemies.size() == 1) return face(enemies[0]) < 3;
    // The open side M: closed when three enemy stones or edges surround it.
    int mx = 0, my = 0;
    if (!first_empty_neighbour(e, x, y, kJoinX, kJoinY, &mx, &my)) return false;
    int en = edge_count(mx, my), ow = 0;
    for (int i = 0; i < 4; ++i) {
      const int qx = mx + kSlotX[i], qy = my + kSlotY[i];
      const int v = e.pan[qx][qy];
      if (v == 0) continue;
      const int f = libs_at(e, qx, qy);
      if (v == -c && f == 1) return true;
      if (v == -c) ++en;
      if (v != -c && f >= 3) return true;
      if (v != -c && (f == 1 || e.pan[x + kSlotX[i]][y + kSlotY[i]] == c)) ++ow;
    }
    if (en == 3) return second;
    return ow == 0 || en + ow != 3;
  }
  if (walls == 4) {
    if (second) return atari_walls < 2;
    if (atari_walls >= 2) return false;
    for (const int d : own)
      if (face(d) == 1 && e.dol_stones[d] != 2) return false;
    return true;
  }
  return false;
}

// The first-line tiger's-mouth tests answer as the plain rule at every empty
// point, for both colours; met counts the answers by walls.
void expect_edge_rule_as_plain(GoEngine& e, int (&met)[5][2]) {
  SCOPED_TRACE(board_text(e));
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      for (const int c : {1, -1}) {
        const bool want = plain_hogu_edge(e, c, x, y, false);
        ASSERT_EQ(is_empty_hogu_edge(e, c, x, y), want) << "colour " << c << " at " << x << "," << y;
        ASSERT_EQ(is_hogu_edge2(e, c, x, y), plain_hogu_edge(e, c, x, y, true))
            << "colour " << c << " at " << x << "," << y;
        int walls = edge_count(x, y);
        for (int i = 0; i < 4; ++i) walls += e.pan[x + kJoinX[i]][y + kJoinY[i]] == c;
        met[walls][want] += 1;
      }
    }
}

// A point with two walls beside an enemy chain in atari, one wall itself in
// atari: (11,10) for black, between (10,10) and (12,10).
constexpr const char* kAtariBesideAtari = R"(
    . O . . .
    O X . X .
    X O O X .
    . X X . .
)";

// The first-line tiger's-mouth tests answer as the plain rule where walls and
// enemy chains are in atari together, in the centre and on the edge, and over
// random middle games, also beside cells a walk has marked; every count of
// walls is met with both answers.
TEST(HoguEdge, TheRuleMatchesThePlainRule) {
  int met[5][2] = {};
  GoEngine& centre = position(kAtariBesideAtari, at(9, 9));
  ASSERT_FALSE(plain_hogu_edge(centre, 1, 11, 10, false));
  ASSERT_EQ(centre.dol_face[chain_at(centre, 11, 11)], 1);
  expect_edge_rule_as_plain(centre, met);
  expect_edge_rule_as_plain(position(kAtariBesideAtari, at(8, 1)), met);
  for (const unsigned seed : {4u, 13u, 31u, 47u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 35);
      analyse(*e);
      for (const bool marked : {false, true}) {
        // Every seventh empty point is marked as a walk marks it.
        std::vector<std::pair<int, int>> marks;
        for (int x = 1; x <= 19 && marked; ++x)
          for (int y = 1; y <= 19; ++y)
            if (e->pan[x][y] == 0 && (x * 19 + y) % 7 == stage) marks.emplace_back(x, y);
        for (const auto& [x, y] : marks) e->pan[x][y] = 100;
        expect_edge_rule_as_plain(*e, met);
        for (const auto& [x, y] : marks) e->pan[x][y] = 0;
      }
    }
  }
  for (int walls = 2; walls <= 4; ++walls) {
    EXPECT_GT(met[walls][0], 0) << walls;
    EXPECT_GT(met[walls][1], 0) << walls;
  }
}

TEST(HoguPoint, OccupiedPointsAndTheBoardRange) {
  GoEngine& e = position(R"(
      . . . .
      . X O X
      . X O X
      . . . .
  )", at(9, 9));
  // White chain (11,10)-(11,11) has 2 liberties, black (10,10)-(10,11) 4.
  unchanged(e, [&] {
    EXPECT_TRUE(is_hogu_point(e, 1, 10, 10));    // own chain of 3 or more liberties
    EXPECT_FALSE(is_hogu_point(e, -1, 11, 10));  // own chain of 2 liberties
    EXPECT_FALSE(is_hogu_point(e, 1, 11, 10));   // enemy chain not in atari
    return 0;
  });
  GoEngine& atari = position(R"(
      . X .
      X O X
  )", at(9, 9));
  unchanged(atari, [&] {
    EXPECT_TRUE(is_hogu_point(atari, 1, 10, 10));  // enemy chain in atari
    EXPECT_FALSE(is_hogu_point(atari, 1, 0, 5));
    EXPECT_FALSE(is_hogu_point(atari, 1, 20, 5));
    return 0;
  });
}

TEST(Hogu, PointsOffTheBoardAreNoTigersMouths) {
  // A wall stone next to each border cell asked about: the tests answer
  // from the board table alone and never read past it.
  GoEngine& e = position(R"(
      X . X
      . . .
      X . X
  )", at(1, 1));
  place(e, "X", at(19, 19));
  for (At p : {at(0, 1), at(2, 0), at(20, 19), at(19, 20), at(0, 0), at(20, 20)}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    unchanged(e, [&] {
      EXPECT_FALSE(is_hogu_edge(e, 1, p.x, p.y));
      EXPECT_FALSE(is_hogu_edge2(e, 1, p.x, p.y));
      EXPECT_FALSE(is_hogu(e, 1, p.x, p.y));
      EXPECT_FALSE(is_hogu_simple(e, 1, p.x, p.y));
      EXPECT_FALSE(is_hogu_point(e, 1, p.x, p.y));
      EXPECT_FALSE(is_hogu_point_nb(e, 1, p.x, p.y));
      EXPECT_FALSE(is_safe_point(e, 1, p.x, p.y));
      return 0;
    });
  }
}

TEST(HoguPoint, SecondLinePincerSpoilsAOneWallPoint) {
  const char* pincer = R"(
      . . . .
      . O . .
      . . O .
      . . . .
      . X . .
  )";
  GoEngine& e = position(pincer, at(1, 7));
  EXPECT_FALSE(unchanged(e, [&] { return is_hogu_point(e, 1, 2, 10); })) << board_text(e);
  GoEngine& open = position(R"(
      . . . .
      . . . .
      . . O .
      . . . .
      . X . .
  )", at(1, 7));
  EXPECT_TRUE(unchanged(open, [&] { return is_hogu_point(open, 1, 2, 10); })) << board_text(open);
}

TEST(Hogu, SecondLineLookAheadRestoresTheBoard) {
  // Two strong walls on the second line, the weaker with exactly 3 liberties:
  // is_hogu marks an enemy stone on the point for its look-ahead.
  GoEngine& e = position(R"(
      . . . . .
      O X . X .
      . . . . .
  )", at(8, 1));
  EXPECT_TRUE(unchanged(e, [&] { return is_hogu(e, 1, 10, 2); })) << board_text(e);
  EXPECT_EQ(e.pan[10][2], 0);
}

TEST(HoguLiberties, ListsTheLibertiesItsColourCanCount) {
  GoEngine& e = position(R"(
      . X .
      X . X
      . . .
  )", at(9, 9));
  const int d = chain_at(e, 10, 9);
  const std::vector<std::string> list = {"hogu_liberty_count", "hogu_liberty_x", "hogu_liberty_y"};
  unchanged_but(e, list, [&] {
    collect_hogu_liberties(e, d);
    return 0;
  });
  Points got;
  for (int i = 1; i <= e.hogu_liberty_count; ++i) got.emplace_back(e.hogu_liberty_x[i], e.hogu_liberty_y[i]);
  EXPECT_EQ(got, (Points{{10, 10}, {11, 9}, {9, 9}})) << points_text(e, got);
  EXPECT_TRUE(unchanged(e, [&] { return is_next_to_hogu_liberty(e, 10, 11); }));
  EXPECT_FALSE(is_next_to_hogu_liberty(e, 14, 14));
}

TEST(HoguLiberties, AFullListTakesNoMoreEntries) {
  // A black comb: every point between two of its rows is a walled point
  // without enemies, far more than the list holds.
  GoEngine& e = board(R"(
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      X . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      X . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      X . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      X . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      X . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      X . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      X . . . . . . . . . . . . . . . . . .
      X X X X X X X X X X X X X X X X X X X
      . . . . . . . . . . . . . . . . . . .
      . . . . . . . . . . . . . . . . . . .
  )");
  const int d = chain_at(e, 1, 3);
  ASSERT_GT(e.dol_face[d], 100);
  collect_hogu_liberties(e, d);
  constexpr int cap = static_cast<int>(sizeof(e.hogu_liberty_x) / sizeof(e.hogu_liberty_x[0]));
  EXPECT_EQ(e.hogu_liberty_count, cap - 1);
}

// collect_hogu_liberties as it was read from a copy of the face list.
void hogu_liberties_from_a_copy(GoEngine& e, int d) {
  FaceCopy libs;
  copy_faces(e, d, 100, libs);
  const int c = e.color_of_dol[d];
  constexpr int kCap = static_cast<int>(sizeof(e.hogu_liberty_x) / sizeof(e.hogu_liberty_x[0]));
  int n = 0;
  for (int i = 1; i <= libs.n && n + 1 < kCap; ++i) {
    if (!is_hogu_point(e, c, libs.x[i], libs.y[i])) continue;
    ++n;
    e.hogu_liberty_x[n] = libs.x[i];
    e.hogu_liberty_y[n] = libs.y[i];
  }
  e.hogu_liberty_count = n;
}

// Over random middle games, for every chain, the tiger's-mouth liberties
// read from the face list itself are those read from a copy of it, and the
// face list ends as the copy left it; an engine run through the copying
// reading beside ends every stage equal in every byte. Chains with listed
// and with unlisted liberties are met.
TEST(HoguLiberties, ReadFromTheFaceListAsFromACopyOnRandomBoards) {
  int listed = 0, passed_over = 0;
  for (const unsigned seed : {4u, 13u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 45);
      auto want = copy_engine(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1) continue;
        hogu_liberties_from_a_copy(*want, d);
        collect_hogu_liberties(*e, d);
        ASSERT_EQ(e->hogu_liberty_count, want->hogu_liberty_count) << "chain " << d << "\n" << board_text(*e);
        for (int i = 1; i <= e->hogu_liberty_count; ++i) {
          ASSERT_EQ(e->hogu_liberty_x[i], want->hogu_liberty_x[i]) << "chain " << d;
          ASSERT_EQ(e->hogu_liberty_y[i], want->hogu_liberty_y[i]) << "chain " << d;
        }
        ASSERT_EQ(e->point_list.count, want->point_list.count) << "chain " << d;
        for (int i = 1; i <= e->point_list.count; ++i) {
          ASSERT_EQ(e->point_list.x[i], want->point_list.x[i]) << "chain " << d;
          ASSERT_EQ(e->point_list.y[i], want->point_list.y[i]) << "chain " << d;
        }
        listed += e->hogu_liberty_count;
        passed_over += e->dol_face[d] - e->hogu_liberty_count;
      }
      ASSERT_EQ(engine_diff(*want, *e, every_byte()), "");
    }
  }
  EXPECT_GT(listed, 0);
  EXPECT_GT(passed_over, 0);
}

TEST(HoguBetween, ChainsJoinedByATigersMouth) {
  GoEngine& e = position(R"(
      . X . . . .
      X . X . . X
      . . . . . .
  )", at(9, 9));
  const int a = chain_at(e, 9, 10), b = chain_at(e, 11, 10), far = chain_at(e, 14, 10);
  EXPECT_TRUE(unchanged(e, [&] { return is_hogu_between(e, 10, 10, a, b); }));
  EXPECT_FALSE(is_hogu_between(e, 10, 10, a, far));
  EXPECT_EQ(unchanged(e, [&] { return hogu_connected(e, a, b); }), 1.0f);
  EXPECT_EQ(unchanged(e, [&] { return hogu_connected_edge(e, b, a); }), 1.0f);
  EXPECT_EQ(hogu_connected(e, b, far), 0.0f);

  e.found_count = 0;
  add_hogu_linked_dols(e, 10, 10, chain_at(e, 10, 9));
  EXPECT_EQ(found_ids(e), (std::vector<int>{a, b}));
}

TEST(SafePoint, StrongStonesAndTheNeighbourRule) {
  GoEngine& e = position(R"(
      . . . . .
      . . . . .
      . . . . .
      . . . O .
  )", at(8, 8));
  e.strong4_black[10][10] = 3;
  EXPECT_TRUE(unchanged(e, [&] { return is_safe_point(e, 1, 10, 10); }));
  e.strong4_black[10][10] = 2;
  EXPECT_FALSE(is_safe_point(e, 1, 10, 10));
  // An enemy neighbour of 3 or more liberties spoils the point.
  e.strong4_black[11][10] = 3;
  EXPECT_FALSE(is_safe_point(e, 1, 11, 10));
  e.strong4_black[11][9] = 3;
  EXPECT_TRUE(is_safe_point(e, 1, 11, 9));
  EXPECT_FALSE(is_safe_point(e, 1, 11, 11));  // occupied
}

TEST(SafePoint, SecondLineBetweenTwoOwnStones) {
  GoEngine& e = position(R"(
      . . . . .
      . X . X .
      . . . . .
  )", at(8, 1));
  e.strong4_black[10][2] = 2;
  EXPECT_TRUE(unchanged(e, [&] { return is_safe_point(e, 1, 10, 2); }));
  e.strong4_white[10][3] = 2;  // the inward point is under enemy control
  EXPECT_FALSE(is_safe_point(e, 1, 10, 2));
}

TEST(SafePoint, SecondLineBelowAnInwardStone) {
  // The own stone on the inward point makes the shape; a strong enemy stone
  // on the first line outside spoils it.
  const char* shape = R"(
      . . .
      . . .
      . X .
  )";
  GoEngine& e = position(shape, at(9, 1));
  e.strong4_black[10][2] = 2;
  EXPECT_TRUE(unchanged(e, [&] { return is_safe_point(e, 1, 10, 2); })) << board_text(e);
  GoEngine& outside = position(R"(
      . O .
      . . .
      . X .
  )", at(9, 1));
  outside.strong4_black[10][2] = 2;
  EXPECT_FALSE(unchanged(outside, [&] { return is_safe_point(outside, 1, 10, 2); })) << board_text(outside);
}

// hogu_connected_by written plainly: every liberty of the chain with fewer
// of them, copied first, is asked whether it touches both chains.
float plain_hogu_connected(GoEngine& e, int a, int b, bool edge) {
  const int t = hogu_listed_chain(e, a, b);
  const int o = t == a ? b : a;
  if (e.dol_face[t] >= 10) return 0.0f;
  FaceCopy libs;
  copy_faces(e, t, 10, libs);
  const int c = e.color_of_dol[t];
  for (int i = 1; i <= libs.n; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    bool by_t = false, by_o = false;
    for (int k = 0; k < 4; ++k) {
      const int nx = x + kJoinX[k], ny = y + kJoinY[k];
      if (e.pan[nx][ny] == 0) continue;
      by_t = by_t || e.dol_pan[nx][ny] == t;
      by_o = by_o || e.dol_pan[nx][ny] == o;
    }
    if (!by_t || !by_o) continue;
    if (edge ? is_empty_hogu_edge(e, c, x, y) : is_empty_hogu(e, c, x, y)) return 1.0f;
  }
  return 0.0f;
}

// Over random middle games, both tiger's-mouth joins of every pair of own
// chains answer as the plain count does and leave the engine byte for byte
// as it leaves it, joined pairs among them.
TEST(HoguBetween, JoinsMatchThePlainTestOnRandomBoards) {
  int joined = 0;
  for (const unsigned seed : {4u, 13u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 35);
      analyse(*e);
      auto fast = copy_engine(*e), plain = copy_engine(*e);
      for (int a = 1; a <= e->dolnumber; ++a)
        for (int b = 1; b <= e->dolnumber; ++b) {
          if (a == b || e->dol_stones[a] < 1 || e->dol_stones[b] < 1) continue;
          if (e->color_of_dol[a] != e->color_of_dol[b]) continue;
          const float joins = hogu_connected(*fast, a, b);
          EXPECT_EQ(joins, plain_hogu_connected(*plain, a, b, false)) << a << "-" << b << "\n" << board_text(*e);
          EXPECT_EQ(hogu_connected_edge(*fast, a, b), plain_hogu_connected(*plain, a, b, true)) << a << "-" << b;
          joined += joins > 0.5f ? 1 : 0;
        }
      EXPECT_EQ(engine_diff(*plain, *fast), "");
    }
  }
  EXPECT_GT(joined, 0);
}

}  // namespace
}  // namespace tavik::test

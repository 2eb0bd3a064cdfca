#include "links/pair_links.h"

#include <gtest/gtest.h>

#include "board/points.h"
#include "board/random_play.h"
#include "board/slots.h"
#include "board/trial.h"
#include "tactics/hogu.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

using Measure = float (*)(GoEngine&, int, int);
constexpr Measure kBundles[] = {dol_pair_link, dol_pair_link_sum, dol_pair_link_edge};

TEST(PairLinks, AChainWithItselfAndChainsOfTwoColours) {
  auto e = strong_position(R"(
      X . O
  )", at(5, 5));
  const int a = chain_at(*e, 5, 5), w = chain_at(*e, 7, 5);
  for (Measure m : kBundles) {
    EXPECT_EQ(m(*e, a, a), 1.0f);
    EXPECT_EQ(m(*e, w, w), 1.0f);
    EXPECT_EQ(m(*e, a, w), 0.0f);
    EXPECT_EQ(m(*e, w, a), 0.0f);
  }
}

// Bamboo joint and diagonal contact between chains of two liberties each: the
// shape link needs three liberties on both sides and says nothing.
TEST(PairLinks, TwoLibertyChainsLinkByBambooAndDiagonalButNotByShape) {
  auto bamboo = strong_position(R"(
      . O . O .
      O X . X O
      O X . X O
      . O . O .
  )", at(4, 4));
  const int a = chain_at(*bamboo, 5, 5), b = chain_at(*bamboo, 7, 5);
  ASSERT_EQ(bamboo->dol_face[a], 2);
  ASSERT_EQ(bamboo->dol_face[b], 2);
  EXPECT_EQ(bamboo_link(*bamboo, a, b), 1.0f) << board_text(*bamboo);
  EXPECT_EQ(bamboo_link(*bamboo, b, a), 1.0f);
  EXPECT_EQ(dol_pair_shape_link(*bamboo, a, b), 0.0f);
  EXPECT_EQ(jump_link(*bamboo, a, b), 0.0f);  // the far side of the gap is b's own stone
  for (Measure m : kBundles) EXPECT_EQ(m(*bamboo, a, b), 1.0f);

  auto diagonal = strong_position(R"(
      . O . .
      O X . O
      . . X O
      . O O .
  )", at(4, 4));
  const int c = chain_at(*diagonal, 5, 5), d = chain_at(*diagonal, 6, 6);
  ASSERT_EQ(diagonal->dol_face[c], 2);
  ASSERT_EQ(diagonal->dol_face[d], 2);
  EXPECT_EQ(diagonal_link(*diagonal, c, d), 1.0f) << board_text(*diagonal);
  EXPECT_EQ(diagonal_link_nb(*diagonal, d, c), 1.0f);
  EXPECT_EQ(dol_pair_shape_link(*diagonal, c, d), 0.0f);
}

TEST(PairLinks, DiagonalWithAnOccupiedSharedNeighbourIsNoLink) {
  auto e = strong_position(R"(
      X O
      . X
  )", at(5, 5));
  const int a = chain_at(*e, 5, 5), b = chain_at(*e, 6, 6);
  EXPECT_EQ(diagonal_link(*e, a, b), 0.0f) << board_text(*e);
  EXPECT_EQ(diagonal_link_nb(*e, a, b), 0.0f);
  // On the edge column the guards skip the outward pair and find the inward one.
  auto edge = strong_position(R"(
      . X
      X .
  )", at(18, 5));
  EXPECT_EQ(diagonal_link(*edge, chain_at(*edge, 19, 5), chain_at(*edge, 18, 6)), 1.0f);
  EXPECT_EQ(diagonal_link_nb(*edge, chain_at(*edge, 19, 5), chain_at(*edge, 18, 6)), 1.0f);
}

TEST(PairLinks, JumpFromATwoStoneWall) {
  // The wall (5,5)-(5,6) jumps to (7,5); nothing stands on P = (7,6) or Q = (6,4).
  auto e = strong_position(R"(
      X . X
      X . .
  )", at(5, 5));
  const int wall = chain_at(*e, 5, 5), b = chain_at(*e, 7, 5);
  EXPECT_EQ(jump_link(*e, wall, b), 1.0f) << board_text(*e);
  EXPECT_EQ(jump_link(*e, b, wall), 0.0f);  // a lone stone has no wall
  // A strong white chain on Q, nothing of black beyond it: no jump.
  auto cut = strong_position(R"(
      . O O .
      X . X O
      X . . .
  )", at(5, 4));
  EXPECT_EQ(jump_link(*cut, chain_at(*cut, 5, 5), chain_at(*cut, 7, 5)), 0.0f) << board_text(*cut);
}

// The wall (5,5)-(5,6) jumps to (7,5) across (6,5); P = (7,6) beside b,
// Q = (6,4) across the gap, R = (8,6) and S = (7,7) beyond P.
TEST(PairLinks, WallJumpByThePointsAroundTheGap) {
  struct Case {
    const char* name;
    const char* diagram;  // x 5..8, y 3..7
    float want;
  };
  const Case cases[] = {
      {"open", ". . . .\n. . . .\nX . X .\nX . . .\n. . . .", 1.0f},
      {"b with two liberties", ". . . .\n. . O .\nX . X O\nX . . .\n. . . .", 0.0f},
      {"P white in atari", ". . . .\n. . . .\nX . X .\nX . O X\n. . X .", 1.0f},
      {"P white of two liberties", ". . . .\n. . . .\nX . X .\nX . O .\n. . X .", 1.0f},
      {"P white of three liberties", ". . . .\n. . . .\nX . X .\nX . O .\n. . . .", 0.0f},
      {"P black: a bamboo joint", ". . . .\n. . . .\nX . X .\nX . X .\n. . . .", 0.0f},
      {"Q white of two liberties", ". X . .\n. O X .\nX . X .\nX . . .\n. . . .", 1.0f},
      {"Q white, R black", ". . . .\n. O . .\nX . X .\nX . . X\n. . . .", 1.0f},
      {"Q white alone", ". . . .\n. O . .\nX . X .\nX . . .\n. . . .", 0.0f},
      {"Q black", ". . . .\n. X . .\nX . X .\nX . . .\n. . . .", 0.0f},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(5, 3));
    EXPECT_EQ(jump_link(*e, chain_at(*e, 5, 5), chain_at(*e, 7, 5)), c.want)
        << c.name << board_text(*e);
  }
}

// The marks of one pass over a chain's stones must agree with the bamboo and
// jump tests of every pair, in both directions, in every direction of the
// board and against the edge.
TEST(PairLinks, MarkedWallsAgreeWithTheWallTestsOfEveryPair) {
  struct Board {
    const char* diagram;
    At origin;
  };
  const Board boards[] = {
      // walls facing right, left, down and up, one with a cut
      {". . . . . . . . .\n"
       ". X . X . . O . .\n"
       ". X . . . X . X .\n"
       ". . . . O X . X .\n"
       ". X X . . . . . .\n"
       ". . . . . X X . .\n"
       ". X X . . . . . .\n"
       ". . . . . X X . O\n"
       ". . . . . . . . .",
       at(6, 6)},
      // a bamboo joint on the first line to a chain of two liberties: its
      // walls are marked both ways, as those of any chain of two or more
      {". X . X O .\n"
       ". X . X O .\n"
       ". . . O . .\n"
       ". . . . . .",
       at(1, 1)},
      // bamboo joints and walls on the first lines
      {"X . X X . . . . .\n"
       "X . X . . X . X .\n"
       ". . . . . X . X .\n"
       "O O . X . . . . .\n"
       ". . . . . . . . .\n"
       "X X . . . . . . .",
       at(1, 1)},
  };
  int found_bamboo = 0, found_jump = 0;
  for (const Board& board : boards) {
    auto e = strong_position(board.diagram, board.origin);
    for (int a = 1; a <= e->dolnumber; ++a) {
      if (e->dol_stones[a] < 1) continue;
      std::uint8_t marks[kDolCap] = {};
      PairShapeMarks shapes;
      shapes.marks = marks;
      mark_pair_links(*e, a, e->dolnumber, shapes);
      for (int b = 1; b <= e->dolnumber; ++b) {
        if (b == a || e->dol_stones[b] < 1 || e->color_of_dol[b] != e->color_of_dol[a]) continue;
        const bool two = e->dol_face[a] >= 2 && e->dol_face[b] >= 2;
        found_bamboo += bamboo_link(*e, a, b) > 0.5f;
        found_jump += jump_link(*e, a, b) > 0.5f;
        EXPECT_EQ(bamboo_link(*e, a, b), two && (marks[b] & kBambooFrom) ? 1.0f : 0.0f)
            << a << "-" << b << board_text(*e);
        EXPECT_EQ(jump_link(*e, a, b), two && (marks[b] & kJumpFrom) ? 1.0f : 0.0f)
            << a << "-" << b << board_text(*e);
        EXPECT_EQ(jump_link(*e, b, a), two && (marks[b] & kJumpTo) ? 1.0f : 0.0f)
            << a << "-" << b << board_text(*e);
      }
    }
  }
  // The boards hold both shapes, so the marks are tested where they fire.
  EXPECT_GE(found_bamboo, 4);
  EXPECT_GE(found_jump, 3);
}

// On random middle games, where walls, gaps and chains short of liberties are
// met, the one pass of a link row over a chain's stones marks exactly the
// wall shapes that bamboo_link and jump_link find, both ways, and its
// diagonal contacts and gaps give diagonal_link and dol_pair_shape_link.
TEST(PairLinks, OnePassMarksAgreeWithThePairTestsOnRandomBoards) {
  int walls = 0, gaps = 0, short_rows = 0;
  for (const unsigned seed : {3u, 17u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 45);
      analyse(*e);
      const int last = e->dolnumber < kDolCap ? e->dolnumber : kDolCap - 1;
      for (int a = 1; a <= last; ++a) {
        if (e->dol_stones[a] < 1) continue;
        std::uint8_t marks[kDolCap] = {};
        PairShapeMarks m;
        m.marks = marks;
        mark_pair_links(*e, a, last, m);
        ASSERT_GE(m.gaps, 0) << "chain " << a;
        for (int b = 1; b <= last; ++b) {
          if (b == a || e->dol_stones[b] < 1) continue;
          EXPECT_EQ(marked_diagonal_link(*e, a, b, m), diagonal_link(*e, a, b)) << a << "-" << b << board_text(*e);
          EXPECT_EQ(marked_pair_shape_link(*e, a, b, m), dol_pair_shape_link(*e, a, b))
              << a << "-" << b << board_text(*e);
          if (e->color_of_dol[b] != e->color_of_dol[a]) {
            EXPECT_EQ(marks[b] & (kBambooFrom | kJumpFrom | kJumpTo), 0) << a << "-" << b;
            continue;
          }
          const bool two = e->dol_face[a] >= 2 && e->dol_face[b] >= 2;
          EXPECT_EQ(bamboo_link(*e, a, b), two && (marks[b] & kBambooFrom) ? 1.0f : 0.0f) << a << "-" << b;
          EXPECT_EQ(jump_link(*e, a, b), two && (marks[b] & kJumpFrom) ? 1.0f : 0.0f) << a << "-" << b;
          EXPECT_EQ(jump_link(*e, b, a), two && (marks[b] & kJumpTo) ? 1.0f : 0.0f) << a << "-" << b;
          walls += (marks[b] & (kBambooFrom | kJumpFrom | kJumpTo)) != 0;
        }
        gaps += m.gaps;
        short_rows += e->dol_face[a] < 2;
      }
    }
  }
  EXPECT_GE(walls, 10);
  EXPECT_GE(gaps, 20);
  EXPECT_GE(short_rows, 2);
}

// Whether an empty point of the board lies next to a stone of a and a stone of b.
bool share_a_liberty(const GoEngine& e, int a, int b) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      bool ta = false, tb = false;
      for (int k = 0; k < 4; ++k) {
        const int nx = x + kJoinX[k], ny = y + kJoinY[k];
        if (e.pan[nx][ny] == 0) continue;
        ta = ta || e.dol_pan[nx][ny] == a;
        tb = tb || e.dol_pan[nx][ny] == b;
      }
      if (ta && tb) return true;
    }
  return false;
}

// The diagonal contacts and gaps of one pass over a chain's stones must give
// the diagonal and gap-shape tests of every pair, and the shared liberties of
// another the points the tiger's-mouth link tests, at the board's edge too.
TEST(PairLinks, MarkedShapesAgreeWithTheDiagonalAndGapTestsOfEveryPair) {
  struct Board {
    const char* diagram;
    At origin;
  };
  const Board boards[] = {
      // diagonal contacts, one of them cut, and gaps with shoulders of both colours
      {". . . . . . . . .\n"
       ". X . X . . O . .\n"
       ". . X . . X . X .\n"
       ". X . O O X . X .\n"
       ". X . X . . . . .\n"
       ". . . X . X X . .\n"
       ". X . . O . . . .\n"
       ". X . X . X . X O\n"
       ". . . . . . . . .",
       at(6, 6)},
      // the first lines: diagonals and gaps along the edge
      {"X . X . . X . . .\n"
       ". X . . X . X . .\n"
       "X . X . . . . . .\n"
       ". O . X . X . . .\n"
       ". . . . . . . . .\n"
       "X . X . . . . . .",
       at(1, 1)},
  };
  int diagonals = 0, gaps = 0, shared = 0, apart = 0;
  for (const Board& board : boards) {
    auto e = strong_position(board.diagram, board.origin);
    const int last = e->dolnumber;
    for (int a = 1; a <= last; ++a) {
      if (e->dol_stones[a] < 1) continue;
      std::uint8_t marks[kDolCap] = {};
      PairShapeMarks shapes;
      shapes.marks = marks;
      mark_pair_links(*e, a, last, shapes);
      mark_shared_liberties(*e, a, last, marks);
      ASSERT_GE(shapes.gaps, 0);
      for (int b = 1; b <= last; ++b) {
        if (b == a || e->dol_stones[b] < 1) continue;
        diagonals += diagonal_link(*e, a, b) > 0.5f;
        gaps += dol_pair_shape_link(*e, a, b) > 0.5f;
        EXPECT_EQ(marked_diagonal_link(*e, a, b, shapes), diagonal_link(*e, a, b)) << a << "-" << b << board_text(*e);
        EXPECT_EQ(marked_pair_shape_link(*e, a, b, shapes), dol_pair_shape_link(*e, a, b))
            << a << "-" << b << board_text(*e);
        if (e->color_of_dol[a] != e->color_of_dol[b]) continue;
        // Without a shared liberty the tiger's-mouth link tests no point.
        const bool share = share_a_liberty(*e, a, b);
        shared += share;
        apart += !share;
        EXPECT_EQ((marks[b] & kSharedLiberty) != 0, share) << a << "-" << b << board_text(*e);
        if (!share) EXPECT_EQ(hogu_connected(*e, a, b), 0.0f) << a << "-" << b << board_text(*e);
      }
    }
  }
  EXPECT_GE(diagonals, 4);
  EXPECT_GE(gaps, 2);
  EXPECT_GE(shared, 6);
  EXPECT_GE(apart, 6);
}

TEST(PairLinks, ShapeLinkOfABareJumpNeedsAShoulderStone) {
  auto bare = strong_position(R"(
      X . X
  )", at(5, 10));
  const int a = chain_at(*bare, 5, 10), b = chain_at(*bare, 7, 10);
  EXPECT_EQ(dol_pair_shape_link(*bare, a, b), 0.0f) << board_text(*bare);
  EXPECT_EQ(dol_pair_link(*bare, a, b), 0.0f);
  // A black stone at (8,9) makes two strong black stones around the shoulder (7,9).
  auto shoulder = strong_position(R"(
      . . . X
      X . X .
  )", at(5, 9));
  EXPECT_EQ(dol_pair_shape_link(*shoulder, chain_at(*shoulder, 5, 10), chain_at(*shoulder, 7, 10)), 1.0f)
      << board_text(*shoulder);
}

TEST(PairLinks, ShapeLinkSkipsAGapOnTheSecondLine) {
  // The gap (2,5) lies on line 2 along the jump; the side stone would connect
  // any other jump.
  auto e = strong_position(R"(
      . X .
      X . X
  )", at(1, 4));
  EXPECT_EQ(dol_pair_shape_link(*e, chain_at(*e, 1, 5), chain_at(*e, 3, 5)), 0.0f) << board_text(*e);
}

TEST(PairLinks, ShapeLinkAlongTheFirstLine) {
  // A jump (5,1)-(7,1): the second-line point (6,2) beside the gap decides.
  struct Case {
    const char* name;
    const char* diagram;
    float want;
  };
  const Case cases[] = {
      {"empty", "X . X\n. . .\n. . .", 1.0f},
      {"own stone", "X . X\n. X .\n. . .", 1.0f},
      {"white stone of two liberties", "X . X\nX O .\n. X .", 1.0f},
      {"white stone of three liberties", "X . X\n. O .\n. . .", 0.0f},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(5, 1));
    EXPECT_EQ(dol_pair_shape_link(*e, chain_at(*e, 5, 1), chain_at(*e, 7, 1)), c.want)
        << c.name << board_text(*e);
  }
}

TEST(PairLinks, AnOwnStoneInAtariBesideTheFirstGapBreaksTheShapeLink) {
  // The wall (5,10)-(5,11) and (7,10)-(7,11); the second gap (6,11) is held by
  // the black stone (6,12), but the first gap (6,10) has the black stone
  // (6,9) in atari beside it.
  const char* broken = R"(
      . O .
      O X O
      X . X
      X . X
      . X .
  )";
  auto e = strong_position(broken, at(5, 8));
  const int a = chain_at(*e, 5, 10), b = chain_at(*e, 7, 10);
  ASSERT_EQ(e->dol_face[chain_at(*e, 6, 9)], 1);
  EXPECT_EQ(dol_pair_shape_link(*e, a, b), 0.0f) << board_text(*e);
  auto whole = strong_position(R"(
      . O .
      O . O
      X . X
      X . X
      . X .
  )", at(5, 8));
  EXPECT_EQ(dol_pair_shape_link(*whole, chain_at(*whole, 5, 10), chain_at(*whole, 7, 10)), 1.0f)
      << board_text(*whole);
}

TEST(PairLinks, LinkRowsComeBackAfterATrial) {
  // Black (5,5) and (7,5) are merged by a trial stone at (6,5), which also
  // captures the white stone (6,6).
  auto e = strong_position(R"(
      . . . . .
      . X . X .
      . X O X .
      . . X . .
  )", at(4, 4));
  const int n = e->dolnumber;
  for (int d = 1; d <= n; ++d) {
    e->hogu_face[d] = 10 + d;
    for (int j = 1; j <= n; ++j) set_dol_link_at(*e, d, j, d == j ? 1.0f : 0.1f * j);
  }
  e->malnumber = 2;
  e->mal_stones[1] = 3;
  e->mal_stones[2] = 1;
  e->mal_ptr(1)->mal_link[2] = 0.4f;
  e->mal_ptr(2)->mal_link[1] = 0.6f;
  auto before = copy_engine(*e);

  save_dol_links(*e);
  save_mal_links(*e);
  ASSERT_TRUE(fmake_do(*e, 6, 5, 1, X, kSlotTrial));
  ASSERT_EQ(e->pan[6][6], 0) << board_text(*e);
  for (int d = 1; d <= e->dolnumber; ++d) {
    e->hogu_face[d] = -3;
    for (int j = 1; j <= e->dolnumber; ++j) set_dol_link_at(*e, d, j, 0.5f);
  }
  e->mal_ptr(1)->mal_link[2] = 0.9f;
  recover(*e, 6, 5, kSlotTrial);
  restore_dol_links(*e);
  restore_mal_links(*e);
  for (int d = 1; d <= n; ++d) {
    EXPECT_EQ(e->hogu_face[d], before->hogu_face[d]) << d;
    for (int j = 1; j <= n; ++j) EXPECT_EQ(dol_link_at(*e, d, j), dol_link_at(*before, d, j));
  }
  EXPECT_EQ(e->mal_ptr(1)->mal_link[2], 0.4f);
  EXPECT_EQ(e->mal_ptr(2)->mal_link[1], 0.6f);
}

TEST(PairLinks, TheShapeTestsLeaveTheEngineAsTheyFoundIt) {
  auto e = strong_position(R"(
      . . . X .
      X . X . .
      X . . O .
      . O X . X
  )", at(4, 8));
  unchanged(*e, [&] {
    for (int a = 1; a <= e->dolnumber; ++a)
      for (int b = 1; b <= e->dolnumber; ++b)
        for (Measure m : kBundles) m(*e, a, b);
    return 0;
  });
}

}  // namespace
}  // namespace tavik::test

// The two-liberty read asked through its memo and without it: a board the
// memo cannot key (a reader's mark on a point) is read in full, and the
// answers and lists of both ways agree.
#include <gtest/gtest.h>

#include <vector>

#include "board/core.h"
#include "reading.h"
#include "tactics/liberty_reads.h"

namespace tavik::test {
namespace {

// A two-liberty chain on a diagram point.
struct MemoPathCase {
  const char* name;
  const char* diagram;
  At origin;
  At chain;
};

void PrintTo(const MemoPathCase& k, std::ostream* os) { *os << k.name; }

const MemoPathCase kMemoPathCases[] = {
    {"open_centre", R"(
        . . .
        O X .
        . O .
     )", at(9, 9), at(10, 10)},
    {"liberties_in_enemy_eyes", R"(
        . O . .
        O . O .
        O X . O
        . O O .
     )", at(9, 8), at(10, 10)},
    {"two_stones", R"(
        . O O O .
        O X X . O
        . O . O .
     )", at(9, 9), at(10, 10)},
};

// What a read leaves: its answer, the found set and the face list.
struct ReadLeft {
  bool alive;
  std::vector<int> found;
  Points points;
};

ReadLeft read_left(GoEngine& e, int d) {
  const bool alive = face2_alive(e, d);
  return {alive, found_ids(e), face_points(e)};
}

class Face2MemoPathsTest : public ::testing::TestWithParam<MemoPathCase> {};

// The read that lists the chain's liberties itself, where the memo cannot
// answer, leaves what the memo's first read and its answer leave.
TEST_P(Face2MemoPathsTest, AnUnkeyedBoardIsReadAsTheMemoReadsIt) {
  const MemoPathCase& k = GetParam();
  GoEngine& e = position(k.diagram, k.origin);
  const int d = chain_at(e, k.chain.x, k.chain.y);
  ASSERT_EQ(e.dol_face[d], 2) << k.name;
  auto marked = copy_engine(e);
  // A mark far from the chain: the read never meets it, but the stamp cannot hold it.
  marked->pan[1][19] = 2;
  BoardStamp stamp;
  stamp_board(*marked, stamp);
  ASSERT_FALSE(stamp.usable);
  // Each way starts with lists that no read leaves.
  auto scribble = [](GoEngine& g) {
    g.found_count = 0;
    g.point_list.count = 3;
    for (int i = 1; i <= 3; ++i) g.point_list.x[i] = g.point_list.y[i] = 19;
  };
  scribble(*marked);
  const ReadLeft plain = read_left(*marked, d);
  scribble(e);
  const ReadLeft first = read_left(e, d);
  scribble(e);
  const ReadLeft again = read_left(e, d);
  for (const ReadLeft* r : {&first, &again}) {
    EXPECT_EQ(r->alive, plain.alive) << k.name;
    EXPECT_EQ(r->found, plain.found) << k.name;
    EXPECT_EQ(r->points, plain.points) << k.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Face2MemoPathsTest, ::testing::ValuesIn(kMemoPathCases), case_name);

// Reads that share a stamp share the print of the chains the first of them
// takes, and a stamp taken again (of another board) takes its own.
TEST(Face2MemoPaths, AStampKeepsThePrintOfItsBoard) {
  GoEngine& e = position(R"(
      . . . . . . . .
      O X . . . O O .
      . O . . O X X O
      . . . . . . . .
  )", at(9, 9));
  const int left = chain_at(e, 10, 10), right = chain_at(e, 14, 11);
  ASSERT_EQ(e.dol_face[left], 2);
  ASSERT_EQ(e.dol_face[right], 2);
  // Each chain read alone, on a copy whose memo holds nothing.
  auto alone = [](const GoEngine& g, int d) {
    auto plain = copy_engine(g);
    for (Face2MemoEntry& m : plain->face2_memo) m.tag = 0;
    return read_left(*plain, d);
  };
  const ReadLeft left_alone = alone(e, left), right_alone = alone(e, right);
  BoardStamp stamp;
  stamp_board(e, stamp);
  EXPECT_FALSE(stamp.chains_taken);
  for (const int d : {left, right, left}) {
    const bool alive = face2_alive_on(e, d, &stamp);
    const ReadLeft& want = d == left ? left_alone : right_alone;
    EXPECT_EQ(alive, want.alive);
    EXPECT_EQ(found_ids(e), want.found);
    EXPECT_EQ(face_points(e), want.points);
    ASSERT_TRUE(stamp.chains_taken);
    EXPECT_EQ(stamp.chains, fresh_chain_print(e));
  }
  // Another board in the same stamp: its reads key on its own print.
  play_stone(e, O, 13, 9);
  stamp_board(e, stamp);
  EXPECT_FALSE(stamp.chains_taken);
  face2_alive_on(e, left, &stamp);
  EXPECT_EQ(stamp.chains, fresh_chain_print(e));
  int kept = 0;
  for (const Face2MemoEntry& m : e.face2_memo) {
    if (m.tag == 0 || !same_board_key(m.board, stamp.key)) continue;
    ++kept;
    EXPECT_EQ(m.chains, fresh_chain_print(e));
  }
  EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace tavik::test

#include "tactics/liberty_reads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "board/core.h"
#include "board/random_play.h"
#include "reading.h"
#include "tactics/eye_reads.h"

namespace tavik::test {
namespace {

// A chain on a diagram point and what the reads answer for it.
struct ReadCase {
  const char* name;
  const char* diagram;
  At origin;
  At chain;
  bool alive;
};

void PrintTo(const ReadCase& k, std::ostream* os) { *os << k.name; }

const ReadCase kFace2Cases[] = {
    {"open_centre", R"(
        . . .
        O X .
        . O .
     )", at(9, 9), at(10, 10), true},
    // Both liberties are eyes of the enemy.
    {"liberties_in_enemy_eyes", R"(
        . O . .
        O . O .
        O X . O
        . O O .
     )", at(9, 8), at(10, 10), false},
    // The reading finds the stone alive, but with the corner point between
    // its diagonal liberties taken both liberties can be filled.
    {"corner_point_kills", R"(
        . . . . . .
        . O . . . .
        . O X . . .
        . . O O . .
        . . . . . .
     )", at(8, 8), at(10, 10), false},
    // The same with an enemy neighbour short of liberties.
    {"corner_point_weak_enemy", R"(
        . X . . . .
        X O . . . .
        X O X . . .
        . . O O . .
        . . . . . .
     )", at(8, 8), at(10, 10), true},
    {"three_liberties", R"(
        . . .
        O X .
        . . .
     )", at(9, 9), at(10, 10), true},
    {"one_liberty", R"(
        . . .
        O X O
        . O .
     )", at(9, 9), at(10, 10), false},
};

class Face2AliveTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Face2AliveTest, ReadsTheTwoLibertyPattern) {
  const ReadCase& k = GetParam();
  GoEngine& e = position(k.diagram, k.origin);
  const int d = chain_at(e, k.chain.x, k.chain.y);
  EXPECT_EQ(unchanged(e, [&] { return face2_alive(e, d); }), k.alive) << board_text(e);
}

// The cases of chains with two liberties, which the read plays out.
class Face2AgainTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Face2AgainTest, AnswersAndLeavesTheListsAsTheReadDid) {
  const ReadCase& k = GetParam();
  GoEngine& e = position(k.diagram, k.origin);
  const int d = chain_at(e, k.chain.x, k.chain.y);
  const bool first = face2_alive(e, d);
  const std::vector<int> found = found_ids(e);
  const Points points = face_points(e);
  e.found_count = 0;
  e.point_list.count = 0;
  EXPECT_EQ(face2_alive(e, d), first);
  EXPECT_EQ(found_ids(e), found);
  EXPECT_EQ(face_points(e), points);
}

// The entry a read keeps carries the print of the chains of the board it was
// asked on, also when a trial stone stands: the read takes its stones back,
// so the print taken before it is the one taken after it.
class Face2KeptTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Face2KeptTest, TheKeptEntryHoldsThePrintOfItsBoard) {
  const ReadCase& k = GetParam();
  GoEngine& e = position(k.diagram, k.origin);
  const int d = chain_at(e, k.chain.x, k.chain.y);
  for (const bool under_trial : {false, true}) {
    if (under_trial) ASSERT_TRUE(fmake_do(e, 3, 3, 1, O, kSlotTrial));
    face2_alive(e, d);
    BoardStamp stamp;
    stamp_board(e, stamp);
    int kept = 0;
    for (const Face2MemoEntry& m : e.face2_memo) {
      if (m.tag == 0 || !same_board_key(m.board, stamp.key)) continue;
      ++kept;
      EXPECT_EQ(m.chains, fresh_chain_print(e)) << k.name << (under_trial ? " under a trial stone" : "");
    }
    EXPECT_EQ(kept, 1) << k.name;
    if (under_trial) recover(e, 3, 3, kSlotTrial);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Face2AliveTest, ::testing::ValuesIn(kFace2Cases), case_name);
INSTANTIATE_TEST_SUITE_P(Shapes, Face2AgainTest, ::testing::ValuesIn(kFace2Cases, kFace2Cases + 4), case_name);
INSTANTIATE_TEST_SUITE_P(Shapes, Face2KeptTest, ::testing::ValuesIn(kFace2Cases, kFace2Cases + 4), case_name);

TEST(Face2Alive, ReadsAgainOnceTheBoardChanges) {
  // The corner point kills the stone until enemy stones beside it are short of liberties.
  GoEngine& e = position(kFace2Cases[2].diagram, kFace2Cases[2].origin);
  const int d = chain_at(e, 10, 10);
  EXPECT_FALSE(face2_alive(e, d));
  play_stone(e, X, 9, 8);
  play_stone(e, X, 8, 9);
  play_stone(e, X, 8, 10);
  EXPECT_TRUE(face2_alive(e, d)) << board_text(e);
}

// The corner stone's answer to the attack on (1,2) is closed to it: the
// read refuses it before reading the extension, so the found set and the
// face list stay as the attacking stone left them.
TEST(Face2Alive, AClosedAnswerLeavesTheListsOfTheAttack) {
  GoEngine& e = position(R"(
      X . O
      . O .
      O . .
  )", at(1, 1));
  const int d = chain_at(e, 1, 1);
  ASSERT_EQ(e.dol_face[d], 2);
  ASSERT_TRUE(fmake_do(e, 1, 2, d, O, kSlotTrial));
  ASSERT_TRUE(is_illegal_point(e, 2, 1, X));
  const std::vector<int> found = found_ids(e);
  const Points points = face_points(e);
  recover(e, 1, 2, kSlotTrial);
  ASSERT_FALSE(points.empty());
  e.found_count = 0;
  e.point_list.count = 0;
  EXPECT_FALSE(unchanged(e, [&] { return face2_alive(e, d); }));
  EXPECT_EQ(found_ids(e), found) << board_text(e);
  EXPECT_EQ(face_points(e), points) << board_text(e);
}

// A stone that joins the chain and captures nothing leaves the chain's
// liberties in the face list in the order two_liberties lists them, which
// the deeper attacks of the read take from there.
TEST(Face2Alive, AJoiningStoneLeavesTheChainsTwoLibertiesListed) {
  struct Case {
    const char* name;
    const char* diagram;
    At chain, stone;
  };
  const Case cases[] = {
      {"extends", R"(
          . O O
          O X .
          . O .
       )", at(10, 10), at(11, 10)},
      {"joins_two_chains", R"(
          . O O O .
          O X . X O
          . O . . .
       )", at(12, 10), at(11, 10)},
  };
  for (const Case& k : cases) {
    GoEngine& e = position(k.diagram, at(9, 9));
    const int d = chain_at(e, k.chain.x, k.chain.y);
    ASSERT_TRUE(fmake_do(e, k.stone.x, k.stone.y, d, X, kSlotTrial)) << k.name;
    ASSERT_EQ(e.dol_face[d], 2) << k.name;
    ASSERT_EQ(e.dol_pan[k.stone.x][k.stone.y], d) << k.name;
    ASSERT_EQ(e.slot_captured_count[kSlotTrial], 0) << k.name;
    const Points left = face_points(e);
    int lx[2], ly[2];
    two_liberties(e, d, lx, ly);
    EXPECT_EQ(left, (Points{{lx[0], ly[0]}, {lx[1], ly[1]}})) << k.name << "\n" << board_text(e);
    EXPECT_EQ(face_points(e), left) << k.name;
    recover(e, k.stone.x, k.stone.y, kSlotTrial);
  }
}

// Over random middle games, a stone that leaves a chain with two liberties
// leaves them in the face list, as two_liberties would list them again, where
// lists_own_liberties says so, byte for byte but the walk marks: after a
// capture, for the last chain counted again. The others counted again with two
// liberties, said no to, do not all find theirs there.
TEST(Face2Alive, ACapturingStoneListsTheChainCountedLast) {
  const DiffOptions but_the_marks{true, {"liberty_mark", "liberty_round"}};
  int listed = 0, other = 0;
  for (const unsigned seed : {3u, 11u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 6; ++stage) {
      random_stones(*e, pick, 50);
      analyse(*e);
      for (int x = 1; x <= 19; ++x) {
        for (int y = 1; y <= 19; ++y) {
          for (const int c : {X, O}) {
            if (e->pan[x][y] != 0 || !fmake_do(*e, x, y, 0, c, kSlotTrial)) continue;
            const int took = e->slot_captured_count[kSlotTrial];
            const int n = took != 0 ? e->recount_count : 1;
            for (int k = 1; k <= n; ++k) {
              const int d = took != 0 ? e->recount_list[k] : e->dol_pan[x][y];
              if (e->dol_stones[d] == 0 || e->dol_face[d] != 2) continue;
              auto walked = copy_engine(*e);
              int lx[2], ly[2];
              two_liberties(*walked, d, lx, ly);
              if (lists_own_liberties(*e, d, x, y, kSlotTrial)) {
                EXPECT_EQ(engine_diff(*walked, *e, but_the_marks), "") << x << "," << y << "\n" << board_text(*e);
                listed += took != 0;
              } else {
                other += face_points(*e) != face_points(*walked);
              }
            }
            recover(*e, x, y, kSlotTrial);
          }
        }
      }
    }
  }
  EXPECT_GT(listed, 0);
  EXPECT_GT(other, 0);
}

// What a two-liberty read leaves behind: its answer, the found set and the face list.
using ReadLists = std::tuple<bool, std::vector<int>, Points>;

ReadLists read_lists(GoEngine& e, int d) {
  const bool alive = face2_alive(e, d);
  return {alive, found_ids(e), face_points(e)};
}

// A memo hit leaves what a fresh read of the same board leaves, also where
// the stones alone do not settle it: a chain's status picks the chain that
// the attacker's stone joining two chains keeps, and the order of a chain's
// stones the order in which the read meets liberties and chains.
TEST(Face2Alive, AHitLeavesTheListsOfAFreshRead) {
  const char* const diagram = R"(
      . . . . . .
      . X . X . .
      . X O . X .
      . . X O X .
      . . . X . .
  )";
  auto fresh = [](const GoEngine& e, int d) {
    auto plain = copy_engine(e);
    for (Face2MemoEntry& entry : plain->face2_memo) entry.tag = 0;
    return read_lists(*plain, d);
  };
  // The read is kept with the black chain on (9,9) above the others, then
  // asked again with it below them.
  GoEngine& e = position(diagram, at(8, 8));
  const int d = chain_at(e, 10, 10), left = chain_at(e, 9, 9);
  auto set_statuses = [&](int left_status, int others) {
    for (int c = 1; c <= e.dolnumber; ++c)
      if (e.dol_stones[c] > 0 && e.color_of_dol[c] == X) e.dol_status[c] = c == left ? left_status : others;
  };
  set_statuses(4, 1);
  read_lists(e, d);
  // The entry of the first statuses stands in every place of the memo, so
  // that it is met wherever the read under the other statuses looks.
  BoardStamp stamp;
  stamp_board(e, stamp);
  const Face2MemoEntry* first = nullptr;
  for (const Face2MemoEntry& m : e.face2_memo)
    if (m.tag != 0 && same_board_key(m.board, stamp.key)) first = &m;
  ASSERT_NE(first, nullptr);
  const Face2MemoEntry kept = *first;
  for (Face2MemoEntry& m : e.face2_memo) m = kept;
  set_statuses(1, 4);
  const ReadLists expected = fresh(e, d);
  EXPECT_EQ(read_lists(e, d), expected) << board_text(e);
  // The same stones joined to the left chain in the other order.
  GoEngine& order = position(diagram, at(8, 8));
  auto read_after = [&](At first, At second, bool with_memo) {
    EXPECT_TRUE(fmake_do(order, first.x, first.y, 1, X, kSlotTrial));
    EXPECT_TRUE(fmake_do(order, second.x, second.y, 1, X, kSlotTrial + 1));
    const ReadLists lists = with_memo ? read_lists(order, d) : fresh(order, d);
    recover(order, second.x, second.y, kSlotTrial + 1);
    recover(order, first.x, first.y, kSlotTrial);
    return lists;
  };
  read_after(at(8, 9), at(8, 10), true);
  EXPECT_EQ(read_after(at(8, 10), at(8, 9), true), read_after(at(8, 10), at(8, 9), false)) << board_text(order);
}

// A chain whose list took a stone has its term taken again, also where its
// count comes back to the kept one: a trial stone taken back and another
// joined to the same chain in its place.
TEST(ChainPrint, FollowsAListThatTookAnotherStone) {
  GoEngine& e = position(R"(
      . . . .
      . X X .
      . . . .
  )", at(9, 9));
  std::uint64_t prints[2];
  for (int i = 0; i < 2; ++i) {
    const At p = i == 0 ? at(12, 10) : at(10, 11);
    ASSERT_TRUE(fmake_do(e, p.x, p.y, 1, X, kSlotTrial));
    ASSERT_EQ(e.dol_stones[chain_at(e, 10, 10)], 3);
    prints[i] = chain_print(e);
    EXPECT_EQ(prints[i], fresh_chain_print(e)) << board_text(e);
    recover(e, p.x, p.y, kSlotTrial);
  }
  EXPECT_NE(prints[0], prints[1]);
  EXPECT_EQ(chain_print(e), fresh_chain_print(e));
}

// The kept print is the print of every chain taken afresh, through game
// stones, nested trial stones with their captures, joins and take-backs,
// stones taken back and others played in their slots, and status writes.
TEST(ChainPrint, TheKeptPrintIsAFreshOne) {
  int compared = 0, joins = 0, captures = 0;
  for (const unsigned seed : {3u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    auto check = [&](const char* step) {
      ASSERT_EQ(chain_print(*e), fresh_chain_print(*e)) << step << "\n" << board_text(*e);
      ++compared;
    };
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 50);
      check("game stones");
      for (int round = 0; round < 12; ++round) {
        std::vector<std::tuple<int, int, int>> nest;  // x, y, slot of each stone standing
        const int depth = 1 + pick.below(8);
        for (int i = 0; i < depth; ++i) {
          const auto [x, y] = pick.next(*e, 0.9);
          const int slot = kSlotTrial + i;
          const int dolnumber = e->dolnumber;
          if (e->pan[x][y] != 0 || !fmake_do(*e, x, y, 1, pick.chance(0.5) ? X : O, slot)) continue;
          joins += e->dolnumber == dolnumber;
          captures += e->slot_captured_count[slot] > 0;
          nest.emplace_back(x, y, slot);
          if (pick.chance(0.3)) e->dol_status[1 + pick.below(e->dolnumber)] = pick.below(5);
          if (pick.chance(0.5)) check("trial stone");
          if (pick.chance(0.3)) {
            recover(*e, x, y, slot);
            nest.pop_back();
          }
        }
        while (!nest.empty()) {
          const auto [x, y, slot] = nest.back();
          recover(*e, x, y, slot);
          nest.pop_back();
          if (pick.chance(0.5)) check("take-back");
        }
        check("all taken back");
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
  EXPECT_GT(compared, 500);
  EXPECT_GT(joins, 100);
  EXPECT_GT(captures, 10);
}

// Atari lists too long for a memo entry are named by a serial: the same lists
// keep theirs, and a serial never names two different lists, also once its
// lists were pushed out of the table or every serial was given.
TEST(AtariListTable, ASerialNamesOneListsOnly) {
  auto e = new_engine();
  std::map<std::uint32_t, std::vector<std::int16_t>> named;
  auto keep = [&](const std::vector<std::int16_t>& w) {
    const std::uint32_t s = keep_atari_lists(*e, w.data(), static_cast<int>(w.size()));
    EXPECT_NE(s, 0u);
    auto [it, fresh] = named.emplace(s, w);
    EXPECT_TRUE(fresh || it->second == w) << "serial " << s;
    return s;
  };
  std::vector<std::int16_t> a(40);
  for (int i = 0; i < 40; ++i) a[i] = static_cast<std::int16_t>(3 * i + 1);
  const std::uint32_t first = keep(a);
  EXPECT_EQ(keep(a), first);
  for (int k = 0; k < 4 * (1 << kAtariListTableBits); ++k) {
    std::vector<std::int16_t> w = a;
    w[k % 40] = static_cast<std::int16_t>(1000 + k);
    if (k % 3 == 0) w.pop_back();
    keep(w);
    keep(a);
  }
  // The last serial given: the memo entries naming serials go with the count.
  e->face2_memo[5].tag = 77;
  e->face2_memo[5].atari_n = kFace2MemoAtariKept;
  e->face2_memo[6].tag = 78;
  e->face2_memo[6].atari_n = 3;
  e->atari_list_table.last_serial = UINT32_MAX;
  named.clear();
  std::vector<std::int16_t> b = a;
  b[0] = 999;
  EXPECT_EQ(keep(b), 1u);
  EXPECT_EQ(e->face2_memo[5].tag, 0u);
  EXPECT_EQ(e->face2_memo[6].tag, 78u);
  EXPECT_EQ(keep(a), 2u);
}

// The stamp holds every point of the board, the edge points of both ends
// included, and is unusable once a point holds a reader's mark.
TEST(StampBoard, HoldsEveryPointAndRefusesMarks) {
  auto e = new_engine();
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e->pan[x][y] = (x * 7 + y * 3) % 3 - 1;
  BoardStamp stamp;
  stamp_board(*e, stamp);
  ASSERT_TRUE(stamp.usable);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int c = 21 * x + y - kBoardKeyFirst;
      const bool black = (stamp.key.black[c / 64] >> (c % 64)) & 1;
      const bool white = (stamp.key.white[c / 64] >> (c % 64)) & 1;
      EXPECT_EQ(black, e->pan[x][y] == 1) << "(" << x << ", " << y << ")";
      EXPECT_EQ(white, e->pan[x][y] == -1) << "(" << x << ", " << y << ")";
    }
  for (const At p : {at(1, 1), at(19, 19), at(10, 10)}) {
    const int kept = e->pan[p.x][p.y];
    e->pan[p.x][p.y] = kept == 1 ? -1 : 1;
    BoardStamp other;
    stamp_board(*e, other);
    EXPECT_FALSE(same_stamp(stamp, other)) << "(" << p.x << ", " << p.y << ")";
    EXPECT_NE(other.hash, stamp.hash);
    for (const int mark : {2, -2}) {
      e->pan[p.x][p.y] = mark;
      stamp_board(*e, other);
      EXPECT_FALSE(other.usable) << "mark " << mark << " on (" << p.x << ", " << p.y << ")";
    }
    e->pan[p.x][p.y] = kept;
  }
  BoardStamp again;
  stamp_board(*e, again);
  EXPECT_TRUE(same_stamp(stamp, again));
}

// The atari lists as the stamp writes them, chain by chain.
std::vector<std::int16_t> atari_words_one_by_one(const GoEngine& e) {
  std::vector<std::int16_t> w;
  for (int c = 1; c <= e.dolnumber; ++c) {
    const int n = e.dol_dansu[c][0];
    if (n == 0 || e.dol_stones[c] <= 0) continue;
    w.push_back(static_cast<std::int16_t>(e.dol_ptr(c)->stone_x[1] * 32 + e.dol_ptr(c)->stone_y[1]));
    w.push_back(static_cast<std::int16_t>(n));
    for (int i = 1; i <= n; ++i) {
      const DolRecord* r = e.dol_ptr(e.dol_dansu[c][i]);
      w.push_back(static_cast<std::int16_t>(r->stone_x[1] * 32 + r->stone_y[1]));
    }
  }
  return w;
}

TEST(StampBoard, WritesTheAtariListsOfEveryChain) {
  // Fourteen stones in atari on the edge, each listing its neighbours; the
  // chains past the first eight and a captured chain included.
  GoEngine& e = position(R"(
      X O X O X O X O X O X O X O
      . . . . . . . . . . . . . .
  )", at(1, 1));
  play_stone(e, X, 15, 1);
  play_stone(e, X, 14, 2);
  ASSERT_EQ(e.pan[14][1], 0);
  ASSERT_GT(e.dolnumber, 8);
  std::int16_t words[kAtariListWords];
  const int n = atari_words(e, words, kAtariListWords);
  EXPECT_EQ(std::vector<std::int16_t>(words, words + n), atari_words_one_by_one(e));
  EXPECT_EQ(atari_words(e, words, 10), -1);
}

// The stamp writes only the lists of chains marked as holding a list, and
// drops the mark of an empty list only while no journal record of it with
// entries stands. A list short enough for the stamp stands in it with zero
// words after it, and the stamp writes every byte of itself: two stamps of
// one board are the same bytes, whatever they held before. Under
// nested trial stones on random positions, at every stone and take-back, it
// writes what the chain-by-chain words are: lists the stones give entries
// (marked as they take them) and lists a take-back gives entries back to
// (emptied by a stone above and stamped while its record stood).
TEST(StampBoard, WritesTheListsTrialStonesChangeAndGiveBack) {
  constexpr int kSlots[] = {26, 27, 28, 29, 30, 31, 32, 33};
  int given_back = 0, kept_by_serial = 0;
  for (unsigned seed : {3u, 11u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    // The words a fresh stamp writes, against the chain-by-chain words.
    auto check = [&](const char* when) {
      BoardStamp stamp;
      std::memset(&stamp, 0xA5, sizeof stamp);
      stamp_board(*e, stamp);
      std::int16_t words[kAtariListWords];
      const int n = atari_words(*e, words, kAtariListWords);
      const std::vector<std::int16_t> want = atari_words_one_by_one(*e);
      const int want_n = want.size() <= kAtariListWords ? static_cast<int>(want.size()) : -1;
      ASSERT_EQ(stamp.atari_n, want_n) << when << ", seed " << seed << "\n" << board_text(*e);
      ASSERT_EQ(n, want_n) << when << ", seed " << seed;
      if (n > 0) ASSERT_EQ(std::vector<std::int16_t>(words, words + n), want) << when << ", seed " << seed;
      if (n >= 0 && n <= kFace2MemoAtari) {
        std::vector<std::int16_t> padded = want;
        padded.resize(kFace2MemoAtari, 0);
        ASSERT_EQ(std::vector<std::int16_t>(stamp.atari, stamp.atari + kFace2MemoAtari), padded)
            << when << ", seed " << seed;
      }
      kept_by_serial += n > kFace2MemoAtari;
      BoardStamp again;
      std::memset(&again, 0x5A, sizeof again);
      stamp_board(*e, again);
      ASSERT_EQ(std::memcmp(&stamp, &again, sizeof stamp), 0) << when << ", seed " << seed;
    };
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 50);
      check("after the game stones");
      for (int nest = 0; nest < 12; ++nest) {
        struct Played {
          int x, y, slot;
        };
        std::vector<Played> played;
        const int depth = 1 + pick.below(static_cast<int>(std::size(kSlots)));
        for (int i = 0; i < depth; ++i) {
          auto [x, y] = pick.next(*e, 0.9);
          const int colour = pick.chance(0.5) ? 1 : -1;
          if (e->pan[x][y] != 0 || !fmake_do(*e, x, y, 1, colour, kSlots[i])) continue;
          played.push_back({x, y, kSlots[i]});
          check("after a trial stone");
          if (::testing::Test::HasFatalFailure()) return;
        }
        for (int i = static_cast<int>(played.size()) - 1; i >= 0; --i) {
          const int listed = static_cast<int>(atari_words_one_by_one(*e).size());
          recover(*e, played[i].x, played[i].y, played[i].slot);
          given_back += static_cast<int>(atari_words_one_by_one(*e).size()) > listed;
          check("after a take-back");
          if (::testing::Test::HasFatalFailure()) return;
        }
      }
    }
  }
  EXPECT_GT(given_back, 20);
  EXPECT_GT(kept_by_serial, 20);
}

TEST(ChainIds, ReadsServeChainsOpenedLateInTheGame) {
  // Each read on a chain whose id lies far above the first few hundred ids
  // answers as it does for the same chain with a small id.
  struct Late {
    const char* name;
    const char* diagram;
    At origin;
    At chain;
  };
  const Late cases[] = {
      {"two_liberties", kFace2Cases[0].diagram, kFace2Cases[0].origin, at(10, 10)},
      {"in_atari", kFace2Cases[5].diagram, kFace2Cases[5].origin, at(10, 10)},
      {"three_liberties", kFace2Cases[4].diagram, kFace2Cases[4].origin, at(10, 10)},
      {"ko_stone", R"(
          . X O .
          X O . O
          . X O .
       )", at(5, 5), at(6, 6)},
      {"two_eyes", R"(
          X . X . X O
          X X X X X O
          O O O O O O
       )", at(1, 1), at(1, 1)},
  };
  const int first_id = kDolCap - 60;
  for (const Late& k : cases) {
    SCOPED_TRACE(k.name);
    GoEngine& early = position(k.diagram, k.origin);
    auto late_engine = late_position(k.diagram, k.origin, first_id);
    GoEngine& late = *late_engine;
    const int d0 = chain_at(early, k.chain.x, k.chain.y), d = chain_at(late, k.chain.x, k.chain.y);
    ASSERT_GE(d, first_id);
    const int libs = late.dol_face[d];
    if (libs == 1) {
      EXPECT_EQ(unchanged(late, [&] { return face1_face(late, d); }), face1_face(early, d0));
    }
    if (libs == 2) {
      EXPECT_EQ(unchanged(late, [&] { return face2_alive(late, d); }), face2_alive(early, d0));
      EXPECT_EQ(unchanged(late, [&] { return Is_face2_alive(late, d); }), Is_face2_alive(early, d0));
    }
    if (libs == 3) {
      EXPECT_EQ(unchanged(late, [&] { return face3(late, d); }), face3(early, d0));
    }
    EXPECT_EQ(unchanged(late, [&] { return kill(late, d); }), kill(early, d0));
    EXPECT_EQ(unchanged(late, [&] { return alive_with_eye(late, d); }), alive_with_eye(early, d0));
  }
}

TEST(ChainIds, AChainNumberPastTheTablesIsRefused) {
  GoEngine& e = position("X", at(10, 10));
  for (int d : {kDolCap, kDolCap + 500, -1}) {
    SCOPED_TRACE(d);
    int x = 0, y = 0;
    unchanged(e, [&] {
      EXPECT_FALSE(face2_alive(e, d));
      EXPECT_FALSE(Is_face2_alive(e, d));
      EXPECT_FALSE(face3(e, d));
      EXPECT_FALSE(face1_face(e, d));
      EXPECT_FALSE(alive_with_eye(e, d));
      EXPECT_EQ(kill(e, d), 4);
      EXPECT_EQ(ladder_scan(e, d, &x, &y), 0);
      return 0;
    });
  }
}

TEST(IsFace2Alive, TwoPlyRead) {
  GoEngine& atari = position(R"(
      O . . .
      O X O X
      . . X .
  )", at(9, 9));
  EXPECT_TRUE(unchanged(atari, [&] { return Is_face2_alive(atari, chain_at(atari, 10, 10)); }));
  GoEngine& open = position(kFace2Cases[0].diagram, kFace2Cases[0].origin);
  EXPECT_TRUE(unchanged(open, [&] { return Is_face2_alive(open, chain_at(open, 10, 10)); }));
  GoEngine& dead = position(kFace2Cases[1].diagram, kFace2Cases[1].origin);
  EXPECT_FALSE(unchanged(dead, [&] { return Is_face2_alive(dead, chain_at(dead, 10, 10)); }));
}

TEST(Face3, ThreeLibertyChains) {
  GoEngine& open = position(R"(
      . . .
      O X .
      . . .
  )", at(9, 9));
  EXPECT_TRUE(unchanged(open, [&] { return face3(open, chain_at(open, 10, 10)); }));
  // Every liberty lies in a closed enemy area.
  GoEngine& dead = position(R"(
      . O . .
      O . O .
      O X . O
      O . O .
      . O . .
  )", at(9, 8));
  EXPECT_FALSE(unchanged(dead, [&] { return face3(dead, chain_at(dead, 10, 10)); })) << board_text(dead);
}

TEST(Face1Face, ChainsInAtari) {
  const ReadCase cases[] = {
      {"captures_three_stones", R"(
          X . .
          O X .
          O X .
          O X .
          . . .
       )", at(1, 1), at(1, 1), true},
      {"two_enemies_in_atari", "X O X O X", at(1, 1), at(3, 1), true},
      {"extends_to_three", R"(
          . . .
          O X O
          . O .
       )", at(9, 9), at(10, 10), true},
      {"no_way_out", R"(
          . O .
          O . O
          O X O
          . O .
       )", at(9, 8), at(10, 10), false},
  };
  for (const ReadCase& k : cases) {
    GoEngine& e = position(k.diagram, k.origin);
    const int d = chain_at(e, k.chain.x, k.chain.y);
    ASSERT_EQ(e.dol_face[d], 1) << k.name;
    EXPECT_EQ(unchanged(e, [&] { return face1_face(e, d); }), k.alive) << k.name << "\n" << board_text(e);
  }
}

// A chain in atari whose extension gives it three liberties or more is not
// played out: face1_face answers alive and leaves the face list and the found
// set as the extension, played and taken back, leaves them. The chains the
// stone joins come into the stone list in the order of the merge (the chain
// raised to a higher status keeps the stones of the other), which orders
// the face list.
TEST(Face1Face, AnExtensionToThreeLeavesTheListsOfThePlayedStone) {
  struct Case {
    const char* name;
    const char* diagram;
    At raised;  // a chain given a higher status, or (0, 0)
  };
  const Case cases[] = {
      {"open_point", R"(
          . . . .
          . . . .
          O X O .
          . O . .
       )", at(0, 0)},
      {"joins_a_chain_first", R"(
          . . . .
          X . O .
          O X O .
          . O . .
       )", at(0, 0)},
      {"joins_two_chains_first", R"(
          . . . .
          X . X .
          O X O .
          . O . .
       )", at(0, 0)},
      {"the_later_chain_keeps_the_stones", R"(
          . . . .
          X . X .
          O X O .
          . O . .
       )", at(10, 9)},
      {"an_enemy_falls_to_atari", R"(
          . . X .
          X . O X
          O X O .
          . O X .
       )", at(0, 0)},
  };
  for (const Case& k : cases) {
    GoEngine& e = position(k.diagram, at(8, 8));
    if (k.raised.x != 0) e.dol_status[chain_at(e, k.raised.x, k.raised.y)] = 3;
    const int d = chain_at(e, 9, 10);
    ASSERT_EQ(e.dol_face[d], 1) << k.name;
    ASSERT_EQ(e.dol_dansu[d][0], 0) << k.name;
    int lx = 0, ly = 0;
    get_one_face(e, d, &lx, &ly);
    ASSERT_TRUE(fmake_do(e, lx, ly, d, X, kSlotTrial)) << k.name;
    EXPECT_GE(e.dol_face[d], 3) << k.name;
    const std::vector<int> found = found_ids(e);
    const Points points = face_points(e);
    recover(e, lx, ly, kSlotTrial);
    e.found_count = 0;
    e.point_list.count = 0;
    EXPECT_TRUE(unchanged(e, [&] { return face1_face(e, d); })) << k.name;
    EXPECT_EQ(found_ids(e), found) << k.name << "\n" << board_text(e);
    EXPECT_EQ(face_points(e), points) << k.name << "\n" << board_text(e);
  }
}

// Every byte of the engine but the record a played trial stone leaves behind:
// its slot's saved chains and records, its part of the journal and the marks
// of the lists it wrote, the scratch of its joins and recounts, and the marks
// its liberty walks leave.
DiffOptions but_the_stone_record() {
  return DiffOptions{true,
                     {"slot_save", "slot_weights", "slot_captured", "slot_captured_count", "slot_merged", "slot_pool",
                      "slot_atari_mark", "slot_outer_mark", "atari_log", "atari_logged_at", "dansu_listed",
                      "recount_count", "recount_list", "joined_dols", "merge_atari_flag", "liberty_mark",
                      "liberty_round"}};
}

// An extension that leaves the chain in atari is told without the stone: the
// engine, its stone lists, found set and face list included, is left as the
// played and taken back stone leaves it, but for the stone's slot record and
// journal. Cases the stone has to be played for are in the table too.
TEST(Face1Face, AnExtensionLeftInAtariLeavesTheEngineOfThePlayedStone) {
  struct Case {
    const char* name;
    const char* diagram;
    At origin;
    At chain;
  };
  const Case cases[] = {
      {"a_ladder_step", R"(
          . . . .
          O . O .
          O X O .
          . O . .
       )", at(8, 8), at(9, 10)},
      // The stone joins the chain first and then a second chain in atari.
      {"joins_a_second_chain", R"(
          . . . . .
          . . O O .
          . O . X O
          . O X O .
          . . . . .
       )", at(6, 8), at(9, 10)},
      // The enemy beside the point keeps two liberties after the stone.
      {"an_enemy_keeps_two", R"(
          . . . . .
          . O . O .
          O . . O .
          O X O . .
          . O . . .
       )", at(7, 7), at(8, 10)},
      // The stone joins another chain before the chain: it is played.
      {"joins_another_chain_first", R"(
          . . . . .
          . O O O .
          . X . X O
          . O O O .
          . . . . .
       )", at(6, 8), at(9, 10)},
      // An enemy beside the point falls to atari: it is played.
      {"an_enemy_falls_to_atari", R"(
          . . . .
          . . . .
          O . O X
          O X X O
          . O O .
       )", at(8, 8), at(9, 11)},
  };
  for (const Case& k : cases) {
    GoEngine& e = position(k.diagram, k.origin);
    const int d = chain_at(e, k.chain.x, k.chain.y);
    ASSERT_EQ(e.dol_face[d], 1) << k.name << "\n" << board_text(e);
    ASSERT_EQ(e.dol_dansu[d][0], 0) << k.name;
    int lx = 0, ly = 0;
    get_one_face(e, d, &lx, &ly);
    auto played = copy_engine(e);
    ASSERT_TRUE(fmake_do(*played, lx, ly, d, X, kSlotOneLib)) << k.name;
    ASSERT_EQ(played->dol_face[d], 1) << k.name << "\n" << board_text(*played);
    recover(*played, lx, ly, kSlotOneLib);
    EXPECT_FALSE(face1_face(e, d)) << k.name;
    EXPECT_EQ(engine_diff(*played, e, but_the_stone_record()), "") << k.name << "\n" << board_text(e);
  }
}

// Over random middle games, a chain in atari that can take the lone enemy
// chain in its atari list lives, by that stone alone, exactly as the stone
// played, read on and taken back leaves the engine: every byte, the stone's
// slot record and journal included, with the two-liberty memo emptied on both.
TEST(Face1Face, ATakingStoneIsPlayedAsItselfOnRandomBoards) {
  int taken = 0;
  for (const unsigned seed : {4u, 13u, 31u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      for (Face2MemoEntry& entry : e->face2_memo) entry.tag = 0;
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1 || e->dol_face[d] != 1 || e->dol_dansu[d][0] != 1) continue;
        const int en = e->dol_dansu[d][1];
        int lx = 0, ly = 0, px = 0, py = 0;
        get_one_face(*e, d, &lx, &ly);
        get_one_face(*e, en, &px, &py);
        if (e->dol_stones[en] >= 3 || (e->dol_stones[en] == 2 && (px != lx || py != ly))) continue;
        auto plain = copy_engine(*e);
        if (!fmake_do(*plain, px, py, d, e->color_of_dol[d], kSlotOneLib)) continue;
        const int f = plain->dol_face[d];
        const bool lives = f >= 3 || (f == 2 && face2_alive(*plain, d));
        recover(*plain, px, py, kSlotOneLib);
        if (!lives) continue;
        auto read = copy_engine(*e);
        EXPECT_TRUE(face1_face(*read, d)) << d << "\n" << board_text(*e);
        EXPECT_EQ(engine_diff(*plain, *read, every_byte()), "") << d << "\n" << board_text(*e);
        ++taken;
      }
    }
  }
  EXPECT_GT(taken, 0);
}

// The liberties of a two-liberty chain after it extends, told without the
// stone, leave the engine as the played stone does; where they cannot be
// told nothing is written.
TEST(LibsAfterExtension, LeavesTheEngineOfThePlayedStone) {
  struct Case {
    const char* name;
    const char* diagram;
    At origin;
    At chain;
    At point;
    int told;  // 0: the stone has to be played
  };
  const Case cases[] = {
      {"gains_liberties", R"(
          . . . .
          O X . .
          . O . .
       )", at(8, 8), at(9, 9), at(10, 9), 4},
      {"stays_at_two", R"(
          . . . .
          . . O .
          O X . O
          . O . .
       )", at(8, 7), at(9, 9), at(10, 9), 2},
      {"falls_to_atari", R"(
          . . . .
          . . O .
          O X . O
          . O O .
       )", at(8, 7), at(9, 9), at(10, 9), 1},
      {"joins_a_second_chain", R"(
          . . . .
          . . X .
          O X . O
          . O . .
       )", at(8, 7), at(9, 9), at(10, 9), 4},
      {"joins_another_chain_first", R"(
          . . . . .
          . . . . .
          . X . X O
          . O . O .
       )", at(8, 7), at(11, 9), at(10, 9), 0},
      {"an_enemy_falls_to_atari", R"(
          . . . . .
          . . O X .
          O X . O X
          . O . . .
       )", at(8, 7), at(9, 9), at(10, 9), 0},
  };
  for (const Case& k : cases) {
    GoEngine& e = position(k.diagram, k.origin);
    const int d = chain_at(e, k.chain.x, k.chain.y);
    ASSERT_EQ(e.dol_face[d], 2) << k.name << "\n" << board_text(e);
    auto played = copy_engine(e);
    ASSERT_TRUE(fmake_do(*played, k.point.x, k.point.y, d, X, kSlotThreeLib)) << k.name;
    const int libs = played->dol_face[d];
    recover(*played, k.point.x, k.point.y, kSlotThreeLib);
    auto before = copy_engine(e);
    const int told = libs_after_extension(e, d, k.point.x, k.point.y, kSlotThreeLib);
    EXPECT_EQ(told, k.told) << k.name;
    if (told != 0) {
      EXPECT_EQ(told, libs) << k.name;
      EXPECT_EQ(engine_diff(*played, e, but_the_stone_record()), "") << k.name << "\n" << board_text(e);
    } else {
      EXPECT_EQ(engine_diff(*before, e, every_byte()), "") << k.name;
    }
  }
}

// play_where_legal answers and plays as the legal test followed by fmake_do,
// at every point near a fight with suicide, capture and occupied points, for
// both colours, and with the journal full, where fmake_do refuses a legal stone.
TEST(PlayWhereLegal, PlaysAsTheLegalTestAndTheStoneDo) {
  const char* diagram = R"(
      . O X . . .
      O . O X . .
      X O . O X .
      . X O X . .
      . . X . . .
   )";
  for (const bool full : {false, true}) {
    auto plain = new_position(diagram, at(1, 1));
    if (full) plain->atari_log_count = kAtariLogCap;
    auto fast = copy_engine(*plain);
    for (int x = 0; x <= 7; ++x) {
      for (int y = 0; y <= 7; ++y) {
        for (const int colour : {X, O}) {
          const int held = plain->pan[x][y];
          const bool legal = !is_illegal_point(*plain, x, y, colour);
          if (legal) fmake_do(*plain, x, y, 1, colour, kSlotTrial);
          EXPECT_EQ(play_where_legal(*fast, x, y, 1, colour, kSlotTrial), legal) << x << "," << y << " " << colour;
          EXPECT_EQ(engine_diff(*plain, *fast, every_byte()), "") << x << "," << y << " " << colour << " " << full;
          // A full journal refuses every stone.
          if (full) EXPECT_EQ(fast->pan[x][y], held);
          if (legal) {
            recover(*plain, x, y, kSlotTrial);
            recover(*fast, x, y, kSlotTrial);
          }
        }
      }
    }
  }
}

TEST(Gondol3, AtariThatTheEnemyCannotEscape) {
  // Black (10,10) in atari plays (10,9), putting the two white stones in
  // atari; their extension at (12,10) is left with one liberty.
  const char* shape = R"(
      . . X . .
      . . O X .
      O X O . X
      . O X . .
  )";
  GoEngine& e = position(shape, at(9, 8));
  const int d = chain_at(e, 10, 10), en = chain_at(e, 11, 9);
  EXPECT_TRUE(unchanged(e, [&] { return gondol3_at(e, 10, 9, d); })) << board_text(e);
  EXPECT_TRUE(unchanged(e, [&] { return gondol3(e, 12, 10, 10, 9, d, en); }));
  // Playing the far liberty first leaves black in atari.
  EXPECT_FALSE(unchanged(e, [&] { return gondol3(e, 10, 9, 12, 10, d, en); }));
  // Without the stone on (13,10) the extension gains two liberties.
  GoEngine& open = position(R"(
      . . X . .
      . . O X .
      O X O . .
      . O X . .
  )", at(9, 8));
  EXPECT_FALSE(unchanged(open, [&] { return gondol3_at(open, 10, 9, chain_at(open, 10, 10)); }));
}

// Over random middle games, the atari move of a chain of three stones or more
// in atari is no defence: gondol3_at answers no and writes nothing, byte for
// byte, so the two-liberty read may leave it unasked for such chains.
TEST(Gondol3, AChainOfThreeStonesIsNeverAskedOnRandomBoards) {
  int asked = 0;
  for (const unsigned seed : {5u, 17u, 29u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 3 || e->dol_face[d] != 1 || e->dol_dansu[d][0] != 0) continue;
        int lx = 0, ly = 0;
        get_one_face(*e, d, &lx, &ly);
        auto before = copy_engine(*e);
        EXPECT_FALSE(gondol3_at(*e, lx, ly, d)) << d << "\n" << board_text(*e);
        EXPECT_EQ(engine_diff(*before, *e, every_byte()), "") << d << "\n" << board_text(*e);
        ++asked;
      }
    }
  }
  EXPECT_GT(asked, 0);
}

// Over random middle games, one_face_and_stone gives every chain the liberty
// get_one_face gives it and the cell of a stone of the chain beside that
// liberty, from which the two-liberty read tells a taking answer; and it
// writes nothing.
TEST(OneFaceAndStone, GivesTheLibertyOfGetOneFaceAndItsStoneOnRandomBoards) {
  int beside = 0;
  for (const unsigned seed : {7u, 19u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 5; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      auto before = copy_engine(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1) continue;
        int gx = -1, gy = -1, x = -1, y = -1;
        get_one_face(*e, d, &gx, &gy);
        const int cell = one_face_and_stone(*e, d, &x, &y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(gx, gy)) << d << "\n" << board_text(*e);
        if (cell == 0) {
          EXPECT_EQ(x, -1) << d;
          continue;
        }
        const int dx = cell / 21 - x, dy = cell % 21 - y;
        EXPECT_EQ(dx * dx + dy * dy, 1) << d << "\n" << board_text(*e);
        EXPECT_EQ(e->dol_pan[cell / 21][cell % 21], d) << d << "\n" << board_text(*e);
        ++beside;
      }
      EXPECT_EQ(engine_diff(*before, *e, every_byte()), "");
    }
  }
  EXPECT_GT(beside, 0);
}

TEST(AtariExtensionFails, TheExtensionCapturesButStaysInAtari) {
  GoEngine& e = position(R"(
      . X X . .
      X . O X .
      O X O X .
      . O X . .
  )", at(9, 8));
  EXPECT_TRUE(unchanged(e, [&] { return atari_extension_fails(e, 10, 9, chain_at(e, 10, 10)); }))
      << board_text(e);
  GoEngine& open = position(R"(
      . . X . .
      . . O X .
      O X O X .
      . O X . .
  )", at(9, 8));
  EXPECT_FALSE(unchanged(open, [&] { return atari_extension_fails(open, 10, 9, chain_at(open, 10, 10)); }))
      << board_text(open);
}

TEST(EnemyNeighboursAlive, APinchedEdgeStoneIsNotRead) {
  // White (1,1) dies when read; a strong black stone on its diagonal makes
  // the reading skip it.
  GoEngine& read = position(R"(
      O . X X
      . . . .
      X . . .
      X . . .
  )", at(1, 1));
  ASSERT_EQ(kill(read, chain_at(read, 1, 1)), 4);
  EXPECT_FALSE(unchanged(read, [&] { return enemy_neighbours_alive(read, chain_at(read, 3, 1)); }));
  GoEngine& pinched = position(R"(
      O . X X
      . X . .
      X . . .
      X . . .
  )", at(1, 1));
  ASSERT_EQ(kill(pinched, chain_at(pinched, 1, 1)), 4);
  EXPECT_TRUE(unchanged(pinched, [&] { return enemy_neighbours_alive(pinched, chain_at(pinched, 3, 1)); }));
  // Deep searches leave small chains alone.
  read.search_mode = 4;
  EXPECT_TRUE(unchanged(read, [&] { return enemy_neighbours_alive(read, chain_at(read, 3, 1)); }));
}

// The enemies read one by one, each with the two- or three-liberty read.
bool enemies_read_one_by_one(GoEngine& e, int d) {
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  const std::vector<int> enemies = found_ids(e);
  for (const int en : enemies) {
    const int f = e.dol_face[en];
    if ((f != 2 && f != 3) || e.color_of_dol[en] != -e.color_of_dol[d] || e.dol_stones[en] < 3) continue;
    if (f == 2 && !face2_alive(e, en)) return false;
    if (f == 3 && !face3(e, en)) return false;
  }
  return true;
}

TEST(EnemyNeighboursAlive, ReadsEachEnemyOnTheBoardAsItStands) {
  // Two white chains of three stones beside the black chain; a trial stone
  // joined to a black stone on the right changes what the white chains can
  // do, with their liberties and the chain count as they were.
  GoEngine& e = position(R"(
      . . . . . . . .
      . . X X . . . X
      . X O O O . . .
      . X X X X . . .
      . X O O O . . .
      . . X X . . . X
      . . . . . . . .
  )", at(4, 5));
  const int d = chain_at(e, 6, 8);
  const At trials[] = {at(0, 0), at(10, 6), at(10, 10), at(11, 7), at(11, 9), at(11, 5), at(11, 11)};
  for (const At t : trials) {
    if (t.x != 0) {
      ASSERT_TRUE(fmake_do(e, t.x, t.y, 1, X, kSlotTrial));
    }
    auto plain = copy_engine(e);
    for (Face2MemoEntry& entry : plain->face2_memo) entry.tag = 0;
    const bool expected = enemies_read_one_by_one(*plain, d);
    EXPECT_EQ(unchanged(e, [&] { return enemy_neighbours_alive(e, d); }), expected) << board_text(e);
    if (t.x != 0) recover(e, t.x, t.y, kSlotTrial);
  }
}

}  // namespace
}  // namespace tavik::test


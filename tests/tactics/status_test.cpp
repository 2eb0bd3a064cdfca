#include "tactics/status.h"

#include <gtest/gtest.h>

#include "board/slots.h"
#include "board/trial.h"
#include "reading.h"
#include "support/chain_fights.h"
#include "territory/force.h"
#include "tactics/hogu_face.h"

namespace tavik::test {
namespace {

// The killing or saving list of a chain's record.
Points move_list(const GoEngine& e, int d, bool kills) {
  const DolRecord* r = e.dol_ptr(d);
  Points p;
  const int n = kills ? r->kill_count : r->save_count;
  for (int i = 1; i <= n; ++i) p.emplace_back(kills ? r->kill_x[i] : r->save_x[i], kills ? r->kill_y[i] : r->save_y[i]);
  return p;
}

// Whether a point stands in a list.
bool status_listed(const Points& p, At a) {
  for (const auto& q : p)
    if (q.first == a.x && q.second == a.y) return true;
  return false;
}

// A wall in open space.
const char* const kWall = R"(
    . . . . . . . .
    . X X X X X X .
    . . . . . . . .
 )";
// O's chain under the edge has two liberties, (1,1) and (2,1); X's stone on
// (2,1) is a throw-in that O captures into a snapback.
const char* const kStatusSnapback = R"(
    . X O X .
    O O O X .
    X X X X .
    . . . . .
 )";

struct StatusCase {
  const char* name;
  const char* diagram;
  At origin;
  At target;
  int status;
  std::vector<At> kills;  // moves the killing list must hold
  std::vector<At> saves;  // moves the saving list must hold
};

void PrintTo(const StatusCase& k, std::ostream* os) { *os << k.name; }

const StatusCase kStatus[] = {
    {"ladder_works", kLadder, at(12, 14), at(15, 15), 2, {at(15, 14)}, {}},
    {"ladder_broken_escapes", kBrokenLadder, at(10, 10), at(16, 15), 4, {}, {}},
    {"ko", kKo, at(7, 7), at(10, 9), 1, {at(9, 9)}, {at(11, 10)}},
    {"saved_only_by_capture", kCapture, at(7, 7), at(10, 9), 2, {}, {at(11, 10)}},
    {"wall", kWall, at(6, 6), at(7, 7), 4, {}, {}},
    {"captured_under_the_edge", kStatusSnapback, at(1, 1), at(3, 2), 0, {}, {}},
};

class ReadStatus : public ::testing::TestWithParam<StatusCase> {};

// The attack and the defence read give the chain its status and its killing
// and saving moves, and leave the board and the tiger's-mouth counts as they were.
TEST_P(ReadStatus, CodeAndMoveLists) {
  const StatusCase& k = GetParam();
  auto e = strong_position(k.diagram, k.origin);
  e->level = 3;
  update_hoguface(*e);
  const int d = chain_at(*e, k.target.x, k.target.y);
  auto before = copy_engine(*e);
  read_dol_status(*e, d, 2, 1);
  EXPECT_EQ(e->dol_status[d], k.status) << board_text(*e);
  for (At a : k.kills) EXPECT_TRUE(status_listed(move_list(*e, d, true), a)) << points_text(*e, move_list(*e, d, true));
  for (At a : k.saves) EXPECT_TRUE(status_listed(move_list(*e, d, false), a)) << points_text(*e, move_list(*e, d, false));
  for (int i = 1; i <= e->dolnumber; ++i) EXPECT_EQ(e->hogu_face[i], before->hogu_face[i]);
  EXPECT_EQ(board_text(*e), board_text(*before));
  EXPECT_EQ(e->status_reading, 0);
  for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(e->slot_played[s], 0) << "slot " << s;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReadStatus, ::testing::ValuesIn(kStatus), case_name);

// Stones far from every fixture, so that a fixture's last two moves come
// after move 10.
const char* const kPadding = ". X . O . X . O . X . O . X . O";

struct PassCase {
  const char* name;
  const char* diagram;  // the fixture without its last two stones
  At origin;
  At q;  // the second last move, X's
  At p;  // the last move, O's
  int status;  // of X's chain on q after the pass
  std::vector<At> kills;
  std::vector<At> saves;
};

void PrintTo(const PassCase& k, std::ostream* os) { *os << k.name; }

const PassCase kPass[] = {
    {"ladder_works", R"(
        . . . . .
        . . . . .
        . . O O .
        . . . . .
     )", at(12, 14), at(15, 15), at(16, 15), 2, {at(15, 14)}, {}},
    {"ladder_broken_escapes", R"(
        . . . . . . .
        . X . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . . . . . .
        . . . . . O O .
     )", at(10, 10), at(16, 15), at(17, 15), 4, {}, {}},
    {"ko", R"(
        . . . . . . .
        . . O O . . .
        . O . . . . .
        . O X O . O .
        . O O X O . .
        . . . X . . .
     )", at(7, 7), at(10, 9), at(11, 9), 1, {at(9, 9)}, {at(11, 10)}},
    {"saved_only_by_capture", R"(
        . . . . . . .
        . . O O . . .
        . O . . . . .
        . O X O . . .
        . O O X O . .
        . . . X . . .
     )", at(7, 7), at(10, 9), at(11, 9), 2, {}, {at(11, 10)}},
    {"wall", R"(
        . . . . . . . .
        . X X X X X . .
        . . . . . . . .
     )", at(6, 6), at(12, 7), at(9, 8), 4, {}, {}},
};

class StatusPass : public ::testing::TestWithParam<PassCase> {};

// After the opponent's move from move 11 on, the pass reads the chains of the
// last two moves: their codes and lists are those of the reads; a safe or
// dead chain keeps no moves.
TEST_P(StatusPass, ReadsTheLastTwoMovesChains) {
  const PassCase& k = GetParam();
  auto e = new_engine();
  place(*e, kPadding, at(1, 19));
  place(*e, k.diagram, k.origin);
  play_stone(*e, X, k.q.x, k.q.y);
  play_stone(*e, O, k.p.x, k.p.y);
  ASSERT_GE(e->move_number, 11);
  analyse(*e);
  init_force(*e);
  e->level = 3;
  update_dol_status(*e, e->move_number);
  const int d = chain_at(*e, k.q.x, k.q.y);
  EXPECT_EQ(e->dol_status[d], k.status) << board_text(*e);
  EXPECT_EQ(e->dol_ptr(d)->searched, 1);
  EXPECT_EQ(e->dol_ptr(chain_at(*e, k.p.x, k.p.y))->searched, 1);
  for (At a : k.kills) EXPECT_TRUE(status_listed(move_list(*e, d, true), a)) << points_text(*e, move_list(*e, d, true));
  for (At a : k.saves) EXPECT_TRUE(status_listed(move_list(*e, d, false), a)) << points_text(*e, move_list(*e, d, false));
  for (int c = 1; c <= e->dolnumber; ++c) {
    if (e->dol_status[c] != 4 && e->dol_status[c] != 0) continue;
    EXPECT_EQ(e->dol_ptr(c)->kill_count, 0) << "chain " << c;
    EXPECT_EQ(e->dol_ptr(c)->save_count, 0) << "chain " << c;
  }
  // The far stones are not read.
  EXPECT_EQ(e->dol_ptr(chain_at(*e, 2, 19))->searched, 0);
  for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(e->slot_played[s], 0) << "slot " << s;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StatusPass, ::testing::ValuesIn(kPass), case_name);

// Up to move 10 every chain counts as safe without a read, and keeps no moves.
TEST(StatusPass, BeforeMoveElevenEveryChainIsSafe) {
  auto e = strong_position(kLadder, at(12, 14));
  init_force(*e);
  ASSERT_LE(e->move_number, 10);
  const int d = chain_at(*e, 15, 15);
  e->dol_status[d] = 2;
  e->dol_ptr(d)->kill_count = 1;
  e->dol_ptr(d)->kill_x[1] = 15;
  e->dol_ptr(d)->kill_y[1] = 14;
  e->dol_ptr(d)->save_count = 1;
  update_dol_status(*e, e->move_number);
  for (int c = 1; c <= e->dolnumber; ++c) {
    EXPECT_EQ(e->dol_status[c], 4) << "chain " << c;
    EXPECT_EQ(e->dol_ptr(c)->searched, 1) << "chain " << c;
    EXPECT_EQ(e->dol_ptr(c)->kill_count, 0) << "chain " << c;
    EXPECT_EQ(e->dol_ptr(c)->save_count, 0) << "chain " << c;
  }
}

// A throw-in in atari is safe when the enemy's capture leaves a chain of two
// or more stones that its owner captures back; a capture by a lone stone is no snapback.
TEST(StatusPass, SnapbackMakesAnUrgentThrowInSafe) {
  auto e = strong_position(kStatusSnapback, at(1, 1));
  e->level = 3;
  const int throw_in = chain_at(*e, 2, 1);
  e->dol_status[throw_in] = 3;
  snapback_status_check(*e, throw_in);
  EXPECT_EQ(e->dol_status[throw_in], 3) << "only an urgent chain is checked";
  e->dol_status[throw_in] = 2;
  snapback_status_check(*e, throw_in);
  EXPECT_EQ(e->dol_status[throw_in], 4);
  EXPECT_EQ(e->slot_played[kSlotStatusPass], 0);

  auto plain = strong_position(". O X O .", at(4, 1));
  const int lone = chain_at(*plain, 6, 1);
  plain->dol_status[lone] = 2;
  snapback_status_check(*plain, lone);
  EXPECT_EQ(plain->dol_status[lone], 2);
}

// The killing and saving moves keep only the points their side may still
// play; a safe chain keeps none.
TEST(StatusPass, PruneKeepsOnlyPlayableMoves) {
  auto e = strong_position(R"(
      . O . .
      O . O X
      . O X .
  )", at(5, 5));
  const int x = chain_at(*e, 8, 6);  // X's stone beside the O ring
  const int o = chain_at(*e, 6, 5);
  e->dol_status[x] = 2;
  DolRecord* r = e->dol_ptr(x);
  // Saving moves for X: (6,6) is suicide, (8,5) is fine, (7,6) is taken.
  r->save_count = 3;
  r->save_x[1] = 6, r->save_y[1] = 6;
  r->save_x[2] = 8, r->save_y[2] = 5;
  r->save_x[3] = 7, r->save_y[3] = 6;
  r->kill_count = 2;
  r->kill_x[1] = 8, r->kill_y[1] = 5;
  r->kill_x[2] = 5, r->kill_y[2] = 5;  // taken by nobody: O may play it
  e->dol_status[o] = 4;
  e->dol_ptr(o)->kill_count = 1;
  e->dol_ptr(o)->save_count = 1;
  prune_dol_move_lists(*e);
  EXPECT_EQ(move_list(*e, x, false), (Points{{8, 5}}));
  EXPECT_EQ(move_list(*e, x, true), (Points{{8, 5}, {5, 5}}));
  EXPECT_EQ(e->dol_ptr(o)->kill_count, 0);
  EXPECT_EQ(e->dol_ptr(o)->save_count, 0);
}

// The re-read takes the short chains near the last moves that the pass has
// not read, a chain of four liberties only when it is worth 10 points or more.
TEST(StatusPass, RereadTakesUnsearchedShortChainsByWorth) {
  auto e = strong_position(R"(
      . . . . . . .
      . X . . . . .
      . . . . . O .
      . . . . . . .
  )", at(8, 8));
  e->level = 3;
  const int four = chain_at(*e, 9, 9);
  const int last = chain_at(*e, 13, 10);
  e->dol_status[four] = 1;
  e->dol_value[four] = 9.9f;
  e->dol_status[last] = 1;
  e->dol_ptr(last)->searched = 1;
  reread_dols_near_last_moves(*e);
  EXPECT_EQ(e->dol_status[four], 1);
  EXPECT_EQ(e->dol_status[last], 1) << "a searched chain is not read again";
  e->dol_value[four] = 10.0f;
  reread_dols_near_last_moves(*e);
  EXPECT_EQ(e->dol_status[four], 4);
}

// A chain opened by a game stone starts from the record a reset engine holds,
// even on the id a trial stone had used; a trial chain starts safe and its
// take-back leaves the position as it was.
TEST(StatusPass, GameStoneChainStartsFresh) {
  auto e = strong_position(". X . O", at(3, 3));
  auto before = copy_engine(*e);
  ASSERT_TRUE(fmake_do(*e, 10, 10, 1, X, kSlotTrial));
  const int id = chain_at(*e, 10, 10);
  EXPECT_EQ(e->dol_status[id], 4);
  // What the readers of a trial position leave on the trial chain.
  e->dol_value[id] = 7.0f;
  e->dol_value2[id] = 9.0f;
  set_dol_link_at(*e, id, 1, 0.9f);
  set_dol_link_at(*e, 1, id, 0.9f);
  e->dol_ptr(id)->safety = 0.7f;
  e->dol_ptr(id)->kill_count = 2;
  e->hogu_face[id] = 3;
  recover(*e, 10, 10, kSlotTrial);
  EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"link"}}), "");
  play_stone(*e, O, 12, 12);
  ASSERT_EQ(chain_at(*e, 12, 12), id);
  EXPECT_EQ(e->dol_status[id], 0);
  EXPECT_EQ(e->dol_value[id], 0.0f);
  EXPECT_EQ(e->dol_value2[id], 0.0f);
  EXPECT_EQ(e->hogu_face[id], 0);
  EXPECT_EQ(dol_link_at(*e, id, 1), 0.0f);
  EXPECT_EQ(dol_link_at(*e, 1, id), 0.0f);
  EXPECT_EQ(e->dol_ptr(id)->safety, 0.0f);
  EXPECT_EQ(e->dol_ptr(id)->kill_count, 0);
}

}  // namespace
}  // namespace tavik::test

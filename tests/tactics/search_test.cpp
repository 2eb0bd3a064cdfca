#include "tactics/search.h"

#include <gtest/gtest.h>

#include <cstring>

#include "reading.h"
#include "support/chain_fights.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik::test {
namespace {

// Puts back into after the fields a search rebuilds at every node or leaves
// as its output, so that what remains must equal the position before it.
void forget_search_scratch(const GoEngine& before, GoEngine& after) {
#define KEEP(f) std::memcpy(&after.f, &before.f, sizeof after.f)
  KEEP(dol_target_weight);
  KEEP(dol_urgency);
  KEEP(dol_tx_class);
  KEEP(tx_class_depth);
  KEEP(tx_stamp_taken);
  KEEP(tx_stamp_handed);
  KEEP(tx_handed_depth);
  KEEP(tx_handed_nodes);
  KEEP(tx_stamp);
  KEEP(search_cand);
  KEEP(ko_point_count);
  KEEP(ko_point_x);
  KEEP(ko_point_y);
  KEEP(hogu_liberty_count);
  KEEP(hogu_liberty_x);
  KEEP(hogu_liberty_y);
  KEEP(depth_move_x);
  KEEP(depth_move_y);
  KEEP(search_path_x);
  KEEP(search_path_y);
  KEEP(deep);
  KEEP(search_result);
  KEEP(search_best_x);
  KEEP(search_best_y);
  KEEP(face_threshold);
  KEEP(search_mode);
  KEEP(target_touched);
  KEEP(sacrifice_flag);
  KEEP(kill_move_count);
  KEEP(kill_move_x);
  KEEP(kill_move_y);
  KEEP(save_move_count);
  KEEP(save_move_x);
  KEEP(save_move_y);
  KEEP(search_node_count);
#undef KEEP
  for (int d = 0; d < kDolCap; ++d) {
    const DolRecord& b = *before.dol_ptr(d);
    DolRecord& a = *after.dol_ptr(d);
    a.increase_face_count = b.increase_face_count;
    a.extra_face = b.extra_face;
    std::memcpy(a.increase_face_x, b.increase_face_x, sizeof a.increase_face_x);
    std::memcpy(a.increase_face_y, b.increase_face_y, sizeof a.increase_face_y);
    std::memcpy(a.increase_face_gain, b.increase_face_gain, sizeof a.increase_face_gain);
    a.kill_count = b.kill_count;
    std::memcpy(a.kill_x, b.kill_x, sizeof a.kill_x);
    std::memcpy(a.kill_y, b.kill_y, sizeof a.kill_y);
    a.save_count = b.save_count;
    std::memcpy(a.save_x, b.save_x, sizeof a.save_x);
    std::memcpy(a.save_y, b.save_y, sizeof a.save_y);
  }
}

// The killing or saving list of a chain's record.
Points record_list(const GoEngine& e, int d, bool kills) {
  const DolRecord* r = e.dol_ptr(d);
  Points p;
  const int n = kills ? r->kill_count : r->save_count;
  for (int i = 1; i <= n; ++i) p.emplace_back(kills ? r->kill_x[i] : r->save_x[i], kills ? r->kill_y[i] : r->save_y[i]);
  return p;
}

// Whether a point stands in a list.
bool listed(const Points& p, At a) {
  for (const auto& q : p)
    if (q.first == a.x && q.second == a.y) return true;
  return false;
}

// Runs one entry of the search on the target with the weights set around it
// and expects everything but the search's own outputs and scratch to be as before.
template <class Run>
void searched(GoEngine& e, int d, Run run) {
  mark_related_dols(e, d);
  auto before = copy_engine(e);
  run();
  auto after = copy_engine(e);
  forget_search_scratch(*before, *after);
  EXPECT_EQ(engine_diff(*before, *after), "") << board_text(e);
  for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(e.slot_played[s], 0) << "slot " << s;
  EXPECT_EQ(e.cur_side, before->cur_side);
  EXPECT_EQ(e.root_capture_seen, 0);
}

struct WholeCase {
  const char* name;
  const char* diagram;
  At origin;
  At target;
  int first;  // the colour that moves first
  int mode;
  bool ex;  // through search_dol_ex
  int result;
  // Moves the first side's list of the target must hold, and one it must not.
  std::vector<At> listed;
  At not_listed;
  int list_count;  // the exact length of the list, -1 when not pinned
};

void PrintTo(const WholeCase& k, std::ostream* os) { *os << k.name; }

// A two-stone race inside closed walls: the target's liberties are its
// three (or two) inner points under the O wall, the O chain's below it.
const char* const kRaceTargetAhead = R"(
    . . . . . . .
    . O O O O O .
    . O . . . O .
    . O X X X O .
    . X O O O X .
    . X . X . X .
    . X X X X X .
    . . . . . . .
 )";
const char* const kRaceTargetBehind = R"(
    . . . . . . .
    . O O O O O .
    . O . O . O .
    . O X X X O .
    . X O O O X .
    . X . . . X .
    . X X X X X .
    . . . . . . .
 )";
// O's capture at (1,1) or (2,1) of X's throw-in leaves the O chain in atari
// on the point just emptied: X takes back five stones.
const char* const kSnapback = R"(
    . . O X .
    O O O X .
    X X X X .
    . . . . .
 )";
// O's stone at (11,9) nets the stone at (10,10).
const char* const kNet = R"(
    . . . . . .
    . O . . . .
    . O X . . .
    . . O O . .
    . . . . . .
 )";
// A seki: the inner X chain and the O ring share their two liberties and
// neither has an eye; whoever fills a shared liberty is captured.
const char* const kSeki = R"(
    . . . . . . . .
    . X X X X X X .
    X O O O O O O X
    X O X X X . O X
    X O X . O O O X
    X O O O O O O X
    . X X X X X X .
 )";

const WholeCase kWhole[] = {
    {"ladder_works", kLadder, at(12, 14), at(15, 15), O, 1, false, -7, {at(15, 14)}, at(0, 0), 1},
    // The ladder runs into X's stone: no attack kills.
    {"ladder_broken", kBrokenLadder, at(10, 10), at(16, 15), O, 1, false, 7, {}, at(0, 0), 0},
    {"snapback", kSnapback, at(1, 1), at(3, 1), X, 1, false, -7, {at(1, 1), at(2, 1)}, at(4, 4), 2},
    {"snapback_defender", kSnapback, at(1, 1), at(3, 1), O, 1, false, -7, {}, at(0, 0), 0},
    {"net", kNet, at(8, 8), at(10, 10), O, 2, false, -7, {at(11, 9)}, at(10, 9), -1},
    {"race_won_by_one", kRaceTargetAhead, at(8, 6), at(10, 9), O, 1, false, 7, {}, at(0, 0), 0},
    {"race_lost_by_one", kRaceTargetBehind, at(8, 6), at(10, 9), X, 1, false, -7, {}, at(0, 0), 0},
    {"race_lost_by_one_ex", kRaceTargetBehind, at(8, 6), at(10, 9), X, 2, true, -7, {}, at(0, 0), 0},
    {"race_won_attacker_first_ex", kRaceTargetAhead, at(8, 6), at(10, 9), O, 2, true, 7, {}, at(0, 0), 0},
    {"ko_defender_only_by_ko", kKo, at(7, 7), at(10, 9), X, 1, false, -1, {at(11, 10)}, at(0, 0), 1},
    {"ko_attacker_captures", kKo, at(7, 7), at(10, 9), O, 1, false, -7, {at(9, 9)}, at(0, 0), -1},
    {"saved_by_capture", kCapture, at(7, 7), at(10, 9), X, 1, false, 7, {at(11, 10)}, at(9, 9), -1},
    {"seki_attacker", kSeki, at(7, 7), at(9, 10), O, 1, false, 7, {}, at(0, 0), 0},
};

class WholeSearch : public ::testing::TestWithParam<WholeCase> {};

// The result of a whole search and the first side's killing or saving moves,
// with the position, the weights and the slots as before.
TEST_P(WholeSearch, ResultAndLists) {
  const WholeCase& k = GetParam();
  auto e = strong_position(k.diagram, k.origin);
  e->level = 3;
  const int d = chain_at(*e, k.target.x, k.target.y);
  searched(*e, d, [&] {
    if (k.ex) search_dol_ex(*e, d, k.first, k.mode, 1);
    else search_dol(*e, d, k.first, k.mode, 1);
  });
  EXPECT_EQ(e->search_result, k.result) << board_text(*e);
  const bool kills = k.first != e->color_of_dol[d];
  const Points list = record_list(*e, d, kills);
  for (At a : k.listed) EXPECT_TRUE(listed(list, a)) << points_text(*e, list);
  EXPECT_FALSE(listed(list, k.not_listed)) << points_text(*e, list);
  if (k.list_count >= 0) {
    EXPECT_EQ(static_cast<int>(list.size()), k.list_count) << points_text(*e, list);
  }
}

// In the seki neither side has a move worth trying: the attacker passes at the
// root, the defender passes at depth 2, and two passes leave the chain alive.
TEST(SearchPass, AttackerPassesInSeki) {
  auto e = strong_position(kSeki, at(7, 7));
  e->level = 3;
  const int d = chain_at(*e, 9, 10);
  searched(*e, d, [&] { search(*e, d, O, 1, 0); });
  EXPECT_EQ(e->search_result, 7);
  EXPECT_EQ(e->search_path_x[1], kSearchPass);
  EXPECT_EQ(e->search_path_x[2], kSearchPass);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WholeSearch, ::testing::ValuesIn(kWhole), case_name);

}  // namespace
}  // namespace tavik::test

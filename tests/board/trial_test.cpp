// Trial stones played into save slots and taken back.
#include <gtest/gtest.h>

#include <cstring>

#include "board/core.h"
#include "board/trial_weighted.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {
namespace {

constexpr int kBlack = 1, kWhite = -1;

// A black trial stone at (2,2) joins three black chains and captures the
// white stone at (2,3).
constexpr const char* kJoinAndCapture = R"(
    . X . .
    X . X .
    X O X .
    . X . .
)";

// The diagram after a far stone, so that chain 1 (the keep id of callers
// without one) is not among the chains that merge.
std::unique_ptr<GoEngine> join_and_capture() {
  auto e = new_engine();
  play_stone(*e, kWhite, 19, 19);
  place(*e, kJoinAndCapture);
  return e;
}

TEST(TrialStones, JoinAndCaptureComeBackExactly) {
  auto owned = join_and_capture();
  GoEngine& e = *owned;
  const int top = chain_at(e, 2, 1), left = chain_at(e, 1, 2), right = chain_at(e, 3, 2);
  const int white = chain_at(e, 2, 3);
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_value[d] = 1.5f * d;
    e.dol_value2[d] = 0.25f * d;
  }
  e.dol_status[right] = 3;  // the chain of higher status survives the merge
  auto before = copy_engine(e);

  ASSERT_TRUE(fmake_do(e, 2, 2, 1, kBlack, kSlotTrial));
  EXPECT_EQ(check_consistency(e), "");
  EXPECT_EQ(e.pan[2][3], 0);
  EXPECT_EQ(chain_at(e, 2, 2), right);
  EXPECT_EQ(e.dol_stones[right], 6);
  EXPECT_EQ(e.dol_stones[top], 0);
  EXPECT_EQ(e.dol_stones[left], 0);
  EXPECT_FLOAT_EQ(e.dol_value[right], 1.5f * (top + left + right));
  EXPECT_EQ(e.slot_captured_count[kSlotTrial], 1);
  EXPECT_EQ(e.slot_captured[kSlotTrial][1], white);
  // Trial stones leave the game record alone.
  EXPECT_EQ(e.captured_white, 0);
  EXPECT_EQ(e.move_number, before->move_number);
  EXPECT_EQ(e.pe_dol[e.move_number], before->pe_dol[e.move_number]);

  recover(e, 2, 2, kSlotTrial);
  EXPECT_EQ(engine_diff(*before, e), "");
}

// A black stone at (3,3) takes four white stones, each a chain of its own.
constexpr const char* kFourCaptures = R"(
    . . X . .
    . X O X .
    X O . O X
    . X O X .
    . . X . .
)";

TEST(TrialStones, FourCapturedChainsAreHeldInTheSlotAndComeBack) {
  GoEngine& e = position(kFourCaptures, at(1, 1));
  // Captured chains in the order (x-1,y), (x+1,y), (x,y-1), (x,y+1).
  const int want[] = {chain_at(e, 2, 3), chain_at(e, 4, 3), chain_at(e, 3, 2), chain_at(e, 3, 4)};
  auto before = copy_engine(e);
  ASSERT_TRUE(fmake_do(e, 3, 3, 1, kBlack, kSlotTrial));
  EXPECT_EQ(check_consistency(e), "");
  ASSERT_EQ(e.slot_captured_count[kSlotTrial], 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(e.slot_captured[kSlotTrial][k], want[k - 1]) << k;
  EXPECT_EQ(e.dol_face[chain_at(e, 3, 3)], 4);
  // The next slot's captures are not touched by the fourth entry.
  EXPECT_EQ(e.slot_captured_count[kSlotTrial + 1], before->slot_captured_count[kSlotTrial + 1]);
  EXPECT_EQ(e.slot_captured[kSlotTrial + 1][0], before->slot_captured[kSlotTrial + 1][0]);
  recover(e, 3, 3, kSlotTrial);
  EXPECT_EQ(engine_diff(*before, e), "");

  // As a game stone the four captures count, and they make no ko.
  play_stone(e, kBlack, 3, 3);
  EXPECT_EQ(e.captured_white, 4);
  EXPECT_EQ(e.pe_dol[e.move_number], 0);
  EXPECT_EQ(check_consistency(e), "");
}

// A slot that once held a capturing stone keeps that stone's recount record
// while a later stone in it captures nothing; the take-back of the later
// stone must not put back the liberties the old record holds.
TEST(TrialStones, TakeBackWithoutCaptureLeavesAnOldRecountRecordUnread) {
  GoEngine& e = position(kJoinAndCapture, at(1, 1));
  const int below = chain_at(e, 2, 4);  // recounted when (2,2) takes (2,3)
  ASSERT_TRUE(fmake_do(e, 2, 2, 1, kBlack, kSlotTrial));
  ASSERT_EQ(e.slot_captured_count[kSlotTrial], 1);
  recover(e, 2, 2, kSlotTrial);
  // A stone of another slot takes a liberty from the recounted chain.
  ASSERT_TRUE(fmake_do(e, 1, 4, 1, kWhite, kSlotTrialSeqFirst));
  const int libs = e.dol_face[below];
  auto before = copy_engine(e);
  ASSERT_TRUE(fmake_do(e, 10, 10, 1, kBlack, kSlotTrial));
  EXPECT_EQ(e.slot_captured_count[kSlotTrial], 0);
  recover(e, 10, 10, kSlotTrial);
  EXPECT_EQ(e.dol_face[below], libs);
  EXPECT_EQ(engine_diff(*before, e), "");
  recover(e, 1, 4, kSlotTrialSeqFirst);
  EXPECT_EQ(check_consistency(e), "");
}

// The take-back gives stones back to absorbed chains only after a stone that
// merged chains. Stones that merge and stones that do not take turns in one
// slot, plain and weighted, and each take-back leaves the position exactly.
TEST(TrialStones, TakeBackGivesAbsorbedChainsTheirStonesOnlyAfterAMerge) {
  GoEngine& e = position(kJoinAndCapture, at(1, 1));
  struct Case {
    int x, y, colour;
    bool weighted, merges;
  };
  const Case cases[] = {
      {2, 2, kBlack, false, true},   // three chains, and a capture
      {4, 2, kBlack, false, false},  // one chain
      {3, 1, kBlack, false, true},   // two chains
      {4, 1, kBlack, false, false},  // a lone stone
      {1, 1, kBlack, true, true},    // two chains, weighted
      {1, 4, kWhite, true, false},   // a lone stone beside two enemy chains, weighted
      {2, 2, kBlack, true, true},
      {4, 2, kBlack, true, false},
  };
  for (const Case& c : cases) {
    const auto before = copy_engine(e);
    if (c.weighted) {
      fmake_do_capture(e, c.x, c.y, 1, c.colour, kSlotTrial);
      ASSERT_EQ(e.slot_played[kSlotTrial], 1);
    } else {
      ASSERT_TRUE(fmake_do(e, c.x, c.y, 1, c.colour, kSlotTrial));
    }
    EXPECT_EQ(e.slot_merged[kSlotTrial] != 0, c.merges) << "stone at (" << c.x << "," << c.y << ")";
    if (c.weighted) {
      recover_w(e, c.x, c.y, kSlotTrial);
    } else {
      recover(e, c.x, c.y, kSlotTrial);
    }
    EXPECT_EQ(engine_diff(*before, e), "") << "stone at (" << c.x << "," << c.y << ")";
    EXPECT_EQ(check_consistency(e), "");
  }
}

// A merge puts the absorbed chain's stones, in their order, at the end of the
// survivor's stone list as far as the list has room, moves every one of them
// to the survivor on the chain plane, and forgets the survivor's print term
// when the first stone it adds reaches the counted part of that term; the
// take-back then leaves the position exactly.
TEST(TrialStones, MergeAppendsTheAbsorbedStonesAsFarAsTheListTakes) {
  struct Case {
    int listed;      // stones the survivor lists before the trial stone (the real two first)
    int print_keep;  // the survivor's kept print count before the stone
    int appended;    // absorbed stones that go on its list
    int kept_after;  // the print count after the stone
  };
  const Case cases[] = {
      {2, 3, 3, -1},                  // room for all; the first added stone is counted
      {2, 2, 3, 2},                   // room for all; no added stone is counted
      {kStoneCap - 2, 0, 1, 0},       // room for one of the three
      {kStoneCap - 1, 400, 0, 400},   // a full list takes none
  };
  for (const Case& c : cases) {
    GoEngine& e = position("X X . X X", at(1, 1));
    const int a = chain_at(e, 1, 1), b = chain_at(e, 4, 1);
    // b survives as the keep id and absorbs a with the stone on (3,1).
    DolRecord* r = e.dol_ptr(b);
    for (int k = 3; k <= c.listed; ++k) {
      r->stone_x[k] = 4;
      r->stone_y[k] = 1;
    }
    e.dol_stones[b] = c.listed;
    e.print_keep.count[b] = c.print_keep;
    const auto before = copy_engine(e);
    ASSERT_TRUE(fmake_do(e, 3, 1, b, kBlack, kSlotTrial));
    EXPECT_EQ(e.dol_stones[b], c.listed + c.appended) << c.listed;
    EXPECT_EQ(e.dol_stones[a], 0) << c.listed;
    const int absorbed_x[] = {1, 2, 3};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(e.dol_pan[absorbed_x[k]][1], b) << c.listed << " stone " << k;
      if (k < c.appended) {
        EXPECT_EQ(r->stone_x[c.listed + 1 + k], absorbed_x[k]) << c.listed << " stone " << k;
        EXPECT_EQ(r->stone_y[c.listed + 1 + k], 1) << c.listed << " stone " << k;
      }
    }
    EXPECT_EQ(e.print_keep.count[b], c.kept_after) << c.listed;
    recover(e, 3, 1, kSlotTrial);
    EXPECT_EQ(engine_diff(*before, e), "") << c.listed;
  }
}

// The slot keeps the chains beside a trial stone, not the empty points'
// chain 0: chain 0 keeps its figures, with the stone count the save sets to
// 0, while the stone and the stones played on it stand, plain and weighted,
// so each take-back leaves the position as it was.
TEST(TrialStones, ChainZeroKeepsItsFiguresWhileTheStoneStands) {
  auto owned = join_and_capture();
  GoEngine& e = *owned;
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_value[d] = 1.5f * d;
    e.dol_value2[d] = 0.25f * d;
  }
  // Figures a reader may have left on chain 0 before the stone.
  e.dol_face[0] = 7;
  e.dol_stones[0] = 5;
  e.dol_value[0] = 2.5f;
  e.dol_value2[0] = -3.0f;
  auto before = copy_engine(e);
  before->dol_stones[0] = 0;
  struct Stone {
    int x, y, colour;
    bool weighted;
  };
  const Stone outer[] = {
      {2, 2, kBlack, false},  // three chains, and a capture
      {4, 2, kBlack, false},  // one chain
      {1, 4, kWhite, false},  // a lone stone beside two enemy chains
      {4, 4, kWhite, false},  // empty points only
      {2, 2, kBlack, true},
      {4, 4, kWhite, true},
  };
  const Stone inner[] = {
      {3, 4, kWhite, false}, {4, 3, kBlack, false}, {3, 1, kWhite, false},
      {3, 4, kWhite, true},  {4, 3, kBlack, true},  {2, 3, kBlack, false},  // the captured point, once free
  };
  auto play = [&](const Stone& s, int slot) {
    if (s.weighted) {
      fmake_do_capture(e, s.x, s.y, 1, s.colour, slot);
      return e.slot_played[slot] == 1;
    }
    return fmake_do(e, s.x, s.y, 1, s.colour, slot);
  };
  auto take_back = [&](const Stone& s, int slot) {
    if (s.weighted) {
      recover_w(e, s.x, s.y, slot);
    } else {
      recover(e, s.x, s.y, slot);
    }
  };
  auto expect_chain_zero = [&](const char* when, const Stone& s) {
    EXPECT_EQ(e.dol_face[0], 7) << when << " (" << s.x << "," << s.y << ")";
    EXPECT_EQ(e.dol_stones[0], 0) << when << " (" << s.x << "," << s.y << ")";
    EXPECT_EQ(e.dol_value[0], 2.5f) << when << " (" << s.x << "," << s.y << ")";
    EXPECT_EQ(e.dol_value2[0], -3.0f) << when << " (" << s.x << "," << s.y << ")";
  };
  int nested = 0;
  for (const Stone& o : outer) {
    ASSERT_TRUE(play(o, kSlotTrial)) << "(" << o.x << "," << o.y << ")";
    expect_chain_zero("with the stone", o);
    const auto standing = copy_engine(e);
    for (const Stone& i : inner) {
      if (e.pan[i.x][i.y] != 0 || is_illegal_point(e, i.x, i.y, i.colour)) continue;
      ASSERT_TRUE(play(i, kSlotTrialSeqFirst)) << "(" << i.x << "," << i.y << ")";
      ++nested;
      expect_chain_zero("with the nested stone", i);
      take_back(i, kSlotTrialSeqFirst);
      EXPECT_EQ(engine_diff(*standing, e), "") << "nested stone (" << i.x << "," << i.y << ") on (" << o.x << ","
                                                << o.y << ")";
    }
    take_back(o, kSlotTrial);
    EXPECT_EQ(engine_diff(*before, e), "") << "stone (" << o.x << "," << o.y << ")";
    e.dol_stones[0] = 5;
  }
  EXPECT_GT(nested, 25);
}

// A trial stone on a corner or an edge point keeps in its slot just the
// chains beside it, in the order of the plain save: the played stone reads
// its sides off the board from the chain plane's empty border, which names
// no chain.
TEST(TrialStones, SlotOfAStoneOnTheEdgeKeepsOnlyTheChainsBeside) {
  auto e = new_position(R"(
      . X . O
      X O . .
  )");
  play_stone(*e, kWhite, 18, 19);
  play_stone(*e, kBlack, 19, 18);
  ASSERT_EQ(check_consistency(*e), "");
  struct Case {
    int x, y, colour;
    int count;
    At beside[2];  // the chains the slot keeps, in its order
  };
  const Case cases[] = {
      {1, 1, kBlack, 2, {at(2, 1), at(1, 2)}},    // a corner between two chains
      {3, 1, kWhite, 2, {at(4, 1), at(2, 1)}},    // an edge point between two chains
      {19, 19, kBlack, 2, {at(18, 19), at(19, 18)}},  // the far corner
      {1, 3, kWhite, 1, {at(1, 2)}},              // an edge point beside one chain
      {19, 1, kBlack, 0, {}},                     // an empty corner
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(fmake_do(*e, c.x, c.y, 1, c.colour, kSlotTrial)) << c.x << "," << c.y;
    const SlotSave played = e->slot_save[kSlotTrial];
    recover(*e, c.x, c.y, kSlotTrial);
    for (int k = 0; k < c.count; ++k)
      EXPECT_EQ(played.ids[k], e->dol_pan[c.beside[k].x][c.beside[k].y]) << c.x << "," << c.y << " chain " << k;
    EXPECT_EQ(played.ids[c.count], -1) << c.x << "," << c.y;
    // The plain save, which tests every side for the board, keeps the same.
    data_save(*e, c.x, c.y, kSlotTrial);
    EXPECT_EQ(std::memcmp(&e->slot_save[kSlotTrial], &played, sizeof played), 0) << c.x << "," << c.y;
    restore_atari_lists(*e, kSlotTrial);
    e->slot_played[kSlotTrial] = 0;
  }
  EXPECT_EQ(check_consistency(*e), "");
}

TEST(TrialStones, KeepIdSurvivesTheMerge) {
  auto owned = join_and_capture();
  GoEngine& e = *owned;
  const int top = chain_at(e, 2, 1), right = chain_at(e, 3, 2);
  e.dol_status[right] = 4;
  auto before = copy_engine(e);
  ASSERT_TRUE(fmake_do(e, 2, 2, top, kBlack, kSlotTrial));
  EXPECT_EQ(chain_at(e, 2, 2), top);
  recover(e, 2, 2, kSlotTrial);
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(TrialStones, NestedStonesTakenBackInReverseOrder) {
  GoEngine& e = position(kJoinAndCapture, at(1, 1));
  auto before = copy_engine(e);
  ASSERT_TRUE(fmake_do(e, 2, 2, 1, kBlack, kSlotTrialSeqFirst - 1));  // slot 26: joins and captures
  ASSERT_TRUE(fmake_do(e, 4, 2, 1, kWhite, kSlotTrialSeqFirst));      // slot 27: a white stone against it
  ASSERT_TRUE(fmake_do(e, 2, 3, 1, kBlack, kSlotTrialSeqFirst + 1));  // slot 28: fills the captured point
  EXPECT_EQ(check_consistency(e), "");
  recover(e, 2, 3, kSlotTrialSeqFirst + 1);
  recover(e, 4, 2, kSlotTrialSeqFirst);
  recover(e, 2, 2, kSlotTrialSeqFirst - 1);
  EXPECT_EQ(engine_diff(*before, e), "");
}

// A trial stone in every save slot at once (the deepest nest a reading can
// build) comes back exactly, taken back in reverse order.
TEST(TrialStones, StoneInEverySlotComesBack) {
  GoEngine& e = position("X O", at(4, 4));
  auto before = copy_engine(e);
  for (int k = 0; k < kSlotCount; ++k)
    ASSERT_TRUE(fmake_do(e, 1 + k % 9 * 2, 3 + k / 9 * 2, 1, k % 2 == 0 ? kBlack : kWhite, k)) << k;
  EXPECT_EQ(check_consistency(e), "");
  for (int k = kSlotCount - 1; k >= 0; --k) recover(e, 1 + k % 9 * 2, 3 + k / 9 * 2, k);
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(TrialStones, NewChainIdIsGivenBackAndReused) {
  GoEngine& e = position("X O", at(4, 4));
  const int n = e.dolnumber;
  ASSERT_TRUE(fmake_do(e, 10, 10, 1, kWhite, kSlotTrial));
  EXPECT_EQ(chain_at(e, 10, 10), n + 1);
  EXPECT_EQ(e.dol_status[n + 1], 4);
  recover(e, 10, 10, kSlotTrial);
  EXPECT_EQ(e.dolnumber, n);
  play_stone(e, kBlack, 12, 12);
  EXPECT_EQ(chain_at(e, 12, 12), n + 1);
}

TEST(TrialStones, RefusedStonesAndTheirTakeBackChangeNothing) {
  GoEngine& e = position(R"(
      . O . .
      O . O X
      . O . .
  )", at(1, 1));
  // The slot was used before, so stale slot data would lift a stone.
  ASSERT_TRUE(fmake_do(e, 4, 1, 1, kBlack, kSlotTrial));
  recover(e, 4, 1, kSlotTrial);
  auto before = copy_engine(e);
  struct Refused {
    int x, y, colour;
  };
  for (Refused r : {Refused{2, 1, kBlack},     // occupied by white
                    Refused{4, 2, kWhite},     // occupied by black
                    Refused{2, 2, kBlack},     // suicide
                    Refused{20, 3, kBlack},    // off the board
                    Refused{0, 3, kBlack}}) {  // off the board
    // A slot still marked as played: the refusal itself leaves it unplayed.
    e.slot_played[kSlotTrial] = 1;
    EXPECT_FALSE(fmake_do(e, r.x, r.y, 1, r.colour, kSlotTrial)) << r.x << "," << r.y;
    EXPECT_EQ(e.slot_played[kSlotTrial], 0) << r.x << "," << r.y;
    recover(e, r.x, r.y, kSlotTrial);
    EXPECT_EQ(engine_diff(*before, e), "") << "refused stone at (" << r.x << "," << r.y << ")";
  }
}

TEST(TrialStones, StoneNeedingAChainIdBeyondTheTableIsRefused) {
  GoEngine& e = position("X", at(5, 5));
  e.dolnumber = kDolCap - 1;
  auto before = copy_engine(e);
  e.slot_played[kSlotTrial] = 1;
  EXPECT_FALSE(fmake_do(e, 10, 10, 1, kWhite, kSlotTrial));
  EXPECT_EQ(e.slot_played[kSlotTrial], 0);
  recover(e, 10, 10, kSlotTrial);
  EXPECT_EQ(engine_diff(*before, e), "");
  ASSERT_TRUE(fmake_do(e, 5, 6, 1, kBlack, kSlotTrial));  // joins a chain: no id needed
  recover(e, 5, 6, kSlotTrial);
  EXPECT_EQ(engine_diff(*before, e), "");
}

TEST(TrialStones, MoveListsComeBackFromTheirBackups) {
  auto e = new_engine();
  DolRecord* r = e->dol_ptr(3);
  r->kill_count = 2;
  r->kill_x[1] = 4, r->kill_y[1] = 5, r->kill_x[2] = 6, r->kill_y[2] = 7;
  r->save_count = 1;
  r->save_x[1] = 8, r->save_y[1] = 9;
  save_dol_move_lists(*e, 3);
  r->kill_count = 0;
  r->save_count = 3;
  r->save_x[1] = 1;
  restore_dol_move_lists(*e, 3);
  EXPECT_EQ(r->kill_count, 2);
  EXPECT_EQ(r->kill_x[2], 6);
  EXPECT_EQ(r->kill_y[2], 7);
  EXPECT_EQ(r->save_count, 1);
  EXPECT_EQ(r->save_x[1], 8);
}

}  // namespace
}  // namespace tavik::test

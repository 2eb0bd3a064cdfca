// Nested random trial stones on positions from random games: each stone is
// checked against a plain reference board and the consistency rules, and
// taking them all back in reverse order gives back the engine exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "board/core.h"
#include "board/random_play.h"
#include "board/slots.h"
#include "board/trial_weighted.h"
#include "support/consistency.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/reference_go.h"

namespace tavik::test {
namespace {

// A reference board holding the engine's position.
RefGo reference_of(const GoEngine& e) {
  RefGo ref;
  // Replaying the stones as they stand gives the same board: no chain of a
  // consistent position lacks liberties.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] != 0) ref.play(x, y, e.pan[x][y]);
  return ref;
}

bool same_board(const GoEngine& e, const RefGo& ref) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] != ref.board[x][y]) return false;
  return true;
}

// The position part of the engine that a trial stone changes, for the cheap
// check after every single take-back (the whole engine is compared once the
// nest is taken back).
struct Snapshot {
  IntMap pan, dol_pan;
  int dolnumber;
  std::vector<int> face, stones, dansu;
  std::vector<float> value, value2;

  explicit Snapshot(const GoEngine& e) : dolnumber(e.dolnumber) {
    std::memcpy(pan, e.pan, sizeof pan);
    std::memcpy(dol_pan, e.dol_pan, sizeof dol_pan);
    for (int d = 0; d <= e.dolnumber; ++d) {
      face.push_back(e.dol_face[d]);
      stones.push_back(e.dol_stones[d]);
      value.push_back(e.dol_value[d]);
      value2.push_back(e.dol_value2[d]);
      for (int i = 0; i <= e.dol_dansu[d][0]; ++i) dansu.push_back(e.dol_dansu[d][i]);
    }
  }

  // "" when equal, else the part that differs.
  std::string diff(const Snapshot& o) const {
    if (std::memcmp(pan, o.pan, sizeof pan) != 0) return "pan";
    if (std::memcmp(dol_pan, o.dol_pan, sizeof dol_pan) != 0) return "dol_pan";
    if (dolnumber != o.dolnumber) return "dolnumber";
    if (face != o.face) return "dol_face";
    if (stones != o.stones) return "dol_stones";
    if (value != o.value || value2 != o.value2) return "dol_value";
    if (dansu != o.dansu) return "dol_dansu";
    return "";
  }
};

struct TrialTally {
  int placed = 0;
  int refused = 0;
  int captures = 0;
  int merges = 0;
};

// The slots of one nest, as the readers use them: a one-stone trial, the
// short sequences, the chase plies.
constexpr int kNestSlots[] = {26, 27, 28, 29, 30, 51, 52, 53, 54, 55, 56, 57};

void nested_trials(GoEngine& e, GoEngine& start, RandomPoints& pick, TrialTally& t) {
  // Give the chains varied statuses and worth figures, so that merges choose
  // survivors by status and the figures must come back.
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.dol_status[d] = pick.below(5);
    e.dol_value[d] = static_cast<float>(pick.below(100)) * 0.25f;
    e.dol_value2[d] = static_cast<float>(pick.below(100)) * 0.5f;
  }
  std::memcpy(static_cast<void*>(&start), &e, sizeof(GoEngine));
  const int depth = 1 + pick.below(static_cast<int>(std::size(kNestSlots)));
  struct Played {
    int x, y, slot;
    Snapshot before;
  };
  std::vector<Played> nest;
  RefGo ref = reference_of(e);
  for (int i = 0; i < depth; ++i) {
    const int slot = kNestSlots[i];
    auto [x, y] = pick.next(e, 0.85);
    const int colour = pick.chance(0.5) ? 1 : -1;
    // The keep id: usually none, sometimes a neighbour chain.
    int keep = 1;
    if (pick.chance(0.3)) keep = e.dol_pan[x + pick.below(3) - 1][y];
    const bool legal = ref.placeable(x, y, colour);
    Snapshot before(e);
    const int found_before = e.found_count;
    const int dolnumber = e.dolnumber;
    const bool placed = fmake_do(e, x, y, keep, colour, slot);
    EXPECT_EQ(placed, legal) << "trial stone at (" << x << "," << y << ") colour " << colour << "\n" << board_text(e);
    if (placed) {
      ++t.placed;
      t.captures += ref.play(x, y, colour) > 0;
      t.merges += e.dolnumber == dolnumber;
      ASSERT_TRUE(same_board(e, ref)) << "trial stone at (" << x << "," << y << ")\n" << board_text(e);
      // The take-back puts back every list the stone's journal holds up to
      // the chain count: each names a chain that stood before the stone, or
      // the chain the stone opened.
      for (int p = e.slot_atari_mark[slot]; p < e.atari_log_count; ++p) {
        const int d = e.atari_log[p].dol;
        EXPECT_TRUE(d > dolnumber || before.stones[d] > 0) << "chain " << d << " journalled by (" << x << "," << y
                                                            << ")";
      }
    } else {
      ++t.refused;
      ASSERT_EQ(before.diff(Snapshot(e)), "") << "a refused trial stone changed the engine";
      ASSERT_EQ(e.found_count, found_before);
    }
    const std::string fault = check_consistency(e);
    ASSERT_EQ(fault, "") << "after trial stone " << i + 1 << " at (" << x << "," << y << ")";
    nest.push_back({x, y, slot, std::move(before)});
  }
  for (int i = depth - 1; i >= 0; --i) {
    recover(e, nest[i].x, nest[i].y, nest[i].slot);
    ASSERT_EQ(nest[i].before.diff(Snapshot(e)), "") << "taking back trial stone " << i + 1 << " at (" << nest[i].x
                                                     << "," << nest[i].y << ") in slot " << nest[i].slot;
  }
  ASSERT_EQ(engine_diff(start, e), "");
}

TEST(RandomTrials, NestedTrialStonesComeBackExactly) {
  TrialTally t;
  auto start = new_engine();
  for (unsigned seed : {5u, 17u, 29u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 6; ++stage) {
      random_stones(*e, pick, 60);
      for (int nest = 0; nest < 8; ++nest) {
        nested_trials(*e, *start, pick, t);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
  EXPECT_GT(t.placed, 300);
  EXPECT_GT(t.refused, 20);
  EXPECT_GT(t.captures, 20);
  EXPECT_GT(t.merges, 100);
  std::printf("%d placed, %d refused, %d with captures, %d joining a chain\n", t.placed, t.refused, t.captures,
              t.merges);
}

// Whether a chain in atari stands beside (x,y): one of colour, or of either
// colour for colour 0.
bool beside_atari(const GoEngine& e, int x, int y, int colour) {
  for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
    const int p = e.pan[nx][ny];
    if (p != 0 && (colour == 0 || p == colour) && e.dol_face[e.dol_pan[nx][ny]] == 1) return true;
  }
  return false;
}

// A trial stone played in one step (fmake_do, and fmake_do_capture for the
// weighted kind) leaves every byte of the engine as its plain steps do: the
// slot save, the stone with a fresh liberty count, the capture step with
// every chain read afresh and every neighbour read for a chain in atari.
// Only the atari-list journal may hold its records in another order, and the
// marks of the liberty walks tell how many walks ran.
TEST(RandomTrials, TrialStoneLeavesWhatItsPlainStepsLeave) {
  int compared = 0, out_of_atari = 0, out_by_capture = 0;
  // Stones that leave no enemy chain beside them in atari: with their own
  // chain out of atari the one-step stone reads no neighbour for the lists.
  int no_atari_beside = 0, only_own_in_atari = 0;
  auto after = new_engine();
  DiffOptions all_but_journal = every_byte();
  all_but_journal.skip = {"atari_log", "atari_logged_at", "liberty_mark", "liberty_round"};
  auto compare_at = [&](GoEngine& e, int x, int y, int colour, int keep) {
    for (const bool weighted : {false, true}) {
      const int slot = weighted ? kSlotSearchFirst : kSlotTrial;
      if (weighted) {
        fmake_do_capture(e, x, y, keep, colour, slot);
      } else {
        ASSERT_TRUE(fmake_do(e, x, y, keep, colour, slot));
      }
      ASSERT_EQ(e.slot_played[slot], 1);
      out_of_atari += e.merge_atari_flag;
      out_by_capture += e.merge_atari_flag == 1 && e.slot_captured_count[slot] > 0;
      if (!beside_atari(e, x, y, -colour)) {
        const bool own_in_atari = e.dol_face[e.dol_pan[x][y]] == 1;
        no_atari_beside += !own_in_atari;
        only_own_in_atari += own_in_atari;
      }
      std::memcpy(static_cast<void*>(after.get()), &e, sizeof(GoEngine));
      if (weighted) {
        recover_w(e, x, y, slot);
        data_save_w(e, x, y, slot);
        fmake_dol_core_w(e, x, y, keep, colour, slot);
        fchange_side_w(e, x, y, slot, colour);
      } else {
        recover(e, x, y, slot);
        data_save(e, x, y, slot);
        fmake_dol_core(e, x, y, keep, colour, slot);
        fchange_side(e, x, y, slot, colour);
      }
      ASSERT_EQ(engine_diff(*after, e, all_but_journal), "")
          << (weighted ? "weighted " : "") << "trial stone at (" << x << "," << y << ") colour " << colour << "\n"
          << board_text(e);
      if (weighted) {
        recover_w(e, x, y, slot);
      } else {
        recover(e, x, y, slot);
      }
      ++compared;
    }
  };
  for (unsigned seed : {7u, 19u, 31u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 45);
      // Every stone beside a chain in atari, then stones anywhere.
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          for (int colour : {1, -1}) {
            if (e->pan[x][y] != 0 || is_illegal_point(*e, x, y, colour)) continue;
            if (beside_atari(*e, x, y, 0)) compare_at(*e, x, y, colour, 1);
            if (::testing::Test::HasFatalFailure()) return;
          }
      for (int trial = 0; trial < 30; ++trial) {
        auto [x, y] = pick.next(*e, 0.9);
        const int colour = pick.chance(0.5) ? 1 : -1;
        if (e->pan[x][y] != 0 || is_illegal_point(*e, x, y, colour)) continue;
        compare_at(*e, x, y, colour, pick.chance(0.3) ? e->dol_pan[x + pick.below(3) - 1][y] : 1);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
  std::printf("%d compared, %d out of atari, %d of them by a capture, %d with no chain beside in atari, %d with only "
              "their own\n",
              compared, out_of_atari, out_by_capture, no_atari_beside, only_own_in_atari);
  EXPECT_GT(compared, 600);
  EXPECT_GT(out_of_atari, 60);
  EXPECT_GT(out_by_capture, 0);
  EXPECT_GT(no_atari_beside, 200);
  EXPECT_GT(only_own_in_atari, 20);
}

// The face list as the read left it, as points.
std::vector<std::pair<int, int>> face_points(const GoEngine& e) {
  std::vector<std::pair<int, int>> out;
  for (int i = 1; i <= e.point_list.count; ++i) out.emplace_back(e.point_list.x[i], e.point_list.y[i]);
  return out;
}

// The found set as the read left it.
std::vector<int> found_ids(const GoEngine& e) { return {e.found_list + 1, e.found_list + 1 + e.found_count}; }

// A trial stone that brings a chain out of atari reads the enemy chains
// around it together with its liberties: the found set it leaves must be
// what dol_side_enemy_jump reads on the trial board, and, with no capture,
// the face list what count_face reads.
TEST(RandomTrials, StoneLeavingAtariLeavesTheFoundSetAndFaceListOfFreshReads) {
  int checked = 0;
  for (unsigned seed : {3u, 11u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 8; ++stage) {
      random_stones(*e, pick, 30);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          for (int colour : {1, -1}) {
            if (e->pan[x][y] != 0 || is_illegal_point(*e, x, y, colour)) continue;
            if (!beside_atari(*e, x, y, colour) || !fmake_do(*e, x, y, 1, colour, kSlotTrial)) continue;
            const int d = e->dol_pan[x][y];
            if (e->dol_face[d] >= 2) {
              const bool captured = e->slot_captured_count[kSlotTrial] > 0;
              const auto found = found_ids(*e);
              const auto faces = face_points(*e);
              e->found_count = 0;
              dol_side_enemy_jump(*e, d);
              EXPECT_EQ(found, found_ids(*e)) << "stone (" << x << "," << y << ") colour " << colour;
              count_face(*e, d);
              if (!captured) {
                EXPECT_EQ(faces, face_points(*e)) << "stone (" << x << "," << y << ") colour " << colour;
              }
              ++checked;
            }
            recover(*e, x, y, kSlotTrial);
            if (::testing::Test::HasFailure()) return;
          }
    }
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace tavik::test

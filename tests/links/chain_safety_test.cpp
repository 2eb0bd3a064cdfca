#include "links/chain_safety.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/core.h"
#include "board/queries.h"
#include "links/liberty_safety.h"
#include "links/link_fixture.h"
#include "links/trial_link_rows.h"
#include "tactics/hogu_points.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// A lone black stone diagonal to two black partners of status 3 whose saving
// move it is: during the row they count as safe, their links (1.0) are
// weighed by their kept status (0.8), and the second raises the best a little.
TEST(TrialRows, StoneTiedToItsPartnersWeighsThemByTheirKeptStatus) {
  auto e = link_position(R"(
      X . .
      . . .
      . . X
  )", at(9, 9));
  const int a = chain_at(*e, 9, 9), b = chain_at(*e, 11, 11);
  struct Case {
    int status;
    bool saved_here;
    float want;
  } cases[] = {
      {4, false, 1.0f},    // partners safe: the best link is 1.0
      {3, true, 0.848f},   // 0.8 + 0.2 x 0.8 x 0.3
      {2, true, 0.672f},   // 0.6 + 0.4 x 0.6 x 0.3
      {3, false, 0.6f + 0.4f * 0.6f * 0.3f},  // capped at 0.75 by status 3, weighed by 0.8
  };
  for (const Case& k : cases) {
    for (int d : {a, b}) {
      e->dol_status[d] = k.status;
      DolRecord* r = e->dol_ptr(d);
      r->save_count = k.saved_here ? 1 : 0;
      r->save_x[1] = 10;
      r->save_y[1] = 10;
    }
    ASSERT_TRUE(fmake_do(*e, 10, 10, 1, 1, kSlotTrial));
    // The window restore writes the negated force back (a zero comes back as -0).
    const float v = unchanged_but(*e, {"force_map_neg"}, [&] { return dol_color(*e, 10, 10, 1); });
    EXPECT_NEAR(v, k.want, 1e-6f) << "status " << k.status << board_text(*e);
    EXPECT_EQ(dol_color(*e, 10, 10, -1), 0.0f) << "not a stone of that colour";
    recover(*e, 10, 10, kSlotTrial);
  }
}

// The provisional status of a lone trial stone with two liberties: 4 when an
// enemy chain next to it is in atari, else 3 in the link row (so its links are
// capped at 0.75) and 2 for the best link to a group (capped at 0.5).
TEST(TrialRows, LoneStoneWithTwoLibertiesReadsByTheAtariNextToIt) {
  for (bool atari : {true, false}) {
    auto e = link_position(atari ? R"(
        . O . .
        . . O X
        X . X .
    )" : R"(
        . O . .
        . . O .
        X . . .
    )", at(9, 9));
    ASSERT_TRUE(fmake_do(*e, 10, 10, 1, 1, kSlotTrial));
    const int n = chain_at(*e, 10, 10);
    ASSERT_EQ(e->dol_face[n], 2) << board_text(*e);
    ASSERT_EQ(e->dol_dansu[n][0] > 0, atari) << board_text(*e);
    std::vector<float> row(kDolCap, 0.0f);
    unchanged_but(*e, {"force_map_neg"}, [&] { trial_stone_link_row(*e, 10, 10, 1, row.data()); return 0; });
    const float to_wall = row[chain_at(*e, 9, 11)];
    if (atari) EXPECT_GT(to_wall, 0.75f) << board_text(*e);
    else EXPECT_LE(to_wall, 0.75f) << board_text(*e);
    recover(*e, 10, 10, kSlotTrial);
  }
}

// The worked figures of the safety steps, on one chain and its neighbours.
TEST(ChainSafety, SpreadRaiseAndCaptureChanceFigures) {
  auto e = link_position(R"(
      . X . .
      X O . X
      . X . .
  )", at(9, 9));
  const int w = chain_at(*e, 10, 10);
  std::vector<float> v(kDolCap, 1.0f);
  v[w] = 0.85f;
  spread_face_safety(*e, v.data());
  EXPECT_NEAR(v[w], 0.80f, 1e-5f) << "0.85 - 0.1 x 0.05 x 10 among enemies of 1.0";

  // An enemy of 0.5 whose worth is small does not count toward the minimum (k stays 0.1).
  std::vector<float> u(kDolCap, 1.0f);
  u[w] = 0.85f;
  u[chain_at(*e, 10, 9)] = 0.5f;
  spread_face_safety(*e, u.data());
  EXPECT_NEAR(u[w], 0.86f, 1e-5f) << "raised by 0.2 x 0.15, then lowered by 0.1 x 0.02 x 10";

  std::vector<float> row(kDolCap, 0.0f), vals(kDolCap, 0.0f);
  const int b = chain_at(*e, 10, 9), c = chain_at(*e, 9, 10);
  vals[b] = 1.0f;
  row[b] = 0.99f;
  EXPECT_NEAR(link_raised_safety(*e, c, 0.3f, row.data(), vals.data()), 1.0f, 1e-6f);
  row[b] = 0.5f;
  EXPECT_NEAR(link_raised_safety(*e, c, 0.3f, row.data(), vals.data()), 0.3f + 0.2f * 0.7f, 1e-6f);
  row[b] = 0.2f;
  EXPECT_EQ(link_raised_safety(*e, c, 0.3f, row.data(), vals.data()), 0.3f) << "a link of 0.2 lends nothing";
}

// The raise by links adds the terms of every live chain linked above 0.2 and
// safer than 0.8, in id order, whichever ids pass: those of whole runs of
// four, the last ids, and none for a chain without stones or the chain itself.
TEST(ChainSafety, LinkRaiseAddsEveryPassingChainInIdOrder) {
  auto e = link_position(R"(
      X . X . X . X . X
      . . . . . . . . .
      X . X . X . X . X
  )", at(5, 5));
  const int last = e->dolnumber;
  ASSERT_EQ(last, 10);
  const int d = 3;
  e->dol_stones[6] = 0;
  std::vector<float> row(kDolCap, 0.0f), vals(kDolCap, 0.0f);
  const float links[] = {0, 0.99f, 0.5f, 0.9f, 0.21f, 0.2f, 0.7f, 0.3f, 0.6f, 0.95f, 0.45f};
  const float safeties[] = {0, 0.9f, 0.95f, 1.0f, 0.85f, 1.0f, 1.0f, 0.8f, 0.81f, 0.99f, 0.97f};
  for (int j = 1; j <= last; ++j) row[j] = links[j], vals[j] = safeties[j];
  float want = 0.3f;
  for (int j = 1; j <= last; ++j) {
    if (j == d || e->dol_stones[j] <= 0) continue;
    const float c = row[j], v = vals[j];
    if (c > 0.2f && v > 0.8f) want += (v - 0.8f) * (1.0f - want) * (c > 0.98f ? 5.0f : 4.0f * c * c);
  }
  EXPECT_EQ(link_raised_safety(*e, d, 0.3f, row.data(), vals.data()), want);
  EXPECT_GT(want, 0.3f);
}

TEST(ChainSafety, CorrectionLeavesAChainOfSixLibertiesAndShortLibertiesTakeTheBestNeighbours) {
  auto e = link_position(R"(
      . . . . . .
      . X X . . .
      . . . . . .
  )", at(9, 9));
  const int d = chain_at(*e, 10, 10);
  ASSERT_EQ(e->dol_face[d], 6);
  std::vector<float> v(kDolCap, 0.0f);
  float out = -1;
  adjust_dol_safety(*e, d, 0.4321f, v.data(), &out);
  EXPECT_EQ(out, 0.4321f);

  // Two liberties both touched by the same strong neighbour find no second,
  // so the value stays; a second strong neighbour at the other liberty lifts it.
  for (bool second : {false, true}) {
    auto f = link_position(second ? R"(
        . . X .
        O X . X
        . O . .
    )" : R"(
        . . X .
        O X . .
        . O . .
    )", at(9, 9));
    const int s = chain_at(*f, 10, 10);
    ASSERT_EQ(f->dol_face[s], 2) << board_text(*f);
    std::vector<float> w(kDolCap, 0.0f);
    w[s] = 0.3f;
    w[chain_at(*f, 11, 9)] = 0.9f;
    if (second) w[chain_at(*f, 12, 10)] = 0.95f;  // the larger at the shared liberty: 0.9 becomes the second
    adjust_dol_safety(*f, s, 0.2f, w.data(), &out);
    EXPECT_NEAR(out, second ? (0.89f * 0.89f + 0.3f) * 0.5f : 0.3f, 1e-6f) << board_text(*f);
  }
}

// A lone white stone in atari that cannot escape: its own chance is 1.0, so
// its value ends divided by 2; the black chains around gain its chance.
TEST(ChainSafety, CaptureChanceHalvesAChainThatCannotEscape) {
  auto e = link_position(R"(
      O X .
      . X .
      X . .
  )", at(1, 1));
  const int w = chain_at(*e, 1, 1);
  std::vector<float> v(kDolCap, 0.9f);
  add_capture_chance(*e, v.data());
  EXPECT_NEAR(v[w], 0.45f, 1e-6f) << board_text(*e);
  EXPECT_GT(v[chain_at(*e, 2, 1)], 0.9f);
}

// The full pass writes every live chain's safety in 0..1; the callers of the
// pass reach it (the position analysis includes this header).
TEST(ChainSafety, FullPassGivesEveryChainASafety) {
  auto e = link_position(R"(
      . X X . . .
      X O O X . .
      . X O . . .
      . . X . O .
  )", at(5, 5));
  for (int d = 1; d <= e->dolnumber; ++d) e->dol_ptr(d)->safety = -1.0f;
  update_dol_safety(*e);
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] == 0) continue;
    EXPECT_GE(e->dol_ptr(d)->safety, 0.0f) << d;
    EXPECT_LE(e->dol_ptr(d)->safety, 1.0f) << d;
  }
  EXPECT_LT(e->dol_ptr(chain_at(*e, 6, 6))->safety, e->dol_ptr(chain_at(*e, 9, 8))->safety)
      << "the enclosed chain is weaker than the free stone";
}

}  // namespace
}  // namespace tavik::test

namespace tavik::test {
namespace {

// A black trial stone on (10,10) beside white's two-liberty chain: the
// incremental pass first resets every chain from the figures before the
// trial, then reworks the chains around the stone. The white chain beside it
// is reworked only from level 2; the second form reworks it at every level.
TEST(ChainSafety, IncrementalPassesAroundATrialStone) {
  const char* diagram = R"(
      . O .
      . . O
      . O .
  )";
  auto run = [&](int level, bool every_level, float* white, float* far_weak, float* far_strong) -> float {
    auto e = link_position(diagram, at(9, 9));
    place(*e, "X . . . O", at(2, 2));
    e->level = level;
    update_dol_safety(*e);
    float faces[kDolCap] = {}, before[kDolCap] = {};
    for (int d = 1; d <= e->dolnumber; ++d)
      if (e->dol_stones[d] > 0) faces[d] = dol_face_safety(*e, d), before[d] = e->dol_ptr(d)->safety;
    const int far_b = chain_at(*e, 2, 2), far_w = chain_at(*e, 6, 2);
    before[far_b] = 0.4f;                        // kept: at most one half
    before[far_w] = 0.7f, faces[far_w] = 0.9f;  // the larger of the two
    if (!fmake_do(*e, 10, 10, 1, 1, 26)) {
      ADD_FAILURE() << "the trial stone was refused";
      return 0.0f;
    }
    if (every_level) find_dolm_safety1_b(*e, 10, 10, faces, before);
    else find_dolm_safety1(*e, 10, 10, faces, before);
    *white = e->dol_ptr(chain_at(*e, 11, 10))->safety;
    *far_weak = e->dol_ptr(far_b)->safety;
    *far_strong = e->dol_ptr(far_w)->safety;
    recover(*e, 10, 10, 26);
    return before[chain_at(*e, 11, 10)] > 0.5f ? std::max(before[chain_at(*e, 11, 10)], faces[chain_at(*e, 11, 10)])
                                                : before[chain_at(*e, 11, 10)];
  };
  float w1, w2, wb, a, b;
  const float reset = run(1, false, &w1, &a, &b);
  EXPECT_FLOAT_EQ(a, 0.4f);
  EXPECT_FLOAT_EQ(b, 0.9f);
  EXPECT_FLOAT_EQ(w1, reset) << "level 1: only the stone's own chain is reworked";
  run(2, false, &w2, &a, &b);
  EXPECT_NE(w2, reset) << "level 2: the white chain beside the stone is reworked";
  run(1, true, &wb, &a, &b);
  EXPECT_FLOAT_EQ(wb, w2);
}

// The rework after a trial stone as written out step by step: every chain's
// spread worked out before the rows of the chains around the stone are read.
void plain_rework(GoEngine& e, int x, int y, const float face_before[], const float safety_before[], bool all) {
  const int last = std::min(e.dolnumber, kDolCap - 1);
  for (int j = 1; j <= last; ++j)
    e.dol_ptr(j)->safety = safety_before[j] <= 0.5f ? safety_before[j] : std::max(face_before[j], safety_before[j]);
  float vals[kDolCap];
  std::copy(face_before, face_before + last + 1, vals);
  e.found_count = 0;
  const int d0 = e.dol_pan[x][y];
  if (d0 > 0 && e.dol_stones[d0] > 0) dol_side_enemy_cross(e, d0);
  side_dol_jump_diag(e, 1, x, y);
  side_dol_jump_diag(e, -1, x, y);
  FoundCopy found;
  copy_found(e, found);
  FaceSafetyRun face_safety(e);
  for (int i = 1; i <= found.n; ++i) vals[found.id[i]] = face_safety(found.id[i]);
  spread_face_safety(e, vals);
  float row[kDolCap];
  TrialRowSession rows;
  for (int i = 1; i <= found.n; ++i) {
    const int f = found.id[i];
    if (!all && f != d0 && e.level < 2) continue;
    session_dol_link_row(e, rows, x, y, f, row);
    const float s = link_raised_safety(e, f, vals[f], row, vals);
    adjust_dol_safety(e, f, s, vals, &e.dol_ptr(f)->safety);
  }
  close_row_session(e, rows);
}

// A fight of short chains of both colours, linked every way, for the rework
// and spread tests below.
constexpr const char* kSpreadFight = R"(
      . . X O . . .
      . X O . O . .
      . X O X . O .
      . . X O X O .
      . X . O X . .
      . . O . . X .
  )";

// The rework after a trial stone works out the spread only for the chains
// its link raise and correction read, yet leaves every chain safety, link,
// scratch list and the found set as the plain steps leave them, for trial
// stones of both colours on every empty point of a fight, at level 1 (the
// stone's chain alone) and level 5, and in the form for every level.
TEST(ChainSafety, ReworkAfterATrialStoneLeavesWhatThePlainStepsLeave) {
  auto e = link_position(kSpreadFight, at(6, 6));
  update_dol_safety(*e);
  float faces[kDolCap] = {}, before[kDolCap] = {};
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) faces[d] = dol_face_safety(*e, d), before[d] = e->dol_ptr(d)->safety;
  int compared = 0;
  for (int level : {1, 5})
    for (bool all : {false, true})
      for (int c : {1, -1})
        for (int x = 6; x <= 12; ++x)
          for (int y = 6; y <= 11; ++y) {
            if (e->pan[x][y] != 0 || (level >= 2 && all)) continue;  // from level 2 both forms rework alike
            e->level = level;
            auto fast = copy_engine(*e), plain = copy_engine(*e);
            if (!fmake_do(*fast, x, y, 1, c, 26)) continue;
            ASSERT_TRUE(fmake_do(*plain, x, y, 1, c, 26));
            if (all) find_dolm_safety1_b(*fast, x, y, faces, before);
            else find_dolm_safety1(*fast, x, y, faces, before);
            plain_rework(*plain, x, y, faces, before, all);
            // Past its count the found set holds whatever earlier lists left there.
            EXPECT_EQ(engine_diff(*plain, *fast, DiffOptions{false, {"found_list"}}), "")
                << "level " << level << " colour " << c << " at " << x << "," << y;
            ASSERT_EQ(fast->found_count, plain->found_count);
            for (int i = 1; i <= plain->found_count; ++i) EXPECT_EQ(fast->found_list[i], plain->found_list[i]);
            ++compared;
          }
  EXPECT_GT(compared, 40);
}

// A lazy spread gives every chain, asked in any order, the value the whole
// spread gives it, from the values as they came in and not from the values
// already asked for; it leaves the found set as the whole spread does, and
// asking changes nothing in the engine.
TEST(ChainSafety, LazySpreadGivesTheWholeSpreadInAnyOrder) {
  auto e = link_position(kSpreadFight, at(6, 6));
  ASSERT_TRUE(fmake_do(*e, 9, 7, 1, -1, 26));
  const float figures[] = {0.95f, 0.5f, 0.85f, 0.65f, 0.99f, 0.75f, 0.92f, 0.3f, 0.89f, 0.6f, 1.0f};
  float values[kDolCap] = {};
  for (int d = 1; d <= e->dolnumber; ++d) values[d] = figures[d % 11];
  e->dol_value2[chain_at(*e, 9, 6)] = 6.0f;  // a weak enemy that still counts for the weakest
  auto whole = copy_engine(*e);
  float spread[kDolCap];
  std::copy(values, values + kDolCap, spread);
  spread_face_safety(*whole, spread);
  int moved = 0;
  for (bool backwards : {false, true}) {
    auto lazy = copy_engine(*e);
    float asked[kDolCap];
    std::copy(values, values + kDolCap, asked);
    LazySpread values_of(*lazy, asked);
    ASSERT_EQ(lazy->found_count, whole->found_count);
    for (int i = 1; i <= whole->found_count; ++i) EXPECT_EQ(lazy->found_list[i], whole->found_list[i]);
    for (int k = 1; k <= e->dolnumber; ++k) {
      const int d = backwards ? e->dolnumber + 1 - k : k;
      EXPECT_EQ(values_of.value(d), spread[d]) << "chain " << d << (backwards ? " asked backwards" : "");
      moved += spread[d] != values[d];
    }
    EXPECT_EQ(engine_diff(*whole, *lazy, DiffOptions{false, {"found_list"}}), "");
  }
  EXPECT_GT(moved, 10);
  recover(*e, 9, 7, 26);
}

// The combined safety raises a chain by every other live chain safer than 0.8
// that it links to above 0.2, in id order. With the slots of two chains
// swapped out of id order and a chain without a slot (which reads the slot-0
// entries), set_dol_safety must give every chain what the plain sum over
// every chain gives.
TEST(ChainSafety, CombinedSafetyIsThePlainSumOverEveryRaiser) {
  auto e = link_position(R"(
      X . X . X . X . X
      . . . . . . . . .
      O . O . O . O . O
  )", at(3, 3));
  std::vector<int> chains;
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) chains.push_back(d);
  ASSERT_EQ(chains.size(), 10u);
  close_link_slot(*e, chains[0]);
  close_link_slot(*e, chains[1]);
  ASSERT_TRUE(open_link_slot(*e, chains[0]) && open_link_slot(*e, chains[1]));
  ASSERT_GT(e->link_slot[chains[0]], e->link_slot[chains[1]]) << "the slots must run against the ids";
  close_link_slot(*e, chains[2]);
  ASSERT_EQ(e->link_slot[chains[2]], 0);
  const float links[] = {0.1f, 0.3f, 0.6f, 0.99f, 0.2f, 1.0f, 0.45f, 0.25f, 0.9f, 0.0f, 0.7f};
  int n = 0;
  for (int a : chains)
    for (int b : chains)
      if (a != b) set_dol_link_at(*e, a, b, links[n++ % 11]);
  for (int s = 0; s < kLinkSlotCap; ++s) e->link_rows[s][0] = 0.5f, e->link_rows[0][s] = 0.65f;
  float values[kDolCap] = {};
  const float figures[] = {0.85f, 0.95f, 0.9f, 0.5f, 0.99f, 0.81f, 0.97f, 0.6f, 0.93f, 0.88f};
  for (std::size_t i = 0; i < chains.size(); ++i) values[chains[i]] = figures[i];

  float spread[kDolCap];
  std::copy(values, values + kDolCap, spread);
  spread_face_safety(*e, spread);
  float want[kDolCap] = {};
  for (int d : chains) {
    float s = spread[d];
    for (int j : chains) {
      if (j == d || !(spread[j] > 0.8f)) continue;
      const float c = dol_link_at(*e, d, j);
      if (c > 0.2f) s += (spread[j] - 0.8f) * (1.0f - s) * (c > 0.98f ? 5.0f : 4.0f * c * c);
    }
    adjust_dol_safety(*e, d, s, spread, &want[d]);
  }
  set_dol_safety(*e, values);
  for (int d : chains) EXPECT_EQ(e->dol_ptr(d)->safety, want[d]) << "chain " << d;
}

// After the engine's own stone only the chains of the re-spread stones are
// reworked: the white chain listed gets a fresh safety, the far one keeps its figure.
TEST(ChainSafety, IncrementalPassAfterAStoneReworksTheRespreadChainsOnly) {
  auto e = link_position(R"(
      . O .
      . . O
      . O .
  )", at(9, 9));
  place(*e, "X . . . O", at(2, 2));
  place(*e, "X", at(10, 10));
  update_dol_safety(*e);
  float faces[kDolCap] = {};
  for (int d = 1; d <= e->dolnumber; ++d)
    if (e->dol_stones[d] > 0) faces[d] = dol_face_safety(*e, d);
  const int near = chain_at(*e, 11, 10), far = chain_at(*e, 6, 2);
  e->dol_ptr(near)->safety = 0.123f;
  e->dol_ptr(far)->safety = 0.123f;
  e->respread_count = 1;
  e->respread_x[1] = 11, e->respread_y[1] = 10;
  find_dolm_safety1_c(*e, 10, 10, faces);
  EXPECT_NE(e->dol_ptr(near)->safety, 0.123f);
  EXPECT_GT(e->dol_ptr(near)->safety, 0.0f);
  EXPECT_LE(e->dol_ptr(near)->safety, 1.0f);
  EXPECT_FLOAT_EQ(e->dol_ptr(far)->safety, 0.123f);
}

}  // namespace
}  // namespace tavik::test

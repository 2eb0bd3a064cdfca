// The rec maps: the strengthening and weakening values of a trial stone from
// the chains around it, their weighting by the groups near the point, the
// certainty damping and the weakening part kept in rec_plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/core.h"
#include "board/points.h"
#include "board/trial.h"
#include "support/diagram.h"
#include "territory/move_maps_fixture.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "territory/territory_maps.h"
#include "groups/weight_curves.h"
#include "tactics/hogu.h"

namespace tavik {
namespace {

using test::at;
using test::position;

TEST(RecMaps, CertaintyDampsOnlyValuesUpToTheLimit) {
  auto owner = test::new_engine();
  GoEngine& e = *owner;
  e.result_certainty = 0.75f;
  const struct {
    float t, limit, want;
  } cases[] = {{100, 100, 25}, {101, 100, 101}, {150, 150, 37.5f}, {151, 150, 151}, {-40, 100, -10}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(certainty_damped(e, c.t, c.limit), c.want) << c.t;
}

TEST(RecPointEval, NearlyDeadEnemyWithoutOwnGroupIsWorthNothing) {
  GoEngine& e = position(R"(
      . . .
      . O .
      . . .
  )", at(9, 9));
  e.cur_side = 1;
  test::set_group(e, 1, {e.dol_pan[10][10]}, 0.02f);
  e.dol_value[e.dol_pan[10][10]] = 10;
  e.trial_strength[10][11] = 0.9f;
  float chain_safety[kDolCap] = {};
  chain_safety[e.dol_pan[10][10]] = dol_face_safety(e, e.dol_pan[10][10]);
  float weaken = -1, strengthen = -1;
  rec_point_eval(e, 10, 11, 0, chain_safety, &weaken, &strengthen);
  EXPECT_EQ(weaken, 0.0f);
  EXPECT_EQ(strengthen, 0.0f);
  // A living enemy group is there to weaken.
  test::group_at(e, 10, 10).saf = 0.5f;
  rec_point_eval(e, 10, 11, 0, chain_safety, &weaken, &strengthen);
  EXPECT_GT(weaken, 0.0f);
}

TEST(FillRecMap, WeakOwnGroupHalvesThePointAndRecPlaneKeepsTheUndampedWeakening) {
  GoEngine& e = test::middle_game(1);
  MoveMap full = {};
  fill_rec_map(e, full, 1.0f);
  // The black stone on (10,11) alone: its own safety decides the factor.
  MalRecord& g = test::group_at(e, 10, 11);
  g.saf = 0.05f;
  g.p_saf = 0.05f;
  MoveMap weak = {};
  fill_rec_map(e, weak, 1.0f);
  g.p_saf = 0.5f;
  MoveMap strong = {};
  auto before = test::copy_engine(e);
  fill_rec_map(e, strong, 1.0f);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e, {"rec_plane"}), "");
  int halved = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_LE(weak[x][y], strong[x][y] + 1) << x << "," << y;
      if (strong[x][y] >= 20 && std::abs(weak[x][y] - strong[x][y] * 0.5) <= 1.0) ++halved;
    }
  EXPECT_GT(halved, 0) << test::map_text(strong) << test::map_text(weak);

  e.result_certainty = 1.0f;
  MoveMap damped = {};
  fill_rec_map(e, damped, 1.0f);
  int kept = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      EXPECT_TRUE(damped[x][y] == 0 || damped[x][y] > 100) << x << "," << y;
      if (damped[x][y] == 0 && e.rec_plane[x][y] > 0) ++kept;
    }
  EXPECT_GT(kept, 0);
}

// A black comb above and below (10,10), every tooth gap holding a white
// stone: far more than 49 chains touch the two combs next to the point.
std::string crowded_board() {
  std::string d;
  for (int y = 1; y <= 19; ++y) {
    for (int x = 1; x <= 19; ++x) {
      char c = '.';
      if (y % 2 == 1 && y != 10) c = x <= 18 ? 'X' : '.';
      if (x == 19 && y != 10) c = 'X';
      if (y % 2 == 0 && x % 2 == 1 && x <= 17) c = 'O';
      d += c;
      d += ' ';
    }
    d += '\n';
  }
  return d;
}

TEST(RecPointEval, ChainSetTakesAtMost49Chains) {
  GoEngine& e = test::board(crowded_board());
  test::analyse_maps(e, 1);
  ASSERT_EQ(e.pan[10][10], 0);
  e.found_count = 0;
  dol_side_enemy_cross(e, e.dol_pan[10][9]);
  dol_side_enemy_cross(e, e.dol_pan[10][11]);
  ASSERT_GT(e.found_count, 49);
  float chain_safety[kDolCap] = {};
  for (int d = 1; d <= e.dolnumber; ++d) chain_safety[d] = e.dol_ptr(d)->safety;
  auto before = test::copy_engine(e);
  float weaken = 0, strengthen = 0;
  rec_point_eval(e, 10, 10, 0, chain_safety, &weaken, &strengthen);
  rec_point_eval(e, 10, 10, 1, chain_safety, &weaken, &strengthen);
  EXPECT_EQ(test::diff_beside_force_scratch(*before, e), "");
}

// The two parts of black's stone on (x,y), with every chain read at the same
// liberty safety, every group of safety 0.5 and every chain worth nothing
// but the one on `worth`, which is worth 10.
struct RecParts {
  float weaken = 0, strengthen = 0, scale = 0;  // scale: 5 g times the worth
};
RecParts black_rec_parts(GoEngine& e, int x, int y, int mode, test::At worth, float safety) {
  e.cur_side = 1;
  e.real_dolnumber = e.dolnumber;
  float chain_safety[kDolCap] = {};
  for (int d = 1, m = 0; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] <= 0) continue;
    test::set_group(e, ++m, {d}, 0.5f);
    e.mal_ptr(m)->p_saf = 0.5f;
    e.dol_status[d] = e.dol_face[d] >= 3 ? 4 : e.dol_face[d] == 2 ? 2 : 0;
    chain_safety[d] = safety;
    e.dol_value[d] = 0;
  }
  e.dol_value[e.dol_pan[worth.x][worth.y]] = 10;
  e.trial_strength[x][y] = 0.6f;
  RecParts r;
  r.scale = 5 * static_cast<float>(weight_curve_27(e, e.trial_strength[x][y])) * 10;
  rec_point_eval(e, x, y, mode, chain_safety, &r.weaken, &r.strengthen);
  return r;
}

// A lone black stone that gains a second stone and far more liberties than
// its read safety of 0 says: the rise counts only up to the cap of the reading.
TEST(RecPointEval, StrengtheningRiseCountsUpToTheCapOfTheReading) {
  GoEngine& e = position(R"(
      . . .
      . X .
      . . .
  )", at(9, 9));
  for (const auto& [mode, cap] : {std::pair{0, 0.2f}, std::pair{1, 0.15f}}) {
    const RecParts r = black_rec_parts(e, 10, 11, mode, at(10, 10), 0.0f);
    ASSERT_GT(r.scale, 0.0f);
    EXPECT_FLOAT_EQ(r.strengthen, r.scale * cap) << "mode " << mode;
    EXPECT_EQ(r.weaken, 0.0f);
  }
}

// Black's stone on (10,11) captures the white stone in atari: the captured
// chain counts once, through the atari term, with its safety before the
// stone up to 0.15 of its worth.
TEST(RecPointEval, CapturedAtariChainWeakensByItsSafetyUpTo015) {
  GoEngine& e = position(R"(
      . . . . .
      . . X . .
      . X O X .
      . . . . .
  )", at(8, 8));
  ASSERT_EQ(e.pan[10][10], -1);
  for (int mode : {0, 1}) {
    const RecParts safe = black_rec_parts(e, 10, 11, mode, at(10, 10), 1.0f);
    EXPECT_FLOAT_EQ(safe.weaken, safe.scale * 0.15f) << "mode " << mode;
    const RecParts weak = black_rec_parts(e, 10, 11, mode, at(10, 10), 0.0f);
    EXPECT_LT(weak.weaken, weak.scale * 0.15f) << "mode " << mode;
  }
}

// Black fills his own tiger's mouth: the strengthening of the worthy stone
// above is halved against the same stones without the third wall.
TEST(RecPointEval, FillingOwnTigersMouthHalvesTheStrengthening) {
  GoEngine& e = position(R"(
      . X .
      X . X
      . . .
  )", at(9, 9));
  ASSERT_TRUE(is_hogu(e, 1, 10, 10));
  const RecParts mouth = black_rec_parts(e, 10, 10, 0, at(10, 9), 0.0f);
  EXPECT_FLOAT_EQ(mouth.strengthen, mouth.scale * 0.2f * 0.5f);
  GoEngine& f = position(R"(
      . X .
      X . .
      . . .
  )", at(9, 9));
  ASSERT_FALSE(is_hogu(f, 1, 10, 10));
  const RecParts open = black_rec_parts(f, 10, 10, 0, at(10, 9), 0.0f);
  EXPECT_FLOAT_EQ(open.strengthen, open.scale * 0.2f);
}

// Black plays into white's tiger's mouth and puts the worthy white stone
// above it in atari: its fall counts at most the cap, and half of that.
TEST(RecPointEval, PlayingIntoTheEnemyTigersMouthHalvesTheWeakening) {
  GoEngine& e = position(R"(
      . X . .
      . O X .
      O . O .
      . . . .
  )", at(9, 8));
  ASSERT_FALSE(is_hogu(e, 1, 10, 10));
  ASSERT_TRUE(is_hogu(e, -1, 10, 10));
  const RecParts r = black_rec_parts(e, 10, 10, 0, at(10, 9), 1.0f);
  EXPECT_GT(r.weaken, 0.0f);
  EXPECT_LE(r.weaken, r.scale * 0.2f * 0.5f);
  EXPECT_EQ(r.strengthen, 0.0f);
}

// The same stone into white's tiger's mouth, now with the black chain beside
// it the worthy one: its rise, read from 0, counts at most the cap of the
// reading (reached in mode 1), and a quarter of that.
TEST(RecPointEval, PlayingIntoTheEnemyTigersMouthQuartersTheStrengthening) {
  GoEngine& e = position(R"(
      . X X .
      . O X X
      O . O .
      . . . .
  )", at(9, 8));
  ASSERT_TRUE(is_hogu(e, -1, 10, 10));
  const RecParts one = black_rec_parts(e, 10, 10, 1, at(11, 9), 0.0f);
  ASSERT_GT(one.scale, 0.0f);
  EXPECT_FLOAT_EQ(one.strengthen, one.scale * 0.15f * 0.25f);
  EXPECT_EQ(one.weaken, 0.0f);
  // Mode 0 caps at 0.2, above this rise: a quarter of a rise between the two caps.
  const RecParts zero = black_rec_parts(e, 10, 10, 0, at(11, 9), 0.0f);
  EXPECT_GT(zero.strengthen, zero.scale * 0.15f * 0.25f);
  EXPECT_LE(zero.strengthen, zero.scale * 0.2f * 0.25f);
}

// The capture chances of some chains only: every listed live chain gets the
// value of the full correction, bit for bit, and the other entries stay; on
// the board as it stands and with a trial stone that shortens an enemy chain.
TEST(CaptureChanceFor, ListedChainsGetTheValuesOfTheFullCorrection) {
  GoEngine& e = test::middle_game(1);
  int tx = 0, ty = 0;
  for (int x = 1; x <= 19 && tx == 0; ++x)
    for (int y = 1; y <= 19 && tx == 0; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, 1)) continue;
      for (int i = 0; i < 4; ++i) {
        const int nx = x + kSlotX[i], ny = y + kSlotY[i];
        if (on_board(nx, ny) && e.pan[nx][ny] == -1 && libs_at(e, nx, ny) == 2) tx = x, ty = y;
      }
    }
  ASSERT_NE(tx, 0);
  for (const bool trial : {false, true}) {
    SCOPED_TRACE(trial ? "with the trial stone" : "on the board");
    if (trial) {
      ASSERT_TRUE(fmake_do(e, tx, ty, 1, 1, kSlotTrial));
    }
    const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
    float base[kDolCap] = {}, full[kDolCap];
    int live[kDolCap];
    int n_live = 0;
    for (int d = 1; d <= last; ++d) {
      base[d] = e.dol_stones[d] > 0 ? dol_face_safety(e, d) : 0.5f;
      if (e.dol_stones[d] > 0) live[n_live++] = d;
    }
    std::copy(base, base + kDolCap, full);
    add_capture_chance(e, full);
    int changed = 0;
    for (int k = 0; k < n_live; ++k) changed += full[live[k]] != base[live[k]];
    ASSERT_GT(changed, 0);
    // All chains, each chain alone, and every third chain.
    std::vector<std::vector<int>> lists = {std::vector<int>(live, live + n_live)};
    for (int k = 0; k < n_live; ++k) lists.push_back({live[k]});
    std::vector<int> thirds;
    for (int k = 0; k < n_live; k += 3) thirds.push_back(live[k]);
    lists.push_back(thirds);
    for (const auto& ids : lists) {
      float part[kDolCap];
      std::copy(base, base + kDolCap, part);
      add_capture_chance_for(e, part, ids.data(), static_cast<int>(ids.size()));
      for (int d = 1; d <= last; ++d) {
        const bool listed = std::find(ids.begin(), ids.end(), d) != ids.end();
        EXPECT_EQ(part[d], listed && e.dol_stones[d] > 0 ? full[d] : base[d]) << "chain " << d;
      }
    }
    if (trial) recover(e, tx, ty, kSlotTrial);
  }
}

// The found set and the face list of two engines agree in count and entries.
std::string same_lists_left(const GoEngine& a, const GoEngine& b) {
  if (a.found_count != b.found_count) return "found count";
  for (int k = 1; k <= a.found_count; ++k)
    if (a.found_list[k] != b.found_list[k]) return "found entry " + std::to_string(k);
  if (a.point_list.count != b.point_list.count) return "face list count";
  for (int k = 1; k <= a.point_list.count; ++k)
    if (a.point_list.x[k] != b.point_list.x[k] || a.point_list.y[k] != b.point_list.y[k])
      return "face list entry " + std::to_string(k);
  return "";
}

TEST(FillRecMap, FullFillReadsTheMilderFillsLinkListsOnlyOnTheirBoard) {
  // After the milder fill, one engine fills the full map with the kept link
  // lists and the other with the store forgotten: the maps and every byte of
  // the engines agree (but the liberty walk marks, which the listing moves
  // on, and the found set and face list past their counts), also when the
  // board of the lists changed in between.
  const struct {
    const char* name;
    void (*change)(GoEngine&);
  } cases[] = {
      {"nothing", [](GoEngine&) {}},
      {"white statuses", [](GoEngine& e) {
         for (int d = 1; d <= e.dolnumber; ++d)
           if (e.dol_stones[d] > 0 && e.color_of_dol[d] == -1 && e.dol_status[d] == 4) e.dol_status[d] = 1;
       }},
      {"black safeties", [](GoEngine& e) {
         for (int d = 1; d <= e.dolnumber; ++d)
           if (e.dol_stones[d] > 0 && e.color_of_dol[d] == 1) e.dol_ptr(d)->safety = 0.85f;
       }},
      {"a strong-stone plane", [](GoEngine& e) { e.strong4_both[10][10] += 1; }},
      {"a stone", [](GoEngine& e) {
         ASSERT_TRUE(play_move(e, 10, 12));
         e.cur_side = 1;
       }},
  };
  for (const auto& c : cases) {
    auto fast = test::copy_engine(test::middle_game(1));
    MoveMap milder = {};
    fill_rec_map_b(*fast, milder, 1.4f);
    c.change(*fast);
    auto plain = test::copy_engine(*fast);
    plain->rec_links.recording = 0;
    MoveMap want = {}, got = {};
    fill_rec_map(*plain, want, 1.0f);
    fill_rec_map(*fast, got, 1.0f);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) ASSERT_EQ(got[x][y], want[x][y]) << c.name << " at " << x << "," << y;
    EXPECT_EQ(test::engine_diff(*plain, *fast,
                                {true, {"liberty_mark", "liberty_round", "found_list", "point_list", "rec_links"}}),
              "")
        << c.name;
    EXPECT_EQ(same_lists_left(*plain, *fast), "") << c.name;
    EXPECT_EQ(fast->rec_links.recording, 0) << c.name;
    // The lists were read on the unchanged board alone: fewer liberty walks.
    if (std::string(c.name) == "nothing") {
      EXPECT_LT(fast->liberty_round, plain->liberty_round);
    } else {
      EXPECT_EQ(fast->liberty_round, plain->liberty_round) << c.name;
    }
  }
}

}  // namespace
}  // namespace tavik

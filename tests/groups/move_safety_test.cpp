#include "groups/move_safety.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "groups/move_safety_core.h"
#include "groups/pair_values.h"
#include "groups/search_scratch.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "support/groups.h"
#include "tactics/reading.h"
#include "board/board.h"
#include "board/points.h"
#include "board/random_play.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/analysis.h"
#include "links/pair_links.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "tactics/hogu_face.h"

namespace tavik::test {
namespace {

// The lighter evaluation keeps a large value (200 and more after the x1.15)
// only while the new chain is safe or cuts across enemy stones.
TEST(MoveSafety, LightPassValue) {
  struct Case {
    float core, safety;
    bool cut;
    double want;
  };
  const Case cases[] = {
      {170, 0.9f, false, 166.175},  // 195.5 below the threshold: x0.85
      {180, 0.9f, false, 207},      {180, 0.5f, false, 82.8},
      {180, 0.5f, true, 207},       {180, 0.7f, false, 207 * 0.7},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(light_pass_value(c.core, c.safety, c.cut), c.want, 1e-3) << c.core << " at " << c.safety;
}

// A loss of up to 0.01 on the weighted scale counts as no change; a gain of
// an own group or a loss of an enemy group counts whole.
TEST(MoveSafetyCore, WeightedChangeIgnoresASmallLoss) {
  GoEngine& e = position(".", at(1, 1));
  EXPECT_NEAR(weighted_safety_change(e, true, 0.49f, 0.5f), 0.0, 1e-6);
  EXPECT_NEAR(weighted_safety_change(e, true, 0.45f, 0.5f), -0.04, 1e-6);
  EXPECT_NEAR(weighted_safety_change(e, true, 0.3f, 0.2f), 0.1, 1e-6);
  EXPECT_NEAR(weighted_safety_change(e, false, 0.3f, 0.4f), 0.06, 1e-6);  // the enemy's loss
  EXPECT_NEAR(weighted_safety_change(e, false, 0.405f, 0.4f), 0.0, 1e-6);
}

// The chain-safety raise lifts an own group at most 0.3 above its safety
// before the trial; a higher trial safety stays.
TEST(MoveSafetyCore, ChainChangeRaiseIsCapped) {
  struct Case {
    double fresh, base, d, want;
  };
  const Case cases[] = {
      {0.3, 0.2, 0.3, 0.5},        // v 0.4 -> 0.3
      {0.3, 0.2, 0.2, 0.475},      // v 0.3 -> 0.275
      {0.6, 0.2, 0.5, 0.6},        // already above base + 0.3
      {0.1, 0.05, 0.2, 0.2},       // a weak group gains 5 x fresh of the change
      {0.4, 0.3, -0.2, 0.4},       // a loss never lowers it
  };
  for (const Case& c : cases) EXPECT_NEAR(own_chain_change_raise(c.fresh, c.base, c.d), c.want, 1e-9);
}

// A new black stone at (2,11) squeezed between white walls, its liberties
// (2,10) and (2,12); beyond them the black stones (2,9) and (2,13), each of
// two liberties (liberty figure 2).
TEST(MoveSafetyCore, NarrowPointDamping) {
  const char* squeezed = ". . .\nO X O\nO . O\nO X O\nO . O\nO X O\n. . .";
  const char* open_side = ". . .\nO X O\nO . O\nO X .\nO . O\nO X O\n. . .";
  struct Case {
    const char* name;
    const char* diagram;
    float saved;
    double want;
  };
  const Case cases[] = {
      {"short of liberties, no safety", squeezed, 0.0f, 0.3},
      {"short of liberties, safe enough", squeezed, 0.875f, 1.0},
      {"three liberties: not narrow", open_side, 0.0f, 1.0},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(1, 8));
    set_group(*e, 1, {chain_at(*e, 2, 9)}, c.saved);
    set_group(*e, 2, {chain_at(*e, 2, 13)}, c.saved);
    const float saved[kMalCap] = {0, c.saved, c.saved};
    EXPECT_NEAR(narrow_point_factor(*e, 2, 11, chain_at(*e, 2, 11), 1, saved), c.want, 1e-6)
        << c.name << board_text(*e);
  }
}

// A group of one chain with the given liberties has that liberty figure.
TEST(MoveSafetyCore, FaceSumBonusAndMalus) {
  struct Case {
    int faces;
    float v;
    double bonus, malus;
  };
  const Case cases[] = {{2, 0.2f, 0.26, 0.1},   {2, 0.4f, 0.46, 0.2},  {3, 0.24f, 0.28, 0.18},
                        {3, 0.4f, 0.44, 0.3},   {4, 0.4f, 0.42, 0.37}, {5, 0.4f, 0.4, 0.4}};
  auto e = new_engine();
  e->mal_stones[1] = 1, e->mal_dol_count[1] = 1, e->mal_ptr(1)->mal_dols[1] = 1, e->dol_stones[1] = 1;
  for (const Case& c : cases) {
    e->dol_face[1] = c.faces;
    EXPECT_NEAR(face_sum_saf_bonus(*e, 1, c.v), c.bonus, 1e-6) << c.faces;
    EXPECT_NEAR(face_sum_saf_malus(*e, 1, c.v), c.malus, 1e-6) << c.faces;
  }
}

// The weakest enemy group around a black stone: 0 at 0.35 and below, 1.0
// above 0.8; 0.555 at 0.5 from the lower piece, 0.55 just above it.
TEST(PairValues, WeakestEnemyGroupFactor) {
  const std::pair<float, double> cases[] = {{0.2f, 0},     {0.35f, 0},   {0.5f, 0.555}, {0.5001f, 0.5502},
                                            {0.65f, 0.85}, {0.7f, 0.9},  {0.8f, 1.0},   {0.95f, 1.0}};
  for (auto [saf, want] : cases) {
    auto e = strong_position("X O", at(5, 5));
    const int w = chain_at(*e, 6, 5);
    set_group(*e, 1, {w}, saf);
    e->dol_value2[w] = 12;
    EXPECT_NEAR(weakest_enemy_mal_factor(*e, chain_at(*e, 5, 5)), want, 1e-3) << saf;
  }
  auto e = strong_position("X", at(5, 5));
  EXPECT_DOUBLE_EQ(weakest_enemy_mal_factor(*e, chain_at(*e, 5, 5)), 1.0);
}

// A small fight: every chain is a group of its own, with safeties from its
// liberties, statuses by its liberties and the worth of its stones.
std::unique_ptr<GoEngine> fight(int level, float p_saf = -1) {
  auto e = strong_position(R"(
      . . . . . . .
      . X X O . . .
      . X O O . X .
      . X O . X . .
      . . X O . . .
      . . . . . . .
  )", at(5, 5));
  e->level = level;
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] <= 0) continue;
    set_group(*e, d, {d}, 0);
    MalRecord* m = e->mal_ptr(d);
    const float s = dol_face_safety(*e, d);
    e->dol_ptr(d)->safety = s;
    m->saf = m->p_saf = p_saf >= 0 ? p_saf : s;
    m->ext_value = 0.1f, m->gung = 5, m->eye_space = 5;
    m->size = m->stake_size = m->p_size = float(e->dol_stones[d]);
    m->size_weight = 3.0f * e->dol_stones[d];
    m->face_sum = e->dol_face[d];
    m->mal_link[d] = 1.0f;
    e->dol_status[d] = e->dol_face[d] >= 3 ? 4 : e->dol_face[d] == 2 ? 2 : 1;
    e->dol_value[d] = e->dol_value2[d] = float(e->dol_stones[d]);
  }
  // the negated force map as the trial re-force writes it
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) e->force_map_neg[x][y] = 0.0f - e->force_map[x][y];
  e->cur_side = 1;
  return e;
}

// What an evaluation leaves by design: its outputs and words, the trial
// tables of the groups, the link copies, the chains' balance figure and the
// scratch of the readers, the capture search and the force spread.
void forget_kept_outputs(const GoEngine& before, GoEngine& after) {
  // Scratch groups lie outside the real ids; the readers that lend them keep them as they left them.
  for (int m = kMalInvalidFrom; m < kMalCap; ++m) after.color_of_mal[m] = before.color_of_mal[m];
  for (int m = 0; m < kMalCap; ++m) {
    MalRecord* a = after.mal_ptr(m);
    const MalRecord* b = before.mal_ptr(m);
    std::memcpy(a->trial_saf_table, b->trial_saf_table, sizeof a->trial_saf_table);
    a->trial_saf = b->trial_saf;
    a->attack_after_trial = b->attack_after_trial;
    std::memcpy(a->mal_link_prev, b->mal_link_prev, sizeof a->mal_link_prev);
  }
  std::memcpy(after.link_prev_rows, before.link_prev_rows, sizeof after.link_prev_rows);
  std::memcpy(after.link_prev_self, before.link_prev_self, sizeof after.link_prev_self);
  for (int d = 0; d < kDolCap; ++d) {
    after.dol_ptr(d)->balance_safety = before.dol_ptr(d)->balance_safety;
    // The link build marks the chains whose cut works (cleared at each think)
    // and the effective liberties of chains without stones.
    after.dol_ptr(d)->cut_mark = before.dol_ptr(d)->cut_mark;
    if (after.dol_stones[d] == 0) after.hogu_face[d] = before.hogu_face[d];
  }
#define KEEP(field) std::memcpy(&after.field, &before.field, sizeof after.field)
  KEEP(hogu_face_prev), KEEP(final_map1), KEEP(final_shape_weight);
  KEEP(recheck_factor), KEEP(mal_link_keep), KEEP(shape_word), KEEP(stone_factor_flag);
  KEEP(safety_trial_total), KEEP(safety_trial_result), KEEP(safety_own_share), KEEP(trial_dol_safety);
  KEEP(recheck_mark), KEEP(safety_conn_factor), KEEP(trial_safety_memo);
  KEEP(link_trial_x), KEEP(link_trial_y), KEEP(link_trial_own), KEEP(link_trial_enemy);
  KEEP(respread_count), KEEP(respread_x), KEEP(respread_y), KEEP(oriented_force);  // force spread scratch
#undef KEEP
  keep_search_scratch(after, before);
}

// A new chain whose liberties and best link leave it short of safety (q below
// 0.74) takes nothing from the enemy frameworks.
TEST(PairValues, NoFrameworkLossFromAShakyStone) {
  auto e = fight(1);
  float face_safety[kDolCap];
  for (float& f : face_safety) f = 0.5f;
  for (int m = 1; m <= e->malnumber; ++m) e->mal_ptr(m)->attack_after_trial = 0.5f;
  float a = -1, b = -1;
  enemy_ext_loss_value(*e, 8, 7, chain_at(*e, 7, 6), face_safety, &a, &b);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
}

// Both evaluations, at every empty point around the fight and at both
// levels, leave the position, the safeties, gung, links and trial_delta as
// they found them.
TEST(MoveSafety, EvaluationsLeaveTheEngineAsTheyFoundIt) {
  for (int level : {1, 3}) {
    auto e = fight(level);
    float base[kMalCap] = {};
    for (int m = 1; m <= e->malnumber; ++m) base[m] = e->mal_ptr(m)->saf, e->mal_ptr(m)->trial_delta = 0.01f * m;
    MoveMap shape = {};
    int evaluated = 0, valued = 0;
    auto before = copy_engine(*e);  // one copy, refreshed in place at each point
    for (int x = 4; x <= 12; ++x)
      for (int y = 4; y <= 11; ++y) {
        if (e->pan[x][y] != 0) continue;
        std::memcpy(static_cast<void*>(before.get()), e.get(), sizeof(GoEngine));
        float core = 0, pairs = 0, a = 0, b = 0, lost = 0, gained = 0;
        eval_move_safety(*e, x, y, base, &core, &pairs, &a, &b, &lost, &gained, shape);
        forget_kept_outputs(*before, *e);
        EXPECT_EQ(engine_diff(*before, *e), "") << "full at " << x << "," << y << " level " << level;
        float light = 0;
        eval_move_safety_pass(*e, x, y, &light, base);
        forget_kept_outputs(*before, *e);
        EXPECT_EQ(engine_diff(*before, *e), "") << "light at " << x << "," << y << " level " << level;
        ++evaluated;
        if (core > 0 && light > 0) ++valued;
      }
    EXPECT_GT(evaluated, 40);
    EXPECT_GT(valued, 5);  // the fight's points are worth something
  }
}

// The chain safeties the core keeps for the pair values of one trial board
// are those a fresh reading gives, and a core that puts them back values the
// candidate, pair by pair, as a core that reads them afresh.
TEST(MoveSafetyCore, KeptChainSafetiesMatchFreshReadings) {
  const auto probe = fight(3);
  int tried = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (probe->pan[x][y] != 1 || tried == 3) continue;
      ++tried;
      auto e = fight(3);
      const int d = chain_at(*e, x, y);
      float base[kMalCap] = {}, face[kDolCap] = {};
      int old_status[kDolCap] = {};
      for (int m = 1; m <= e->malnumber; ++m) base[m] = e->mal_ptr(m)->saf;
      for (int c = 1; c <= e->dolnumber; ++c) {
        old_status[c] = e->dol_status[c];
        if (e->dol_stones[c] > 0) face[c] = dol_face_safety(*e, c);
      }
      auto fresh = copy_engine(*e);
      set_dol_safety(*fresh, face);
      MoveMap shape = {};
      e->trial_safety_memo.active = 1;
      e->trial_safety_memo.known = 0;
      for (int m1 = 0; m1 <= e->malnumber; ++m1) {
        const int m2 = m1 == 0 ? 0 : m1 % e->malnumber + 1;
        auto alone = copy_engine(*e);
        alone->trial_safety_memo.active = 0;
        float kept = 0, read = 0;
        eval_move_safety_core(*e, x, y, d, m1, m2, old_status, base, face, 1, shape, &kept);
        eval_move_safety_core(*alone, x, y, d, m1, m2, old_status, base, face, 1, shape, &read);
        EXPECT_EQ(kept, read) << "pair " << m1 << "," << m2 << " at " << x << "," << y;
      }
      ASSERT_EQ(e->trial_safety_memo.known, 1);
      for (int c = 1; c <= e->dolnumber; ++c)
        if (e->dol_stones[c] > 0) {
          EXPECT_EQ(e->trial_safety_memo.safety[c], fresh->dol_ptr(c)->safety) << c;
        }
    }
  EXPECT_EQ(tried, 3);
}

// The lighter evaluation works out a chain's trial safety only when it reads
// it; at every point around the fight, with groups of their own safety and
// with weak groups whose enemies' chains are read, it values the point and
// leaves the engine exactly as the evaluation that sets every chain's safety.
TEST(MoveSafetyCore, LightPassReadsChainSafetiesAsTheFullSetting) {
  for (float p_saf : {-1.0f, 0.1f}) {
    const auto probe = fight(3, p_saf);
    float base[kMalCap] = {};
    for (int m = 1; m <= probe->malnumber; ++m) base[m] = probe->mal_ptr(m)->saf;
    int evaluated = 0;
    for (int x = 3; x <= 13; ++x)
      for (int y = 3; y <= 12; ++y) {
        if (probe->pan[x][y] != 0) continue;
        auto lazy = copy_engine(*probe);
        auto full = copy_engine(*probe);
        // An open memo of the pair values makes the core set every chain's safety.
        full->trial_safety_memo.active = 1;
        full->trial_safety_memo.known = 0;
        float read = -1, set = -2;
        eval_move_safety_pass(*lazy, x, y, &read, base);
        eval_move_safety_pass(*full, x, y, &set, base);
        EXPECT_EQ(std::memcmp(&read, &set, sizeof read), 0) << read << " " << set << " at " << x << "," << y;
        std::memcpy(&lazy->trial_safety_memo, &full->trial_safety_memo, sizeof lazy->trial_safety_memo);
        EXPECT_EQ(engine_diff(*full, *lazy), "") << "at " << x << "," << y << " saf " << p_saf;
        ++evaluated;
      }
    EXPECT_GT(evaluated, 40) << p_saf;
  }
}

// Black to play at (10,10) inside a white tiger's mouth: nothing is played
// and every output is 0.
TEST(MoveSafety, AnOpponentsTigersMouthIsNotPlayed) {
  auto e = strong_position(". O .\nO . O", at(9, 9));
  for (int d = 1; d <= e->dolnumber; ++d) set_group(*e, d, {d}, 0.8f);
  e->cur_side = 1;
  e->shape_word = 3;
  e->safety_conn_factor = 0.5f;
  float base[kMalCap] = {};
  float out[6] = {1, 1, 1, 1, 1, 1};
  MoveMap shape = {};
  e->recheck_index = 3;
  for (int m = 1; m <= e->malnumber; ++m) e->mal_ptr(m)->trial_saf_table[3] = 0.77f;  // an earlier think's
  auto before = copy_engine(*e);
  eval_move_safety(*e, 10, 10, base, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], shape);
  for (float v : out) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(e->shape_word, 0.0f);
  EXPECT_EQ(e->safety_conn_factor, 0.0f);
  EXPECT_EQ(e->pan[10][10], 0);
  for (int m = 1; m <= e->malnumber; ++m) EXPECT_EQ(e->mal_ptr(m)->trial_saf_table[3], 0.0f) << m;
  EXPECT_EQ(e->dol_ptr(chain_at(*e, 10, 9))->balance_safety, before->dol_ptr(chain_at(*e, 10, 9))->balance_safety);
  float light = 1;
  eval_move_safety_pass(*e, 10, 10, &light, base);
  EXPECT_EQ(light, 0.0f);
}

// Without weak groups around the candidate the pair value is 0 and the pair
// factor 1.0 (also when the core total is 0), and a recheck mark of 2 is
// relaxed to 1.
TEST(PairValues, NoWeakGroupsNoPairValue) {
  auto e = fight(3, 0.9f);
  float base[kMalCap] = {};
  for (int m = 1; m <= e->malnumber; ++m) base[m] = 0.9f;
  e->recheck_mark = 2;
  e->final_shape_weight[0] = 7;
  MoveMap shape = {};
  float core = 0, pairs = -1, a = 0, b = 0, lost = 0, gained = 0;
  eval_move_safety(*e, 12, 7, base, &core, &pairs, &a, &b, &lost, &gained, shape);
  EXPECT_EQ(pairs, 0.0f);
  EXPECT_FLOAT_EQ(e->final_shape_weight[0], 1.0f);
  EXPECT_EQ(e->recheck_mark, 1);
  EXPECT_FALSE(std::isnan(core));
}

// A stone on an empty point of a group's area gains or takes eye space: the
// space term adds to the value where the group's zone holds the point, and
// nowhere else.
TEST(MoveSafetyCore, EyeSpaceOfTheGroupsAreaCounts) {
  for (int colour : {1, -1}) {
    float value[2] = {};
    for (int zone : {0, 2}) {
      auto e = fight(3);
      const int m = colour == 1 ? chain_at(*e, 6, 6) : chain_at(*e, 7, 7);
      const int px = colour == 1 ? 5 : 8, py = colour == 1 ? 7 : 8;
      MalRecord* r = e->mal_ptr(m);
      r->zone[px][py] = zone;
      r->point_value_grid[px][py] = 8.0f;  // eight points of eye space for a firm stone
      r->saf = r->p_saf = 0.3f;
      e->trial_strength[px][py] = 1.0f;
      e->trial_move_value[px][py] = 8;
      float base[kMalCap] = {};
      for (int g = 1; g <= e->malnumber; ++g) base[g] = e->mal_ptr(g)->saf;
      MoveMap shape = {};
      float a = 0, b = 0, c = 0, d = 0, f = 0;
      eval_move_safety(*e, px, py, base, &value[zone / 2], &a, &b, &c, &d, &f, shape);
    }
    EXPECT_GT(value[1], value[0]) << (colour == 1 ? "own group's area" : "enemy group's area");
  }
}


// Whether a stone of colour at the empty point (x,y) takes an enemy chain.
bool capture_point(const GoEngine& e, int x, int y, int colour) {
  if (e.pan[x][y] != 0) return false;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kStepX[i], ny = y + kStepY[i];
    if (e.pan[nx][ny] == -colour && e.dol_face[e.dol_pan[nx][ny]] == 1) return true;
  }
  return false;
}

// After each trial stone on random middle games, the local refresh of the
// effective liberty counts leaves the engine as the full recount leaves it,
// face list included (the liberty walk marks only count rounds).
TEST(HoguFaceRefresh, MatchesFullRecountAfterTrialStones) {
  int trials = 0, captures = 0;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    auto e = new_engine();
    RandomPoints pick(seed);
    const int stones = 90 + 10 * static_cast<int>(seed);
    for (int played = 0, tries = 0; played < stones && tries < 4000; ++tries) {
      auto [x, y] = pick.next(*e);
      if (!engine_allows(*e, x, y)) continue;
      ASSERT_TRUE(play_move(*e, x, y));
      ++played;
    }
    update_hoguface(*e);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        for (int colour = 1; colour >= -1; colour -= 2) {
          if ((x + y + static_cast<int>(seed)) % 3 != 0 && !capture_point(*e, x, y, colour)) continue;
          if (e->pan[x][y] != 0 || is_illegal_point(*e, x, y, colour)) continue;
          if (!fmake_do_twin(*e, x, y, 1, colour, kSlotMoveSafetyEval)) continue;
          ++trials;
          if (e->slot_captured_count[kSlotMoveSafetyEval] > 0) ++captures;
          auto full = copy_engine(*e);
          update_hoguface(*full);
          refresh_hoguface_after(*e, x, y, kSlotMoveSafetyEval);
          DiffOptions all = every_byte();
          all.skip = {"liberty_mark", "liberty_round", "hogu_face_key"};
          ASSERT_EQ(engine_diff(*full, *e, all), "")
              << "seed " << seed << " trial (" << x << "," << y << ") colour " << colour;
          recover(*e, x, y, kSlotMoveSafetyEval);
          update_hoguface(*e);
        }
  }
  EXPECT_GT(trials, 1000);
  EXPECT_GT(captures, 20);
}

// Through a run of lighter evaluations that share the eye values, as the
// connection map runs them, a group's link safety is kept from one candidate
// to the next; on random middle games every candidate's value and the whole
// engine after it are those of evaluations that read every link safety
// afresh, and most groups are served from what was kept.
TEST(MoveSafetyCore, RunLinkSafetiesMatchFreshReadings) {
  int candidates = 0, kept = 0;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    auto e = new_engine();
    RandomPoints pick(seed);
    random_stones(*e, pick, 90 + 10 * static_cast<int>(seed));
    e->level = 5;
    MoveMap jung = {};
    analyse_position(*e, jung);
    ASSERT_GE(e->malnumber, 4) << seed;
    float base[kMalCap] = {};
    for (int m = 1; m <= e->malnumber && m < kMalCap; ++m)
      if (e->mal_stones[m] >= 1) base[m] = float(mal_link_safety(*e, m, 0, e->mal_ptr(m)->p_saf));
    save_dol_links(*e);
    restore_dol_links(*e);
    auto run = copy_engine(*e);
    auto fresh = copy_engine(*e);
    ASSERT_TRUE(open_link_safety_memo(*run));
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (run->pan[x][y] != 0 || is_illegal_point(*run, x, y, run->cur_side)) continue;
        float a = -1, b = -2;
        eval_move_safety_pass(*run, x, y, &a, base);
        eval_move_safety_pass(*fresh, x, y, &b, base);
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a << " " << b << " seed " << seed << " at " << x << "," << y;
        DiffOptions all = every_byte();
        all.skip = {"link_safety_memo", "run_link_safety"};
        ASSERT_EQ(engine_diff(*fresh, *run, all), "") << "seed " << seed << " at " << x << "," << y;
        ++candidates;
      }
    for (int m = 1; m < GoEngine::RunLinkSafety::kGroups; ++m) kept += (run->run_link_safety.flags[m] & 4) != 0;
    close_link_safety_memo(*run);
  }
  EXPECT_GT(candidates, 200);
  EXPECT_GT(kept, 100);
}

// A kept link safety follows the figures of the groups it reads that a trial
// stone can change: once the one-chain groups' chains read as lost, or every
// chain as short of liberties, the next candidate of the run values its
// groups as fresh readings do.
TEST(MoveSafetyCore, RunLinkSafetiesFollowStatusesAndLibertySums) {
  auto e = new_engine();
  RandomPoints pick(5);
  random_stones(*e, pick, 130);
  e->level = 5;
  MoveMap jung = {};
  analyse_position(*e, jung);
  float base[kMalCap] = {};
  for (int m = 1; m <= e->malnumber && m < kMalCap; ++m)
    if (e->mal_stones[m] >= 1) base[m] = float(mal_link_safety(*e, m, 0, e->mal_ptr(m)->p_saf));
  save_dol_links(*e);
  restore_dol_links(*e);
  auto run = copy_engine(*e);
  auto fresh = copy_engine(*e);
  ASSERT_TRUE(open_link_safety_memo(*run));
  const auto both = [&](auto change) { change(*run), change(*fresh); };
  const auto values_agree = [&](const char* step) {
    int compared = 0;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (run->pan[x][y] != 0 || is_illegal_point(*run, x, y, run->cur_side)) continue;
        float a = -1, b = -2;
        eval_move_safety_pass(*run, x, y, &a, base);
        eval_move_safety_pass(*fresh, x, y, &b, base);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << step << ": " << a << " " << b << " at " << x << "," << y;
        ++compared;
      }
    EXPECT_GT(compared, 100) << step;
  };
  values_agree("as analysed");
  both([](GoEngine& g) {
    for (int m = 1; m <= g.malnumber && m < kMalCap; ++m)
      if (g.mal_stones[m] >= 1 && g.mal_dol_count[m] == 1) g.dol_status[g.mal_ptr(m)->mal_dols[1]] = 0;
  });
  values_agree("one-chain groups lost");
  both([](GoEngine& g) {
    for (int d = 1; d <= g.dolnumber && d < kDolCap; ++d)
      if (g.dol_stones[d] > 0 && g.dol_face[d] > 2) g.dol_face[d] = 2;
  });
  values_agree("chains short of liberties");
  close_link_safety_memo(*run);
}

// The counts are refreshed near a stone only on the board they were counted
// on: a count taken on another board, or a board changed since, gives a
// different key, and the pass then counts every chain again.
TEST(HoguFaceRefresh, KeyNamesTheBoardTheCountsWereTakenOn) {
  auto e = new_engine();
  RandomPoints pick(3);
  for (int played = 0, tries = 0; played < 120 && tries < 4000; ++tries) {
    auto [x, y] = pick.next(*e);
    if (!engine_allows(*e, x, y)) continue;
    ASSERT_TRUE(play_move(*e, x, y));
    ++played;
  }
  update_hoguface(*e);
  const std::uint64_t counted = e->hogu_face_key;
  EXPECT_EQ(counted, hogu_face_board_key(*e));
  int tried = 0;
  for (int x = 1; x <= 19 && tried < 20; ++x)
    for (int y = 1; y <= 19 && tried < 20; ++y) {
      if (e->pan[x][y] != 0 || is_illegal_point(*e, x, y, 1)) continue;
      if (!fmake_do_twin(*e, x, y, 1, 1, kSlotMoveSafetyEval)) continue;
      ++tried;
      // The board under the stone has a key of its own.
      EXPECT_NE(hogu_face_board_key(*e), counted) << x << "," << y;
      update_hoguface(*e);
      recover(*e, x, y, kSlotMoveSafetyEval);
      // Counted under the stone: the key is not this board's any more.
      EXPECT_EQ(hogu_face_board_key(*e), counted) << x << "," << y;
      EXPECT_NE(e->hogu_face_key, counted) << x << "," << y;
      // The pass counts in full then, whatever the counts hold, and leaves
      // the counts and the key as it found them.
      update_hoguface(*e);
      float fresh = 0.0f, stale_out = 0.0f, base[kDolCap] = {};
      eval_move_safety_pass(*e, x, y, &fresh, base);
      for (int d = 1; d < kDolCap; ++d) e->hogu_face[d] = 9;
      e->hogu_face_key = ~counted;
      auto before = copy_engine(*e);
      eval_move_safety_pass(*e, x, y, &stale_out, base);
      EXPECT_EQ(stale_out, fresh) << x << "," << y;
      EXPECT_EQ(e->hogu_face_key, ~counted);
      EXPECT_EQ(std::memcmp(e->hogu_face, before->hogu_face, sizeof e->hogu_face), 0);
      update_hoguface(*e);
    }
  EXPECT_EQ(tried, 20);
}

}  // namespace
}  // namespace tavik::test

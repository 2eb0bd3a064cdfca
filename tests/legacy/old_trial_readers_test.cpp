/*
 * Runs the old evaluation's trial readers one by one on a single fight position and checks that
 * each leaves the engine as it was. Each table row pairs a closure that makes the calls with the
 * engine fields the comparison is to pass over. One copy of the engine is the yardstick for the
 * whole table, and it is assigned back after each row, so no row starts from traces of the one
 * before. The output map is shared by the rows, and its values are not checked here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "legacy/old_engine.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "legacy/old_fixture.h"
#include "legacy/old_point_passes.h"

namespace tavik::test {
namespace {

// The result is indexed by chain number itself, so slot 0 belongs to no chain. It has kDolCap
// slots, not dolnumber, so readers can index it by a number above the current count. Numbers
// without stones go into the spreading step as 0.
std::vector<float> face_values(GoEngine& e) {
  std::vector<float> fv(kDolCap, 0.0f);
  for (int j = 1; j <= e.dolnumber; ++j)
    if (e.dol_stones[j] > 0) fv[j] = dol_face_safety(e, j);
  // Works on the whole array, so it has to follow the loop: called earlier, it would see 0 for
  // chains not yet measured.
  spread_face_safety(e, fv.data());
  return fv;
}

// The name is more than a label: the loop below compares it with a string to pick out one row, so
// renaming that row drops its special handling.
struct Reader {
  const char* name;
  std::function<void(GoEngine&)> run;
  std::vector<std::string> left_changed;  // the fields its description names as left changed
};

// Every trial reader leaves the engine as it found it, apart from the maps it
// is given, the shared scratch sets and the fields named for it.
TEST(OldTrialReaders, LeaveTheEngineAsTheyFoundIt) {
  GoEngine& e = fight();
  // These numbers are read once and used by the closures in later rows. They stay valid because
  // the engine is put back after each row.
  const int black = e.dol_pan[8][7], white = e.dol_pan[8][8];
  const int mb = e.mal_dol[black], mw = e.mal_dol[white];
  // Computed before the engine is copied, so anything these calls write is in both sides of the
  // comparison.
  const auto fv = face_values(e);
  MoveMap map = {};
  const int before_move = e.move_number;
  const std::vector<Reader> readers = {
      {"trial_point_value_old", [&](GoEngine& g) {
         float out = 0;
         trial_point_value_old(g, 9, 9, white, fv.data(), &out);
         trial_point_value_old(g, 7, 6, 0, fv.data(), &out);
       }, {}},
      {"cross_cut_point_factor", [&](GoEngine& g) {
         float out = 0;
         cross_cut_point_factor(g, 9, 9, 0, 1, fv.data(), &out);
       }, {}},
      {"rate_points_near_dol", [&](GoEngine& g) { rate_points_near_dol(g, white, 45, map, 1.0f); }, {}},
      {"rate_points_near_dol_full", [&](GoEngine& g) { rate_points_near_dol_full(g, black, 20, map, 1.0f); }, {}},
      {"rate_points_near_mal", [&](GoEngine& g) { rate_points_near_mal(g, mw, 20, map, 1.0f); }, {}},
      {"rate_points_near_mal_damped", [&](GoEngine& g) { rate_points_near_mal_damped(g, mb, 20, map, 1.0f); }, {}},
      {"trial_attack_dol_gain", [&](GoEngine& g) { trial_attack_dol_gain(g, white, 9, 9); }, {}},
      {"trial_defend_dol_gain", [&](GoEngine& g) { trial_defend_dol_gain(g, white, 9, 9); }, {}},
      {"old_dol_cut_link_class", [&](GoEngine& g) { old_dol_cut_link_class(g, black); }, {}},
      {"old_mal_neighbour_values", [&](GoEngine& g) { old_mal_neighbour_values(g, mb, map, 0.8f); }, {}},
      {"old_weak_mal_values", [&](GoEngine& g) { old_weak_mal_values(g, mb, map, 0.8f); }, {}},
      {"old_mal_trial_values", [&](GoEngine& g) {
         // The group belongs to Black, and this row reads it with White to move. The side is set
         // back by hand because it is not among the skipped fields, and a leftover -1 would count
         // as a difference.
         g.cur_side = -1;
         old_mal_trial_values(g, mb, map, 1.0f);
         g.cur_side = 1;
       }, {}},
      {"old_mal_map_pass", [&](GoEngine& g) { old_mal_map_pass(g, map, 0.07f); }, {}},
      {"old_mal_extension_pass", [&](GoEngine& g) { old_mal_extension_pass(g, map, 1.0f); }, {}},
      // The saved link rows and the move safety evaluation's figures of its last trial.
      {"make_conn_map_old", [&](GoEngine& g) { make_conn_map_old(g, mw, map, 1.0f); },
       {"hogu_face_prev", "mal_link_keep", "trial_dol_safety", "safety_own_share", "safety_trial_total",
        "stone_factor_flag", "link_trial_own", "link_trial_y", "link_trial_x"}},
      {"old_eye_move_pass", [&](GoEngine& g) { old_eye_move_pass(g, map); }, {}},
      {"old_eye_space_pass", [&](GoEngine& g) { old_eye_space_pass(g, map); }, {}},
      {"make_old_mal_map", [&](GoEngine& g) { make_old_mal_map(g, map); }, {}},
      {"old_contact_point_pass", [&](GoEngine& g) {
         g.move_number = 80;
         old_contact_point_pass(g, map, 2.6f);
         g.move_number = before_move;
       }, {}},
      // The capture search and the territory count leave their usual traces.
      {"old_territory_entry_values", [&](GoEngine& g) { old_territory_entry_values(g, map, 1.0f); },
       {"search_result", "eye_pan"}},
      {"make_old_rule_map", [&](GoEngine& g) { make_old_rule_map(g, map); }, {}},
      // The tactical services it runs keep their own scratch: the shape scan's
      // killing and saving moves, the two-liberty attack's eye marks, the search's linked chains.
      {"make_old_attack_map", [&](GoEngine& g) { make_old_attack_map(g, map); },
       {"point_mark", "dol_value", "kill_move_x", "kill_move_y", "save_move_x", "save_move_y", "eye_pan",
        "linked_dol_count"}},
      {"wedge readers", [&](GoEngine& g) {
         for (int x = 2; x <= 12; ++x)
           for (int y = 2; y <= 12; ++y)
             if (g.pan[x][y] == 0)
               for (int c : {1, -1}) {
                 // Each point is tried for both colours on the same engine, so a trial stone left
                 // behind at one point would also disturb the points after it.
                 old_wedge_value(g, map, x, y, c, 1.0f);
                 old_wedge_pair_value(g, map, x, y, c, 1.0f);
                 old_atari_wedge_value(g, map, x, y, c, 1.5f);
               }
       }, {"dol_value"}},
      {"old_point_trial_values", [&](GoEngine& g) { old_point_trial_values(g, map, 1, 1.3f); },
       {"point_mark", "dol_value"}},
      {"old_upperup_pass", [&](GoEngine& g) { old_upperup_pass(g, map, 1.4f); }, {}},
      {"old_scaled_point_pass", [&](GoEngine& g) { old_scaled_point_pass(g, map, 1.6f); }, {}},
      {"push-block trial readers", [&](GoEngine& g) {
         // Occupied points this time: the reader is given the point of a standing stone, and both
         // colours are tried whatever the stone's own.
         for (int x = 2; x <= 18; ++x)
           for (int y = 2; y <= 18; ++y)
             if (g.pan[x][y] != 0)
               for (int c : {1, -1}) old_push_block_trial_values(g, x, y, map, c, 1.0f);
       }, {}},
      {"old_group_fight_driver", [&](GoEngine& g) { old_group_fight_driver(g, map, 0.85f); }, {"point_mark"}},
      {"make_old_shape_map", [&](GoEngine& g) { make_old_shape_map(g, map); }, {"point_mark"}},
      // The readers into the final re-evaluation map, at every empty point for both colours.
      {"final map readers", [&](GoEngine& g) {
         for (int x = 2; x <= 12; ++x)
           for (int y = 2; y <= 12; ++y)
             if (g.pan[x][y] == 0)
               for (int c : {1, -1}) {
                 // These calls take no map argument; their results go into the engine, which is
                 // why final_map1 is skipped for this row.
                 jump_peep_value(g, x, y, c, 1.0f);
                 knight_cut_value(g, x, y, c, 1.0f);
                 rescue_capture_value(g, x, y, c, 1.0f);
                 capture_threat_value(g, x, y, c, 1.0f);
                 connect_point_value(g, x, y, c);
                 corner_cut_value(g, x, y, c, 1.0f);
               }
         for (int c : {1, -1}) third_line_shape_values(g, c, 1.0f);
         for (int m = 1; m <= g.malnumber; ++m)
           if (g.mal_stones[m] > 0) first_line_push_scan(g, m, map, 1.0f);
       }, {"final_map1", "search_result", "linked_dol_count"}},
  };
  const auto before = copy_engine(e);
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.name);
    r.run(e);
    // Copying these figures back hides their change for this row alone, while all fields outside
    // its skip list are still compared.
    if (std::string(r.name) == "make_conn_map_old")
    {
      // The link rows are kept in each chain's previous row, and the move
      // safety evaluation keeps its per-group figure of the last trial.
      for (int m = 0; m < kMalCap; ++m) e.mal_ptr(m)->attack_after_trial = before->mal_ptr(m)->attack_after_trial;
      std::memcpy(e.link_prev_rows, before->link_prev_rows, sizeof e.link_prev_rows);
      std::memcpy(e.link_prev_self, before->link_prev_self, sizeof e.link_prev_self);
    }
    DiffOptions opt;
    opt.skip = r.left_changed;
    // A mismatch does not stop the loop, so the remaining rows still run.
    EXPECT_EQ(engine_diff(*before, e, opt), "");
    // Restores the skipped fields too, which the comparison would not have reported.
    e = *before;
  }
}

}  // namespace
}  // namespace tavik::test

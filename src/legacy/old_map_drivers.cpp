// The older shape, rule and attack map drivers: fixed passes with fixed
// weights, merged into the caller's map.
#include "choice/chain_maps.h"
#include "choice/candidates.h"
#include "endgame/cut_points.h"
#include "endgame/unwired.h"
#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"
#include "tactics/chase_maps.h"
#include "tactics/cut_values.h"
#include "tactics/old_attack_maps.h"
#include "tactics/search_entry.h"

namespace tavik {

// The older shape values: side cuts, wedges, inner points, bends and contacts,
// cuts and edge contacts, quiet points, second-line blocks, group fights and
// group extensions, merged into map.
void make_old_shape_map(GoEngine& e, MoveMap map) {
  MoveMap a = {}, b = {};
  side_cut_values_old(e, map, 2.5f);
  old_side_shape_values(e, map, 1.2f);
  old_inner_point_pass(e, map, 1.5f);
  old_upperup_pass(e, a, 1.4f);
  old_contact_point_pass(e, b, 2.6f);
  merge_max(e, a, b);
  merge_max_03_min(e, map, a);
  fill_value_map(e, a, 0);
  cut_point_pass(e, a);
  fill_value_map(e, b, 0);
  old_edge_contact_pass(e, b, 1.0f);
  merge_max_03_min(e, a, b);
  fill_value_map(e, b, 0);
  eval_quiet_points_old(e, b, 0.8f);
  merge_max_03_min(e, a, b);
  old_scaled_point_pass(e, a, 1.6f);
  old_group_fight_driver(e, a, 0.85f);
  merge_max_half_min(e, map, a);
  fill_value_map(e, a, 0);
  old_mal_extension_pass(e, a, 1.0f);
  merge_max_03_min(e, map, a);
}

// The older point-rule, third-line contact and chain liberty values, added into map.
void make_old_rule_map(GoEngine& e, MoveMap map) {
  MoveMap a = {};
  eval_point_rules_old(e, a, 1.0f);
  merge_max_03_min(e, map, a);
  third_line_contact_values(e, map, 1.0f);
  old_mal_map_pass(e, map, 0.07f);
}

// The older attack values: shapes of both colours, chases, two-liberty attacks,
// tentative attacks, cuts and wedges, mended diagonals and weak-chain searches.
void make_old_attack_map(GoEngine& e, MoveMap map) {
  MoveMap x = {}, y = {};
  const int c = e.cur_side;
  shape_point_scan(e, 1, x, 2.2f);
  shape_point_scan(e, -1, x, 2.2f);
  chase_weak_dols(e, c, x, 1.0f);
  old_two_face_attack_map(e, y, 1.0f);
  merge_max(e, x, y);
  old_tentative_attack_scores(e, x, 1.0f);
  fill_value_map(e, y, 0);
  old_point_trial_values(e, y, c, 1.3f);
  merge_max_03_min(e, x, y);
  fill_value_map(e, y, 0);
  old_point_count_values(e, y, c, 0.65f);
  merge_max_03_min(e, x, y);
  fill_value_map(e, y, 0);
  old_weak_dol_search_map(e, y, 0.35f);
  merge_max_half_min(e, map, y);
  merge_max_half_min(e, map, x);
}

}  // namespace tavik

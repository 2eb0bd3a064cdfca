// The position analysis: think-block reset, chain layer, groups, group life,
// two group-safety passes, the joseki map and the opening-book shortcut.
#include "groups/eye_space.h"
#include "groups/mal_build.h"
#include "groups/small_dol_eyes.h"
#include "choice/analysis.h"

#include <algorithm>
#include <cstring>

#include "board/trace.h"
#include "choice/check.h"
#include "groups/gung.h"
#include "groups/urgent_mals.h"
#include "groups/weight_curves.h"
#include "groups/safety_parts.h"
#include "groups/safety_corrections.h"
#include "groups/move_safety.h"
#include "groups/mal_size.h"
#include "groups/life_by_eyes.h"
#include "groups/final_safety.h"
#include "groups/attack_target.h"
#include "board/capacity.h"
#include "groups/life_grades.h"
#include "groups/urgency.h"
#include "joseki/jung_map.h"
#include "links/chain_worth_pass.h"
#include "links/chain_safety.h"
#include "links/link_matrix.h"
#include "shapes/urgent_tactic.h"
#include "tactics/hogu_face.h"
#include "tactics/status.h"
#include "territory/force.h"
#include "territory/territory_maps.h"
#include "territory/mal_extension.h"
#include "territory/mal_carry.h"

namespace tavik {
namespace {

// Group ids that can be real groups of the analysis.
constexpr int kRealMalEnd = kMalInvalidFrom;

// The tables of the previous groups that the carry-over matches the new ones against.
struct PreviousGroups {
  int mal_dol[kDolCap];
  int mal_stones[kMalCap];
  int carried[kMalCap];  // 1 for a new group whose data was carried over
};

// Clears a per-point plane, cells 0..19 of both axes.
template <class T>
void clear_plane(T (&plane)[21][21]) {
  for (int x = 0; x <= 19; ++x)
    for (int y = 0; y <= 19; ++y) plane[x][y] = 0;
}

// Whether group m has stones.
bool has_stones(const GoEngine& e, int m) { return e.mal_stones[m] >= 1; }

// Starts every think with the same flags, planes and scratch words.
void reset_think_block(GoEngine& e) {
  e.opening_bias = e.move_number < 100 ? static_cast<float>((1.0 - 0.01 * e.move_number) * 0.025) : 0.0f;
  e.urgent_move_flag = 0;
  e.cut_followup_flag = 0;
  e.split_relink_flag = 0;
  e.reference_value = 0;
  e.combine_mode = 0;
  e.compress_limit = 0;
  e.analysis_side = 0;
  e.life_read_path = 0;
  e.groups_ready = 0;
  e.dol_links_saved = 0;
  e.mal_links_saved = 0;
  e.first_safety_done = 0;
  e.eye_gain_pass = 0;
  e.life_eval_pass = 0;
  e.eye_cell_count = 0;
  e.move_reason = 0;
  e.status_reading = 0;
  e.recheck_index = 0;
  e.recheck_mark = 0;
  e.recheck_escape_flag = 0;
  e.recheck_type_flag = 0;
  e.recheck_rec_value = 0;
  e.safety_conn_factor = 0.0f;
  e.endangered_mal = 0;
  e.trial_stone_status = 0;
  std::memset(e.end_share_flag, 0, sizeof e.end_share_flag);
  for (float& w : e.final_shape_weight) w = 0.0f;
  for (float& w : e.recheck_factor) w = 0.0f;
  for (float& w : e.lookahead_factor) w = 0.0f;
}

// Clears the per-position planes that the producers and the combiner share.
// The capture values of the last position go too: they belong to it alone.
void clear_position_planes(GoEngine& e) {
  clear_plane(e.rec_plane);
  clear_plane(e.exempt_map);
  clear_plane(e.blend_weight_map);
  clear_plane(e.reason_map1);
  clear_plane(e.reason_map2);
  clear_plane(e.final_map1);
  clear_plane(e.final_map2);
  clear_plane(e.capture_value_map);
  clear_plane(e.final_map3);
  clear_plane(e.trial_strength);
  clear_plane(e.trial_strength_opp);
}

// Empties the group table, keeping the previous chain-to-group table and the
// group sizes for the carry-over.
void clear_groups(GoEngine& e, PreviousGroups& prev) {
  for (int m = 1; m < kRealMalEnd; ++m) prev.mal_stones[m] = e.mal_stones[m];
  clear_mal_tables(e);
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) e.dol_ptr(d)->cut_mark = 0;
}

// Builds the groups from the chains and their first figures.
void build_groups(GoEngine& e, PreviousGroups& prev) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] >= 1) make_mal(e, d);
  e.real_dolnumber = e.dolnumber;
  e.real_malnumber = e.malnumber;
  for (int m = 1; m <= e.malnumber; ++m) {
    make_mal_zone(e, m);
    for (int j = 1; j <= e.malnumber; ++j) e.mal_ptr(m)->mal_link[j] = 0.0f;
  }
  for (int m = 1; m <= e.malnumber; ++m)
    if (has_stones(e, m)) e.mal_ptr(m)->face_sum = mal_face_sum(e, m);
  fill_mal_connections(e);
  seed_mal_safety(e);
  make_mal_size(e);
  if (e.move_number >= 2) carry_mal_data(e, prev.mal_stones, prev.mal_dol, prev.carried);
  for (int m = 1; m <= e.malnumber; ++m) e.mal_ptr(m)->saf_first = 1.0f;
  for (int m = 1; m <= e.malnumber; ++m)
    if (has_stones(e, m)) mal_extension_moves(e, m, 1);
  for (int m = 1; m <= e.malnumber; ++m)
    if (has_stones(e, m)) mal_face_point_values(e, m);
  e.eye_gain_pass = 1;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    int a = 0;
    int b = 0;
    e.dol_ptr(d)->status_cache = e.dol_stones[d] >= 1 ? std::min(dol_eye_gain(e, d, &a, &b, 1), 2) : 0;
  }
  e.eye_gain_pass = 0;
  chain_best_neighbour_mal(e);
  // The board stands still over the two eye planes: each diagonal point's
  // answers are worked out once.
  DiagEyeMemo memo{};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const bool empty = e.pan[x][y] == 0;
      e.eye_value_black[x][y] = empty ? eye_point_value(e, x, y, 1, memo) : 0.0f;
      e.eye_value_white[x][y] = empty ? eye_point_value(e, x, y, -1, memo) : 0.0f;
    }
}

// Clears the vital-point grid of a group.
void clear_point_grid(MalRecord* r) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) r->point_value_grid[x][y] = 0.0f;
}

// Marks a group as settled with no attack and no vital moves.
void settle_attack(MalRecord* r) {
  r->attack_flag = 0;
  r->attack_flag_saved = 0;
  r->sunsu_move_x[0] = 0;
  r->husu_move_x[0] = 0;
}

// At level 1 a group's worth follows its eye space alone.
void level1_group_life(GoEngine& e, int m) {
  MalRecord* r = e.mal_ptr(m);
  r->life_code = 0;
  r->life_grade = 0;
  r->aghr_life = 0;
  clear_point_grid(r);
  settle_attack(r);
  r->p = 0.0f;
  r->eye_space = mal_space_value(e, m);
  r->gung = level1_gung(r->eye_space);
}

// The eye estimate of a group from its eye reading, capped by the status of a lone chain.
void estimate_eye_space(GoEngine& e, int m) {
  MalRecord* r = e.mal_ptr(m);
  const int level = e.level;
  float est;
  if (level <= 2 && r->life_code >= 5) {
    est = r->life_code >= 6 ? 50.0f : 30.0f;
  } else {
    e.eye_cell_count = -1;
    est = mal_eye_space_value(e, m);
  }
  float est0 = est;
  if (r->anti_point_x[0] != 0) {
    if (level == 5)
      est = std::min(static_cast<float>(mal_vital_point_trial(e, m, est) + 6.0), est0);
    else
      est = static_cast<float>(0.9 * est);
  }
  if (e.mal_dol_count[m] == 1) {
    static constexpr float kCap[4] = {0.0f, 13.0f, 18.0f, 25.0f};  // by status 0..3
    const int st = e.dol_status[r->mal_dols[1]];
    if (st >= 0 && st <= 3) {
      est0 = std::min(est0, kCap[st]);
      est = std::min(est, kCap[st]);
    }
  }
  if (est < est0 - 4.0) {
    r->eye_space = est0 < 17.0f ? est0 : std::max(static_cast<float>((est + est0) * 0.5), 17.0f);
  } else {
    const double w = r->ext_value > 0.5f ? 1.0 : 2.0 * r->ext_value;
    r->eye_space = static_cast<float>((1 - w) * est0 + w * est);
  }
}

// Sets the worth of an attacked group from its life grade.
void gung_by_grade(GoEngine& e, int m) {
  MalRecord* r = e.mal_ptr(m);
  const int g = eval_mal_sunsu_husu(e, m);
  const int gi = static_cast<int>(r->gung);
  const double x = r->ext_value;
  if (g >= 9) {
    r->gung = x < 0.01 ? 70.0f : x < 0.02 ? 60.0f : x < 0.03 ? 50.0f : static_cast<float>(0.6 * gi + 24.0);
  } else if (g == 8) {
    r->gung = static_cast<float>(0.4 * gi + 30.0);
  } else if (g == 7) {
    r->gung = x < 0.01   ? 20.0f
              : x < 0.02 ? static_cast<float>(0.1 * gi + 20.0)
              : x < 0.03 ? static_cast<float>(0.15 * gi + 20.0)
              : x < 0.04 ? static_cast<float>(0.2 * gi + 20.0)
                         : static_cast<float>(0.3 * gi + 20.0);
  } else if (g == 6) {
    r->gung = 18.0f;
  } else if (g == 5) {
    r->gung = 14.5f;
  } else if (g == 4) {
    r->gung = 11.0f;
  } else if (g == 3 && r->life_code >= 2 &&
             ((x > 0.018 && e.color_of_mal[m] == e.cur_side) ||
              (x > 0.035 && e.color_of_mal[m] == -e.cur_side))) {
    adjust_mal_gung(e, m);
    const float v = r->p_size > 25.0f ? 0.5f : static_cast<float>(0.02 * r->p_size);
    r->husu_move_value[1] = v;
    r->sunsu_move_value[1] = v;
    r->attack_flag = 1;
  } else {
    if (r->life_code <= 2) r->gung = static_cast<float>(0.5 * r->gung);
    r->attack_flag = 0;
  }
}

// The life evaluation of one group at level 2 and above.
void group_life(GoEngine& e, int m) {
  MalRecord* r = e.mal_ptr(m);
  const int level = e.level;
  e.life_eval_pass = 1;
  const int c = r->life_code;
  if (c >= 8 || (c == 7 && level <= 2)) {
    r->gung = 70.0f;
    r->eye_space = 50.0f;
    clear_point_grid(r);
    settle_attack(r);
    r->life_grade = 9;
    r->aghr_life = 0;
    return;
  }
  const bool small = c <= 3;
  bool read_life = true;
  if (c <= 2) {
    if (r->ext_value >= 0.1f) {
      e.point_word1 = e.eye_read_mode = e.life_read_path = 0;
      read_life = false;
    } else {
      e.point_word1 = e.eye_read_mode = 1;
    }
  } else {
    const int mode = (c != 3 && level == 5 && e.house_margin > 10) ? 2 : 0;
    e.point_word1 = e.eye_read_mode = mode;
  }
  if (read_life) r->life_code = mal_life_by_eyes(e, m);
  if (e.life_read_path == 2) r->aghr_life = 1;
  estimate_eye_space(e, m);
  r->p = r->aghr_life == 1 ? 0.0f : mal_capture_potential(e, m);
  const float es = r->eye_space;
  e.eye_read_mode = es > 18.0f ? 2 : es >= 9.0f ? 0 : 1;
  e.point_word1 = es > 20.0f ? 2 : es >= 7.5f ? 0 : 1;
  if (small && es > 20.0f) r->eye_space = static_cast<float>(20.0 + 0.7 * (es - 20.0));
  if (level == 5 || r->ext_value < 0.07f) eval_mal_urgency(e, m);
  r->attack_flag = eval_mal_gung(e, m);
  if (r->attack_flag == 1) adjust_mal_gung(e, m);
  clear_attack_flag_by_neighbours(e, m);
  if (r->attack_flag == 2 && level <= 2 && r->life_code != 3) r->attack_flag = 0;
  e.life_eval_pass = 0;
  if (r->attack_flag == 2) gung_by_grade(e, m);
  if (r->gung >= 50.0f && mal_mean_dol_safety(e, m) > 0.95) r->gung = 70.0f;
  r->attack_flag_saved = r->attack_flag;
}

// Judges the life and worth of every group that was not carried over.
void judge_groups(GoEngine& e, const PreviousGroups& prev) {
  const auto judged = [&](int m) { return has_stones(e, m) && prev.carried[m] == 0; };
  if (e.level <= 1) {
    for (int m = 1; m <= e.malnumber; ++m)
      if (judged(m)) level1_group_life(e, m);
    return;
  }
  for (int m = 1; m <= e.malnumber; ++m)
    if (judged(m)) {
      MalRecord* r = e.mal_ptr(m);
      r->life_grade = 0;
      r->aghr_life = 0;
      r->life_code = mal_space_grade(e, m);
    }
  for (int m = 1; m <= e.malnumber; ++m)
    if (judged(m)) group_life(e, m);
}

// Gives every group its safety from its parts and its links.
void group_link_safeties(GoEngine& e) {
  for (int m = 1; m <= e.malnumber; ++m)
    if (has_stones(e, m)) make_mal_p_saf(e, m);
}

// Sets every group's safety from its links.
void link_safeties(GoEngine& e) {
  for (int m = 1; m <= e.malnumber; ++m)
    if (has_stones(e, m)) e.mal_ptr(m)->saf = mal_link_safety(e, m, 1, e.mal_ptr(m)->p_saf);
}

// The two group-safety passes, the joseki map between them.
void group_safety_passes(GoEngine& e, MoveMap jung, bool with_jung) {
  flag_lone_side_stones(e);
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] < 1) continue;
    int a = 0;
    int b = 0;
    int c = 0;
    face_gain_list(e, d, &a, &b, &c);
  }
  group_link_safeties(e);
  link_safeties(e);
  e.groups_ready = 1;
  mal_value_pass(e, 0);
  final_mal_safety_pass(e);
  rebuild_force_sums(e);
  if (with_jung) make_jung_map(e, jung);
  for (int m = 1; m <= e.malnumber; ++m) e.mal_ptr(m)->saf_first = e.mal_ptr(m)->saf;

  e.first_safety_done = 1;
  group_link_safeties(e);
  build_dol_links(e);
  fill_mal_connections(e);
  for (int m = 1; m <= e.malnumber; ++m)
    if (has_stones(e, m)) mal_extension_moves(e, m, 1);
  for (int m = 1; m <= e.malnumber; ++m)
    if (has_stones(e, m)) mal_face_point_values(e, m);
  link_safeties(e);
  empty_mal_pass(e);
  final_mal_safety_pass(e);
  apply_safety_corrections(e);
  mal_value_pass(e, 1);
  update_hoguface(e);
  update_dol_values_full(e);
  refresh_mal_sizes(e);
  pick_mal_attack_target(e);
  update_dol_safety(e);
}

}  // namespace

// Brings the stone forces, the strong-stone planes, the tiger's-mouth
// liberties, the chain safety and the chains' move lists up to date.
void refresh_chain_layer(GoEngine& e) {
  init_force(e);
  make_strength_maps(e);
  update_hoguface(e);
  update_dol_safety(e);
  full_re_force(e);
  prune_dol_move_lists(e);
}

namespace {

// The analysis; for a count it leaves out the urgent local move, the joseki
// map and the book shortcut.
void analyse(GoEngine& e, MoveMap jung, bool for_think) {
  PreviousGroups prev;
  std::memset(&prev, 0, sizeof prev);
  reset_think_block(e);
  std::memcpy(prev.mal_dol, e.mal_dol, sizeof prev.mal_dol);
  std::memset(e.mal_dol, 0, sizeof e.mal_dol);
  e.analysis_side = e.cur_side;
  mark_points_near_short_enemies(e);
  clear_position_planes(e);
  e.candidate_count = 18;
  e.eye_read_mode = 0;
  e.point_word2 = 0;
  e.shape_count = 0;

  refresh_chain_layer(e);
  clear_groups(e, prev);
  build_dol_links(e);
  update_dol_safety(e);
  update_dol_values_fast(e);
  if (e.level >= 2) {
    reread_dols_near_last_moves(e);
    build_dol_links(e);
  }
  if (for_think) {
    MoveMap local = {};
    find_urgent_local_move(e, e.cur_side, local);
    // A tactic the board refuses is no tactic: the analysis goes on.
    if (e.urgent_move_flag == 1 && !is_playable_move(e, e.chosen_x, e.chosen_y)) e.urgent_move_flag = 0;
    if (e.urgent_move_flag == 1) {
      // The groups are not rebuilt in this think; the previous ones stay on
      // record so that the next think can carry their data over.
      std::memcpy(e.mal_dol, prev.mal_dol, sizeof e.mal_dol);
      for (int m = 1; m < kRealMalEnd; ++m) e.mal_stones[m] = prev.mal_stones[m];
      return;
    }
  }

  build_groups(e, prev);
  judge_groups(e, prev);
  group_safety_passes(e, jung, for_think);
  if (for_think && opening_book_shortcut(e, jung)) return;

  if (e.move_number <= 26)
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) e.mal_mark_map[x][y] = 0;
  make_trial_stone_maps(e);
  mark_urgent_mals(e);
  dump_groups(e);
}

}  // namespace

// Analyses the position for the think and fills the jung map; may set
// urgent_move_flag with the move in chosen_x, chosen_y.
void analyse_position(GoEngine& e, MoveMap jung) { analyse(e, jung, true); }

// Analyses the position for a territory count, without the urgent local move,
// the joseki map and the book shortcut.
void analyse_for_score(GoEngine& e) {
  MoveMap unused = {};
  analyse(e, unused, false);
}

// The opening-book shortcut: in the first moves at the lower levels the
// playable empty point with the greatest joseki value of at least 10 is the move.
bool opening_book_shortcut(GoEngine& e, MoveMap jung) {
  const int n = e.move_number;
  const int level = e.level;
  if (!((n <= 15 && level <= 2) || (n <= 10 && level <= 4))) return false;
  int best = 9;
  bool found = false;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || jung[x][y] <= best || !is_playable_move(e, x, y)) continue;
      best = jung[x][y];
      e.chosen_x = x;
      e.chosen_y = y;
      found = true;
    }
  if (found) e.urgent_move_flag = 1;
  return found;
}

// The worth of a group at level 1, from its eye space alone.
float level1_gung(float eye_space) {
  const float s = eye_space;
  return s > 40.0f ? 50.0f : s > 30.0f ? static_cast<float>(30.0 + 2 * (s - 30.0)) : s;
}

// Hands every group's safety to each of its chains, which carry it into the next analysis.
void dump_groups(GoEngine& e) {
  for (int m = 1; m <= e.malnumber; ++m) {
    if (!has_stones(e, m)) continue;
    const MalRecord* r = e.mal_ptr(m);
    for (int k = 1; k <= e.mal_dol_count[m]; ++k) {
      const int d = r->mal_dols[k];
      if (d >= 1 && d < kDolCap && e.dol_stones[d] >= 1) e.dol_ptr(d)->mal_safety = r->saf;
    }
    debug_trace("group");
  }
}

}  // namespace tavik

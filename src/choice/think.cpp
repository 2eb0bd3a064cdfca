// The think: position analysis, the four ways out (urgent move, rescue of the
// endangered group, urgent rules, general path), the producers of the
// component maps in their fixed order, the per-point combination, the
// post-processing and the final selection.
#include "choice/think.h"

#include <cstring>

#include "board/board.h"
#include "choice/analysis.h"
#include "choice/check.h"
#include "choice/combiner.h"
#include "choice/final_select.h"
#include "choice/house_count.h"
#include "choice/atari_extension.h"
#include "choice/chain_maps.h"
#include "choice/endangered.h"
#include "choice/post_process.h"
#include "choice/saving_moves.h"
#include "choice/connection_map.h"
#include "choice/capture_threat.h"
#include "choice/candidates.h"
#include "choice/urgent_rules.h"
#include "endgame/end_map.h"
#include "groups/attack_values.h"
#include "groups/escape_maps.h"
#include "groups/life_map.h"
#include "groups/map_corrections.h"
#include "groups/weak_pairs.h"
#include "shapes/edge_strip.h"
#include "shapes/move_comments.h"
#include "shapes/standin_shape_rules.h"
#include "shapes/w1_evaluator.h"

#include "shapes/type_map.h"
#include "tactics/status.h"
#include "territory/territory_maps.h"
#include "territory/mal_extension.h"
#include "territory/mal_carry.h"

namespace tavik {

// Whether the gated pass runs at the engine's level: the connection map and
// the weak pairs from level 2, the saving moves from 3, the rec refill at 5.
bool gate_open(const GoEngine& e, LevelGate g) {
  switch (g) {
    case LevelGate::kConnMap:
    case LevelGate::kWeakPairs:
      return e.level >= 2;
    case LevelGate::kSavingMoves:
      return e.level >= 3;
    case LevelGate::kRecRefill:
      return e.level >= 5;
  }
  return false;
}

// Whether the answer next to the opponent's last stone is worth playing: above
// 50 times the best trial move value on the board, or 1000 and more.
bool defence8_answer_stands(const GoEngine& e, int best) {
  return best > 50.0 * e.trial_move_value[0][0] || best >= 1000;
}

namespace {

// Reads every chain that was never searched once per game, and starts its
// group safety at 0.4.
void first_think_of_game(GoEngine& e) {
  if (e.think_initialised != 0) return;
  e.think_initialised = 1;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] < 1 || e.dol_ptr(d)->searched != 0) continue;
    read_dol_status(e, d, 2, 1);
    e.dol_ptr(d)->mal_safety = 0.4f;
  }
}

// The urgent rules for the endangered group m, in their fixed order; true when
// one of them decided the move. A rejected last rule leaves the general path.
bool urgent_rules(GoEngine& e, CandidateMaps& c, int m) {
  using Rule = bool (*)(GoEngine&, int, MoveMap);
  // How a rule that decided hands its choice map on: 0 through the candidate
  // check, 1 through the urgent selection.
  struct Step {
    Rule rule;
    int selection;
  };
  static constexpr Step kRules[] = {{defence4, 0}, {attack3, 1}, {attack4, 1}, {defence5, 1},
                                    {defence6, 0}, {defence7, 0}};
  for (const Step& s : kRules) {
    if (!s.rule(e, m, c.choice)) continue;
    if (s.selection == 1) {
      select_urgent(e, c.val, c.cand_x, c.cand_y, c.choice, c.mal_life);
    } else {
      take_top_candidates(e, c.choice, c.val, c.cand_x, c.cand_y);
      check_candidates(e, c.val, c.cand_x, c.cand_y);
    }
    return true;
  }
  if (!defence8(e, m, c.choice)) return false;
  take_top_candidates(e, c.choice, c.val, c.cand_x, c.cand_y);
  check_candidates(e, c.val, c.cand_x, c.cand_y);
  if (defence8_answer_stands(e, c.val[1])) return true;
  // The general path starts afresh: the rejected check's pass decision does not stand.
  e.pass_flag = 0;
  return false;
}

// Fills the component maps of the general path, in their fixed order.
void fill_component_maps(GoEngine& e, CandidateMaps& c) {
  e.candidate_count = 18;
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] >= 1) e.mal_ptr(m)->attack = mal_attack_value(e, m);
  capture_threat_prepass(e);
  make_se_map(e, c.se);
  fill_end_map(e, c.end);
  make_jip_map(e, c.jip, c.rec);
  if (gate_open(e, LevelGate::kRecRefill)) fill_rec_map(e, c.rec, 1.0f);
  eval_shape_moves(e, e.cur_side, c.pierce);
  if (gate_open(e, LevelGate::kConnMap)) make_conn_map(e, c.conn, 1.0f, c.connf);
  make_mal_life_map(e, c.mal_life);
  chain_attack_defence_maps(e, c.kill, c.rec);
  add_kill_values(e, c.kill, c.mal_life);
  make_type_map(e, e.cur_side, c.type);
  adjust_pierce_map(e, c.pierce, c.type);
  mal_point_map_pass(e, c.rec, c.pierce, c.kill, c.conn, c.type, c.connf);
  make_esc_map(e, c.esc);
  make_esc2_map(e, c.esc2);
  set_compress_limit(e, c.se, c.esc, c.esc2);
  if (gate_open(e, LevelGate::kWeakPairs)) weak_mal_pair_values(e, c.mal_life, c.kill, 1.0f);
}

// Combines the components into one value per empty legal point, post-processes
// the combined map into the choice map and hands the best points to the final
// selection.
void combine_and_select(GoEngine& e, CandidateMaps& c) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) continue;
      c.combined[x][y] = combine_move_value(
          e, x, y, c.se[x][y], c.sunsu_make[x][y], c.mal_life[x][y], c.jip[x][y], c.esc[x][y],
          c.esc2[x][y], c.esc3[x][y], c.end[x][y], c.rec[x][y], c.pierce[x][y], c.kill[x][y],
          c.conn[x][y], c.anti_conn[x][y], c.type[x][y], c.connf[x][y]);
    }
  apply_contact_boost(e, c.combined);
  clear_end_between_jung(e, c.jung, c.end);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (counter_atari_veto(e, x, y)) c.combined[x][y] = 0;
  copy_value_map(e, c.choice, c.jung);
  merge_by_quadrant(e, c.choice, c.combined);
  add_local_shape_values(e, c.choice, 1.0f);
  add_local_shape_values(e, c.end, 1.0f);
  hogu_eye_point_damp(e, c.choice);
  take_top_candidates(e, c.choice, c.val, c.cand_x, c.cand_y);
  e.reference_value = c.val[2];
  damp_end_near_jung(e, c.jung, c.end);
  final_select(e, c.val, c.cand_x, c.cand_y, c.jung, c.se, c.sunsu_make, c.mal_life, c.jip, c.esc,
               c.esc2, c.esc3, c.end, c.rec, c.pierce, c.kill, c.conn, c.anti_conn, c.type);
}

// The ways out before the general path; true when one of them decided.
bool early_way_out(GoEngine& e, CandidateMaps& c) {
  if (e.urgent_move_flag == 1) {
    c.cand_x[1] = e.chosen_x;
    c.cand_y[1] = e.chosen_y;
    return true;
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) c.connf[x][y] = 0.0f;
  count_house(e, 0);
  const int m = find_endangered_mal(e);
  // A rescue the board refuses is no rescue: the think goes on without it.
  if (e.urgent_move_flag == 1 && !is_playable_move(e, e.chosen_x, e.chosen_y)) e.urgent_move_flag = 0;
  if (e.urgent_move_flag == 1) {
    e.candidate_count = 1;
    c.cand_x[1] = e.chosen_x;
    c.cand_y[1] = e.chosen_y;
    c.urgent_val[1] = 3000;
    check_endangered_dols(e, c.urgent_val, c.cand_x, c.cand_y, c.mal_life);
    final_shape_check(e, e.cur_side, c.mal_life, c.cand_x, c.cand_y, c.urgent_val);
    return true;
  }
  if (gate_open(e, LevelGate::kSavingMoves)) {
    collect_saving_moves(e);
    dol_rescue_values(e);
  }
  return m >= 1 && urgent_rules(e, c, m);
}

}  // namespace

// Runs the think on a working set the caller provides; every map starts at 0.
void think_with(GoEngine& e, CandidateMaps& c) {
  std::memset(&c, 0, sizeof c);
  first_think_of_game(e);
  MoveMap comment_map = {};  // handed through the comment rules, which do not read it
  analyse_position(e, c.jung);
  // The comment of the last moves, unless the analysis has decided the move.
  if (e.urgent_move_flag == 0) {
    e.move_comment = 0;
    move_comment_scan(e, 0, comment_map);
  }
  if (!early_way_out(e, c)) {
    fill_component_maps(e, c);
    combine_and_select(e, c);
  }
  for (int& w : e.captured_last) w = 0;
  e.chosen_x = c.cand_x[1];
  e.chosen_y = c.cand_y[1];
  move_comment_scan(e, 1, comment_map);
}

// Chooses the engine's move for cur_side: leaves it in chosen_x, chosen_y, or sets pass_flag.
void think(GoEngine& e) {
  CandidateMaps c;
  think_with(e, c);
}

}  // namespace tavik

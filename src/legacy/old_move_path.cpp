// The older computer move: the corner sequence book, the key chain and key
// group rules, a shortened position analysis and the save-or-kill choice.
#include <algorithm>
#include <cstring>

#include "api/game_view.h"
#include "board/board.h"
#include "board/points.h"
#include "choice/analysis.h"
#include "choice/candidates.h"
#include "choice/move_driver.h"
#include "choice/saving_moves.h"
#include "groups/eye_space.h"
#include "groups/life_by_eyes.h"
#include "groups/life_grades.h"
#include "groups/life_map.h"
#include "groups/mal_build.h"
#include "groups/mal_size.h"
#include "groups/small_dol_eyes.h"
#include "legacy/old_engine.h"
#include "links/chain_safety.h"
#include "links/chain_worth_pass.h"
#include "links/link_matrix.h"
#include "tactics/hogu_face.h"
#include "tactics/status.h"
#include "territory/force.h"
#include "territory/mal_carry.h"

namespace tavik {

namespace {

// Candidate lists of the think: entries 1..49.
constexpr int kOldCandidateCap = 50;

// True when a stone of the side to move may stand on (x,y): on the board,
// empty and not a suicide (a ko retake is the driver's test).
bool playable(GoEngine& e, int x, int y) {
  return on_board(x, y) && e.pan[x][y] == 0 && !is_illegal_point(e, x, y, e.cur_side);
}

// The chain or group on the key point, 0 when the point lies off the tables.
int key_dol(const GoEngine& e) {
  const int x = e.key_point_x, y = e.key_point_y;
  return x >= 0 && x <= 20 && y >= 0 && y <= 20 ? e.dol_pan[x][y] : 0;
}
int key_mal(const GoEngine& e) {
  const int x = e.key_point_x, y = e.key_point_y;
  return x >= 0 && x <= 20 && y >= 0 && y <= 20 ? e.mal_pan[x][y] : 0;
}

// The first book answer in scan order decides: returns true with the code.
bool book_answer(GoEngine& e, MoveMap book_map, int* code) {
  corner_book_map(e, book_map);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int v = book_map[x][y];
      if (v == 10001 || v == 10002) {
        e.pass_flag = 1;
        *code = v == 10001 ? -1 : 1;
        return true;
      }
      if (v != 10000 && v != 10003 && v != 100) continue;
      if (!playable(e, x, y)) continue;  // an answer on an occupied or suicide point is passed over
      e.chosen_x = x;
      e.chosen_y = y;
      *code = v == 10000 ? 1 : v == 10003 ? 2 : 0;
      return true;
    }
  return false;
}

// The shortened position analysis: chains, links, groups, eye values and space grades.
void old_analysis(GoEngine& e) {
  std::memset(e.think_words, 0, sizeof e.think_words);
  for (int& m : e.mal_dol) m = 0;
  e.think_side = e.cur_side;
  mark_points_near_short_enemies(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.exempt_map[x][y] = e.rec_plane[x][y] = e.blend_weight_map[x][y] = e.reason_map1[x][y] = 0;
      e.final_map1[x][y] = e.final_map2[x][y] = e.capture_value_map[x][y] = e.final_map3[x][y] = 0;
      e.trial_strength[x][y] = e.trial_strength_opp[x][y] = e.husu_diff1[x][y] = e.husu_diff2[x][y] = 0.0f;
    }
  e.candidate_count = 18;
  e.analysis_mode = 0;
  e.point_word2 = 0;
  e.shape_count = 0;
  refresh_chain_layer(e);
  // The groups are dropped and built anew.
  e.malnumber = 0;
  for (int m = 1; m <= kMalLast; ++m) {
    MalRecord* r = e.mal_ptr(m);
    e.mal_dol_count[m] = 0;
    e.mal_stones[m] = 0;
    r->urgent_flag = r->think_mark2 = r->think_mark1 = r->think_mark3 = 0;
    r->think_value1 = r->think_value2 = 0.0f;
  }
  std::memset(e.mal_pan, 0, sizeof e.mal_pan);
  for (int d = 1; d <= e.dolnumber; ++d) {
    e.mal_dol[d] = 0;
    e.dol_ptr(d)->cut_mark = 0;
  }
  build_dol_links(e);
  update_dol_safety(e);
  update_dol_values_fast(e);
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) make_mal(e, d);
  e.real_dolnumber = e.dolnumber;
  e.real_malnumber = e.malnumber;
  for (int m = 1; m <= e.malnumber; ++m) {
    make_mal_zone(e, m);
    for (int n = 1; n <= e.malnumber; ++n) e.mal_ptr(m)->mal_link[n] = 0.0f;
  }
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] > 0) e.mal_ptr(m)->face_sum = mal_face_sum(e, m);
  fill_mal_connections(e);
  seed_mal_safety(e);
  make_mal_size(e);
  for (int m = 1; m <= e.malnumber; ++m) e.mal_ptr(m)->think_factor = 1.0f;
  for (int d = 1; d <= e.dolnumber; ++d) {
    int a = 0, b = 0;
    e.dol_ptr(d)->status_cache = e.dol_stones[d] > 0 ? std::min(dol_eye_gain(e, d, &a, &b, 1), 2) : 0;
  }
  chain_best_neighbour_mal(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const bool empty = e.pan[x][y] == 0;
      e.eye_value_black[x][y] = empty ? static_cast<float>(eye_point_value(e, x, y, 1)) : 0.0f;
      e.eye_value_white[x][y] = empty ? static_cast<float>(eye_point_value(e, x, y, -1)) : 0.0f;
    }
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    MalRecord* r = e.mal_ptr(m);
    r->life_grade = 0;
    r->think_mark1 = 0;
    r->life_code = mal_space_grade(e, m);
  }
}

}  // namespace

// The older think: settles the key group or picks the move that saves or kills it.
int think_old(GoEngine& e) {
  MoveMap book_map = {}, rescue_map = {};
  int values[kOldCandidateCap] = {}, xs[kOldCandidateCap] = {}, ys[kOldCandidateCap] = {};
  int code = 0;
  if (book_answer(e, book_map, &code)) return code;

  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] < 1) continue;
    read_dol_status(e, d, 3, 1);
    e.dol_ptr(d)->mal_safety = 0.401111f;
  }
  collect_saving_moves(e);

  // The key chain: an opponent's chain that can be taken, or an own chain lost.
  const int k = key_dol(e);
  const DolRecord* kr = e.dol_ptr(k);
  if (e.color_of_dol[k] == -e.cur_side && (e.dol_status[k] <= 2 || (e.dol_status[k] == 3 && kr->kill_count > 0))) {
    if (kr->kill_count <= 0) {
      e.pass_flag = 1;
      return 1;
    }
    e.chosen_x = kr->kill_x[1];
    e.chosen_y = kr->kill_y[1];
    return 1;
  }
  if (e.dol_status[k] == 0 && e.color_of_dol[k] == e.cur_side) {
    e.pass_flag = 1;
    return -1;
  }

  old_analysis(e);

  // The key group: settled by its grade, else the move that saves or kills it.
  const int g = key_mal(e);
  if (e.mal_stones[g] >= 1) {
    MalRecord* r = e.mal_ptr(g);
    r->ext_value = 0.0f;
    r->life_code = 3;
    r->eye_space = 20.0f;
    const int grade = eval_mal_sunsu_husu(e, g);
    const bool own = e.color_of_mal[g] == e.cur_side;
    if (grade >= 8 || grade <= 4) {
      e.pass_flag = 1;
      return (grade >= 8) == own ? 1 : -1;
    }
    if (own) own_mal_save_values(e, g, 30.0f, grade, 1.0f, rescue_map);
    else enemy_mal_kill_values(e, g, 30.0f, grade, 1.0f, rescue_map);
    // The saving points of the mover's own key chain in ko.
    if (e.dol_status[k] == 3 && e.color_of_dol[k] == e.cur_side)
      for (int i = 1; i <= std::min(kr->save_count, kDolMoveCap - 1); ++i)
        if (on_board(kr->save_x[i], kr->save_y[i])) rescue_map[kr->save_x[i]][kr->save_y[i]] += 10000;
    take_top_candidates(e, rescue_map, values, xs, ys);
  }
  std::memset(e.captured_last, 0, sizeof e.captured_last);
  // The first candidate a stone may stand on; none leaves (0,0).
  e.chosen_x = e.chosen_y = 0;
  for (int i = 1; i <= std::min(e.candidate_count, kOldCandidateCap - 2); ++i)
    if (values[i] > -10000 && playable(e, xs[i], ys[i])) {
      e.chosen_x = xs[i];
      e.chosen_y = ys[i];
      break;
    }
  return 0;
}

// The older computer move: runs the older think and plays its move for the engine's side.
int play_computer_move_old(GoGameView* view) {
  if (view == nullptr || view->view_engine == nullptr) return 0;
  GoEngine& e = *view->view_engine;
  e.pass_flag = 0;
  e.cur_side = -e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.point_mark[x][y] = 0;
  int code = think_old(e);
  if (e.pass_flag) return code;
  const int x = e.chosen_x, y = e.chosen_y;
  if (!on_board(x, y)) return code;  // no move was found: nothing is played
  if (is_pe_forbidden(e, x, y)) return code == 0 ? 2 : code;  // a ko retake is never played
  if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) return code;
  if (e.move_number + 1 >= kMoveCap) return code;
  ++e.move_number;
  e.move_x[e.move_number] = x;
  e.move_y[e.move_number] = y;
  make_dol(e, x, y, 1);
  e.move_pan[x][y] = e.move_number;
  copy_board_out();
  return code;
}

}  // namespace tavik

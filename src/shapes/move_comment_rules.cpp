// The comment rules, in their table order: each rule that matches at its
// reference point overwrites move_comment.
#include <cstdlib>

#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "shapes/move_comments.h"
#include "tactics/race_value.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Chains that one point's surroundings yield; the copy of code 13 keeps 29.
constexpr int kNearDolCap = 30;

// The cells of one window as the rules read them: O the side to move, E the opponent.
struct Cells {
  GoEngine& e;
  const ShapeWindow& w;
  int O, E;
  int X, Y;  // the centre point

  int pan(int k) const { return w.pan[k]; }
  bool on(int k) const { return w.pan[k] != kOffBoard; }
  bool stone(int k) const { return w.pan[k] == 1 || w.pan[k] == -1; }
  int own8(int k) const { return w.own8[k]; }
  int own4(int k) const { return w.own4[k]; }
  int enemy8(int k) const { return w.enemy8[k]; }
  int enemy4(int k) const { return w.enemy4[k]; }
  int own_class(int k) const { return w.own_class[k]; }
  int enemy_class(int k) const { return w.enemy_class[k]; }
  // The chain on cell k (0 for an empty or off-board cell).
  int dol(int k) const { return stone(k) ? w.dol[k] : 0; }
  int lib(int k) const { return stone(k) ? e.dol_face[w.dol[k]] : 0; }
  int status(int k) const { return stone(k) ? e.dol_status[w.dol[k]] : 0; }
  int atari(int k) const { return stone(k) ? e.dol_dansu[w.dol[k]][0] : 0; }
  // Distance of cell k's point to the last move.
  int distance_to_last(int k) const {
    return std::abs(w.x[k] - e.move_x[e.move_number]) + std::abs(w.y[k] - e.move_y[e.move_number]);
  }
  bool centre_inner() const { return X >= 3 && X <= 17 && Y >= 3 && Y <= 17; }
  void set(int code) const { e.move_comment = code; }
};

Cells cells_of(GoEngine& e, const ShapeWindow& w) {
  return Cells{e, w, e.cur_side, -e.cur_side, w.x[55], w.y[55]};
}

// How many chains the chain on cell k finds among its own chains around it.
int own_jump_diag_count(const Cells& s, int k) {
  s.e.found_count = 0;
  dol_side_own_jump_diag(s.e, s.dol(k));
  return s.e.found_count;
}

// Code 27: the enemy's hane at the head of two own stones, where the enemy
// stone on 37 can be captured.
void comment_27(const Cells& s) {
  GoEngine& e = s.e;
  const int O = s.O;
  const int E = s.E;
  if (!(s.pan(55) == E && s.pan(46) == E && s.pan(37) == E && s.pan(45) == O && s.pan(36) == O)) return;
  if (!(s.enemy8(55) < 3 && s.enemy8(54) == 1 && s.enemy4(57) == 0 && s.own8(57) == 0)) return;
  if (!(s.lib(45) >= 2 && s.lib(36) >= 3 && s.status(37) >= 3 && s.lib(37) != 1)) return;
  if (!(e.mal_ptr(e.mal_dol[s.dol(46)])->saf > 0.2f)) return;
  if (s.enemy_class(47) < 2 && s.lib(37) == 2) return s.set(27);
  if (!(s.lib(37) < 4 && e.level >= 2 && s.on(47) && s.on(56))) return;
  const int x47 = s.w.x[47], y47 = s.w.y[47], x56 = s.w.x[56], y56 = s.w.y[56];
  fmake_do(e, x47, y47, 1, O, 26);
  fmake_do(e, x56, y56, 1, E, 27);
  if (e.pan[s.w.x[37]][s.w.y[37]] == E) {
    const int d = e.dol_pan[s.w.x[37]][s.w.y[37]];
    mark_related_dols(e, d);
    search_dol(e, d, O, 1, 0);
    if (e.search_result == -7) s.set(27);
  }
  recover(e, x56, y56, 27);
  recover(e, x47, y47, 26);
}

// Code 2: a lone enemy stone on the second line between own strength.
void comment_2(const Cells& s) {
  if (!(s.pan(51) == kOffBoard && s.on(53) && s.on(15) && s.on(19))) return;
  if (!(s.own8(55) == 0 && s.enemy8(55) == 1 && s.enemy8(35) == 0 && s.enemy8(15) == 0 && s.enemy8(57) == 0))
    return;
  if (!(s.own8(76) + s.own8(74) > 2)) return;
  s.e.found_count = 0;
  side_dol_jump2_diag(s.e, s.E, s.X, s.Y);
  if (s.e.found_count >= 2) s.set(2);
}

// Code 7: a lone enemy stone on the third line reaching towards its friends.
void comment_7(const Cells& s) {
  if (!(s.own8(55) == 0 && s.enemy8(55) == 1 && s.own8(65) == 0 && s.enemy8(85) == 0)) return;
  if (!(s.on(53) && s.pan(51) == kOffBoard && s.enemy8(45) == 0 && s.own8(35) == 0)) return;
  if (s.enemy8(36) + s.enemy8(33) == 2 ||
      (s.enemy8(16) + s.enemy8(13) == 2 && s.own8(15) == 0 && s.enemy8(25) == 0))
    s.set(7);
}

// Code 13: an empty triangle of the enemy that links nothing firmly.
void comment_13(const Cells& s) {
  GoEngine& e = s.e;
  if (!(count_empty_triangles(e, s.X, s.Y, s.E) >= 1 && s.own4(55) == 0)) return;
  if (!(count_colour_cross(e, s.X, s.Y, s.E) < 3 && e.result_certainty < 0.5f && s.centre_inner())) return;
  const int d55 = s.dol(55);
  e.found_count = 0;
  side_dol_jump_diag(e, s.E, s.X, s.Y);
  int near[kNearDolCap];
  int n = 0;
  for (int k = 1; k <= e.found_count && n < kNearDolCap - 1; ++k) near[n++] = e.found_list[k];
  for (int k = 0; k < n; ++k)
    if (near[k] != d55 && dol_pair_link(e, near[k], d55) > 0.95f) return;
  if (e.mal_ptr(e.mal_dol[d55])->attack_flag > 0) return;
  e.found_count = 0;
  side_mal_diag(e, s.O, s.X, s.Y);
  if (e.found_count >= 2) return;
  s.set(13);
}

// Code 15: the enemy's crosscut.
void comment_15(const Cells& s) {
  const int O = s.O, E = s.E;
  if (!(s.pan(45) == O && s.pan(35) == E && s.pan(46) == E && s.pan(36) == O)) return;
  if (s.own8(34) == 0 && s.enemy8(34) == 1 && s.own8(36) == 1 && s.enemy8(36) == 2 && s.own8(55) == 0 &&
      s.enemy8(55) == 2 && s.own8(57) == 0 && s.enemy8(57) == 1)
    s.set(15);
}

// Code 16: a move beside a settled crosscut.
void comment_16(const Cells& s) {
  if (!(s.pan(35) == s.O && s.pan(46) == s.O && s.pan(36) == s.E)) return;
  if (s.own8(45) == 2 && s.enemy8(45) == 2 && s.status(35) == 4 && s.status(36) == 4 && s.status(46) == 4)
    s.set(16);
}

// Code 21: the enemy's move into an own mouth.
void comment_21(const Cells& s) {
  const int O = s.O;
  if (!(s.pan(45) == 0 && s.pan(35) == 0)) return;
  if (!(s.pan(54) == O && s.pan(56) == O && s.pan(44) == O && s.pan(46) == O)) return;
  if (s.status(54) == 4 && s.status(56) == 4 && s.e.result_certainty < 0.5f) s.set(21);
}

// Codes 28 and 29: an enemy hane against a safe own line of two (three) stones.
void comment_28_29(const Cells& s, int len) {
  const int O = s.O, E = s.E;
  const int tip = len == 2 ? 58 : 59;
  if (!(s.enemy4(55) == 1 && s.own4(55) == 1)) return;
  if (!(s.pan(56) == O && s.pan(57) == O && s.pan(46) == E && s.pan(66) == 0 && s.pan(67) == 0)) return;
  if (len == 3 && !(s.pan(58) == O && s.pan(68) == 0)) return;
  if (s.own8(66) != 2) return;
  if (len == 3 && s.own4(78) != 0) return;
  const int open_libs = len == 2 ? 3 : 4;
  const bool open_tip = s.pan(tip) == 0 && s.own_class(tip) < 2 && s.lib(56) == open_libs;
  const bool blocked_tip = s.pan(tip) == E && s.lib(tip) >= 2 && s.lib(56) == open_libs - 1;
  if (!(open_tip || blocked_tip)) return;
  if (!(s.atari(56) == 0 && s.centre_inner() && s.status(56) >= 3)) return;
  if (own_jump_diag_count(s, 56) >= 2) s.set(len == 2 ? 28 : 29);
}

// Code 35: an enemy move that leaves a strong enemy point beside it.
void comment_35(const Cells& s) {
  if (!(s.pan(56) == 0 && s.enemy_class(56) >= 2 && s.enemy4(56) == 3)) return;
  if (!(s.pan(65) == s.O && s.own4(55) == 1)) return;
  if (!((s.enemy8(55) == 2 && s.pan(46) == 0) || (s.enemy8(55) == 3 && s.pan(46) == s.E))) return;
  if (count_empty_triangles(s.e, s.X, s.Y, s.O) != 0) return;
  if (s.lib(65) >= 2 && s.status(65) >= 2) s.set(35);
}

// Code 37: an enemy move at the corner of an own bend around a safe enemy stone.
void comment_37(const Cells& s) {
  const int O = s.O;
  if (s.own8(46) != 3) return;
  if (!(s.pan(47) == O && s.pan(45) == O && s.pan(57) == O && s.pan(67) != O && s.pan(44) != O)) return;
  if (!(s.pan(37) == s.E && s.status(37) == 4)) return;
  if (s.enemy8(55) == 1 && s.own8(55) == 1 && s.status(57) >= 2) s.set(37);
}

// Code 39: an enemy push beside an own stone of many liberties; never over a 27.
void comment_39(const Cells& s) {
  const int O = s.O, E = s.E;
  if (!(s.enemy8(55) == 2 && s.pan(46) == E && s.pan(37) == E)) return;
  if (!(s.enemy8(36) == 2 && s.enemy4(57) == 0 && s.lib(37) >= 3 && s.own8(36) == 1)) return;
  if (!(s.pan(47) == O && s.pan(56) == O && s.lib(47) >= 3 && s.own_class(66) == 0)) return;
  if (s.e.move_comment != 27) s.set(39);
}

// Code 25: an enemy wedge into an own diagonal shape.
void comment_25(const Cells& s) {
  const int O = s.O, E = s.E;
  if (s.pan(44) != O) return;
  const bool a = s.pan(35) == O && s.pan(26) == O && s.own8(34) == 2 && s.own8(25) == 2 && s.lib(26) >= 3 &&
                 s.own8(46) == 1 && s.own8(54) == 1 && s.pan(45) == E && s.pan(36) == E && s.enemy8(24) == 0 &&
                 s.lib(36) >= 5 && s.pan(64) == 0;
  const bool b = s.pan(35) == O && s.own4(34) == 2 && s.e.hogu_face[s.dol(35)] <= 3 && s.own8(46) == 1 &&
                 s.own8(54) == 1 && s.pan(45) == E && s.pan(36) == E && s.e.hogu_face[s.dol(36)] >= 4 &&
                 s.pan(66) == 0 && s.status(55) == 4;
  if (a || b) s.set(25);
}

// Code 5: a move near a big weak own group while the enemy group of this
// think is in danger. The endangered group is found after the mode-0 scan,
// so as the think runs this never applies.
void comment_5(const Cells& s) {
  GoEngine& e = s.e;
  const int m = e.endangered_mal;
  if (m < 1 || m > kMalLast || e.color_of_mal[m] != s.E || e.mal_ptr(m)->zone[s.X][s.Y] == 2) return;
  e.found_count = 0;
  side_mal_jump_diag(e, s.O, s.X, s.Y);
  for (int k = 1; k <= e.found_count; ++k) {
    const MalRecord* r = e.mal_ptr(e.found_list[k]);
    if (r->size_weight > 20.0f && r->saf < 0.45f) {
      s.set(5);
      e.move_comment_group = group_kind_code(e, m);
      return;
    }
  }
}

// Code 10: the engine's last move, a hane answered by the enemy.
void comment_10(const Cells& s) {
  if (!(s.own8(55) == 2 && s.enemy8(55) == 1 && s.pan(46) == s.O && s.pan(56) == s.E)) return;
  if (!(s.enemy8(44) == 0 && s.own8(46) == 2 && s.enemy8(46) == 1 && s.own8(67) == 0 && s.enemy8(67) == 1)) return;
  if (s.enemy8(56) == 1 && s.distance_to_last(56) != 0) s.set(10);
}

// Code 11: the engine's last move between two enemy stones, answered elsewhere.
void comment_11(const Cells& s) {
  if (!(s.pan(64) == s.E && s.pan(66) == s.E && s.pan(56) == 0 && s.pan(54) == 0)) return;
  if (s.enemy8(55) == 2 && s.distance_to_last(55) >= 3 && s.enemy8(65) == 2) s.set(11);
}

// Code 14: the engine's last move on the second line, cut off by the enemy's answer.
void comment_14(const Cells& s) {
  const int O = s.O, E = s.E;
  if (!(s.on(54) && s.pan(53) == kOffBoard)) return;
  if (!(s.pan(56) == E && s.pan(46) == O && s.pan(36) == E && s.pan(45) == E && s.pan(65) == 0)) return;
  if (!(s.pan(35) == E || s.pan(25) == E)) return;
  if (!(s.own8(55) == 2 && s.own8(35) == 1 && s.enemy8(34) == 2)) return;
  if (s.status(46) == 4 && s.status(56) == 2 && s.distance_to_last(35) <= 1) s.set(14);
}

// Code 40: a corner move of a corner rule away from every safe stone of the engine.
void comment_40(const Cells& s) {
  GoEngine& e = s.e;
  const bool corner_x = s.X <= 4 || s.X >= 16;
  const bool corner_y = s.Y <= 4 || s.Y >= 16;
  if (e.move_reason == 1 && corner_x && corner_y && count_safe_square5(e, s.X, s.Y, s.E) < 4 &&
      count_safe_square5(e, s.X, s.Y, s.O) == 0)
    s.set(40);
}

// Code 17: the capture of a cutting enemy stone that wins a race.
void comment_17(const Cells& s) {
  if (!(s.pan(45) == s.E && s.pan(44) == s.O && s.pan(46) == s.O)) return;
  if (!(s.own8(55) == 2 && s.enemy8(55) == 0)) return;
  const int d = s.dol(45);
  if (s.e.dol_stones[d] == 1 && chain_capture_race_value(s.e, d) > 13.0f) s.set(17);
}

// Codes 18 and 19: a hane at the head of a safe enemy line of two (three) stones.
void comment_18_19(const Cells& s, int len) {
  const int O = s.O, E = s.E;
  const int tip = len == 2 ? 58 : 59;
  if (!(s.own4(55) == 0 && s.enemy4(55) == 1)) return;
  if (!(s.pan(56) == E && s.pan(57) == E && s.pan(46) == O && s.pan(66) == 0 && s.pan(67) == 0)) return;
  if (len == 3 && !(s.pan(58) == E && s.pan(68) == 0)) return;
  if (s.enemy8(66) != 2) return;
  if (len == 3 && s.enemy4(78) != 0) return;
  const int open_libs = len == 2 ? 4 : 5;
  const bool open_tip = s.pan(tip) == 0 && s.enemy_class(tip) < 2 && s.lib(56) == open_libs;
  const bool blocked_tip = s.pan(tip) == O && s.lib(tip) >= 2 && s.lib(56) == open_libs - 1;
  if (!(open_tip || blocked_tip)) return;
  if (!(s.atari(56) == 0 && s.centre_inner() && s.distance_to_last(55) >= 4 && s.status(56) >= 3)) return;
  if (own_jump_diag_count(s, 56) >= 2) s.set(len == 2 ? 18 : 19);
}

// Code 22: a move into the enemy's open bend.
void comment_22(const Cells& s) {
  const int E = s.E;
  if (!(s.pan(56) == 0 && s.pan(57) == E && s.pan(45) == E && s.pan(46) == 0 && s.pan(47) == E)) return;
  if (!(s.enemy8(46) == 3 && s.enemy8(55) == 1 && s.own8(46) >= 2 && s.own8(55) == 0)) return;
  if (s.distance_to_last(55) >= 3 && s.status(57) >= 2) s.set(22);
}

// Code 24: an invasion far from the last move into the enemy's sphere.
void comment_24(const Cells& s) {
  GoEngine& e = s.e;
  if (!(s.own8(53) >= 1 && s.on(57))) return;
  if (!(s.own8(57) == 0 && s.own8(65) == 0 && s.own8(45) == 0 && s.enemy8(54) == 0 && s.enemy8(56) == 0)) return;
  if (!(e.trial_move_value[s.X][s.Y] >= 8.0f && s.distance_to_last(55) >= 4)) return;
  if (!(static_cast<float>(e.cur_side) * e.force_map[s.w.x[57]][s.w.y[57]] < -0.5f)) return;
  const float opp = e.cur_side == 1 ? e.trial_count_white[s.X][s.Y] : e.trial_count_black[s.X][s.Y];
  if (opp > 4.0f) s.set(24);
}

// Code 9: a move beside a weak enemy point.
void comment_9(const Cells& s) {
  GoEngine& e = s.e;
  if (!(s.enemy4(56) == 2 && s.enemy_class(56) == 1 && s.pan(66) == s.E && s.pan(56) == 0)) return;
  if (!(s.own4(55) == 1 && s.pan(65) == s.O && count_empty_triangles(e, s.X, s.Y, s.O) == 0)) return;
  if (!(s.distance_to_last(55) >= 3 && e.trial_move_value[s.X][s.Y] >= 4.0f)) return;
  if (s.enemy4(55) == 0 && s.enemy8(55) <= 2) s.set(9);
}

}  // namespace

// The rules at the last move, in table order.
void last_move_comment_rules(GoEngine& e, const ShapeWindow& w) {
  const Cells s = cells_of(e, w);
  if (s.X != e.move_x[e.move_number] || s.Y != e.move_y[e.move_number]) return;
  comment_27(s);
  comment_2(s);
  comment_7(s);
  comment_13(s);
  comment_15(s);
  comment_16(s);
  comment_21(s);
  comment_28_29(s, 2);
  comment_28_29(s, 3);
  comment_35(s);
  comment_37(s);
  comment_39(s);
  comment_25(s);
  comment_5(s);
}

// Whether a comment rule of the mode can match in the window of (x,y): every
// rule of mode 0 looks at the last or the previous move at the centre, every
// rule of mode 1 at the chosen move there.
bool comment_reference_point(const GoEngine& e, int mode, int x, int y) {
  const int n = e.move_number;
  if (mode != 0) return n >= 3 && x == e.chosen_x && y == e.chosen_y;
  if (x == e.move_x[n] && y == e.move_y[n]) return true;
  return n >= 3 && x == e.move_x[n - 1] && y == e.move_y[n - 1];
}

// The rules at the move before the last, in table order.
void previous_move_comment_rules(GoEngine& e, const ShapeWindow& w) {
  const Cells s = cells_of(e, w);
  const int n = e.move_number;
  if (n < 3 || s.X != e.move_x[n - 1] || s.Y != e.move_y[n - 1]) return;
  comment_10(s);
  comment_11(s);
  comment_14(s);
}

// The rules at the chosen move, in table order.
void chosen_move_comment_rules(GoEngine& e, const ShapeWindow& w) {
  const Cells s = cells_of(e, w);
  if (e.move_number < 3 || s.X != e.chosen_x || s.Y != e.chosen_y) return;
  comment_40(s);
  if (e.move_reason > 40) s.set(e.move_reason);
  comment_17(s);
  comment_18_19(s, 2);
  comment_18_19(s, 3);
  comment_22(s);
  comment_24(s);
  comment_9(s);
}

}  // namespace tavik

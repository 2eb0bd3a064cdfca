/*
 * Reads the fight for one chain without recursion: per-depth arrays and the engine's deep counter
 * serve as the stack. A new node generates and orders its candidates, then plays them one at a
 * time, and each outcome is merged into the node by record_search_result, which may also drop the
 * moves still waiting. A node with no moves left hands its result to its parent, whose own stone
 * is then lifted. The ko helpers judge by the colours marked along the current path. An outcome
 * has to be recorded while deep and cur_side still describe the node that made the move.
 */
#include "tactics/search.h"

#include "board/core.h"
#include "tactics/search_loop_points.h"
#include "board/trial_weighted.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/search_leaf.h"
#include "tactics/search_limits.h"
#include "tactics/search_moves.h"
#include "tactics/search_rules.h"
#include "tactics/search_targets.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// The local state of one search, one entry per depth.
struct SearchState {
  // Moves still to try; it is also the index of the next one, so setting it to 0 cuts off the rest
  // of the node.
  int node_width[kSlotCount];
  // The best outcome so far for the side to move at that depth, written in codes seen from the
  // target's side.
  int node_result[kSlotCount];
  // The colour (1 or -1) whose current move at this depth retakes a ko, else 0.
  int ko_taker[kSlotCount];
  int node_passed[kSlotCount];
  // Uses the same index as depth_move_x/y, so a move's ko mark is found by its place in the node's
  // list.
  int ko_retake[kSlotCount][kSearchWidthCap];
  int widths[kSlotCount];
  int relevant[kFoundCap];
  int saved_weight[kDolCap];
  MoveMap visited;
};

bool is_pass(int x) { return x == kSearchPass; }

// Whether (x,y) stands in the node's ko-point list.
bool in_ko_list(const GoEngine& e, int x, int y) {
  const int n = e.ko_point_count < 31 ? e.ko_point_count : 31;
  for (int i = 1; i <= n; ++i)
    if (e.ko_point_x[i] == x && e.ko_point_y[i] == y) return true;
  return false;
}

// Whether the root move captured stones: its trial stone took chains off the board.
bool root_move_captured(const GoEngine& e) {
  return e.slot_played[kSlotSearchFirst] == 1 && e.slot_captured_count[kSlotSearchFirst] > 0;
}

// The enemy chains of the mover with n liberties on or next to (x,y), counted afresh.
int cross_libs(GoEngine& e, int colour, int x, int y, int n) {
  // Without this reset, chains found earlier would be counted too; is_ko_retake also relies on
  // found_list[1] being a chain from this call.
  e.found_count = 0;
  side_dol_cross_libs(e, colour, x, y, n);
  return e.found_count;
}

// The ko rule of a node whose move led to a ko: the ko result and, at the root, the best move.
void ko_rule(GoEngine& e, int dol, int& R, bool attacker) {
  const int d = e.deep;
  const int rx = e.search_path_x[1], ry = e.search_path_y[1];
  // The first ko replaces a failed or open result. At the root its move becomes the best move,
  // even if it captured nothing.
  if (R != kSearchKo) {
    R = kSearchKo;
    if (d == 1) {
      e.search_best_x = rx;
      e.search_best_y = ry;
      if (!is_pass(rx) && root_move_captured(e)) e.root_capture_seen = 1;
    }
    return;
  }
  // Later kos at the root can only improve the best move, and once a capturing move has been kept
  // nothing replaces it.
  if (d != 1 || e.root_capture_seen != 0 || is_pass(rx)) return;
  if (root_move_captured(e)) {
    e.search_best_x = rx;
    e.search_best_y = ry;
    e.root_capture_seen = 1;
    return;
  }
  // Without a capture, a later ko move takes over only if it has an enemy chain in atari beside it
  // or, for the attacker, touches the target.
  if (cross_libs(e, -e.cur_side, rx, ry, 1) > 0 || (attacker && touches_dol(e, dol, rx, ry))) {
    e.search_best_x = rx;
    e.search_best_y = ry;
  }
}

// Appends a root move to a killing or saving list pair of the engine and the chain's record.
void list_root_move(int& counter, int xs[], int ys[], int& rec_count, int rec_x[], int rec_y[], int x, int y) {
  if (counter >= kSearchMoveCap - 1) {
    debug_trace("error: search move list full");
    return;
  }
  ++counter;
  xs[counter] = x;
  ys[counter] = y;
  // The chain's record is shorter than the engine's list: moves beyond its cap go into the
  // engine's list only.
  if (counter <= kDolMoveCap - 1) {
    rec_x[counter] = x;
    rec_y[counter] = y;
    rec_count = counter;
  }
}

}  // namespace

// Depths 1 to deep are scanned, so the mark of the move about to be played must already be set.
int ko_fight_on_path(GoEngine& e, const int ko_taker[]) {
  bool plus = false, minus = false;
  for (int d = 1; d <= e.deep && d < kSlotCount; ++d) {
    if (ko_taker[d] == 1) plus = true;
    if (ko_taker[d] == -1) minus = true;
  }
  return plus && minus ? 2 : 0;
}

int count_pe(GoEngine& e, const int ko_taker[]) {
  bool plus = false, minus = false;
  for (int d = 1; d <= e.deep && d < kSlotCount; ++d) {
    if (ko_taker[d] == 1) plus = true;
    if (ko_taker[d] == -1) minus = true;
  }
  if (plus && minus) {
    debug_trace("error in count_pe");
    return 1;
  }
  return plus ? 1 : minus ? -1 : 0;
}

// The colour that alone retook kos loses the open result, whoever is to move. With defender 1 and
// attacker -1, a count of 1 gives kSearchDies and a count of -1 gives kSearchLives.
int settle_open_by_ko(GoEngine& e, int dol, int r, const int ko_taker[]) {
  if (r != kSearchOpen) return r;
  const int c = count_pe(e, ko_taker);
  if (c == 0) return r;
  const bool attacker = e.cur_side != e.color_of_dol[dol];
  const int mover = e.cur_side;
  if (attacker) return c == -mover ? kSearchDies : c == mover ? kSearchLives : r;
  return c == -mover ? kSearchLives : c == mover ? kSearchDies : r;
}

bool pe7(GoEngine& e, int x, int y, int colour, int dol) {
  int k = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (holds_colour(e, nx, ny, -colour) && libs_at(e, nx, ny) == 1) k = e.dol_pan[nx][ny];
  }
  // Without an enemy chain in atari beside the point there is no ko stone to weigh.
  if (k == 0) return false;
  if (e.dol_stones[k] >= 2) debug_trace("error in pe7");
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (holds_colour(e, nx, ny, -colour) && libs_at(e, nx, ny) == 2) return false;
  }
  const int n = e.dol_dansu[k][0];
  if (n == 0) return false;
  int s = 0;
  for (int i = 1; i <= n && i <= kDansuCap; ++i) s += e.dol_stones[e.dol_dansu[k][i]];
  // The chains listed for the ko stone must total at least three stones and outnumber the target:
  // two chains of two stones make 4, enough against a target of 3 but not of 4.
  return s >= 3 && s > e.dol_stones[dol];
}

bool is_ko_retake(GoEngine& e, int x, int y, int mover) {
  if (!in_ko_list(e, x, y)) return false;
  // Below the root, a listed ko point with exactly one enemy chain in atari is enough; the shape
  // tests that follow apply to root moves only.
  if (e.deep != 1) return cross_libs(e, -mover, x, y, 1) == 1;
  const int n = cross_libs(e, -mover, x, y, 1);
  if (n == 0) return false;
  if (n >= 2) debug_trace("error in search kk");
  // The stone's place is read now because the next cross_libs call overwrites the found list.
  const int k = e.found_list[1];
  const int sx = e.dol_ptr(k)->stone_x[1], sy = e.dol_ptr(k)->stone_y[1];
  // With the ko stone lifted: a diagonal stone of the mover cutting through
  // two enemy stones that it can outlast makes this no simple retake.
  const int lifted = e.pan[sx][sy];
  e.pan[sx][sy] = 0;
  bool shape = false;
  for (const auto& dg : kDiagonal) {
    const int dx = x + dg[0], dy = y + dg[1];
    const int ax = x + dg[0], ay = y, bx = x, by = y + dg[1];
    if (!holds_colour(e, dx, dy, mover) || !holds_colour(e, ax, ay, -mover) || !holds_colour(e, bx, by, -mover)) continue;
    const int m = libs_at(e, dx, dy);
    if (m >= 3 || m >= libs_at(e, ax, ay) || m >= libs_at(e, bx, by)) shape = true;
  }
  // The stone goes back before any return, since only the pan cell was changed and the chain data
  // still counts it.
  e.pan[sx][sy] = lifted;
  if (shape) return false;
  if (cross_libs(e, -mover, x, y, 2) > 0) return false;
  for (const auto& dg : kDiagonal) {
    if (holds_colour(e, sx + dg[0], sy + dg[1], -mover) && holds_colour(e, sx + dg[0], sy, mover) &&
        holds_colour(e, sx, sy + dg[1], mover))
      return false;
  }
  return true;
}

void record_search_result(GoEngine& e, int dol, int r, int flag, int& kill_counter, int& save_counter,
                          int node_width[], int node_result[]) {
  int d = e.deep;
  if (d < 1) {
    debug_trace("error in lpGo->deep");
    d = 1;
  }
  const bool attacker = e.cur_side != e.color_of_dol[dol];
  // Success is the mover's goal, so -success is what the parent's mover wants; the cutoffs below
  // depend on this symmetry.
  const int success = attacker ? kSearchDies : kSearchLives;
  int R = node_result[d];
  const int P = d >= 2 ? node_result[d - 1] : 0;
  const int rx = e.search_path_x[1], ry = e.search_path_y[1];
  DolRecord* rec = e.dol_ptr(dol);
  if (r == success) {
    // With flag 1 the root keeps its remaining width after a success, so every working first move
    // gets listed; elsewhere the first success ends the node.
    if (flag != 1) {
      node_width[d] = 0;
      R = success;
      if (d == 1 && (attacker || !is_pass(rx))) {
        e.search_best_x = rx;
        e.search_best_y = ry;
      }
    } else if (d == 1) {
      R = success;
      if (!is_pass(rx)) {
        if (attacker)
          list_root_move(kill_counter, e.kill_move_x, e.kill_move_y, rec->kill_count, rec->kill_x, rec->kill_y, rx, ry);
        else
          list_root_move(save_counter, e.save_move_x, e.save_move_y, rec->save_count, rec->save_x, rec->save_y, rx, ry);
      }
    } else {
      node_width[d] = 0;
      R = success;
    }
  } else if (r == kSearchOpen) {
    // An open result only lifts a failure; it never displaces a ko already found.
    if (R == -success) R = kSearchOpen;
    // The mover here has secured at least an open result. If the parent already holds its own
    // success or a ko, or an open result at level 2 or below, the remaining moves are skipped.
    if (d >= 2 && R != success && (P == -success || P == kSearchKo || (P == kSearchOpen && e.level <= 2))) {
      node_width[d] = 0;
      R = kSearchOpen;
    }
  } else if (r == kSearchKo) {
    // A success already found is never lowered to a ko.
    if (R != success) ko_rule(e, dol, R, attacker);
    if (d >= 2 && R != success && (P == -success || P == kSearchOpen || (d >= 3 && P == kSearchKo))) {
      node_width[d] = 0;
      R = kSearchKo;
    }
  }
  node_result[d] = R;
}

void search(GoEngine& e, int dol, int colour, int mode, int flag) {
  ++e.search_serial;
  SearchState s;
  // The root-extras mark of the visited map starts clear in every search: the
  // map's cells off the board are not refilled from node to node.
  s.visited[0][1] = 0;
  e.root_capture_seen = 0;
  e.search_mode = mode;
  const int D = search_max_depth(e, mode);
  // The search goes no deeper than D, so only the entries 0..D+1 are ever
  // read: the deeper ones are left unset.
  const int top = D + 2 < kSlotCount ? D + 2 : kSlotCount;
  for (int d = 0; d < top; ++d) {
    s.node_width[d] = s.node_result[d] = s.ko_taker[d] = s.node_passed[d] = s.widths[d] = 0;
    for (int k = 0; k < kSearchWidthCap; ++k) s.ko_retake[d][k] = 0;
  }
  e.deep = 1;
  bool descend = true;
  int kill_counter = 0, save_counter = 0;
  e.search_best_x = e.search_best_y = 0;
  const int entry_side = e.cur_side;
  const int last = last_weighed_dol(e);
  save_dol_weights(e, s.saved_weight);
  const int defender = e.color_of_dol[dol];
  int running = kSearchOpen;

  for (;;) {
    int& deep = e.deep;
    // Odd depths belong to the side that moves first, even depths to the other.
    e.cur_side = deep % 2 == 1 ? colour : -colour;
    if (descend && deep <= D) {
      descend = false;
      s.widths[deep] = 0;
      if (mode == 1) set_width_mode1(e, s.widths);
      else if (mode == 2) set_width_mode2(e, s.widths);
      else if (mode >= 3) set_width_mode3(e, s.widths);
      const int w = s.widths[deep];
      reset_search_moves(e, s.visited, s.node_passed, 10);
      // The relevant chains: those the pass leaves with urgency 2 or more.
      const int n = tx_target_pass(e, dol, s.relevant);
      collect_hogu_liberties(e, dol);
      // The mark is raised only around the generator call, so just the root of a list-collecting
      // search in mode 2 or higher sees it.
      e.root_extra_moves = deep == 1 && mode >= 2 && flag == 1 ? 1 : 0;
      gen_search_moves(e, s.relevant, n, dol, s.visited);
      e.root_extra_moves = 0;
      // A fallback best move, in case no result ever names one.
      if (deep == 1 && e.search_cand.count >= 1) {
        e.search_best_x = e.search_cand.x[1];
        e.search_best_y = e.search_cand.y[1];
      }
      // The node starts as a failure for its mover, so the first better outcome replaces it.
      s.node_result[deep] = e.cur_side == defender ? kSearchDies : kSearchLives;
      reweight_deep_moves(e, dol, 10, D, s.visited);
      promote_counter_attack_moves(e, dol);
      const int worth = count_worth_trying(e, mode, 10);
      int nw = w < worth ? w : worth;
      if (nw > e.search_cand.count) nw = e.search_cand.count;
      if (nw > kSearchWidthCap - 1) nw = kSearchWidthCap - 1;
      if (nw < 0) nw = 0;
      s.node_width[deep] = nw;
      // Moves are stored backwards because the width counts down: with nw = 3, candidate 1 lands
      // in slot 3 and is tried first.
      for (int k = 1; k <= nw; ++k) {
        const int c = nw - k + 1;
        e.depth_move_x[deep][k] = e.search_cand.x[c];
        e.depth_move_y[deep][k] = e.search_cand.y[c];
        s.ko_retake[deep][k] = is_ko_retake(e, e.search_cand.x[c], e.search_cand.y[c], e.cur_side) ? 1 : 0;
      }
      if (nw == 0) {
        // A leaf: the side to move has nothing to try here.
        s.node_passed[deep] = 1;
        s.ko_taker[deep] = 0;
        e.search_path_x[deep] = e.search_path_y[deep] = kSearchPass;
        // The position is judged for the mover and, if still open, once more with the other side
        // to move.
        int r = commit(e, dol, 80);
        if (r == kSearchOpen) {
          e.cur_side = -e.cur_side;
          r = commit(e, dol, 80);
          e.cur_side = -e.cur_side;
        }
        // Two passes in a row with nothing settled mean the target lives.
        if (deep >= 2 && is_pass(e.search_path_x[deep - 1]) && r == kSearchOpen) r = kSearchLives;
        // Still open, the pass stands and the opponent gets a node of its own. This node keeps
        // width 0, so it finishes as soon as that child returns.
        if (r == kSearchOpen && deep != D && deep <= 10) {
          ++deep;
          descend = true;
          continue;
        }
        record_search_result(e, dol, r, flag, kill_counter, save_counter, s.node_width, s.node_result);
        running = s.node_result[deep];
      }
    }

    if (s.node_width[deep] == 0) {
      // The node is finished: its result goes to the parent.
      if (deep < 2) break;
      --deep;
      e.cur_side = -e.cur_side;
      // Recorded before the stone is lifted, because the ko rule looks at the root stone's
      // captures and surroundings.
      record_search_result(e, dol, running, flag, kill_counter, save_counter, s.node_width, s.node_result);
      if (s.node_width[deep] == 0) running = s.node_result[deep];
      // A pass put no stone down, so there is nothing to take back.
      if (s.node_passed[deep] != 1) recover_w(e, e.search_path_x[deep], e.search_path_y[deep], deep);
      continue;
    }

    const int k = s.node_width[deep];
    const int x = e.depth_move_x[deep][k], y = e.depth_move_y[deep][k];
    e.search_path_x[deep] = x;
    e.search_path_y[deep] = y;
    s.ko_taker[deep] = s.ko_retake[deep][k] == 1 ? e.cur_side : 0;
    --s.node_width[deep];
    const bool defender_moves = e.cur_side == defender;
    bool played = false;
    int r;
    // Once both colours have retaken a ko on this path the move is not played at all. pe7 decides:
    // true counts against the mover, false leaves a ko.
    if (ko_fight_on_path(e, s.ko_taker) == 2) {
      const bool worth = pe7(e, x, y, e.cur_side, dol);
      r = defender_moves ? (worth ? kSearchDies : kSearchKo) : (worth ? kSearchLives : kSearchKo);
    } else {
      const int t = fmake_do_capture(e, x, y, dol, e.cur_side, deep);
      played = e.slot_played[deep] == 1 && e.pan[x][y] != 0;
      if (played) {
        ++e.search_node_count;
        const int c = e.dol_pan[x][y];
        if (e.dol_stones[c] == 1) weigh_new_stone(e, c, dol, x, y);
        reweigh_free_stone(e, c);
      }
      if (t >= 1) {
        const int c = e.dol_pan[x][y];
        // A lone new stone with one liberty after t = 1 is a ko shape; any other positive t means
        // the target is captured.
        r = t == 1 && e.dol_stones[c] == 1 && e.dol_face[c] == 1 ? kSearchKo : kSearchDies;
      } else {
        e.cur_side = -e.cur_side;
        // After a ko retake only an eye settles the target as alive; otherwise the line is read
        // deeper.
        if (s.ko_taker[deep] != 0) r = alive_with_eye(e, dol) ? kSearchLives : kSearchOpen;
        else r = commit(e, dol, 80);
        e.cur_side = -e.cur_side;
        // The stone stays on the board while the next depth is read; it is lifted when that child
        // hands back its result. At depth D an open result is final.
        if (r == kSearchOpen && deep != D) {
          ++deep;
          descend = true;
          continue;
        }
      }
    }
    record_search_result(e, dol, r, flag, kill_counter, save_counter, s.node_width, s.node_result);
    if (s.node_width[deep] == 0) running = s.node_result[deep];
    if (played) recover_w(e, x, y, deep);
  }

  e.cur_side = entry_side;
  DolRecord* rec = e.dol_ptr(dol);
  if (flag == 1) {
    const bool defends = colour == defender;
    int& count = defends ? e.save_move_count : e.kill_move_count;
    int& rec_count = defends ? rec->save_count : rec->kill_count;
    int* rec_x = defends ? rec->save_x : rec->kill_x;
    int* rec_y = defends ? rec->save_y : rec->kill_y;
    const int counter = defends ? save_counter : kill_counter;
    count = counter;
    rec_count = counter < kDolMoveCap - 1 ? counter : kDolMoveCap - 1;
    // A ko result means no root move succeeded, so the counter is 0 and the chain's record gets
    // the single ko move instead, or nothing for a pass.
    if (running == kSearchKo) {
      if (is_pass(e.search_best_x) && is_pass(e.search_best_y)) {
        rec_count = 0;
        e.search_best_x = e.search_best_y = 0;
      } else {
        rec_count = 1;
        rec_x[1] = e.search_best_x;
        rec_y[1] = e.search_best_y;
      }
    }
  }
  e.root_capture_seen = 0;
  // Uses the chain limit taken before the search, so the range restored is the one that was saved.
  restore_dol_weights(e, s.saved_weight, last);
  e.search_result = running;
}

}  // namespace tavik

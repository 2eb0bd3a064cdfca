/*
 * Puts numbers on two capture questions, using chain records that must already be filled in. The
 * first function weighs a chain with one or two liberties by the room of the enemy chains around
 * it that are not already joined to the strongest-scoring one. The second grades a move at a point
 * beside enemy two-liberty chains by playing a trial stone and taking it back. Both reset and
 * overwrite the engine's found set, so a caller must copy any list it still needs.
 */
#include "tactics/race_value.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "links/pair_links.h"

namespace tavik {

namespace {

// The room weight of an enemy chain with libs liberties.
float room_factor(int libs) {
  // The weight peaks at two liberties and falls again to 0.8 below that, so it does not simply
  // grow as liberties shrink.
  if (libs >= 5) return 0.5f;
  if (libs == 4) return 0.7f;
  if (libs == 3) return 1.0f;
  if (libs == 2) return 1.35f;
  return 0.8f;
}

// The p_size of the chain's group; a chain with no group counts 0.
float group_p_size(const GoEngine& e, int d) {
  const int m = e.mal_dol[d];
  return m > 0 && m < kMalCap ? e.mal_ptr(m)->p_size : 0.0f;
}

// Whether (x,y) is on the first line; second line likewise.
bool on_line(int x, int y, int line) {
  return x == line || y == line || x == 20 - line || y == 20 - line;
}

}  // namespace

float chain_capture_race_value(GoEngine& e, int c) {
  if (!valid_dol(c) || e.dol_stones[c] < 1) return 4.1f;
  const int status = e.dol_status[c];
  if (!(status == 2 || (status == 3 && is_pe_stone(e, c)))) return 4.1f;
  const int lc = e.dol_face[c];
  const DolRecord* rc = e.dol_ptr(c);
  if (!(lc == 1 || (lc == 2 && (rc->save_count == 1 || rc->kill_count == 1)))) return 4.1f;

  e.found_count = 0;
  dol_side_enemy_cross(e, c);
  const int n = e.found_count;
  int ids[kFoundCap];
  // The loops below read this copy, so they do not depend on the shared found list staying
  // unchanged.
  for (int i = 1; i <= n; ++i) ids[i] = e.found_list[i];
  int room[kFoundCap];
  for (int i = 1; i <= n; ++i) {
    collect_dol_faces3(e, ids[i]);
    // With 9 points, 4 stones and 3 liberties the room is 9 + 4 - 6 = 7; a negative result counts
    // as 0.
    const int r = e.point_list.count + e.dol_stones[ids[i]] - 2 * e.dol_face[ids[i]];
    room[i] = r > 0 ? r : 0;
  }
  int main_enemy = 0;
  float best = -1.0f;
  for (int i = 1; i <= n; ++i) {
    const float s = e.dol_ptr(ids[i])->safety;
    // The two pieces meet at about 0.2 when safety is 0.6, so the score has no real jump there.
    const float g = s <= 0.6f ? s * 0.3333f : s - 0.4f;
    const float v = g * group_p_size(e, ids[i]);
    if (v > best) {
      best = v;
      main_enemy = ids[i];
    }
  }
  if (main_enemy == 0 || best <= 0.0f) return 0.0f;

  bool in_block[kFoundCap] = {};
  for (int i = 1; i <= n; ++i)
    in_block[i] = ids[i] == main_enemy || dol_pair_link(e, main_enemy, ids[i]) > 0.9f;
  float total = 0.0f;
  for (int i = 1; i <= n; ++i) {
    if (in_block[i]) continue;
    bool a = false, b = false;
    for (int j = 1; j <= n; ++j) {
      if (!in_block[j]) continue;
      if (dol_pair_link(e, ids[i], ids[j]) > 0.9f) a = true;
      if (dol_link_at(e, ids[i], ids[j]) > 0.8f) b = true;
    }
    const float v = static_cast<float>(room[i]) * room_factor(e.dol_face[ids[i]]);
    // A chain with neither link counts in full, one with only the second link counts 0.4, and one
    // with both adds nothing. Room 4 at two liberties gives 5.4, or 2.16 at the reduced rate.
    if (!b) {
      total += v;
    } else if (!a) {
      total += v * 0.4f;
    }
  }
  if (lc == 2) {
    total *= 0.45f;
  } else {
    int qx = 0, qy = 0;
    get_one_face(e, c, &qx, &qy);
    if (on_board(qx, qy)) {
      const int both = e.strong4_both[qx][qy];
      if (both >= 3) {
        if (e.strong4_black[qx][qy] == 3 || e.strong4_white[qx][qy] == 3) total *= 0.25f;
      } else if (both == 2) {
        total *= 0.5f;
      } else if (both == 1) {
        total *= 0.85f;
      }
      if (on_line(qx, qy, 1)) {
        total = 0.0f;
      } else if (on_line(qx, qy, 2)) {
        total *= 0.5f;
      }
    }
  }
  return status == 2 ? total * 4.0f : total * 2.0f;
}

float not_simple_dansu(GoEngine& e, int x, int y) {
  const int s = e.cur_side, en = -s;
  if (!on_board(x, y) || e.pan[x][y] != 0) debug_trace("error in not_simple_dansu");
  e.found_count = 0;
  side_dol_cross_libs(e, en, x, y, 2);
  if (e.found_count == 0) return 1.0f;
  bool settled = false;
  int d = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    d = e.found_list[i];
    const int st = e.dol_status[d];
    if (st <= 1) settled = true;
    if (st == 2 || st == 3) {
      const DolRecord* r = e.dol_ptr(d);
      // The kill moves are stored from index 1.
      for (int k = 1; k <= r->kill_count && k < kDolMoveCap; ++k)
        if (r->kill_x[k] == x && r->kill_y[k] == y) settled = true;
    }
  }
  if (settled) return 1.0f;
  fmake_do(e, x, y, 1, s, kSlotTrialSeqFirst);
  // After this loop d is the last chain listed, and its liberty is read with the trial stone still
  // on the board.
  int qx = 0, qy = 0;
  get_one_face(e, d, &qx, &qy);
  const int dx = qx - x, dy = qy - y;
  float v;
  if ((dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1))) {
    v = 0.0f;
  } else {
    const float t = on_board(x, y) ? e.trial_strength[x][y] : 0.0f;
    if (t > 0.9f) {
      v = 0.45f;
    } else if (t > 0.75f) {
      // Rises from 0 at 0.75 to 0.45 at 0.9, meeting the flat value above; 0.8 gives 0.15.
      v = (t - 0.75f) * 3.0f;
    } else {
      v = 0.0f;
    }
    if (is_pe_stone(e, d)) v *= 1.6f;
  }
  // Must name the same slot as the trial move, and every path past that move reaches it.
  recover(e, x, y, kSlotTrialSeqFirst);
  return v;
}

}  // namespace tavik

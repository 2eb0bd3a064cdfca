/*
 * Builds the lists of points where a group's owner should play to live and where the opponent
 * should play to kill it. Both generators first rate the empty points of the group's area, then
 * add the moves that save or kill weak chains around it, then treat the group's own chains, and
 * finish with the liberties of single stones. They append to the caller's list without clearing
 * it, so the count in xs[0] must be set beforehand, and when the list is full later points are
 * lost. Several ratings play trial stones on the real board and must take them back before the
 * next one. Searches leave their answers in the shared found_list and point_list, which have to be
 * used or copied before another search.
 */
#include "groups/vital_points.h"

#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/point_control.h"
#include "groups/point_values.h"
#include "groups/vital_lists.h"
#include "links/pair_links.h"
#include "links/trial_link_rows.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// The entries of a counted id list, at most kFoundCap - 1.
int list_count(const int list[]) { return std::min(list[0], kFoundCap - 1); }

// Whether the group is a trial pair group made of two real groups.
bool pair_group(const GoEngine& e, int mal) { return mal > e.real_malnumber; }

// Whether (x,y) is an area point of both groups of the trial pair.
bool in_both_pair_zones(const GoEngine& e, int x, int y) {
  const int a = e.mal_pair[0], b = e.mal_pair[1];
  return valid_mal(a) && valid_mal(b) && e.mal_ptr(a)->zone[x][y] == 2 && e.mal_ptr(b)->zone[x][y] == 2;
}

// Adds gain to every entry at (x,y), or appends (x,y) with gain when it is not listed.
void raise_or_append(int xs[], int ys[], float values[], int x, int y, float gain) {
  // A new point that finds the list full is dropped silently, while a listed point can still gain.
  if (!candidate_listed(xs, ys, x, y)) {
    append_candidate(xs, ys, values, x, y, gain);
    return;
  }
  // The loop runs on after a match, so if a point was listed twice both entries gain alike.
  for (int k = 1; k <= xs[0]; ++k)
    if (xs[k] == x && ys[k] == y) values[k] += gain;
}

// Raises the entries at (x,y) below (or at, with or_equal) floor to floor, or appends (x,y) with fresh.
void floor_or_append(int xs[], int ys[], float values[], int x, int y, float floor, bool or_equal, float fresh) {
  // With floor 5 and fresh 6, an unlisted point enters at 6, a listed 3 rises to 5 and a listed
  // 5.5 stays as it is.
  if (!candidate_listed(xs, ys, x, y)) {
    append_candidate(xs, ys, values, x, y, fresh);
    return;
  }
  for (int k = 1; k <= xs[0]; ++k)
    if (xs[k] == x && ys[k] == y && (values[k] < floor || (or_equal && values[k] == floor))) values[k] = floor;
}

// The value floor of a weak chain's move by its stones: 3 or more, 2, 1.
float by_stones(int stones, float three, float two, float one) { return stones >= 3 ? three : stones == 2 ? two : one; }

// Whether chain w is weak (status 1..3) and on the board.
bool weak_on_board(const GoEngine& e, int w) { return e.dol_status[w] >= 1 && e.dol_status[w] <= 3 && e.dol_stones[w] >= 1; }

}  // namespace

void single_stone_liberties(GoEngine& e, const int enemy_dols[], int xs[], int ys[], float values[], float floor) {
  for (int i = 1; i <= list_count(enemy_dols); ++i) {
    const int w = enemy_dols[i];
    // Single stones of status 0 count here only while their eye gain is at least 2; otherwise
    // there is nothing worthwhile for the extension to take away.
    if (e.dol_stones[w] != 1 || e.dol_status[w] != 0 || dol_eye_gain_base(e, w) < 2) continue;
    const int n = find_dol_free_side_point(e, w, e.dol_face[w]);
    // The liberties are copied out of the shared point_list before any trial move, so the loop
    // below does not depend on what the trials leave there. Four places are enough for a single
    // stone.
    int lx[5] = {}, ly[5] = {};
    const int libs = std::min(n, 4);
    for (int k = 1; k <= libs; ++k) {
      lx[k] = e.point_list.x[k];
      ly[k] = e.point_list.y[k];
    }
    for (int k = 1; k <= libs; ++k) {
      if (!fmake_do(e, lx[k], ly[k], w, e.color_of_dol[w], kSlotTrialSeqLast)) continue;
      // The extended chain is looked up through dol_pan because the new stone may have joined w to
      // another chain with a different number. This has to happen before recover takes the stone
      // back.
      const bool gone = dol_eye_gain_base(e, e.dol_pan[lx[k]][ly[k]]) == 0;
      recover(e, lx[k], ly[k], kSlotTrialSeqLast);
      if (gone) floor_or_append(xs, ys, values, lx[k], ly[k], floor, false, 6.0f);
    }
  }
}

namespace {

// Whether a stone of c at (x,y) links the group to another own group that needs it (the linking bonus).
bool links_to_outside_group(GoEngine& e, int mal, int x, int y, int c) {
  // The stone joins the group when one of the group's chains is found directly beside the point;
  // this is tested on the board before the trial stone is placed.
  bool joins = false;
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) joins = joins || e.mal_dol[e.found_list[i]] == mal;
  // A move that cannot be played gives no link, and nothing needs taking back.
  if (!fmake_do(e, x, y, 1, c, kSlotGroupRead)) return false;
  const int s = e.dol_pan[x][y];
  const MalRecord* r = e.mal_ptr(mal);
  // A stone that touches no chain of the group can still join it if it stands alone, has a
  // dol_face of at least 3 and a pair link above 0.9 to one of the group's chains.
  if (!joins && e.dol_stones[s] == 1 && e.dol_face[s] >= 3)
    for (int i = 1; i <= e.mal_dol_count[mal] && i < kMalDolCap; ++i)
      joins = joins || dol_pair_link(e, s, r->mal_dols[i]) > 0.9f;
  bool links = false;
  if (joins) {
    int ax = 0, ay = 0;
    bool answered = false;
    // When the stone's dol_dansu list names a chain of status 3 or more with eye gain of at least
    // 2, the opponent first answers at the point found by get_one_face. The links are then
    // measured after that answer, so a link the answer breaks earns no bonus.
    if (e.dol_dansu[s][0] != 0) {
      const int a = e.dol_dansu[s][1];
      if (e.dol_status[a] >= 3 && dol_eye_gain_base(e, a) >= 2) {
        get_one_face(e, a, &ax, &ay);
        if (on_board(ax, ay) && !is_illegal_point(e, ax, ay, -c)) answered = fmake_do(e, ax, ay, 1, -c, kSlotTrial);
      }
    }
    float row[kDolCap] = {};
    trial_stone_link_row(e, x, y, c, row);
    const int last = std::min(e.dolnumber, kDolCap - 1);
    for (int d = 1; d <= last && !links; ++d) {
      if (d == s || e.dol_stones[d] < 1) continue;
      const int g = e.mal_dol[d];
      if (!valid_mal(g) || g == 0 || g == mal || e.mal_stones[g] < 3) continue;
      // The other group must be well linked to the new stone, hardly linked to this group so far,
      // and safe itself. A row value of 0.5 with a present link of 0.1 and a safety of 0.7 counts;
      // with a present link of 0.3 the move adds nothing new.
      links = row[d] > 0.45f && r->mal_link[g] < 0.2f && e.dol_ptr(d)->mal_safety > 0.6f;
    }
    // Trial stones come off in reverse order: the answer first, then the stone it answered.
    if (answered) recover(e, ax, ay, kSlotTrial);
  }
  recover(e, x, y, kSlotGroupRead);
  return links;
}

}  // namespace

void zone_dols(GoEngine& e, int mal, int code, int list[]) {
  list[0] = 0;
  const MalRecord* r = e.mal_ptr(mal);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (r->zone[x][y] == code && e.pan[x][y] != 0) add_unique_to_list(list, e.dol_pan[x][y]);
}

void add_diagonal_cut_point(GoEngine& e, int dol, int x, int y, int dx, int dy, int xs[], int ys[],
                            float values[]) {
  const int c = e.color_of_dol[dol];
  // A stone of the chain's colour on either point between the stone and its diagonal already
  // covers the diagonal. For a chain on (5,5) and (5,6), the diagonal (4,6) of the first stone is
  // skipped because of (5,6), while (4,4) goes on to the control test.
  if (e.pan[dx][dy] != 0 || e.pan[dx][y] == c || e.pan[x][dy] == c) return;
  // The control test is asked for -c, the colour opposite to the chain's.
  if (!point_controlled(e, dx, dy, -c)) return;
  // Gains add up: a point that qualifies for two different chains collects 12.
  raise_or_append(xs, ys, values, dx, dy, 6.0f);
}

void collect_diagonal_cut_points(GoEngine& e, int dol, int xs[], int ys[], float values[]) {
  each_dol_stone(e, dol, [&](int x, int y) {
    static constexpr int kDx[4] = {-1, -1, 1, 1};
    static constexpr int kDy[4] = {-1, 1, -1, 1};
    // The board test comes first because add_diagonal_cut_point reads the board at these
    // coordinates without checking them.
    for (int i = 0; i < 4; ++i)
      if (on_board(x + kDx[i], y + kDy[i])) add_diagonal_cut_point(e, dol, x, y, x + kDx[i], y + kDy[i], xs, ys, values);
  });
}

bool edge_escape_test(GoEngine& e, int x, int y, int mal) {
  if (x != 1 && x != 19 && y != 1 && y != 19) return false;
  const int c = e.color_of_mal[mal];
  e.found_count = 0;
  side_dol_jump_diag(e, c, x, y);
  int own = 0;
  for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) own += e.mal_dol[e.found_list[i]] == mal;
  // The pattern matters only when exactly one chain of the group is near; with two or more the
  // point may connect them, and with none there is nothing to be cut from.
  if (own != 1) return false;
  const auto strong_enemy = [&](int px, int py) {
    if (!on_board(px, py) || e.pan[px][py] != -c) return false;
    const int d = e.dol_pan[px][py];
    const DolRecord* r = e.dol_ptr(d);
    // A chain is strong by its own safety, or by a moderately safe group together with a dol_face
    // of at least 3.
    return r->safety > 0.9f || (r->mal_safety > 0.5f && e.dol_face[d] >= 3);
  };
  const auto group_stone = [&](int px, int py) { return on_board(px, py) && e.pan[px][py] == c && e.mal_pan[px][py] == mal; };
  // Edges x = 1, x = 19, y = 1, y = 19; along each, towards the higher coordinate first.
  for (int edge = 0; edge < 4; ++edge) {
    // A corner point lies on two edges and is tested along both of them.
    const bool vertical = edge < 2;  // the edge is a column x = const
    const int at = vertical ? x : y;
    const int edge_line = edge % 2 == 0 ? 1 : 19;
    if (at != edge_line) continue;
    const int in = edge_line == 1 ? 1 : -1;  // towards the centre
    for (int dir : {1, -1}) {
      // The point of line k at step n along the edge.
      const auto pt = [&](int k, int n, int* px, int* py) {
        const int across = edge_line + in * (k - 1);
        const int along = (vertical ? y : x) + dir * n;
        *px = vertical ? across : along;
        *py = vertical ? along : across;
      };
      int ax, ay, bx, by, cx, cy, dx, dy;
      pt(2, 1, &ax, &ay);
      pt(1, 1, &bx, &by);
      pt(1, 2, &cx, &cy);
      pt(2, 2, &dx, &dy);
      if (!strong_enemy(ax, ay) || !empty_point(e, bx, by)) continue;
      // For (1,10) looking upwards, a strong enemy stands on (2,11), (1,11) is empty, and the
      // group has a stone on (1,12), or on (2,12) with (1,12) empty. The defence generator leaves
      // such a point out.
      if (group_stone(cx, cy) || (empty_point(e, cx, cy) && group_stone(dx, dy))) return true;
    }
  }
  return false;
}

// Searches around each candidate in up to three steps of growing reach and stops widening once a
// strong enough chain is found. The further the reach, the less a chain of the same safety counts.
// A candidate of 10 becomes 12 if a chain of safety 0.8 turns up in the first search, 11 if it
// appears only in the second, and stays 10 if only the third finds it.
void rate_candidates_by_enemy_mals(GoEngine& e, int mal, int xs[], int ys[], float values[]) {
  const int a = -e.color_of_mal[mal];
  const int n = std::min(xs[0], kVitalListCap - 1);
  for (int k = 1; k <= n; ++k) {
    int g = 0;
    const auto found_safety = [&](int i) { return e.dol_ptr(e.found_list[i])->safety; };
    e.found_count = 0;
    side_dol_diag(e, a, xs[k], ys[k]);
    for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) {
      // The level can only rise within the loop, so a later chain of safety 0.8 does not undo a 3.
      if (found_safety(i) > 0.83f) g = 3;
      else if (g < 2 && found_safety(i) > 0.75f) g = 2;
    }
    if (g <= 1) {
      e.found_count = 0;
      side_dol_jump(e, a, xs[k], ys[k]);
      for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) {
        if (found_safety(i) > 0.83f) g = std::max(g, 2);
        else if (g == 0 && found_safety(i) > 0.75f) g = 1;
      }
    }
    if (g == 0) {
      e.found_count = 0;
      side_dol_jump_diag(e, a, xs[k], ys[k]);
      for (int i = 1; i <= e.found_count && i < kFoundCap; ++i)
        if (found_safety(i) > 0.83f) g = 1;
    }
    if (g == 3) values[k] *= 1.3f;
    else if (g == 2) values[k] *= 1.2f;
    else if (g == 1) values[k] *= 1.1f;
  }
}

void correct_defence_candidates(GoEngine& e, int mal, int xs[], int ys[], float values[]) {
  const int c = e.color_of_mal[mal];
  const int en = -c;
  const int n = std::min(xs[0], kVitalListCap - 1);
  for (int k = 1; k <= n; ++k) {
    const int x = xs[k], y = ys[k];
    float& v = values[k];
    // The link test plays trial stones and is made only for values from 2.9 up. A value of 10
    // becomes 16, whereas 11 becomes 14.
    if (v >= 2.9f && links_to_outside_group(e, mal, x, y, c)) v += v <= 10.0f ? 6.0f : 3.0f;
    if (!pair_group(e, mal)) continue;
    // The order of the steps matters, since this sum is scaled by the factors below. A value of 4
    // in both areas becomes 10, and a safe enemy stone directly beside the point makes it 18.
    if (in_both_pair_zones(e, x, y)) v = 2.0f * (v + 1.0f);
    if (count_safe_cross(e, x, y, en) >= 1) v *= 1.8f;
    else if (count_safe_square3(e, x, y, en) >= 1) v *= 1.4f;
    // A point that lies outside one half of the pair, together with its neighbours, does little to
    // join the two, so 10 falls to 4. The cut applies once per half.
    for (int p = 0; p < 2; ++p) {
      const int g = e.mal_pair[p];
      if (!valid_mal(g)) continue;
      const MalRecord* gr = e.mal_ptr(g);
      bool outside = gr->zone[x][y] == 0;
      each_neighbour(x, y, [&](int nx, int ny) { outside = outside && gr->zone[nx][ny] == 0; });
      if (outside) v *= 0.4f;
    }
  }
}

void gen_mal_defence_moves(GoEngine& e, int mal, int xs[], int ys[], const int enemy_dols[],
                           const int friend_dols[], float values[]) {
  const int c = e.color_of_mal[mal];
  const int en = -c;
  const MalRecord* r = e.mal_ptr(mal);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || r->zone[x][y] != 2 || edge_escape_test(e, x, y, mal)) continue;
      const int v = dkhjrsa(e, mal, x, y, c);
      // Values of 1 or less are left out here, but the same point may still enter below as a move
      // against or for a chain.
      if (v > 1) append_candidate(xs, ys, values, x, y, static_cast<float>(v));
    }
  // Killing the weak enemy chains around the group.
  for (int i = 1; i <= list_count(enemy_dols); ++i) {
    const int w = enemy_dols[i];
    const DolRecord* dr = e.dol_ptr(w);
    if (weak_on_board(e, w) && dr->kill_count >= 1) {
      for (int j = 1; j <= std::min(dr->kill_count, kDolMoveCap - 1); ++j) {
        const int x = dr->kill_x[j], y = dr->kill_y[j];
        // A point already rated from the area keeps that value; the bonus for the chain is not
        // added to it.
        if (candidate_listed(xs, ys, x, y)) continue;
        float v = static_cast<float>(dkhjrsa(e, mal, x, y, c) + 2);
        // The floor lifts positive values only. With a rating of -1 the sum is 1 and a single
        // stone's kill enters at 5; with -2 the sum is 0 and the move is dropped.
        if (v > 0) v = std::max(v, by_stones(e.dol_stones[w], 8.0f, 6.0f, 5.0f));
        if (v > 1) append_candidate(xs, ys, values, x, y, v);
      }
    } else if (e.dol_status[w] <= 1 && e.dol_stones[w] >= 1 && e.dol_stones[w] <= 2 && dr->save_count == 0 &&
               dol_eye_gain_base(e, w) == 1) {
      // Small chains that have no saving move and an eye gain of exactly 1 offer their diagonal
      // points instead of killing moves.
      collect_diagonal_cut_points(e, w, xs, ys, values);
    }
  }
  // Saving the weak friendly chains nearby.
  for (int i = 1; i <= list_count(friend_dols); ++i) {
    const int w = friend_dols[i];
    const DolRecord* dr = e.dol_ptr(w);
    if (!weak_on_board(e, w) || dr->save_count < 1) continue;
    for (int j = 1; j <= std::min(dr->save_count, kDolMoveCap - 1); ++j) {
      const int x = dr->save_x[j], y = dr->save_y[j];
      if (candidate_listed(xs, ys, x, y)) continue;
      float v = static_cast<float>(dkhjrsa(e, mal, x, y, c) + 1);
      // Saving a neighbour ranks below killing an enemy chain: the floors are 5 and 4, against 8,
      // 6 and 5 above.
      if (v > 0) v = std::max(v, e.dol_stones[w] >= 3 ? 5.0f : 4.0f);
      if (v > 1) append_candidate(xs, ys, values, x, y, v);
    }
  }
  // Saving the group's own chain.
  if (e.mal_dol_count[mal] == 1 || pair_group(e, mal))
    for (int i = 1; i <= e.mal_dol_count[mal] && i < kMalDolCap; ++i) {
      const int w = r->mal_dols[i];
      const DolRecord* dr = e.dol_ptr(w);
      if (!weak_on_board(e, w) || dr->save_count < 1) continue;
      for (int j = 1; j <= std::min(dr->save_count, kDolMoveCap - 1); ++j) {
        const int x = dr->save_x[j], y = dr->save_y[j];
        // Unlike the moves for neighbouring chains, a listed point gains 3 here, because it helps
        // the area and saves the group's own stones at once.
        if (candidate_listed(xs, ys, x, y)) {
          raise_or_append(xs, ys, values, x, y, 3.0f);
          continue;
        }
        float v = static_cast<float>(dkhjrsa(e, mal, x, y, c) + 4);
        // The floor starts above 2, so a rating of -2 gives 2 and enters as 2, while -1 gives 3
        // and enters at 6 for a single stone.
        if (v > 2) v = std::max(v, by_stones(e.dol_stones[w], 9.0f, 7.0f, 6.0f));
        if (v > 1) append_candidate(xs, ys, values, x, y, v);
      }
    }
  // Eyes that an enemy ko stone threatens.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || r->zone[x][y] != 2 || e.eye_pan[x][y] != 3 || e.eye_weight_map[x][y] < 7) continue;
      static constexpr int kDx[4] = {-1, -1, 1, 1};
      static constexpr int kDy[4] = {-1, 1, -1, 1};
      bool ko = false;
      for (int i = 0; i < 4; ++i) {
        const int px = x + kDx[i], py = y + kDy[i];
        ko = ko || (on_board(px, py) && e.pan[px][py] == en && is_pe_stone(e, e.dol_pan[px][py]));
      }
      if (!ko) continue;
      for (int i = 0; i < 4; ++i) {
        const int px = x + kDx[i], py = y + kDy[i];
        // The ko threat works through the eye's diagonals, so those still empty are offered when a
        // safe enemy stone is beside them, unless is_hogu_edge holds there for the group's colour.
        if (!empty_point(e, px, py) || count_safe_cross(e, px, py, en) < 1 || is_hogu_edge(e, c, px, py)) continue;
        floor_or_append(xs, ys, values, px, py, 4.0f, true, 4.0f);
      }
    }
  // The corrections run once over the finished list. The single-stone liberties come after them,
  // so their values of 5 and 6 are not scaled.
  correct_defence_candidates(e, mal, xs, ys, values);
  single_stone_liberties(e, enemy_dols, xs, ys, values, 5.0f);
}

// Mirrors the defence generator with the colours exchanged: the attacker saves its own weak chains
// around the group and kills the chains inside it. The area is rated by eye_point_trial_value for
// the attacker's colour, and any positive rating is enough to enter.
void gen_mal_attack_moves(GoEngine& e, int mal, int xs[], int ys[], const int enemy_dols[], float values[]) {
  const int a = -e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || r->zone[x][y] != 2) continue;
      const int v = eye_point_trial_value(e, mal, x, y, a);
      if (v > 0) append_candidate(xs, ys, values, x, y, static_cast<float>(v));
    }
  // Saving the attacker's weak chains around the group.
  for (int i = 1; i <= list_count(enemy_dols); ++i) {
    const int w = enemy_dols[i];
    const DolRecord* dr = e.dol_ptr(w);
    if (weak_on_board(e, w) && dr->save_count >= 1) {
      for (int j = 1; j <= std::min(dr->save_count, kDolMoveCap - 1); ++j) {
        const int x = dr->save_x[j], y = dr->save_y[j];
        if (candidate_listed(xs, ys, x, y)) continue;
        const float v = static_cast<float>(eye_point_trial_value(e, mal, x, y, a) + 2);
        // A rating of -1 gives a sum of 1, which already passes and enters at 5 for a single
        // stone; -2 gives 0 and is dropped.
        if (v >= 1) append_candidate(xs, ys, values, x, y, std::max(v, by_stones(e.dol_stones[w], 7.0f, 6.0f, 5.0f)));
      }
    } else if (e.dol_status[w] <= 1 && e.dol_stones[w] >= 1 && e.dol_stones[w] <= 2 && dr->save_count == 0 &&
               dol_eye_gain_base(e, w) == 1) {
      collect_diagonal_cut_points(e, w, xs, ys, values);
    }
  }
  // Killing the group's own chain.
  if (e.mal_dol_count[mal] == 1 || pair_group(e, mal))
    for (int i = 1; i <= e.mal_dol_count[mal] && i < kMalDolCap; ++i) {
      const int w = r->mal_dols[i];
      const DolRecord* dr = e.dol_ptr(w);
      if (!weak_on_board(e, w) || dr->kill_count < 1) continue;
      for (int j = 1; j <= std::min(dr->kill_count, kDolMoveCap - 1); ++j) {
        const int x = dr->kill_x[j], y = dr->kill_y[j];
        // As in defence, a point that is already listed gains 3 rather than being rated again.
        if (candidate_listed(xs, ys, x, y)) {
          raise_or_append(xs, ys, values, x, y, 3.0f);
          continue;
        }
        const float v = static_cast<float>(eye_point_trial_value(e, mal, x, y, a) + 3);
        if (v > 0) append_candidate(xs, ys, values, x, y, std::max(v, by_stones(e.dol_stones[w], 8.0f, 6.0f, 5.0f)));
      }
    }
  // After a tiger's-mouth read, the liberties of the attacker's chains around.
  if (e.life_read_path >= 1)
    for (int i = 1; i <= list_count(enemy_dols); ++i) {
      const int w = enemy_dols[i];
      if (e.dol_stones[w] < 1 || e.dol_status[w] > 3) continue;
      const int libs = find_dol_free_side_point(e, w, 101);
      int lx[kPointListCap], ly[kPointListCap];
      // The points are copied because point_list is shared scratch that later searches refill.
      for (int k = 1; k <= libs && k < kPointListCap; ++k) {
        lx[k] = e.point_list.x[k];
        ly[k] = e.point_list.y[k];
      }
      for (int k = 1; k <= libs && k < kPointListCap; ++k) {
        // The eye weight itself is the value here, with no lower limit, so a point of weight 0 is
        // appended too. A listed point is raised to the weight but never lowered.
        const float w8 = static_cast<float>(e.eye_weight_map[lx[k]][ly[k]]);
        if (!candidate_listed(xs, ys, lx[k], ly[k])) {
          append_candidate(xs, ys, values, lx[k], ly[k], w8);
          continue;
        }
        for (int j = 1; j <= xs[0]; ++j)
          if (xs[j] == lx[k] && ys[j] == ly[k] && values[j] < w8) values[j] = w8;
      }
    }
  // With the floor at 6, listed and new points alike end at 6 or more, whereas in defence a listed
  // one may end at 5.
  single_stone_liberties(e, enemy_dols, xs, ys, values, 6.0f);
}

}  // namespace tavik

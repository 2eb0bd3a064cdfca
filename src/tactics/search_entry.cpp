/*
 * Answers whether one chain can be captured or saved by pairing a quick ladder pre-read with the
 * full search and merging both into search_result. Only short cases take the pre-read: a
 * one-liberty chain whose owner moves, or a two-liberty chain under attack. Where the plain search
 * decides, a pre-read of 1 lifts an open 0 to 7. The extended entry plays trial stones around the
 * search and takes them back in reverse order, so the position is restored on return. The map
 * functions instead score the candidates of a single node per chain, borrowing the engine's
 * weights and depth and putting them back.
 */
#include "tactics/search_entry.h"

#include "board/core.h"
#include "board/slots.h"
#include "links/pair_links.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/search.h"
#include "tactics/search_moves.h"
#include "tactics/search_loop_points.h"
#include "tactics/search_targets.h"
#include "links/life_value.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Appends (x,y) to the chain's killing list unless it is there (a full list takes no more).
void add_kill_point(GoEngine& e, int dol, int x, int y) {
  DolRecord* r = e.dol_ptr(dol);
  for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
    if (r->kill_x[i] == x && r->kill_y[i] == y) return;
  // Entries start at index 1, so kDolMoveCap - 1 is the last usable one and the count must stop
  // there before it is raised.
  if (r->kill_count >= kDolMoveCap - 1) return;
  ++r->kill_count;
  r->kill_x[r->kill_count] = x;
  r->kill_y[r->kill_count] = y;
}

// The chain's saving list := the search's best first move.
void set_save_to_best(GoEngine& e, int dol) {
  DolRecord* r = e.dol_ptr(dol);
  // The whole list is replaced, so this must run while search_best_x and search_best_y still
  // belong to the search just made.
  r->save_count = 1;
  r->save_x[1] = e.search_best_x;
  r->save_y[1] = e.search_best_y;
}

// A two-liberty target that the ladder pre-read captures: a mode-1 search for
// the lists, the ladder point among the killing moves, and the result -7.
void ladder_capture(GoEngine& e, int dol, int colour, int flag, int x, int y) {
  search(e, dol, colour, 1, flag);
  if (flag == 1) add_kill_point(e, dol, x, y);
  // Written last because the search sets search_result itself; whatever it found, the pre-read's
  // capture stands.
  e.search_result = -7;
}

// The defender moving first; with save_best the saving list takes the best
// move when the pre-read's escape turns an open search into 7.
void defend_first(GoEngine& e, int dol, int colour, int mode, int flag, bool save_best) {
  if (e.dol_face[dol] != 1) {
    search(e, dol, colour, mode, flag);
    return;
  }
  int x = 0, y = 0;
  const int r = pre_read_short_dol(e, dol, colour, &x, &y);
  // A lost pre-read is final only when the chain has no dol_dansu entry; with one or more, the
  // full search still decides.
  if (r == 2 && e.dol_dansu[dol][0] == 0) {
    e.search_result = -7;
    return;
  }
  search(e, dol, colour, mode, flag);
  if (r == 1 && e.search_result == 0) {
    if (flag == 1 && save_best) set_save_to_best(e, dol);
    e.search_result = 7;
  }
}

// The attacker's stone on the friend's point and the owner's extension of the
// friend, then the search; with checked the extension must be legal.
void search_after_friend_saved(GoEngine& e, int dol, int colour, int mode, int flag, int c, int cx, int cy,
                               bool checked) {
  const int owner = e.color_of_dol[dol];
  fmake_do_twin(e, cx, cy, dol, -owner, kSlotExtendedSearch);
  int x1 = 0, y1 = 0;
  // The friend's remaining liberty can be asked only now, after the attacker's stone has taken the
  // other one.
  get_one_face(e, c, &x1, &y1);
  if (!checked || legal_for(e, x1, y1, owner)) {
    fmake_do_twin(e, x1, y1, dol, owner, kSlotStatusPass);
    search(e, dol, colour, mode, flag);
    recover(e, x1, y1, kSlotStatusPass);
  } else {
    // No reading ran: the answer is open, with no best move, rather than
    // whatever an earlier reading left behind.
    e.search_result = kSearchOpen;
    e.search_best_x = e.search_best_y = 0;
  }
  // The attacker's stone went down first and comes up last, on both branches, since the owner's
  // extension was played on top of it.
  recover(e, cx, cy, kSlotExtendedSearch);
}

// The friendly two-liberty neighbour of the target most worth saving first, with its point.
int friend_to_save(GoEngine& e, int dol, const FaceCopy& libs, int* cx, int* cy) {
  const int owner = e.color_of_dol[dol];
  int c = 0;
  for (int i = 1; i <= libs.n; ++i) {
    const int lx = libs.x[i], ly = libs.y[i];
    // A liberty that is a tiger's mouth of the owner is passed over: an attacking stone there
    // could be captured at once.
    if (is_hogu(e, owner, lx, ly)) continue;
    e.found_count = 0;
    side_dol_cross_libs(e, owner, lx, ly, 2);
    FoundCopy near;
    // The found list is shared by the engine's reads, so the loop walks a copy that later calls
    // cannot change.
    copy_found(e, near);
    for (int j = 1; j <= near.n; ++j) {
      const int f = near.id[j];
      if (f == dol || e.dol_status[f] == 0) continue;
      const int na = e.dol_dansu[f][0];
      // Two or more entries rule a friend out; a single entry is accepted only if it names a chain
      // numbered above real_dolnumber.
      if (na >= 2 || (na == 1 && e.dol_dansu[f][1] <= e.real_dolnumber)) continue;
      const float v = e.dol_value[f];
      // The first pick needs a value of at least 10, or exactly 0; later ones must beat the
      // current pick. Values 12, 9, 15 in that order choose 12, skip 9 and end on 15, and a tie
      // keeps the earlier chain.
      const bool worth = c == 0 ? (v >= 10.0f || v == 0.0f) : v > e.dol_value[c];
      if (worth && face2_alive(e, f)) {
        c = f;
        *cx = lx;
        *cy = ly;
      }
    }
  }
  // A result of 0 means no friend qualified, and the caller's point is then left unset.
  return c;
}

}  // namespace

bool searchable_dol(const GoEngine& e, int dol) {
  // The range tests come first so that the array reads after them stay within bounds.
  if (dol <= 0 || dol > e.dolnumber || dol >= kDolCap || e.dol_stones[dol] < 1) return false;
  const DolRecord* r = e.dol_ptr(dol);
  return on_board(r->stone_x[1], r->stone_y[1]) && e.pan[r->stone_x[1]][r->stone_y[1]] != 0;
}

void search_dol(GoEngine& e, int dol, int colour, int mode, int flag) {
  if (!searchable_dol(e, dol)) return;
  const int owner = e.color_of_dol[dol];
  if (colour == owner) {
    defend_first(e, dol, colour, mode, flag, true);
    return;
  }
  if (e.dol_face[dol] != 2) {
    search(e, dol, colour, mode, flag);
    return;
  }
  int x = 0, y = 0;
  const int r = pre_read_short_dol(e, dol, colour, &x, &y);
  if (r == 2) {
    ladder_capture(e, dol, colour, flag, x, y);
    return;
  }
  search(e, dol, colour, mode, flag);
  // The pre-read's 1 counts only where the search stayed open; a -7 from the search is kept.
  if (r == 1 && e.search_result == 0) {
    if (flag == 1) set_save_to_best(e, dol);
    e.search_result = 7;
  }
}

void search_dol_ex(GoEngine& e, int dol, int colour, int mode, int flag) {
  if (!searchable_dol(e, dol)) return;
  const int owner = e.color_of_dol[dol];
  if (colour == owner) {
    defend_first(e, dol, colour, mode, flag, false);
    return;
  }
  FaceCopy libs;
  copy_faces(e, dol, kFaceCopyCap - 1, libs);
  int cx = 0, cy = 0;
  const int c = e.dol_face[dol] >= 2 ? friend_to_save(e, dol, libs, &cx, &cy) : 0;
  if (e.dol_face[dol] != 2) {
    // With three or more liberties the reading after the friend is saved replaces the plain
    // search, and the extension is tested for legality first.
    if (c) search_after_friend_saved(e, dol, colour, mode, flag, c, cx, cy, true);
    else search(e, dol, colour, mode, flag);
    return;
  }
  int x = 0, y = 0;
  const int r = pre_read_short_dol(e, dol, colour, &x, &y);
  if (r == 2) {
    ladder_capture(e, dol, colour, flag, x, y);
    return;
  }
  if (c) {
    search_after_friend_saved(e, dol, colour, mode, flag, c, cx, cy, false);
    return;
  }
  search(e, dol, colour, mode, flag);
  if (e.search_result == -7) return;
  // Remembered here because the neighbour reads below overwrite search_result.
  const bool f2 = r == 1 && e.search_result == 0;
  for (int i = 1; i <= libs.n && e.search_result != -7; ++i) {
    const int lx = libs.x[i], ly = libs.y[i];
    if (is_hogu(e, owner, lx, ly) || e.dol_dansu[dol][0] != 0) continue;
    e.found_count = 0;
    side_dol_cross(e, owner, lx, ly);
    FoundCopy near;
    copy_found(e, near);
    for (int j = 1; j <= near.n && e.search_result != -7; ++j) {
      const int f = near.id[j];
      if (f == dol || e.dol_status[f] == 0 || e.dol_face[f] > 4) continue;
      const float v = e.dol_value[f];
      // With a target worth 20, a neighbour worth 11 passes as more than half of it and one worth
      // 10 does not; 12 or more, or exactly 0, passes whatever the target is worth.
      if (!(v >= 12.0f || v > e.dol_value[dol] * 0.5f || v == 0.0f)) continue;
      fmake_do_twin(e, lx, ly, dol, -owner, kSlotExtendedSearch);
      int x1 = 0, y1 = 0;
      // The stone on the shared liberty leaves the target one liberty, where the owner extends;
      // the attacker then moves against the neighbour f, with flag 0 because only the target's
      // lists matter here.
      get_one_face(e, dol, &x1, &y1);
      if (legal_for(e, x1, y1, owner)) {
        fmake_do_twin(e, x1, y1, f, owner, kSlotStatusPass);
        // The weights are set around the neighbour for its read and put back after it.
        int saved[kDolCap];
        const int last = last_weighed_dol(e);
        save_dol_weights(e, saved);
        mark_related_dols(e, f);
        search(e, f, -e.color_of_dol[f], mode, 0);
        restore_dol_weights(e, saved, last);
        recover(e, x1, y1, kSlotStatusPass);
      } else {
        e.search_result = 0;
      }
      recover(e, lx, ly, kSlotExtendedSearch);
      if (e.search_result == -7 && flag == 1) {
        DolRecord* rec = e.dol_ptr(dol);
        // The shared liberty that wins the neighbour becomes the target's only killing move,
        // replacing what the first search listed.
        rec->kill_count = 1;
        rec->kill_x[1] = lx;
        rec->kill_y[1] = ly;
      }
    }
  }
  if (f2 && e.search_result != -7) e.search_result = 7;
}

void reset_dol_flags_from_status(GoEngine& e) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    e.dol_tx_class[d] = e.dol_status[d] == 4 ? 2 : e.dol_status[d] != 0 ? 1 : 0;
}

namespace {

// The candidate value of the older node reader with its large values flattened.
float compress_node_value(int v) {
  float f = static_cast<float>(v);
  static constexpr float kKnee[5] = {300.0f, 600.0f, 1000.0f, 1500.0f, 2500.0f};
  // Each knee halves the excess of the value already reduced by the knees before it: 1200 becomes
  // 750 at 300, then 675 at 600, and the later knees leave it alone.
  for (float k : kKnee)
    if (f > k) f = k + (f - k) * 0.5f;
  return f;
}

}  // namespace

void old_dol_search_values(GoEngine& e, int dol, MoveMap map, float factor) {
  if (!searchable_dol(e, dol)) return;
  const int last = last_weighed_dol(e);
  int saved[kDolCap];
  save_dol_weights(e, saved);
  const int saved_deep = e.deep;
  const float life = dol_life_value(e, dol);
  mark_related_dols(e, dol);
  MoveMap visited;
  int passed[kSlotCount] = {};
  // Depth 2 makes this node count as a later move rather than the first move of a search, which is
  // depth 1.
  e.deep = 2;
  reset_search_moves(e, visited, passed, 20);
  tx_target_pass(e, dol);
  collect_hogu_liberties(e, dol);
  int relevant[kFoundCap];
  int n = 0;
  for (int c = 1; c <= last; ++c)
    if (e.dol_urgency[c] >= 3 && e.dol_stones[c] >= 1 && n < kFoundCap - 1) relevant[++n] = c;
  gen_search_moves(e, relevant, n, dol, visited);
  const SearchCandidateTable& t = e.search_cand;
  const float first = t.count >= 1 ? compress_node_value(t.value[1]) : 0.0f;
  if (first > 0.0f) {
    const float worth = e.dol_value[dol] * (1.0f - life * 0.5f) * factor;
    for (int k = 1; k <= t.count; ++k) {
      if (t.value[k] <= 0 || !on_board(t.x[k], t.y[k])) continue;
      const float v = compress_node_value(t.value[k]);
      // Weaker candidates fade with the square of their value. With a first value of 200 and a
      // worth of 15, a candidate of 200 adds 30 and one of 100 adds 7 (7.5 truncated).
      map[t.x[k]][t.y[k]] += static_cast<int>(v * (v / first) * worth * 0.01f);
    }
  }
  e.deep = saved_deep;
  restore_dol_weights(e, saved, last);
}

void old_weak_dol_search_map(GoEngine& e, MoveMap map, float factor) {
  reset_dol_flags_from_status(e);
  // Values are kept apart by the colour of the chain, so that those of the side to move can count
  // double below.
  MoveMap black = {}, white = {};
  const int S = e.cur_side;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] == 0 || e.dol_face[d] < 1 || e.dol_face[d] > 6) continue;
    old_dol_search_values(e, d, e.color_of_dol[d] == 1 ? black : white, factor);
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_hogu_edge(e, -S, x, y)) continue;
      const int own = S == 1 ? black[x][y] : white[x][y];
      const int other = S == 1 ? white[x][y] : black[x][y];
      float v = static_cast<float>(2 * own + other);
      // The trial stone is played only for a sum above 150, and a refused move skips the point. A
      // sum of 240 adds 90, about 18 if the new chain has two liberties, and nothing if it has
      // one.
      if (v <= 150.0f || !fmake_do(e, x, y, 1, S, kSlotTrial)) continue;
      const int c = e.dol_pan[x][y];
      // A stone short of liberties or shut in by tiger's mouths does little.
      if (e.dol_face[c] <= 1) v *= 0.3f;
      else if (e.dol_face[c] == 2) v *= 0.7f;
      recover(e, x, y, kSlotTrial);
      if (v > 150.0f) map[x][y] += static_cast<int>(v - 150.0f);
    }
}

int joined_liberty_count(GoEngine& e, int dol, int x, int y) {
  if (!searchable_dol(e, dol) || !on_board(x, y)) return 0;
  const int colour = e.color_of_dol[dol];
  e.found_count = 0;
  side_dol_jump(e, colour, x, y);
  FoundCopy near;
  copy_found(e, near);
  const int own = e.pan[x][y] == colour ? e.dol_pan[x][y] : 0;
  int best = 0;
  bool seen = false;
  for (int i = 1; i <= near.n; ++i) {
    const int c = near.id[i];
    if (c == dol || dol_pair_link(e, dol, c) <= 0.95f) continue;
    if (c == own) seen = true;
    const float s1 = e.dol_ptr(dol)->safety, s2 = e.dol_ptr(c)->safety;
    const bool shaky = (s1 > 0.87f && s1 < 0.95f) || (s2 > 0.87f && s2 < 0.95f);
    // Joining uses up liberties: chains of 3 and 4 count 5 together, or 4 when either safety lies
    // strictly between 0.87 and 0.95.
    const int v = e.dol_face[dol] + e.dol_face[c] - (shaky ? 3 : 2);
    if (v > best) best = v;
  }
  // The chain on (x,y) must itself be among the firmly linked ones, but the best count may come
  // from another of them; an empty or enemy point gives 0.
  return seen ? best : 0;
}

}  // namespace tavik

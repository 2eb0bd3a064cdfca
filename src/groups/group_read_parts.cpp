/*
 * Provides the steps with which the group reads play a trial stone and take it back: saving and
 * restoring the maps, the group record and the chains around the stone, rereading those chains,
 * and trimming and filling the candidate lists. Each save has a matching restore, and both work
 * through the shared engine state. The chains are collected with the stone on the board and before
 * they are reread, so that the saved values are the old ones. The lists count from 1 with their
 * length in entry 0, while ReadChains counts from 0.
 */
#include "groups/group_read_parts.h"

#include <algorithm>
#include <cstring>

#include "board/capacity.h"
#include "board/points.h"
#include "board/queries.h"
#include "choice/candidates.h"
#include "links/life_value.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/status.h"

namespace tavik {

void save_read_maps(GoEngine& e, int x, int y, LocalMapsSave& s) {
  save_local_maps(e, x, y, s.s4b, s.s8b, s.s4w, s.s8w, s.s4, s.s8, s.force, s.black_sum, s.white_sum);
}

void restore_read_maps(GoEngine& e, int x, int y, const LocalMapsSave& s) {
  restore_local_maps(e, x, y, s.s4b, s.s8b, s.s4w, s.s8w, s.s4, s.s8, s.force, s.black_sum, s.white_sum);
}

void take_read_snapshot(GoEngine& e, int mal, ReadSnapshot& s) {
  const MalRecord* r = e.mal_ptr(mal);
  std::memcpy(s.zone, r->zone, sizeof s.zone);
  std::memcpy(s.mal_pan, e.mal_pan, sizeof s.mal_pan);
  std::memcpy(s.mal_dols, r->mal_dols, sizeof s.mal_dols);
  s.mal_dol_count = e.mal_dol_count[mal];
  s.mal_stones = e.mal_stones[mal];
  // With 12 stones this is entry 13, where mal_zone_after_trial writes an owner's trial stone. The
  // limit keeps the index inside the array when the list is full.
  const int next = std::min(s.mal_stones + 1, kStoneCap - 1);
  s.next_stone_x = r->mal_stone_x[next];
  s.next_stone_y = r->mal_stone_y[next];
  s.scratch_saf = e.mal_ptr(kMalScratchTrial)->saf;
}

void put_read_snapshot(GoEngine& e, int mal, const ReadSnapshot& s) {
  MalRecord* r = e.mal_ptr(mal);
  std::memcpy(r->zone, s.zone, sizeof s.zone);
  std::memcpy(e.mal_pan, s.mal_pan, sizeof s.mal_pan);
  std::memcpy(r->mal_dols, s.mal_dols, sizeof s.mal_dols);
  e.mal_dol_count[mal] = s.mal_dol_count;
  e.mal_stones[mal] = s.mal_stones;
  // The place is worked out from the saved count, because the group's own count may have been
  // raised by the trial.
  const int next = std::min(s.mal_stones + 1, kStoneCap - 1);
  r->mal_stone_x[next] = s.next_stone_x;
  r->mal_stone_y[next] = s.next_stone_y;
  e.mal_ptr(kMalScratchTrial)->saf = s.scratch_saf;
}

bool move_in_list(const GoEngine& e, int d, int x, int y, bool kill) {
  const DolRecord* r = e.dol_ptr(d);
  const int n = std::min(kill ? r->kill_count : r->save_count, kDolMoveCap - 1);
  for (int i = 1; i <= n; ++i)
    if ((kill ? r->kill_x[i] : r->save_x[i]) == x && (kill ? r->kill_y[i] : r->save_y[i]) == y) return true;
  return false;
}

namespace {

// Adds chain d to W with its saved lists, unless it is there or W is full.
void add_read_chain(GoEngine& e, int d, ReadChains& w) {
  // A chain left out here is not saved, and the callers reread just the chains in W, so nothing is
  // changed that cannot be put back.
  if (d <= 0 || d >= kDolCap || w.count >= kReadChainCap) return;
  // A chain listed twice would be reread twice, and its safety would then shift by 0.14 instead of
  // 0.07.
  for (int i = 0; i < w.count; ++i)
    if (w.ids[i] == d) return;
  const int k = w.count++;
  const DolRecord* r = e.dol_ptr(d);
  w.ids[k] = d;
  w.status[k] = e.dol_status[d];
  w.safety[k] = r->safety;
  w.kill_count[k] = r->kill_count;
  w.save_count[k] = r->save_count;
  std::memcpy(w.kill_x[k], r->kill_x, sizeof w.kill_x[k]);
  std::memcpy(w.kill_y[k], r->kill_y, sizeof w.kill_y[k]);
  std::memcpy(w.save_x[k], r->save_x, sizeof w.save_x[k]);
  std::memcpy(w.save_y[k], r->save_y, sizeof w.save_y[k]);
}

}  // namespace

void collect_read_chains(GoEngine& e, int x, int y, const int enemy_dols[], bool kill_list, ReadChains& w) {
  w.count = 0;
  // The listed enemy chains go in first because the stone can be their vital move from outside the
  // square. Their move lists are still those from before the stone.
  for (int i = 1; i <= enemy_dols[0] && i < kFoundCap; ++i) {
    const int d = enemy_dols[i];
    if (e.dol_status[d] >= 1 && e.dol_status[d] <= 3 && e.dol_stones[d] >= 1 && move_in_list(e, d, x, y, kill_list))
      add_read_chain(e, d, w);
  }
  int square[kFoundCap];
  point_dols_square5(e, x, y, square);
  for (int i = 1; i <= square[0] && i < kFoundCap; ++i)
    if (e.dol_stones[square[i]] >= 1) add_read_chain(e, square[i], w);
}

void restore_read_chains(GoEngine& e, const ReadChains& w) {
  for (int k = w.count - 1; k >= 0; --k) {
    const int d = w.ids[k];
    DolRecord* r = e.dol_ptr(d);
    e.dol_status[d] = w.status[k];
    r->safety = w.safety[k];
    r->kill_count = w.kill_count[k];
    r->save_count = w.save_count[k];
    std::memcpy(r->kill_x, w.kill_x[k], sizeof w.kill_x[k]);
    std::memcpy(r->kill_y, w.kill_y[k], sizeof w.kill_y[k]);
    std::memcpy(r->save_x, w.save_x[k], sizeof w.save_x[k]);
    std::memcpy(r->save_y, w.save_y[k], sizeof w.save_y[k]);
  }
}

float read_chain_safety(GoEngine& e, int d, int mover) {
  const float lv = dol_life_value(e, d);
  if (d > e.real_dolnumber) return lv;
  const float old = e.dol_ptr(d)->safety;
  // An old safety of 0.60 becomes 0.67 for the mover's chain and 0.53 for the other side's. A life
  // value of 0.70 wins over both, so one stone never costs a real chain more than 0.07.
  const float moved = e.color_of_dol[d] == mover ? old + 0.07f : old - 0.07f;
  return std::max(lv, moved);
}

void reread_read_chain(GoEngine& e, int d, int x, int y, bool kill) {
  // Status and move lists are looked at before anything is reread, because the reread may replace
  // them.
  const int status = e.dol_status[d];
  if (status >= 1 && status <= 3 && move_in_list(e, d, x, y, kill)) {
    // The defence takes a killing move away (3 to 1, else dead); the attack saves (1 to 3, else settled).
    const int read_from = kill ? 3 : 1;
    if (status == read_from) {
      // The reading is made for what it leaves in the chain's record; the status it finds is
      // replaced on the next line.
      read_dol_status(e, d, 1, 1);
      e.dol_status[d] = kill ? 1 : 3;
    } else {
      // A defence stone on the killing move of a chain at 2 gives 0, and an attack stone on the
      // saving move of a chain at 2 gives 4. The move list it came from no longer applies and is
      // emptied.
      e.dol_status[d] = kill ? 0 : 4;
      (kill ? e.dol_ptr(d)->kill_count : e.dol_ptr(d)->save_count) = 0;
    }
  } else if (status == 4) {
    mark_related_dols(e, d);
    search_dol(e, d, -e.color_of_dol[d], 1, 0);
    // A settled chain stays at 4 unless the search returns one of these two results, which saves a
    // full reading.
    if (e.search_result == -7 || e.search_result == -1) read_dol_status(e, d, 1, 1);
  } else {
    read_dol_status(e, d, 1, 1);
  }
}

void widen_zone_to_edge(GoEngine& e, int mal) {
  MalRecord* r = e.mal_ptr(mal);
  int widened[21][21];
  // The tests read the old zone while the marks go into the copy, so the area does not creep along
  // the edge. (1,5) beside area at (2,5) is taken, but (1,6) touching just (1,5) is not.
  std::memcpy(widened, r->zone, sizeof widened);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if ((x != 1 && x != 19 && y != 1 && y != 19) || e.pan[x][y] != 0 || r->zone[x][y] == 2) continue;
      bool beside = false;
      each_neighbour(x, y, [&](int nx, int ny) { beside = beside || (on_board(nx, ny) && r->zone[nx][ny] == 2); });
      if (beside) widened[x][y] = 2;
    }
  std::memcpy(r->zone, widened, sizeof widened);
}

int sort_and_count(GoEngine& e, int xs[], int ys[], float values[]) {
  const int count = std::min(xs[0], kVitalListCap - 1);
  sort_candidates_float(e, count, values, xs, ys);
  // Four candidates are tried, and a fifth needs 6.0 or more: a fifth value of 5.5 leaves four,
  // 6.2 makes five.
  int n = std::min(count, 4);
  if (count >= 5 && values[5] >= 6.0f) n = 5;
  return n;
}

int tried_candidates(const float values[], int n) {
  // The list must be sorted. Values 9, 5, 1.5 leave two to try, and a second candidate is kept
  // even when it is weak.
  if (values[1] < 4.0f || n < 3) return n;
  if (values[3] <= 2.0f) return 2;
  if (n >= 4 && values[4] <= 2.0f) return 3;
  return n;
}

void append_result(int xs[], int ys[], float values[], float codes[], int x, int y, float v, float code) {
  // A refused entry leaves codes alone; otherwise the code goes to the place the new entry has
  // just taken, which keeps the four lists parallel.
  if (!append_candidate(xs, ys, values, x, y, v)) return;
  codes[xs[0]] = code;
}

}  // namespace tavik

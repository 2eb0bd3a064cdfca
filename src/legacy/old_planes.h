// Small readers shared by the older point evaluators: the strong-stone and
// trial-count planes of a colour, a chain's group, its saving list, and a
// local copy of the found set.
#pragma once

#include <algorithm>

#include "board/engine.h"
#include "groups/mal_record.h"

namespace tavik {

// The strong stones of colour c on the 4 neighbours of each point.
inline const IntMap& old_s4_of(GoEngine& e, int c) { return c == 1 ? e.strong4_black : e.strong4_white; }
// The strong stones of colour c on the 8 surrounding points of each point.
inline const IntMap& old_s8_of(GoEngine& e, int c) { return c == 1 ? e.strong8_black : e.strong8_white; }
// The trial-stone counts of colour c.
inline const FloatMap& old_tc_of(GoEngine& e, int c) { return c == 1 ? e.trial_count_black : e.trial_count_white; }
// The group record of chain d.
inline MalRecord* old_group_of(GoEngine& e, int d) { return e.mal_ptr(e.mal_dol[d]); }

// Whether (x,y) is one of the saving moves of chain d.
inline bool old_in_save_list(GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= r->save_count; ++i)
    if (r->save_x[i] == x && r->save_y[i] == y) return true;
  return false;
}

// Copies the found set into a 1-based local list of room entries; a full list takes no more. Returns the count.
inline int old_copy_found(GoEngine& e, int list[], int room) {
  const int n = std::min(e.found_count, room - 1);
  for (int i = 1; i <= n; ++i) list[i] = e.found_list[i];
  return n;
}

// With the trial chain n of colour own on (x,y): fills row with its links, the
// enemy chains next to the point counting one tiger's-mouth liberty fewer and n
// its liberties; the tiger's-mouth counts are put back.
void old_trial_link_row(GoEngine& e, int x, int y, int n, int own, float row[]);

}  // namespace tavik

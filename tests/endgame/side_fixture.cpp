/*
 * Turns a diagram into a board position on a chosen side: each drawn cell is mapped through
 * SideTurn and its stone played, then the chains are grouped and the strength maps built from
 * them.
 */
#include "side_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {

// With k = 5, window point (2,3) lands on board point (17,2).
int SideTurn::x(int r, int l) const {
  switch (k) {
    case 0: case 1: return r;
    case 2: case 3: return 20 - r;
    case 4: case 6: return l;
    default: return 20 - l;
  }
}

int SideTurn::y(int r, int l) const {
  switch (k) {
    case 0: case 2: return l;
    case 1: case 3: return 20 - l;
    case 4: case 5: return r;
    default: return 20 - r;
  }
}

GoEngine& side_position(std::string_view diagram, SideTurn turn) {
  GoEngine& e = position("", at(1, 1));
  side_position_into(e, diagram, turn);
  return e;
}

void side_position_into(GoEngine& e, std::string_view diagram, SideTurn turn) {
  clear_engine(e);
  e.cur_side = -1;
  e.level = 1;
  int l = 1, r = 1;
  for (char ch : diagram) {
    if (ch == '\n') {
      // The line break that opens a raw string leaves r at 1, so it does not count as a row.
      if (r > 1) ++l;
      r = 1;
      continue;
    }
    if (ch == ' ') continue;
    if (ch == 'X') play_stone(e, 1, turn.x(r, l), turn.y(r, l));
    if (ch == 'O') play_stone(e, -1, turn.x(r, l), turn.y(r, l));
    ++r;
  }
  int m = 0;
  // Stoneless chain ids are skipped without advancing m, which keeps group ids consecutive from 1.
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) {
      set_group(e, ++m, {d}, 0.5f);
      MalRecord* g = e.mal_ptr(m);
      g->size = 10;
      g->size_weight = 10;
      g->p_saf = 0.5f;
      g->p_size = 10;
      e.dol_status[d] = 4;
      e.dol_ptr(d)->safety = 0.95f;
    }
  e.cur_side = 1;
  make_strength_maps(e);
}

int side_value(const MoveMap& map, SideTurn turn, int r, int l) { return map[turn.x(r, l)][turn.y(r, l)]; }

}  // namespace tavik::test

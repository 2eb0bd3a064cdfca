/*
 * Decides for every board point whether it counts for Black (1), White (-1) or nobody (0), and
 * adds the result to the evaluation's point totals. A stone adds to the other side according to
 * how dead its chain value makes it. An empty point goes to one_colour, to a comparison of both
 * sides, to open_area or to a look at the ownership around it, depending on which chains stand
 * near. The ownership map, the chain tables and the evaluation's chain values, stone count and
 * mode must be filled beforehand. The totals are added to, not reset.
 */
#include "legacy/legacy_evaluation.h"
#include "legacy/legacy_eyes.h"
#include "legacy/legacy_ownership.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

bool on_edge_line(int x, int y) { return x == 1 || y == 1 || x == kLegacyBoardSize || y == kLegacyBoardSize; }

float support_of(const LegacyWorkArea& w, int chain) { return w.group_support[w.chain_group[chain]]; }

// Whether the point, next to chains of colour c only, is contested: a
// short chain of c beside it that neither a held liberty, a live friend nor
// a weak enemy saves.
bool contested(LegacyGoDoc& d, const LegacyEvaluation& ev, int x, int y, int c) {
  LegacyWorkArea& w = *d.work;
  // At least three strong stones of c must stand on the cross; the edge stands in for one of them,
  // and a corner too counts as one, not two.
  int k = legacy_count_strong_cross(d, x, y, c) + (on_edge_line(x, y) ? 1 : 0);
  if (k < 3) return false;
  w.found_count = 0;
  legacy_found_chains_at(d, c, x, y);
  int chains[kLegacyFoundIds];
  const int count = w.found_count;
  // The ids are copied out because the rescue tests below empty and refill the shared found set.
  for (int m = 0; m < count; ++m) chains[m] = w.found_list[m + 1];
  for (int m = 0; m < count; ++m) {
    const int j = chains[m];
    if (w.chain_libs[j] >= 4) continue;
    bool saved = false;
    const int got = legacy_collect_some_liberties(d, j, w.chain_libs[j]);
    int lx[kLegacyListPoints + 1];
    int ly[kLegacyListPoints + 1];
    for (int n = 1; n <= got; ++n) {
      lx[n] = w.point_list.x[n];
      ly[n] = w.point_list.y[n];
    }
    for (int n = 1; n <= got && !saved; ++n) {
      // The contested point itself cannot be the rescue: another liberty has to be held, or lead
      // to a friend with a value above 0.4.
      if (lx[n] == x && ly[n] == y) continue;
      if (legacy_point_held(d, c, lx[n], ly[n])) {
        saved = true;
        break;
      }
      w.found_count = 0;
      legacy_found_chains_near(d, c, lx[n], ly[n]);
      for (int f = 1; f <= w.found_count && !saved; ++f)
        saved = w.found_list[f] != j && ev.chain_value[w.found_list[f]] > 0.4;
    }
    if (!saved) {
      w.found_count = 0;
      legacy_enemy_chains_near_chain(d, j);
      for (int f = 1; f <= w.found_count && !saved; ++f)
        saved = w.chain_dead[w.found_list[f]] == 1 || w.chain_status[w.found_list[f]] == 0;
    }
    if (!saved) return true;
  }
  return false;
}

// The mark of a point next to chains of colour c only.
int one_colour(LegacyGoDoc& d, const LegacyEvaluation& ev, int x, int y, int c, float c_max, bool c_weak, float own,
               int atari) {
  LegacyWorkArea& w = *d.work;
  bool cut = false;
  if (c_max > 0.45 && !c_weak && legacy_eye_shape(d, x, y, c) == kLegacyEyeFalse) cut = contested(d, ev, x, y, c);
  if (c_max > 0.45 && !c_weak && c * own > 0.4) {
    if (cut) return 0;
    // A living chain in atari spoils the point unless a neighbouring enemy chain is dead or itself
    // in atari, so that a capture can free it.
    if (atari != 0 && w.chain_dead[atari] != 1) {
      w.found_count = 0;
      legacy_enemy_chains_near_chain(d, atari);
      for (int f = 1; f <= w.found_count; ++f)
        if (w.chain_dead[w.found_list[f]] == 1 || w.chain_libs[w.found_list[f]] == 1) return c;
      return 0;
    }
    return c;
  }
  return c_max < 0.15 ? -c : 0;
}

// The weakness of the weaker side's best chain, weighed by the other's.
double weakness(double weak_max, double strong_max) {
  // Falls from 1.0 at a value of 0 through 0.5 at 0.2 to nothing at 0.6. The callers ask for more
  // than 0.7: a weak side of 0.1 gives 0.75, which passes against 0.95 (0.71) but not against 0.9
  // (0.675).
  double v = weak_max > 0.6 ? 0.0 : weak_max > 0.2 ? (0.6 - weak_max) * 1.25 : (0.2 - weak_max) * 2.5 + 0.5;
  return weak_max + 0.15 <= strong_max ? v * strong_max : 0.0;
}

// The mark of a point near no chain, inside the area of colour c.
int open_area(LegacyGoDoc& d, const LegacyEvaluation& ev, int x, int y, int c, float own, int other_far, int mark) {
  LegacyWorkArea& w = *d.work;
  const int b = d.board_size;
  const int sc = ev.stone_count;
  // In a corner that no enemy chain reaches, the fallback mark becomes c, so the doubts raised
  // below cannot take the point away.
  if ((x <= 3 || x >= 17) && (y <= 3 || y >= 17) && other_far == 0) mark = c;
  int doubt = 0;
  if (sc < 70) {
    auto probe = [&](int line, bool along_x, int v) {
      auto p = [&](int u) { return along_x ? legacy_count_strong_3x3(d, u, line, c) : legacy_count_strong_3x3(d, line, u, c); };
      // Each pair of 3x3 blocks overlaps by one line and covers a gap five points long without a
      // strong stone of c. For v = 8 the first pair is centred on 9 and 11 and covers 8 to 12,
      // wide enough to doubt the side.
      return (v >= 3 && v <= 16 && p(v + 1) == 0 && p(v + 3) == 0) || (v >= 4 && v <= 17 && p(v - 1) == 0 && p(v - 3) == 0) ||
             (v >= 3 && v <= 17 && p(v) == 0 && p(v + 2) == 0) || (v >= 3 && v <= 17 && p(v) == 0 && p(v - 2) == 0);
    };
    if (y <= 4 && probe(3, true, x)) doubt = 1;
    if (y >= 16 && probe(17, true, x)) doubt = 1;
    if (x <= 4 && probe(3, false, y)) doubt = 1;
    if (x >= 16 && probe(17, false, y)) doubt = 1;
  }
  const double o = c * own;
  // While the board is young, the centre needs a clearer lead than the 0.4 that led here: 0.51 in
  // the wider square, 0.61 in the inner one for longer.
  if (o < 0.51 && sc < 70 && x >= 5 && x <= 15 && y >= 5 && y <= 15) doubt = 1;
  if (o < 0.61 && sc < 121 && x >= 6 && x <= 14 && y >= 6 && y <= 14) doubt = 1;
  if (other_far >= 1 && on_edge_line(x, y) && legacy_count_strong_3x3(d, x, y, c) == 0) {
    w.found_count = 0;
    legacy_found_chains_reach(d, -c, x, y);
    for (int f = 1; f <= w.found_count; ++f)
      if (support_of(w, w.found_list[f]) > 0.55) doubt = 2;
  }
  (void)b;
  if (doubt == 0) return c;
  // Mode 2 overrules an ordinary doubt, but not the doubt of 2 from a well supported enemy chain
  // that reaches the edge.
  if (doubt == 1) return ev.mode == 2 ? c : mark;
  return mark;
}

}  // namespace

void legacy_mark_owners(LegacyGoDoc& d, LegacyEvaluation& ev) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  const int sc = ev.stone_count;
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) {
      const int at = legacy_cell(x, y);
      w.owner_marks[at] = 0;
      const int stone = w.board[at];
      if (stone != 0) {
        // A chain value of 0.6 still counts a little dead (0.0001): the
        // bound is the single-precision 0.6 the value is stored as.
        const float v = ev.chain_value[w.chain_map[at]];
        // A value of 0.45 gives about 0.5 and 0.3 gives 1; a value of 0 gives about 2, the stone
        // taken and the point under it.
        const double dead = v > 0.6f ? 0.0 : 1 - (v - 0.3) * 3.333;
        if (stone == 1) {
          ev.white_points = static_cast<float>(ev.white_points + dead);
        } else {
          ev.black_points = static_cast<float>(ev.black_points + dead);
        }
        continue;
      }
      int r1 = 0, r2 = 0, r3 = 0, s1 = 0, s2 = 0, s3 = 0;
      int black[kLegacyFoundIds];
      int white[kLegacyFoundIds];
      legacy_near_chains(d, sc, x, y, 1, &r1, &r2, &r3);
      for (int k = 0; k < w.found_count; ++k) black[k] = w.found_list[k + 1];
      legacy_near_chains(d, sc, x, y, -1, &s1, &s2, &s3);
      for (int k = 0; k < w.found_count; ++k) white[k] = w.found_list[k + 1];
      int nb = 0;
      int nw = 0;
      // The ring sizes are running totals, so r2 includes ring 1. When a chain of either colour is
      // on ring 1, both colours are cut off at ring 2; ring 3 is used only when rings 1 and 2 hold
      // something but ring 1 nothing. With ring 3 alone both counts stay 0 and the ownership
      // decides.
      if (r1 >= 1 || s1 >= 1) {
        nb = r2;
        nw = s2;
      } else if (!(r2 < 1 && s2 < 1)) {
        nb = r3;
        nw = s3;
      }
      float black_max = 0.0f;
      float white_max = 0.0f;
      bool black_weak = false;
      bool white_weak = false;
      int atari = 0;
      for (int k = 0; k < nb; ++k) {
        const float v = ev.chain_value[black[k]];
        if (v > black_max) black_max = v;
        if (v < 0.1) black_weak = true;
        if (w.chain_libs[black[k]] == 1) atari = black[k];
      }
      for (int k = 0; k < nw; ++k) {
        const float v = ev.chain_value[white[k]];
        if (v > white_max) white_max = v;
        if (v < 0.1) white_weak = true;
        if (w.chain_libs[white[k]] == 1) atari = white[k];
      }
      float own = w.ownership[at];
      const bool centre = (sc < 80 && x >= 3 && x <= 17 && y >= 3 && y <= 17) || (sc < 130 && x >= 5 && x <= 15 && y >= 5 && y <= 15);
      if (ev.mode <= 1 && centre) {
        const float around[4] = {legacy_at(w.ownership, x + 2, y), legacy_at(w.ownership, x - 2, y),
                                 legacy_at(w.ownership, x, y + 2), legacy_at(w.ownership, x, y - 2)};
        // Ownership in the open centre is halved unless all four points two steps away lean the
        // same way. The cap of 0.35 keeps a point without a strong stone beside it under the 0.4
        // that open_area needs: 0.9 becomes 0.45, then 0.35.
        if (own <= 0) {
          bool firm = true;
          for (const float o : around) firm = firm && o <= -0.1;
          if (!firm) {
            own = static_cast<float>(own * 0.5);
            if (own < -0.35 && legacy_count_strong_3x3(d, x, y, -1) == 0) own = -0.35f;
          }
        } else {
          bool firm = true;
          for (const float o : around) firm = firm && o >= 0.1;
          if (!firm) {
            own = static_cast<float>(own * 0.5);
            if (own > 0.35 && legacy_count_strong_3x3(d, x, y, 1) == 0) own = 0.35f;
          }
        }
      }
      // Both sides have a healthy chain here, so the point stays neutral with the 0 written above.
      if (white_max > 0.5 && black_max > 0.5) continue;
      const bool has_black = nb > 0;
      const bool has_white = nw > 0;
      int mark = 0;
      if (has_black && !has_white) {
        mark = one_colour(d, ev, x, y, 1, black_max, black_weak, own, atari);
      } else if (has_white && !has_black) {
        mark = one_colour(d, ev, x, y, -1, white_max, white_weak, own, atari);
      } else if (has_black && has_white) {
        if (white_max >= black_max) {
          if (weakness(black_max, white_max) > 0.7) mark = -1;
        } else if (weakness(white_max, black_max) > 0.7) {
          mark = 1;
        }
      } else if (own > 0.4) {
        mark = open_area(d, ev, x, y, 1, own, s3, mark);
      } else if (own < -0.4) {
        mark = open_area(d, ev, x, y, -1, own, r3, mark);
      } else if (!(sc < 150 && ev.mode <= 1)) {
        // Late in the game, or in mode 2, an undecided point takes the colour of the clear
        // ownership around it, provided that just one colour has any there.
        const int reach = ev.mode == 2 ? 3 : 2;
        bool plus = false;
        bool minus = false;
        for (int px = x - reach; px <= x + reach; ++px)
          for (int py = y - reach; py <= y + reach; ++py) {
            if (!legacy_on_board(px, py)) continue;
            plus = plus || w.ownership[legacy_cell(px, py)] > 0.4;
            minus = minus || w.ownership[legacy_cell(px, py)] < -0.4;
          }
        if (plus != minus) mark = plus ? 1 : -1;
      }
      w.owner_marks[at] = mark;
      if (mark == 1) ev.black_points += 1.0f;
      if (mark == -1) ev.white_points += 1.0f;
    }
}

}  // namespace tavik

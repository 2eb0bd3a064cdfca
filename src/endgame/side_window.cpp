/*
 * Slides a 9 by 7 window along the edges and collects the moves a rule routine proposes.
 * eval_side_shapes_with fills whole-board planes once for the side to move; then, for each
 * position, run_window copies them into a window, runs the routine and merges the results into the
 * map by maximum. Eight passes cover four edges in both directions, so a rule written in row and
 * line coordinates also sees the mirrored shapes. SideView gives the rules access to window cells,
 * trial stones and searches. The planes are a snapshot, so trial stones must be taken back before
 * a rule returns.
 */
#include "endgame/side_window.h"

#include <initializer_list>

#include <cstring>

#include "board/trial.h"
#include "endgame/edge_frame.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Whether the point holds a stone of colour c whose chain has two liberties or more.
bool strong_stone(const GoEngine& e, int c, int x, int y) {
  // The colour test comes first, so the chain lookup happens only on a point with a stone.
  return e.pan[x][y] == c && e.dol_face[e.dol_pan[x][y]] >= 2;
}

}  // namespace

void fill_side_planes(GoEngine& e, SideBoardPlanes& p, bool border) {
  const int own = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      // Positive influence favours the side to move, whichever colour it has.
      p.infl[x][y] = own == 1 ? e.force_map[x][y] : -e.force_map[x][y];
      const bool own_strong = strong_stone(e, own, x, y), enemy_strong = strong_stone(e, -own, x, y);
      // The point's own stone is added to the engine's count around it, so a strong stone with one
      // strong neighbour gives 2.
      p.own4[x][y] = (own == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y]) + own_strong;
      p.own8[x][y] = (own == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y]) + own_strong;
      p.enemy4[x][y] = (own == 1 ? e.strong4_white[x][y] : e.strong4_black[x][y]) + enemy_strong;
      p.enemy8[x][y] = (own == 1 ? e.strong8_white[x][y] : e.strong8_black[x][y]) + enemy_strong;
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      p.own_class[x][y] = border ? border_strength_class(e, own, x, y, p.own4[x][y])
                                 : side_strength_class(e, own, x, y);
      p.enemy_class[x][y] = border ? border_strength_class(e, -own, x, y, p.enemy4[x][y])
                                   : side_strength_class(e, -own, x, y);
    }
}

// Ascending passes put row r at s + r, descending ones at s - r + 1. With s = -1 the rows are 0 to
// 8, and with s = 8 descending they are 8 to 0: the same points in reverse.
void side_window_point(int pass, int s, int r, int l, int& x, int& y) {
  switch (pass) {
    case 0: x = s + r, y = l; return;            // A: y = 1, ascending
    case 1: x = s + r, y = 20 - l; return;       // B: y = 19, ascending
    case 2: x = s - r + 1, y = l; return;        // C: y = 1, descending
    case 3: x = s - r + 1, y = 20 - l; return;   // D: y = 19, descending
    case 4: x = l, y = s + r; return;            // E: x = 1, ascending
    case 5: x = 20 - l, y = s + r; return;       // F: x = 19, ascending
    case 6: x = l, y = s - r + 1; return;        // G: x = 1, descending
    default: x = 20 - l, y = s - r + 1; return;  // H: x = 19, descending
  }
}

void fill_side_window(const GoEngine& e, const SideBoardPlanes& p, int pass, int s, SideWindow& w) {
  // Clearing also resets result, so proposals do not carry over from the previous window in the
  // reused buffer.
  std::memset(&w, 0, sizeof w);
  for (int r = 1; r <= 9; ++r)
    for (int l = 1; l <= 7; ++l) {
      const int c = side_cell(r, l);
      int x, y;
      side_window_point(pass, s, r, l, x, y);
      // This test must precede the plane reads, because the planes are filled only for 1 to 19.
      // The cell's x and y stay 0, which later bounds checks recognise as off the board.
      if (x < 1 || x > 19 || y < 1 || y > 19) {
        w.board[c] = -100;
        continue;
      }
      w.board[c] = e.pan[x][y];
      w.mal_id[c] = e.pan[x][y] != 0 ? e.mal_pan[x][y] : 0;
      w.dol_id[c] = e.pan[x][y] != 0 ? e.dol_pan[x][y] : 0;
      w.own8[c] = p.own8[x][y];
      w.own4[c] = p.own4[x][y];
      w.enemy8[c] = p.enemy8[x][y];
      w.enemy4[c] = p.enemy4[x][y];
      w.both8[c] = p.own8[x][y] + p.enemy8[x][y];
      w.both4[c] = p.own4[x][y] + p.enemy4[x][y];
      w.own_class[c] = p.own_class[x][y];
      w.enemy_class[c] = p.enemy_class[x][y];
      w.x[c] = x;
      w.y[c] = y;
      w.infl[c] = p.infl[x][y];
    }
}

void merge_side_window(const SideWindow& w, MoveMap map) {
  for (int r = 1; r <= 9; ++r)
    for (int l = 1; l <= 7; ++l) {
      const int c = side_cell(r, l);
      // Off-board cells carry the point (0,0), so merging them would write to an entry that is no
      // board point.
      if (w.board[c] == -100) continue;
      if (w.result[c] > map[w.x[c]][w.y[c]]) map[w.x[c]][w.y[c]] = w.result[c];
    }
}

namespace {

// Fills the window, runs the rules and merges the proposals into the map.
void run_window(GoEngine& e, MoveMap map, const SideBoardPlanes& p, SideWindow& w, int pass, int s, float weight,
                SideWindowRun run) {
  fill_side_window(e, p, pass, s, w);
  run(e, map, w, weight);
  merge_side_window(w, map);
}

}  // namespace

int border_strength_class(GoEngine& e, int c, int x, int y, int strong4) {
  const int d = e.pan[x][y] != 0 ? e.dol_pan[x][y] : 0;
  const int libs = d > 0 ? e.dol_face[d] : 0;
  const float safety = d > 0 ? e.dol_ptr(d)->safety : 0.0f;
  // k grades the chain on the point whatever its colour: 2 from four liberties, or three with
  // safety above 0.86, 1 for three otherwise, else 0. It counts only when the stone is c's.
  const int k = libs >= 4 || (libs == 3 && safety > 0.86f) ? 2 : libs == 3 ? 1 : 0;
  const bool own_stone = e.pan[x][y] == c;
  if (own_stone && k == 2) return 2;
  // Tested before the fairly firm case, so a three-liberty stone with lower safety can still reach
  // class 2.
  if (is_hogu_edge(e, c, x, y)) return 2;
  if (own_stone && k == 1) return 1;
  // The neighbour test is made only on the board's edge or where c has at least two strong stones
  // on or beside the point; elsewhere the class is 0.
  if (x == 1 || x == 19 || y == 1 || y == 19 || strong4 >= 2) return is_hogu_point_nb(e, c, x, y) ? 1 : 0;
  return 0;
}

int side_strength_class(GoEngine& e, int c, int x, int y) {
  const int d = e.pan[x][y] != 0 ? e.dol_pan[x][y] : 0;
  const int libs = d > 0 ? e.dol_face[d] : 0;
  const float safety = d > 0 ? e.dol_ptr(d)->safety : 0.0f;
  const bool own_stone = e.pan[x][y] == c;
  if (own_stone && (libs >= 4 || (libs == 3 && safety > 0.86f))) return 2;
  if (is_hogu_edge(e, c, x, y)) return 2;
  if (own_stone && libs == 3) return 1;
  // Unlike in border_strength_class, this test applies to any point reached here, with no
  // condition on the edge or on strong neighbours.
  if (is_hogu_point(e, c, x, y)) return 1;
  return 0;
}

void eval_side_shapes(GoEngine& e, MoveMap map, float weight) { eval_side_shapes_with(e, map, weight, eval_side_window); }

void eval_side_shapes_with(GoEngine& e, MoveMap map, float weight, SideWindowRun run) {
  SideBoardPlanes p;
  fill_side_planes(e, p, false);
  SideWindow w;
  // Starts -1 to 11 make 13 positions. The first has row 1 at coordinate 0 and the last has row 9
  // at 20, so the shapes can also be matched one step beyond each corner.
  for (int b = -1; b <= 11; ++b)
    for (int pass : {0, 1}) run_window(e, map, p, w, pass, b, weight, run);
  for (int t = 20; t >= 8; --t)
    for (int pass : {2, 3}) run_window(e, map, p, w, pass, t, weight, run);
  for (int b = -1; b <= 11; ++b)
    for (int pass : {4, 5}) run_window(e, map, p, w, pass, b, weight, run);
  for (int t = 20; t >= 8; --t)
    for (int pass : {6, 7}) run_window(e, map, p, w, pass, t, weight, run);
}

// The window's result cells are not cleared between the rules, so proposals made through raise
// compete and the largest remains.
void eval_side_window(GoEngine& e, MoveMap map, SideWindow& w, float weight) {
  side_rule_1(e, map, w, weight);
  side_rule_2(e, map, w, weight);
  side_rule_3(e, map, w, weight);
  side_rule_4(e, map, w, weight);
  side_rule_5(e, map, w, weight);
  side_rule_6(e, map, w, weight);
  side_rule_7(e, map, w, weight);
  side_rule_8(e, map, w, weight);
  side_rule_9(e, map, w, weight);
  side_rule_10(e, map, w, weight);
}

// Group id 0, as found on an empty or off-board cell, reads as 0 in these three, so callers need
// no check of their own.
float SideView::saf(int m) const { return m > 0 ? e.mal_ptr(m)->saf : 0.0f; }
float SideView::size(int m) const { return m > 0 ? e.mal_ptr(m)->size : 0.0f; }
float SideView::size_weight(int m) const { return m > 0 ? e.mal_ptr(m)->size_weight : 0.0f; }

int SideView::dol_now(int r, int l) const {
  const int x = px(r, l), y = py(r, l);
  // Trial stones change chains after the window was filled, so the live board is read here.
  if (x < 1 || x > 19 || y < 1 || y > 19 || e.pan[x][y] == 0) return 0;
  return e.dol_pan[x][y];
}

void SideView::raise(int r, int l, double v) const {
  const int cell = c(r, l);
  if (w.board[cell] == -100) return;
  // The fraction is dropped on storing: 350.7 becomes 350. Results start at 0, so a negative value
  // has no effect.
  if (v > static_cast<double>(w.result[cell])) w.result[cell] = static_cast<int>(v);
}

void SideView::raise_map(int x, int y, double v) const { write_max(map, x, y, v); }

void SideView::trial(int colour, int r, int l, int slot, int keep) const {
  const int x = px(r, l), y = py(r, l);
  if (x < 1 || x > 19 || y < 1 || y > 19) return;
  fmake_do(e, x, y, keep, colour, slot);
}

void SideView::take_back(int r, int l, int slot) const {
  const int x = px(r, l), y = py(r, l);
  // The same bounds test as in trial, so a stone that was never placed is not taken back. The slot
  // must be the one used for placing it.
  if (x < 1 || x > 19 || y < 1 || y > 19) return;
  recover(e, x, y, slot);
}

int SideView::search(int d, int colour, int mode) const {
  // Resetting first makes a missing chain return 0 rather than the result of an earlier search.
  e.search_result = 0;
  if (d <= 0) return 0;
  mark_related_dols(e, d);
  // The qualifier is needed because the member of the same name hides the free function.
  tavik::search(e, d, colour, mode, 0);
  return e.search_result;
}

int SideView::search_dol(int d, int colour, int mode) const {
  e.search_result = 0;
  if (d <= 0) return 0;
  mark_related_dols(e, d);
  tavik::search_dol(e, d, colour, mode, 0);
  return e.search_result;
}

int SideView::search_dol_ex(int d, int colour, int mode) const {
  e.search_result = 0;
  if (d <= 0) return 0;
  mark_related_dols(e, d);
  tavik::search_dol_ex(e, d, colour, mode, 0);
  return e.search_result;
}

double side_size_cap(double z) {
  // 50 becomes 35, and the cap of 40 is reached at 60.
  if (z > 20) z = 20 + (z - 20) * 0.5;
  return z > 40 ? 40 : z;
}

double side_weakness(double s, double z) {
  // The pieces meet without a jump: the factor is 0 at 0.75, 0.2 at 0.55 and 0.7 from 0.3 down.
  // Safety 0.4 with size 20 gives 0.5 * 20 = 10.
  if (s > 0.75) return 0;
  if (s > 0.55) return (0.75 - s) * z;
  if (s > 0.3) return (1.3 - 2 * s) * z;
  return 0.7 * z;
}

}  // namespace tavik

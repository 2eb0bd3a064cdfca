/*
 * Scores moves along the borders between black and white areas. Stones first spread marks by the
 * strength of their group, and each empty point gets a signed class from them, positive for black
 * and negative for white. The classes around a point are then summed into separate black and white
 * strengths, which overwrite the spread marks in the same two maps, so the classes must be
 * finished first. Finally a window slides along the sides in eight passes, the border rules run on
 * each position, and each result is merged into the caller's map.
 */
#include "endgame/border_moves.h"

#include <cstring>
#include <initializer_list>

#include "territory/territory_maps.h"

namespace tavik {

// A group below 0.1 spreads a negative mark, so its stones count against their own colour.
int border_stone_mark(float saf) { return saf < 0.1f ? -1 : saf < 0.4f ? 1 : 3; }

// The bounds are strict and symmetric, so exactly 1.55 is still class 1. The caller passes twice
// the point value: 0.8 becomes 1.6 and class 2.
int border_class_of(float d) {
  if (d > 1.55f) return 2;
  if (d > 0.79f) return 1;
  if (d < -1.55f) return -2;
  if (d < -0.79f) return -1;
  return 0;
}

// Only empty points receive a class. Stone points keep what the caller put there, which is why the
// maps are zeroed beforehand.
void border_classes(GoEngine& e, MoveMap black, MoveMap white, MoveMap classes) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] == 0) continue;
      const int mark = border_stone_mark(e.mal_ptr(e.mal_pan[x][y])->saf);
      spread_jip_mark(e, x, y, mark, e.pan[x][y] == 1 ? black : white);
    }
  // This needs a second pass, since a point's value is only complete once all stones of both
  // colours have spread their marks.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0) classes[x][y] = border_class_of(2 * jip_point_value(e, x, y, black, white));
}

namespace {

bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// A class of -2 adds 2 to white, so both sums only grow.
void add_class(int c, int& b, int& w) {
  if (c >= 1)
    b += c;
  else
    w += -c;
}

// Whether a stone of colour sits on a diagonal neighbour in a chain that cannot easily be captured.
bool firm_diagonal(const GoEngine& e, int colour, int x, int y) {
  const int dx[4] = {1, 1, -1, -1}, dy[4] = {1, -1, 1, -1};
  for (int i = 0; i < 4; ++i) {
    const int qx = x + dx[i], qy = y + dy[i];
    if (on_board(qx, qy) && e.pan[qx][qy] == colour && e.dol_status[e.dol_pan[qx][qy]] >= 3) return true;
  }
  return false;
}

// The first-line correction of a strength of exactly 100.
int edge_corrected(const GoEngine& e, int x, int y, int other) {
  // With a strong8 count of exactly 3, a firm enemy diagonal removes the strength; above 3 it only
  // halves it to 50.
  if (e.strong4_both[x][y] == 1) return 0;
  const int s = e.strong8_both[x][y];
  const bool w = firm_diagonal(e, other, x, y);
  if (s < 3) return 0;
  if (s == 3) return w ? 0 : 100;
  return w ? 50 : 100;
}

}  // namespace

void border_strengths(GoEngine& e, const MoveMap classes, MoveMap black, MoveMap white) {
  const int nx[4] = {0, 0, 1, -1}, ny[4] = {1, -1, 0, 0};
  const int dx[4] = {1, 1, -1, -1}, dy[4] = {1, -1, 1, -1};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      // Overwriting in place is possible because the sums read the classes, never the strengths of
      // neighbouring points.
      black[x][y] = white[x][y] = 0;
      if (e.pan[x][y] != 0) continue;
      int& b = black[x][y];
      int& w = white[x][y];
      add_class(classes[x][y], b, w);
      for (int i = 0; i < 4; ++i) {
        const int qx = x + nx[i], qy = y + ny[i];
        if (!on_board(qx, qy)) continue;
        if (e.pan[qx][qy] == 0) {
          add_class(classes[qx][qy], b, w);
        } else {
          // A weak stone strengthens the other colour: status 0 adds 2, status 1 or 2 adds 1, and
          // higher statuses add nothing.
          const int st = e.dol_status[e.dol_pan[qx][qy]];
          const int add = st == 0 ? 2 : st <= 2 ? 1 : 0;
          (e.pan[qx][qy] == 1 ? w : b) += add;
        }
      }
      for (int i = 0; i < 4; ++i) {
        const int qx = x + dx[i], qy = y + dy[i];
        if (!on_board(qx, qy) || e.pan[qx][qy] != 0) continue;
        // n counts the stones on the two points between. With none the diagonal's class counts in
        // full, with one only a class of 2 or -2 counts, as a single unit, and with two the
        // diagonal is cut off.
        const int n = (e.pan[qx][y] != 0) + (e.pan[x][qy] != 0);
        if (n == 0) add_class(classes[qx][qy], b, w);
        if (n == 1 && classes[qx][qy] == 2) ++b;
        if (n == 1 && classes[qx][qy] == -2) ++w;
      }
      // A point of class 2 with an empty neighbour of class 1 and a white stone of status 0 beside
      // it reaches 5, so 500 for black.
      b *= 100;
      w *= 100;
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (!(x == 1 || x == 19 || y == 1 || y == 19)) continue;
      // Only a strength of exactly one unit on the first line is corrected.
      if (black[x][y] == 100)
        black[x][y] = edge_corrected(e, x, y, -1);
      else if (white[x][y] == 100)
        white[x][y] = edge_corrected(e, x, y, 1);
    }
}

void jip_border_moves(GoEngine& e, MoveMap map, float weight) {
  MoveMap black, white, classes;
  std::memset(black, 0, sizeof black);
  std::memset(white, 0, sizeof white);
  std::memset(classes, 0, sizeof classes);
  border_classes(e, black, white, classes);
  border_strengths(e, classes, black, white);
  eval_border_windows(e, map, black, white, weight);
}

void eval_border_windows(GoEngine& e, MoveMap map, MoveMap black, MoveMap white, float weight) {
  eval_border_windows_with(e, map, black, white, weight, eval_border_window);
}

void eval_border_windows_with(GoEngine& e, MoveMap map, MoveMap black, MoveMap white, float weight,
                              BorderWindowRun run) {
  SideBoardPlanes p;
  fill_side_planes(e, p, true);
  int(*own)[20] = e.cur_side == 1 ? black : white;
  int(*enemy)[20] = e.cur_side == 1 ? white : black;
  BorderWindow b;
  auto window = [&](int pass, int s) {
    fill_side_window(e, p, pass, s, b.w);
    // The window object is reused, so the marks are cleared each time; cells off the board would
    // otherwise keep marks from the previous position.
    std::memset(b.own_mark, 0, sizeof b.own_mark);
    std::memset(b.enemy_mark, 0, sizeof b.enemy_mark);
    for (int c = 0; c < kSideCells; ++c) {
      if (b.w.board[c] == -100 || b.w.x[c] == 0) continue;
      b.own_mark[c] = own[b.w.x[c]][b.w.y[c]];
      b.enemy_mark[c] = enemy[b.w.x[c]][b.w.y[c]];
    }
    // The rules' result must be merged at once, because the next position refills the window.
    run(e, b, weight);
    merge_side_window(b.w, map);
  };
  // Each pass covers 19 positions. Passes 0, 1, 4 and 5 run upwards from -4 to 14, the others
  // downwards from 23 to 5.
  for (int s = -4; s <= 14; ++s)
    for (int pass : {0, 1}) window(pass, s);
  for (int t = 23; t >= 5; --t)
    for (int pass : {2, 3}) window(pass, t);
  for (int s = -4; s <= 14; ++s)
    for (int pass : {4, 5}) window(pass, s);
  for (int t = 23; t >= 5; --t)
    for (int pass : {6, 7}) window(pass, t);
}

void eval_border_window(GoEngine& e, BorderWindow& b, float weight) {
  border_rule_1(e, b, weight);
  border_rule_2(e, b, weight);
  border_rule_3(e, b, weight);
}

}  // namespace tavik

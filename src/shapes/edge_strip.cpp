#include "shapes/edge_strip.h"

#include "shapes/window.h"

namespace tavik {

namespace {

// The point that cell (row, line) of one placement shows: pass 1 and 3 run
// forward from offset s, passes 2 and 4 backward; the first window of a pass
// lies along the low edge, the second along the high one.
void placement_point(int pass, int second, int s, int row, int line, int& x, int& y) {
  const int along = pass == 1 || pass == 3 ? s + row : s + 1 - row;
  const int across = second ? 20 - line : line;
  if (pass <= 2) {
    x = along;
    y = across;
  } else {
    x = across;
    y = along;
  }
}

}  // namespace

// Fills one placement. An off-board cell gets -100 in pan and 0 in x and y
// and keeps what an earlier placement left in its other planes.
void fill_edge_strip(const GoEngine& e, const StrengthPlanes& sp, int pass, int second, int s, EdgeStripWindow& w) {
  for (int row = 0; row <= 20; ++row)
    for (int line = 1; line <= 7; ++line) {
      const int cell = strip_cell(row, line);
      int x = 0;
      int y = 0;
      placement_point(pass, second, s, row, line, x, y);
      if (x < 1 || x > 19 || y < 1 || y > 19) {
        w.pan[cell] = kOffBoard;
        w.x[cell] = w.y[cell] = 0;
        continue;
      }
      w.value[cell] = 0;
      w.mal[cell] = e.mal_pan[x][y];
      w.dol[cell] = e.dol_pan[x][y];
      w.pan[cell] = e.pan[x][y];
      w.own8[cell] = sp.own8[x][y];
      w.own4[cell] = sp.own4[x][y];
      w.enemy8[cell] = sp.enemy8[x][y];
      w.enemy4[cell] = sp.enemy4[x][y];
      w.both8[cell] = w.own8[cell] + w.enemy8[cell];
      w.both4[cell] = w.own4[cell] + w.enemy4[cell];
      w.x[cell] = x;
      w.y[cell] = y;
      w.own_class[cell] = sp.own_class[x][y];
      w.enemy_class[cell] = sp.enemy_class[x][y];
      w.force[cell] = sp.force[x][y];
    }
}

namespace {

// Keeps the best value of every on-board point of rows 1 to 19.
void harvest_strip(const EdgeStripWindow& w, IntMap& best) {
  for (int row = 1; row <= 19; ++row)
    for (int line = 1; line <= 7; ++line) {
      const int cell = strip_cell(row, line);
      if (w.pan[cell] == kOffBoard) continue;
      int& b = best[w.x[cell]][w.y[cell]];
      if (w.value[cell] > b) b = w.value[cell];
    }
}

}  // namespace

// Stage factor: 0.65 rising to 0.75 at move 20, 0.9 at move 40 and 1.0 at move 140.
float edge_strip_stage_factor(int n) {
  if (n < 20) return 0.65f + 0.005f * n;
  if (n < 40) return 0.75f + 0.0075f * (n - 20);
  if (n < 140) return 0.9f + 0.001f * (n - 40);
  return 1.0f;
}

// Compresses a scaled value above 3000, more steeply above 5000 (both meet at 4200).
int compress_edge_strip_value(int v) {
  if (v > 5000) return static_cast<int>(4200 + 0.35f * (v - 5000));
  if (v > 3000) return static_cast<int>(3000 + 0.6f * (v - 3000));
  return v;
}

// The window rules of one placement; the rating is the only rule.
void local_shape_rules(GoEngine& e, EdgeStripWindow& w, float weight) { rate_local_shape(e, w, weight); }

// Slides the strip window along the four edges in both directions and raises
// the map to each point's best rating, scaled by the stage and compressed.
void add_local_shape_values(GoEngine& e, MoveMap map, float weight) {
  if (e.cur_side != 1 && e.cur_side != -1) return;
  StrengthPlanes sp;
  build_strength_planes(e, e.cur_side, kStrengthW1, sp);
  IntMap best = {};
  EdgeStripWindow w = {};
  for (int pass = 1; pass <= 4; ++pass)
    for (int k = 0; k <= 10; ++k) {
      const int s = pass == 1 || pass == 3 ? k - 5 : 24 - k;
      for (int second = 0; second <= 1; ++second) {
        fill_edge_strip(e, sp, pass, second, s, w);
        local_shape_rules(e, w, weight);
        harvest_strip(w, best);
      }
    }
  // Only a rated point raises its cell: an unrated one leaves a negative value as it is.
  const float f = edge_strip_stage_factor(e.move_number);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (best[x][y] <= 0) continue;
      const int v = compress_edge_strip_value(static_cast<int>(best[x][y] * f));
      if (v > map[x][y]) map[x][y] = v;
    }
}

}  // namespace tavik

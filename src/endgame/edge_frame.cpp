/*
 * Turns edge-relative points into board points, so that a shape written once can be tested on each
 * edge and in both directions, and holds the group tests and map writes used with it. x and y do
 * the mapping, and at, up and down follow the same mirroring. settled_dol rejects a chain without
 * a group, which group_bonus does not check, so the test belongs before the bonus.
 */
#include "endgame/edge_frame.h"

namespace tavik {

const EdgeFrame kEdgeFrames4[4] = {{Edge::kY1, false}, {Edge::kY19, false}, {Edge::kX1, false}, {Edge::kX19, false}};
const EdgeFrame kEdgeFrames8[8] = {{Edge::kY1, false}, {Edge::kY19, false}, {Edge::kY1, true},  {Edge::kY19, true},
                                   {Edge::kX1, false}, {Edge::kX19, false}, {Edge::kX1, true},  {Edge::kX19, true}};

int EdgeFrame::x(int a, int l) const {
  const int along = mirror ? 20 - a : a;
  switch (edge) {
    case Edge::kY1:
    case Edge::kY19: return along;
    case Edge::kX1: return l;
    case Edge::kX19: return 20 - l;
  }
  return 0;
}

int EdgeFrame::y(int a, int l) const {
  const int along = mirror ? 20 - a : a;
  switch (edge) {
    case Edge::kY1: return l;
    case Edge::kY19: return 20 - l;
    case Edge::kX1:
    case Edge::kX19: return along;
  }
  return 0;
}

int EdgeFrame::at(const GoEngine& e, int a, int l) const {
  const int px = x(a, l), py = y(a, l);
  if (px < 0 || px > 20 || py < 0 || py > 20) return 0;
  return e.pan[px][py];
}

double EdgeFrame::up(GoEngine& e, int start, int colour) const {
  // Mirroring flips both start and direction: a start of 5 becomes 15, walked towards smaller
  // coordinates.
  return mirror ? side_ext_value(e, edge, -1, 20 - start, colour) : side_ext_value(e, edge, 1, start, colour);
}

double EdgeFrame::down(GoEngine& e, int start, int colour) const {
  return mirror ? side_ext_value(e, edge, 1, 20 - start, colour) : side_ext_value(e, edge, -1, start, colour);
}

bool settled_dol(GoEngine& e, int d, float t, int min_stones) {
  if (d <= 0 || e.dol_status[d] != 4) return false;
  const int m = e.mal_dol[d];
  if (m <= 0) return false;
  // The stone minimum applies only to a group made of one chain.
  if (e.mal_dol_count[m] == 1 && e.mal_stones[m] < min_stones) return false;
  const MalRecord* g = e.mal_ptr(m);
  return g->saf >= t && g->gung >= 8;
}

float mal_size_term(GoEngine& e, int m) {
  const float size = e.mal_ptr(m)->size;
  if (size < 13) return 0.0f;
  if (size <= 33) return size - 13;
  return 20.0f;
}

double group_bonus(GoEngine& e, double (*curve)(GoEngine&, float), int d) {
  const int m = e.mal_dol[d];
  return curve(e, e.mal_ptr(m)->saf) * mal_size_term(e, m);
}

double capped_add(double s, double v, double lo, double hi) {
  if (v <= s) return s + v;
  // With lo = 5 and hi = 10, s = 4 and v = 30 give 14, but s = 12 gives 24.
  if (s >= hi) return s + s;
  const double r = v < lo ? lo : (v > hi ? hi : v);
  return s + r;
}

void write_max(MoveMap map, int x, int y, double value) {
  if (x < 1 || x > 19 || y < 1 || y > 19) return;
  if (value > map[x][y]) map[x][y] = static_cast<int>(value);
}

void write_max(MoveMap map, const EdgeFrame& f, int a, int l, double value) {
  write_max(map, f.x(a, l), f.y(a, l), value);
}

int strong4_of(const GoEngine& e, int colour, int x, int y) {
  return colour == 1 ? e.strong4_black[x][y] : e.strong4_white[x][y];
}

int strong8_of(const GoEngine& e, int colour, int x, int y) {
  return colour == 1 ? e.strong8_black[x][y] : e.strong8_white[x][y];
}

}  // namespace tavik

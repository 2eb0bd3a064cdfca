// What the edge generators of the end map share: the frame of one edge and
// walking direction, the settled-group test, the size term and group bonus,
// capped addition and writing a value by maximum.
#pragma once

#include "board/engine.h"
#include "endgame/side_values.h"

namespace tavik {

// A point near an edge is (a, l): a along the edge, l the line counted from 1
// on the edge. A mirrored frame reads a as 20 - a, so that one shape told
// towards larger a also covers its reflection along the edge.
struct EdgeFrame {
  Edge edge;
  bool mirror;
  // The board point of (a, l); a may be 0 or 20, the border.
  int x(int a, int l) const;
  int y(int a, int l) const;
  // The stone on (a, l), 0 on the border.
  int at(const GoEngine& e, int a, int l) const;
  // The side value walking towards larger a (up) or smaller a (down) in the frame.
  double up(GoEngine& e, int start, int colour) const;
  double down(GoEngine& e, int start, int colour) const;
};

// The frame of a stone at position p along a side, walking in direction s
// (+1 towards larger coordinates): (l, a) is the point on line l at offset a ahead.
struct SideFrame {
  Edge edge;
  int s, p;
  int along(int a) const { return p + s * a; }
  int x(int l, int a) const {
    return edge == Edge::kX1 ? l : edge == Edge::kX19 ? 20 - l : along(a);
  }
  int y(int l, int a) const {
    return edge == Edge::kY1 ? l : edge == Edge::kY19 ? 20 - l : along(a);
  }
};

// The frames of the four edges, unmirrored, in the order the generators visit them.
extern const EdgeFrame kEdgeFrames4[4];
// The eight frames: on each axis the two edges towards larger a, then mirrored.
extern const EdgeFrame kEdgeFrames8[8];

// Whether the chain belongs to a settled group: it cannot be captured, its
// group is more than a lone chain of fewer than min_stones stones, its safety
// is at least t and it has some eye space.
bool settled_dol(GoEngine& e, int d, float t, int min_stones = 4);
// The size term of a group: 0 below 13, the size above 13, at most 20.
float mal_size_term(GoEngine& e, int m);
// The group bonus of a chain's group under a weighting curve.
double group_bonus(GoEngine& e, double (*curve)(GoEngine&, float), int d);
// Adds v to s, but a v larger than s only raised to lo and capped at hi (or s doubled once s reaches hi).
double capped_add(double s, double v, double lo, double hi);
// Writes the value at the point when it is larger than the cell; the cell takes the value truncated.
// A point off the board is never read or written.
void write_max(MoveMap map, int x, int y, double value);
// The same at (a, l) of a frame.
void write_max(MoveMap map, const EdgeFrame& f, int a, int l, double value);

// The colour's strong stones on the four (strong4) or eight (strong8) points around a point.
int strong4_of(const GoEngine& e, int colour, int x, int y);
int strong8_of(const GoEngine& e, int colour, int x, int y);

}  // namespace tavik

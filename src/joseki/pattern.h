// The shared frame of the corner and half-board rules: the corner board of one
// orientation, the oriented planes the rules read, the candidate lists they
// append to, the rule signature every family shares, and the entry points of
// every family and of the opening book.
#pragma once

#include "board/engine.h"

namespace tavik {

// The board seen in one orientation: cell (a,b), a,b 1..19, holds the board
// value (+1 black, -1 white, 0 empty) of the board point T(a,b). Row and
// column 0 are never written or read.
using CornerBoard = int[20][20];

// The four planes of GoEngine that the drivers rewrite under the orientation
// of the last corner board built, read by the rules at local points.
struct OrientedMaps {
  const FloatMap& force;   // oriented_force: influence, positive toward black
  const IntMap& strength;  // oriented_strength: 100 x group safety, positive for the side to move
  const IntMap& near4;     // oriented_near4: strong stones on the 4 neighbours, +1 on a stone
  const IntMap& near8;     // oriented_near8: strong stones on the 8 neighbours, +1 on a stone
};

// The oriented planes of the engine, as the last driver orientation left them.
inline OrientedMaps oriented_maps(const GoEngine& e) {
  return OrientedMaps{e.oriented_force, e.oriented_strength, e.oriented_near4, e.oriented_near8};
}

// Candidate lists of one orientation: 1-based, slot 0 unused, the count is
// e.pattern_count. One orientation holds at most kPatternSlots - 1 entries.
inline constexpr int kPatternSlots = 80;
// The eight orientations of one driver together hold at most this many
// proposals (entries 1..8 x 79), values and points alike.
inline constexpr int kCollectedSlots = 8 * (kPatternSlots - 1) + 1;

// The driver's local candidate lists handed to the rules as values, xs, ys.
struct PatternCandidates {
  float values[kPatternSlots];
  int xs[kPatternSlots];
  int ys[kPatternSlots];
};

// Appends the candidate (a,b) with value w to the lists of one orientation;
// a full list takes no more entries and the call answers false.
inline bool append_candidate(GoEngine& e, float values[], int xs[], int ys[], float w, int a, int b) {
  if (e.pattern_count < 0 || e.pattern_count >= kPatternSlots - 1) return false;
  ++e.pattern_count;
  values[e.pattern_count] = w;
  xs[e.pattern_count] = a;
  ys[e.pattern_count] = b;
  return true;
}

// Appends a point without a value (the opening book's form); a full list takes
// no more entries and the call answers false.
inline bool append_book_point(GoEngine& e, int xs[], int ys[], int a, int b) {
  if (e.pattern_count < 0 || e.pattern_count >= kPatternSlots - 1) return false;
  ++e.pattern_count;
  xs[e.pattern_count] = a;
  ys[e.pattern_count] = b;
  return true;
}

// The signature every rule function shares: it reads the corner board, the
// colour to move c and the oriented planes, and appends candidates.
using PatternRule = void (*)(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board,
                             int c);
// A rule without a colour (the empty-corner rules).
using EmptyCornerRule = void (*)(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board);

// ---- orientations ----

// A board point.
struct BoardPoint {
  int x;
  int y;
};

// The board point T(a,b) of corner orientation k (0..7): examined corner
// (1,1) for k 0,1, (19,1) for 2,3, (1,19) for 4,5, (19,19) for 6,7.
BoardPoint corner_transform(int k, int a, int b);
// The board point T(a,b) of half-board orientation k (0..7): examined edge
// y = 1 for k 0,1, y = 19 for 2,3, x = 1 for 4,5, x = 19 for 6,7.
BoardPoint side_transform(int k, int a, int b);
// Which transform family a driver runs.
enum class Orientations { Corner, Side };
// The board point T(a,b) of orientation k of the given family.
BoardPoint orient_point(Orientations o, int k, int a, int b);
// Copies the whole board into a corner board under orientation k.
void build_corner_board(const GoEngine& e, Orientations o, int k, CornerBoard& board);
// Rewrites oriented_force alone under orientation k (the opening book's copy).
void orient_force(GoEngine& e, Orientations o, int k);
// Rewrites the four oriented planes under orientation k.
void orient_maps(GoEngine& e, Orientations o, int k);

// ---- rules of this subsystem's own families (corner_rules*.cpp) ----

// The empty corner of the wide families: 17.7 on the 4-3 and the 4-4 point.
void joseki_empty_corner(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board);
// The empty 3-3 corner: 1.0 on the 3-3 point.
void joseki33_7x7_rule_0(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board);

#define TAVIK_PATTERN_RULE(name) \
  void name(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c)

// Corner rules keyed on the 5-3 point, 9x9 corner, 1 to 18 stones.
TAVIK_PATTERN_RULE(joseki53_9x9_rule_1); TAVIK_PATTERN_RULE(joseki53_9x9_rule_2);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_3); TAVIK_PATTERN_RULE(joseki53_9x9_rule_4);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_5); TAVIK_PATTERN_RULE(joseki53_9x9_rule_6);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_7); TAVIK_PATTERN_RULE(joseki53_9x9_rule_8);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_9); TAVIK_PATTERN_RULE(joseki53_9x9_rule_10);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_11); TAVIK_PATTERN_RULE(joseki53_9x9_rule_12);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_13); TAVIK_PATTERN_RULE(joseki53_9x9_rule_14);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_15); TAVIK_PATTERN_RULE(joseki53_9x9_rule_16);
TAVIK_PATTERN_RULE(joseki53_9x9_rule_17); TAVIK_PATTERN_RULE(joseki53_9x9_rule_18);
// Corner rules keyed on the 5-4 point, 9x9 corner, 1 to 18 stones.
TAVIK_PATTERN_RULE(joseki54_9x9_rule_1); TAVIK_PATTERN_RULE(joseki54_9x9_rule_2);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_3); TAVIK_PATTERN_RULE(joseki54_9x9_rule_4);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_5); TAVIK_PATTERN_RULE(joseki54_9x9_rule_6);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_7); TAVIK_PATTERN_RULE(joseki54_9x9_rule_8);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_9); TAVIK_PATTERN_RULE(joseki54_9x9_rule_10);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_11); TAVIK_PATTERN_RULE(joseki54_9x9_rule_12);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_13); TAVIK_PATTERN_RULE(joseki54_9x9_rule_14);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_15); TAVIK_PATTERN_RULE(joseki54_9x9_rule_16);
TAVIK_PATTERN_RULE(joseki54_9x9_rule_17); TAVIK_PATTERN_RULE(joseki54_9x9_rule_18);
// Corner rules keyed on the 4-3 point, 7x7 corner, 1 to 17 stones.
TAVIK_PATTERN_RULE(joseki43_7x7_rule_1); TAVIK_PATTERN_RULE(joseki43_7x7_rule_2);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_3); TAVIK_PATTERN_RULE(joseki43_7x7_rule_4);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_5); TAVIK_PATTERN_RULE(joseki43_7x7_rule_6);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_7); TAVIK_PATTERN_RULE(joseki43_7x7_rule_8);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_9); TAVIK_PATTERN_RULE(joseki43_7x7_rule_10);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_11); TAVIK_PATTERN_RULE(joseki43_7x7_rule_12);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_13); TAVIK_PATTERN_RULE(joseki43_7x7_rule_14);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_15); TAVIK_PATTERN_RULE(joseki43_7x7_rule_16);
TAVIK_PATTERN_RULE(joseki43_7x7_rule_17);
// The 4-3 stone alone in the 9x9 corner.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_1);

// ---- entry points of the later families (their own files) ----

// Corner rules keyed on the 3-3 point, 7x7 corner, 1 to 17 stones.
TAVIK_PATTERN_RULE(joseki33_7x7_rule_1); TAVIK_PATTERN_RULE(joseki33_7x7_rule_2);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_3); TAVIK_PATTERN_RULE(joseki33_7x7_rule_4);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_5); TAVIK_PATTERN_RULE(joseki33_7x7_rule_6);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_7); TAVIK_PATTERN_RULE(joseki33_7x7_rule_8);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_9); TAVIK_PATTERN_RULE(joseki33_7x7_rule_10);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_11); TAVIK_PATTERN_RULE(joseki33_7x7_rule_12);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_13); TAVIK_PATTERN_RULE(joseki33_7x7_rule_14);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_15); TAVIK_PATTERN_RULE(joseki33_7x7_rule_16);
TAVIK_PATTERN_RULE(joseki33_7x7_rule_17);
// Half-board opening rules, 2 to 20 stones on one side.
TAVIK_PATTERN_RULE(fuseki_side_rule_2); TAVIK_PATTERN_RULE(fuseki_side_rule_3);
TAVIK_PATTERN_RULE(fuseki_side_rule_4); TAVIK_PATTERN_RULE(fuseki_side_rule_5);
TAVIK_PATTERN_RULE(fuseki_side_rule_6); TAVIK_PATTERN_RULE(fuseki_side_rule_7);
TAVIK_PATTERN_RULE(fuseki_side_rule_8); TAVIK_PATTERN_RULE(fuseki_side_rule_9);
TAVIK_PATTERN_RULE(fuseki_side_rule_10); TAVIK_PATTERN_RULE(fuseki_side_rule_11);
TAVIK_PATTERN_RULE(fuseki_side_rule_12); TAVIK_PATTERN_RULE(fuseki_side_rule_13);
TAVIK_PATTERN_RULE(fuseki_side_rule_14); TAVIK_PATTERN_RULE(fuseki_side_rule_15);
TAVIK_PATTERN_RULE(fuseki_side_rule_16); TAVIK_PATTERN_RULE(fuseki_side_rule_17);
TAVIK_PATTERN_RULE(fuseki_side_rule_18); TAVIK_PATTERN_RULE(fuseki_side_rule_19);
TAVIK_PATTERN_RULE(fuseki_side_rule_20);
// Corner rules keyed on the 4-3 point, 9x9 corner, 2 to 19 stones (19 is never called).
TAVIK_PATTERN_RULE(joseki43_9x9_rule_2); TAVIK_PATTERN_RULE(joseki43_9x9_rule_3);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_4); TAVIK_PATTERN_RULE(joseki43_9x9_rule_5);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_6); TAVIK_PATTERN_RULE(joseki43_9x9_rule_7);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_8); TAVIK_PATTERN_RULE(joseki43_9x9_rule_9);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_10); TAVIK_PATTERN_RULE(joseki43_9x9_rule_11);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_12); TAVIK_PATTERN_RULE(joseki43_9x9_rule_13);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_14); TAVIK_PATTERN_RULE(joseki43_9x9_rule_15);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_16); TAVIK_PATTERN_RULE(joseki43_9x9_rule_17);
TAVIK_PATTERN_RULE(joseki43_9x9_rule_18); TAVIK_PATTERN_RULE(joseki43_9x9_rule_19);
// Corner rules keyed on the 4-4 point, 7x7 corner, 1 to 18 stones.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_1); TAVIK_PATTERN_RULE(joseki44_7x7_rule_2);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_3); TAVIK_PATTERN_RULE(joseki44_7x7_rule_4);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_5); TAVIK_PATTERN_RULE(joseki44_7x7_rule_6);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_7); TAVIK_PATTERN_RULE(joseki44_7x7_rule_8);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_9); TAVIK_PATTERN_RULE(joseki44_7x7_rule_10);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_11); TAVIK_PATTERN_RULE(joseki44_7x7_rule_12);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_13); TAVIK_PATTERN_RULE(joseki44_7x7_rule_14);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_15); TAVIK_PATTERN_RULE(joseki44_7x7_rule_16);
TAVIK_PATTERN_RULE(joseki44_7x7_rule_17); TAVIK_PATTERN_RULE(joseki44_7x7_rule_18);
// Corner rules keyed on the 4-4 point, 10x10 corner without its far point,
// 1 to 19 stones (19 is never called).
TAVIK_PATTERN_RULE(joseki44_10x10_rule_1); TAVIK_PATTERN_RULE(joseki44_10x10_rule_2);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_3); TAVIK_PATTERN_RULE(joseki44_10x10_rule_4);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_5); TAVIK_PATTERN_RULE(joseki44_10x10_rule_6);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_7); TAVIK_PATTERN_RULE(joseki44_10x10_rule_8);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_9); TAVIK_PATTERN_RULE(joseki44_10x10_rule_10);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_11); TAVIK_PATTERN_RULE(joseki44_10x10_rule_12);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_13); TAVIK_PATTERN_RULE(joseki44_10x10_rule_14);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_15); TAVIK_PATTERN_RULE(joseki44_10x10_rule_16);
TAVIK_PATTERN_RULE(joseki44_10x10_rule_17); TAVIK_PATTERN_RULE(joseki44_10x10_rule_18);

// The opening book: for each corner orientation it reads the whole board and
// sets every book move it finds to 10000 in map, whatever the cell held.
void opening_book_moves(GoEngine& e, MoveMap map);

}  // namespace tavik

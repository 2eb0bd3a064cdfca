// The row form of the small corner rules: each row names the answer point and
// value, whose turn it is, the stones of the key colour (K) and of the other
// colour (O), and a few tests of the oriented planes. One evaluator walks a
// rule's rows in order and appends the answer of every row that matches.
#pragma once

#include <iterator>

#include "joseki/pattern.h"

namespace tavik {

// A local point of the corner frame.
struct Cell {
  int a;
  int b;
};

// A stone on any one of n points (a point, or alternatives a/b/...).
struct StoneGroup {
  int n;
  Cell alt[4];
};

// Whose turn a row needs: the opponent of the key stone (c == -v), the key
// stone's side (c == v), or either.
enum class Turn { Other, Own, Either };

// A test of an oriented plane at one point.
enum class Test {
  Near8One,         // oriented_near8 == 1
  StrengthAbove,    // oriented_strength > lo
  StrengthBelow,    // oriented_strength < lo
  StrengthOutside,  // oriented_strength < lo or > hi
  ForceBelow,       // v x oriented_force < lo
  ForceAtLeast,     // v x oriented_force >= lo
};

struct Condition {
  Test test;
  Cell at;
  double lo;
  double hi;
};

// Row flags.
inline constexpr int kRowSetsReason = 1;  // the row also sets move_reason to 1
inline constexpr int kRowNamesFewer = 2;  // the row names fewer stones than its rule's count

inline constexpr int kRowGroups = 6;

struct CornerRow {
  float value;
  Cell point;
  Turn turn;
  int nk;
  StoneGroup k[kRowGroups];
  int no;
  StoneGroup o[kRowGroups];
  int nc;
  Condition cond[2];
  int flags;
};

// The rows of one rule, written for exactly `stones` stones in the region.
struct RowSet {
  int stones;
  const CornerRow* rows;
  int count;
};

// Whether the row holds for key colour v and colour to move c.
bool corner_row_matches(const GoEngine& e, const CornerRow& row, const CornerBoard& board, int v, int c);
// Whether the group's stone of colour `colour` stands on one of its points.
bool group_holds(const StoneGroup& g, const CornerBoard& board, int colour);
// Appends the answer of every row of the set that holds, in order.
void eval_corner_rows(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int v, int c,
                      const RowSet& set);

// The rows of the 5-3 and 5-4 families.
extern const RowSet kRule2Rows;  // rule 2 of both families
extern const float (&kFarStones)[4][4];  // X K near, O near, K far, O far by Y O near, K near, O far, K far
extern const RowSet kRows53Rule3;
extern const RowSet kRows54Rule3;
extern const RowSet kRows53Rule7;
extern const RowSet kRows53Rule9;
extern const RowSet kRows53Rule11;
extern const RowSet kRows54Rule4;
extern const RowSet kRows54Rule5;
extern const RowSet kRows54Rule6;
extern const RowSet kRows54Rule7;
extern const RowSet kRows54Rule9;
extern const RowSet kRows54Rule10;
extern const RowSet kRows54Rule11;
// The far-stones rows of the rules for 3 stones, in the order they are tested.
extern const RowSet kFarStoneRows;

// The 4-3 stone alone in the 9x9 corner: band limits and the two value tables.
extern const double (&kBandLimitsA)[3];
extern const double (&kBandLimitsB)[3];
extern const float (&kLoneStoneOther)[4][4];
extern const float (&kLoneStoneOwn)[4][4];
// The rows of the 7x7 4-3 family, 2 to 11 stones.
extern const RowSet kRows43Rule2;
extern const RowSet kRows43Rule3;
extern const RowSet kRows43Rule4;
extern const RowSet kRows43Rule5;
extern const RowSet kRows43Rule6;
extern const RowSet kRows43Rule7;
extern const RowSet kRows43Rule8;
extern const RowSet kRows43Rule9;
extern const RowSet kRows43Rule10;
extern const RowSet kRows43Rule11;

}  // namespace tavik

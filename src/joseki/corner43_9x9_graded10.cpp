// The graded sub-trees of the 4-3 corner for 10 stones in the 9x9 region,
// written by hand from their prose beside the generated rows: the steps in
// order, at most one append.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// X (2,3) (3,3) (3,5) (4,5) (5,5); K (3,2) (4,4) (4,8) (6,4): by the cells beyond the a side.
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {Empty(10,3, 10,4)}, 1, {A(9,3, 22.0f)}},
      {1, Pick::Every, 1, {X(10,3, 10,4)}, 1, {A(8,3, 22.0f)}},
};
// X (2,3) (3,3) (3,5) (4,4) (4,6); K (3,2) (4,8) (5,3) (6,4): by the cells beyond the a side.
constexpr TreeNode kG2[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(10,3, 0)}, 1, {A(10,3, 20.5f)}},
      {1, Pick::Every, 2, {X(10,3, 10,4), N8eq(10,3, 1)}, 1, {A(8,3, 20.5f)}},
      {1, Pick::Every, 3, {X(11,3, 11,4), N8eq(9,3, 0), N8eq(10,3, 1)}, 1, {A(9,3, 20.5f)}},
      {1, Pick::Every, 3, {K(11,3, 11,4, 12,3, 12,4), N8eq(9,3, 0), N8eq(11,3, 1)}, 1, {A(9,4, 20.5f)}},
      {1, Pick::Every, 2, {X(12,3, 12,4), N8eq(10,3, 0)}, 1, {A(10,3, 20.5f)}},
};
// X (3,3) (3,4) (4,5) (4,8) (5,6); K (3,2) (3,7) (5,2) and a K stone on (6,4), (7,3) or (7,4).
constexpr TreeNode kG3[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {K(3,10, 4,10)}, 1, {A(3,8, 21.0f)}},
      {1, Pick::Every, 1, {N8eq(3,9, 1)}, 1, {A(3,9, 21.0f)}},
};
// Row 55: X (3,5) (4,5) (4,7) (5,4) (5,7); K (3,6) (3,7) (4,8) (6,3); (3,10) itself is not tested.
constexpr TreeNode kG4[] = {
    {0, Pick::Every, 2, {KMove, KFlt(2,9, 0.7)}, 1, {A(3,10, 25.0f)}},
};
// X (3,3) (4,2) (4,5) (5,3) (5,4); K (5,2) (6,1) (6,3) (7,2).
constexpr TreeNode kG5[] = {
    {0, Pick::Every, 2, {XMove, KFlt(9,3, 0.3)}, 1, {A(8,3, 24.5f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, 0.05)}, 1, {A(6,4, 24.5f)}},
      {1, Pick::Every, 2, {KFlt(9,3, 0.3), N8eq(9,3, 0)}, 1, {A(9,3, 24.5f)}},
};
// Row 56: X (2,5) (3,5) (4,5) (4,7) (5,7); K (3,6) (3,7) (4,8) (6,3).
constexpr TreeNode kG4Row56[] = {
    {0, Pick::Every, 3, {KMove, KFlt(2,9, 0.7), N8eq(3,10, 0)}, 1, {A(3,10, 25.0f)}},
};

}  // namespace

// G1 to G5, and the form of G4 that row 56 takes.
const TreeRule kGraded10[6] = {graded<kG1>(10), graded<kG2>(10), graded<kG3>(10),
                               graded<kG4>(10), graded<kG5>(10), graded<kG4Row56>(10)};

}  // namespace tavik

// The graded sub-trees of the 4-3 corner for 8 stones in the 9x9 region,
// written by hand from their prose beside the generated rows.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// K (3,2) (4,8) (5,3); X (2,3) (3,3) (3,5) (4,4): a K stone beyond the region
// on the a side moves the answer in, and then only a lone stone on (10,3) lets it.
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {NoK(10,3, 10,4)}, 1, {A(8,3, 24.5f)}},
      {1, Pick::Every, 1, {N8eq(10,3, 1)}, 1, {A(7,4, 24.5f)}},
};
// K (3,4) (3,7) (6,4); X (2,5) (3,5) (4,8) (5,5): a K stone beyond the region
// on the b side turns the answer to that side.
constexpr TreeNode kG2[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {NoK(3,10, 4,10)}, 1, {A(6,5, 21.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,8, 21.0f)}},
};
// K (5,3) (7,3) (8,3); X (3,5) (5,4) (6,4) (7,4): bands of KF(3,8).
constexpr TreeNode kG3[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(3,8, -0.05)}, 1, {A(3,8, 20.0f)}},
      {1, Pick::Every, 1, {KFge(3,8, -0.145)}, 1, {A(3,9, 20.0f)}},
      {1, Pick::Every, 1, {KFgt(3,8, -0.67)}, 1, {A(4,10, 20.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(8,4, 20.0f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(3,8, -0.138)}, 1, {A(3,7, 20.0f)}},
      {1, Pick::Every, 1, {KFge(3,8, -0.22)}, 1, {A(3,9, 20.0f)}},
      {1, Pick::Every, 1, {KFge(3,8, -0.53)}, 1, {A(4,10, 20.0f)}},
};
// K (3,2) (5,3) (6,4); X (2,3) (3,3) (3,5) (4,4): the strength at (10,3), then
// the first stone met beyond the region along the a side (a K stone on the
// tenth line is not looked at), each answer guarded by the neighbour counts.
constexpr TreeNode kG4[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(10,3, 0)}, 1, {A(10,3, 22.5f)}},
      {1, Pick::Every, 3, {X(10,3, 10,4), guard(N8eq(8,3, 0)), guard(N8eq(10,3, 1))}, 1, {A(8,3, 23.0f)}},
      {1, Pick::Every, 2, {X(11,3, 11,4), guard(N8eq(9,3, 0))}, 1, {A(9,3, 23.0f)}},
      {1, Pick::Every, 2, {K(11,3, 11,4), guard(N8eq(9,3, 0))}, 1, {A(9,4, 23.0f)}},
      {1, Pick::Every, 3, {X(12,3, 12,4), guard(N8eq(8,3, 0)), guard(N8eq(10,3, 0))}, 1, {A(10,3, 23.0f)}},
      {1, Pick::Every, 2, {K(12,3, 12,4), guard(N8eq(9,3, 0))}, 1, {A(9,4, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(10,3, 0)}, 1, {A(8,4, 22.5f)}},
      {1, Pick::Every, 2, {X(10,3, 10,4), guard(N8eq(10,3, 1))}, 1, {A(7,3, 23.0f)}},
      {1, Pick::Every, 3, {X(11,3, 11,4), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 1))}, 1, {A(7,3, 23.0f)}},
      {1, Pick::Every, 3, {K(11,3, 11,4), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 1))}, 1, {A(8,4, 23.0f)}},
      {1, Pick::Every, 3, {X(12,3, 12,4), guard(N8eq(10,3, 0)), guard(N8eq(12,3, 1))}, 1, {A(7,3, 23.0f)}},
      {1, Pick::Every, 3, {K(12,3, 12,4), guard(N8eq(10,3, 0)), guard(N8eq(12,3, 1))}, 1, {A(8,4, 23.0f)}},
};
// K (3,7) (3,8) (7,3); X (3,5) (4,8) (4,9) (5,5): KF(3,9).
constexpr TreeNode kG5[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.65)}, 1, {A(3,4, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,7, 22.0f)}},
};
// K (3,6) (3,7) (4,8); X (3,5) (4,5) (4,7) (5,7): KF(9,3).
constexpr TreeNode kG6[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, -0.25)}, 1, {A(6,3, 25.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,4, 25.0f)}},
};
// K (3,2) (5,2) (6,4); X (3,3) (3,4) (4,5), a stone on the a side: KF(3,9) for X.
constexpr TreeNode kG7[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,7, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.47)}, 1, {A(4,8, 23.0f)}},
      {1, Pick::Every, 1, {KFgt(3,9, 0.1)}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,9, 23.0f)}},
};

}  // namespace

const TreeRule kGraded8[7] = {graded<kG1>(8), graded<kG2>(8), graded<kG3>(8), graded<kG4>(8),
                              graded<kG5>(8), graded<kG6>(8), graded<kG7>(8)};

}  // namespace tavik

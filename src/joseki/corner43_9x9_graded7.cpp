// The graded sub-trees of the 4-3 corner for 7 stones in the 9x9 region,
// written by hand from their prose beside the generated rows: each is tried
// after its row's stones and conditions hold, its steps in order, the first
// step that holds deciding.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// X (3,5) (3,8) (4,5); K (3,4) (5,4) (5,5).
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(3,9, -0.17)}, 1, {A(5,8, 18.5f)}},
      {1, Pick::Every, 1, {KFle(9,4, -0.1)}, 1, {A(7,3, 17.0f)}},
      {1, Pick::Every, 2, {KFgt(9,4, -0.1), KFlt(9,4, 0.04)}, 1, {A(8,3, 17.0f)}},
      {1, Pick::Every, 2, {KFge(9,4, 0.04), KFlt(9,4, 0.1)}, 1, {A(9,3, 17.0f)}},
      {1, Pick::Every, 1, {KFge(9,4, 0.1)}, 1, {A(10,3, 18.5f)}},
};
// X (3,5) (5,4) (6,4); K (5,3) (7,3); X on (3,8), (3,9), (4,8) or (4,9).
constexpr TreeNode kG2[] = {
    {0, Pick::Every, 1, {XMove}, 1, {A(7,4, 16.0f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,3, 0.6)}, 1, {A(7,4, 16.0f)}},
      {1, Pick::Every, 1, {KFlt(9,3, 0)}, 1, {A(2,4, 17.0f)}},
};
// X (3,4) (3,5) (4,4) (6,4); K (4,5) (5,4).
constexpr TreeNode kG3[] = {
    {0, Pick::Every, 1, {XMove}, 1, {A(5,5, 32.0f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, -0.55)}, 1, {A(5,5, 32.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(5,3, 32.0f)}},
};
// X (3,5) (4,6) (4,7); K (3,7) (4,8); K on (8,3), (8,4), (9,3) or (9,4).
constexpr TreeNode kG4[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(2,9, 0.7)}, 1, {A(3,9, 22.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,4, 23.5f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(2,9, 0.6)}, 1, {A(3,8, 22.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,4, 23.0f)}},
};
// X (3,5) (4,6) (4,7); K (3,7) (4,8); K on (6,4) or (7,3).
constexpr TreeNode kG5[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(2,9, 0.7)}, 1, {A(3,9, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,4, 24.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(2,9, 0.6)}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,3, 24.0f)}},
};
// X (3,5) (4,6) (4,7); K (3,7) (3,9) (4,8).
constexpr TreeNode kG6[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,3, 0.45)}, 1, {A(3,4, 24.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,3, 24.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,3, 0.45)}, 1, {A(6,4, 24.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,3, 25.0f)}},
};
// X (3,5) (3,9) (4,6) (7,3); K (3,4) (5,4).
constexpr TreeNode kG7[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,4, 0.1)}, 1, {A(7,5, 22.5f)}},
      {1, Pick::Every, 1, {KFlt(9,4, -0.3)}, 1, {A(6,5, 22.5f)}},
      {1, Pick::Every, 2, {KFge(9,4, -0.3), KFle(9,4, 0.1)}, 1, {A(10,3, 18.5f)}},
};
// X (2,3) (3,3) (3,5) (4,4); K (3,2) (5,3).
constexpr TreeNode kG8[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,3, 0.6)}, 1, {A(5,4, 22.0f)}},
      {1, Pick::Every, 1, {KFlt(9,3, 0.2)}, 1, {A(8,3, 25.0f)}},
      {1, Pick::Every, 2, {KFge(9,3, 0.2), KFle(9,3, 0.6)}, 1, {A(7,4, 24.5f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, 0.6)}, 1, {A(7,3, 25.0f)}},
};
// X (3,4) (3,5) (4,6); K (3,3) (4,5) (5,5).
constexpr TreeNode kG9[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,8, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,8, -0.5)}, 1, {A(5,6, 23.0f)}},
      {1, Pick::Every, 1, {KFgt(3,8, 0.05)}, 1, {A(3,8, 24.0f)}},
      {1, Pick::Every, 3, {KFge(3,8, -0.5), KFle(3,8, 0.05), guard(N8eq(3,9, 0))}, 1, {A(3,9, 23.0f)}},
};
// X (3,6) (4,5) (4,6); K (3,4) (3,5); K on (5,4), (6,3) or (6,4): by the cells
// beyond the region along the b side.
constexpr TreeNode kG10[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(3,10, 0)}, 1, {A(3,10, 24.5f)}},
      {1, Pick::Every, 3, {K(3,10, 4,10), N8eq(3,10, 1), N8eq(3,8, 0)}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 3, {K(3,11, 4,11), guard(N8eq(3,9, 0)), guard(N8eq(3,11, 1))}, 1, {A(3,9, 24.0f)}},
      {1, Pick::Every, 3, {X(3,11, 4,11), guard(N8eq(3,9, 0)), guard(N8eq(3,11, 1))}, 1, {A(4,9, 24.0f)}},
      {1, Pick::Every, 2, {K(3,12, 4,12), guard(N8eq(3,10, 0))}, 1, {A(3,10, 24.5f)}},
      {1, Pick::Every, 2, {X(3,12, 4,12), guard(N8eq(3,9, 0))}, 1, {A(4,9, 24.0f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(3,10, 0)}, 1, {A(4,9, 23.0f)}},
      {1, Pick::Every, 2, {K(3,10, 4,10), N8eq(3,10, 1)}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 3, {K(3,11, 4,11), guard(N8eq(3,9, 0)), guard(N8eq(3,11, 1))}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 2, {X(3,11, 4,11), guard(N4eq(3,9, 0))}, 1, {A(4,9, 23.0f)}},
      {1, Pick::Every, 3, {K(3,12, 4,12), guard(N8eq(3,9, 0)), guard(N8eq(3,11, 1))}, 1, {A(3,9, 23.0f)}},
      {1, Pick::Every, 2, {X(3,12, 4,12), guard(N8eq(3,9, 0))}, 1, {A(3,9, 23.0f)}},
};
// X (3,6) (4,5) (4,7); K (3,4) (3,5); K on (5,4), (6,3) or (6,4): as the
// sub-tree above, one line further along the side.
constexpr TreeNode kG11[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(3,11, 0)}, 1, {A(3,11, 24.5f)}},
      {1, Pick::Every, 3, {K(3,10, 4,10), guard(N4eq(3,8, 0)), guard(N8eq(3,10, 1))}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 3, {K(3,11, 4,11), guard(N8eq(3,9, 0)), guard(N8eq(3,10, 1))}, 1, {A(3,9, 24.0f)}},
      {1, Pick::Every, 3, {K(3,12, 4,12), guard(N8eq(3,10, 0)), guard(N8eq(3,11, 1))}, 1, {A(3,10, 24.0f)}},
      {1, Pick::Every, 3, {X(3,12, 4,12), guard(N8eq(3,10, 0)), guard(N8eq(3,11, 1))}, 1, {A(4,10, 24.0f)}},
      {1, Pick::Every, 3, {K(3,13, 4,13), guard(N8eq(3,11, 0)), guard(N8eq(3,9, 0))}, 1, {A(3,11, 24.5f)}},
      {1, Pick::Every, 3, {X(3,13, 4,13), guard(N8eq(3,11, 0)), guard(N8eq(3,9, 0))}, 1, {A(4,10, 24.5f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(3,11, 0)}, 1, {A(4,10, 23.0f)}},
      {1, Pick::Every, 3, {K(3,11, 4,11), guard(N8eq(3,9, 0)), guard(N8eq(3,11, 1))}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 3, {K(3,12, 4,12), guard(N8eq(3,10, 0)), guard(N8eq(3,12, 1))}, 1, {A(3,9, 23.0f)}},
      {1, Pick::Every, 3, {X(3,12, 4,12), guard(N8eq(3,10, 0)), guard(N8eq(3,12, 1))}, 1, {A(4,9, 23.0f)}},
      {1, Pick::Every, 3, {Any(3,13, 4,13), guard(N8eq(3,11, 0)), guard(N8eq(3,9, 0))}, 1, {A(4,10, 23.0f)}},
};
// X (4,5) (4,8) (5,6); K (3,7) (6,4); K on (8,3), (8,4), (9,3) or (9,4). The
// band reads KF(3,9) like the rest of the family, so that a black and a white
// key stone answer alike.
constexpr TreeNode kG12[] = {
    {0, Pick::Every, 1, {XMove}, 1, {A(3,8, 18.0f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.65)}, 1, {A(3,4, 15.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,9, 19.0f)}},
};
// X (3,3) (3,4) (4,5); K (3,2) (6,4); K on (2,2) or (5,2).
constexpr TreeNode kG13[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,7, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.47)}, 1, {A(4,8, 23.0f)}},
      {1, Pick::Every, 1, {KFgt(3,9, 0.1)}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 3, {KFge(3,9, -0.47), KFle(3,9, 0.1), guard(N8eq(3,9, 0))}, 1, {A(3,9, 23.0f)}},
};
// X (3,6) (4,5) (6,4); K (3,4) (3,5); X on (4,6) or (4,7). For K to move the
// comparison with -0.36 reads KF(3,9), as the other sub-trees of its block do.
constexpr TreeNode kG14[] = {
    {0, Pick::Every, 1, {XMove}, 1, {A(5,2, 18.5f)}},
    {0, Pick::Every, 2, {KMove, KFlt(3,9, -0.36)}, 1, {A(6,2, 18.5f)}},
};
// X (3,3) (3,4) (4,5); K (3,2) (5,2); K on (8,3), (8,4), (9,3) or (9,4).
constexpr TreeNode kG15[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,7, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.75)}, 1, {A(6,3, 23.0f)}},
      {1, Pick::Every, 2, {KFge(3,9, -0.75), KFlt(3,9, -0.555)}, 1, {A(4,8, 23.0f)}},
      {1, Pick::Every, 2, {KFge(3,9, -0.555), KFlt(3,9, 0.1)}, 1, {A(3,9, 23.0f)}},
      {1, Pick::Every, 1, {KFge(3,9, 0.1)}, 1, {A(3,8, 23.0f)}},
};
// X (3,2) (3,3) (4,4) (4,5); K (5,3) (8,3).
constexpr TreeNode kG16[] = {
    {0, Pick::Every, 2, {KMove, KFgt(3,8, 0.1)}, 1, {A(3,7, 17.0f)}},
    {0, Pick::Every, 2, {XMove, KFgt(3,8, 0.1)}, 1, {A(3,8, 17.0f)}},
};
// X (3,3) (3,4) (4,5); K (3,2) with K (6,3) or K (7,3); K on (2,2) or (5,2) (G17 and G19).
constexpr TreeNode kG17[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,7, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.47)}, 1, {A(4,8, 23.0f)}},
      {1, Pick::Every, 1, {KFgt(3,9, 0.1)}, 1, {A(3,8, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,9, 23.0f)}},
};
// X (5,3) (6,3); K (4,2) (4,5) (5,4); any stone on (3,8), (3,9), (4,8) or (4,9).
constexpr TreeNode kG18[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(8,3, -0.47)}, 1, {A(6,4, 20.0f)}},
      {1, Pick::Every, 1, {KFgt(8,3, 0.06)}, 1, {A(8,3, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(9,3, 23.0f)}},
};

}  // namespace

const TreeRule kGraded7[19] = {
    graded<kG1>(7),  graded<kG2>(7),  graded<kG3>(7),  graded<kG4>(7),  graded<kG5>(7),  graded<kG6>(7),  graded<kG7>(7),
    graded<kG8>(7),  graded<kG9>(7),  graded<kG10>(7), graded<kG11>(7), graded<kG12>(7), graded<kG13>(7), graded<kG14>(7),
    graded<kG15>(7), graded<kG16>(7), graded<kG17>(7), graded<kG18>(7), graded<kG17>(7),
};

}  // namespace tavik

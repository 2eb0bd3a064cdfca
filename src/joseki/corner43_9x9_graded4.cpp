// The graded sub-trees of the 4-3 corner for 4 stones in the 9x9 region,
// written by hand from their prose beside the generated rows: each is tried
// after its row's stones and conditions hold, the first test that holds
// deciding for each side, and a failing N8 test on the edge answer leaving
// nothing in its place.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// X (3,5) (4,7); K (5,4).
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(3,9, -0.37)}, 1, {A(3,4, 15.5f)}},
      {1, Pick::Every, 1, {KFge(3,9, 0)}, 1, {A(2,4, 18.8f)}},
      {1, Pick::Every, 1, {guard(N8eq(3,9, 0))}, 1, {A(3,9, 15.3f)}},
};
// X (3,5) (3,8); K (5,4).
constexpr TreeNode kG2[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(8,3, 0.56)}, 1, {A(4,6, 14.8f)}},
      {1, Pick::Every, 1, {KFle(8,3, 0)}, 1, {A(3,4, 17.8f)}},
      {1, Pick::Every, 1, {guard(N8eq(9,3, 0))}, 1, {A(9,3, 18.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(2,3, 17.8f)}},
};
// X (3,5) (3,9); K (5,4).
constexpr TreeNode kG3[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::First, 1, {KFge(8,3, 0.55)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(5,9, -0.1)}, 1, {A(3,7, 18.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,6, 15.8f)}},
      {1, Pick::Every, 1, {KFle(8,3, 0.1)}, 1, {A(3,7, 15.0f)}},
      {1, Pick::Every, 1, {guard(N8eq(9,3, 0))}, 1, {A(9,3, 18.0f)}},
};
// X (3,5) (3,9); K (6,4).
constexpr TreeNode kG4[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 2, {KFge(5,9, -0.21), KFlt(5,9, -0.08)}, 1, {A(3,7, 18.5f)}},
      {1, Pick::Every, 1, {KFge(5,9, -0.08)}, 1, {A(3,7, 18.9f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,4, 16.2f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, 0)}, 1, {A(8,3, 19.8f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,3, 16.8f)}},
};
// X (3,5) (5,4); K (3,7).
constexpr TreeNode kG5[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(8,3, -0.4)}, 1, {A(5,3, 24.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,4, 23.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(5,3, 23.0f)}},
};
// X (3,5) (5,5); K (3,7).
constexpr TreeNode kG6[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(8,3, -0.14)}, 1, {A(7,3, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,4, 24.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(6,3, 22.5f)}},
};
// X (3,5); K (3,7) (4,5).
constexpr TreeNode kG7[] = {
    {0, Pick::Every, 1, {KMove}, 2, {A(3,6, 22.8f), A(3,4, 22.7f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, -0.1)}, 1, {A(4,4, 21.8f)}},
      {1, Pick::Every, 1, {KFge(9,3, 0.45)}, 1, {A(4,4, 23.8f)}},
      {1, Pick::Every, 1, {guard(N8eq(9,3, 0))}, 1, {A(9,3, 22.5f)}},
};
// K (4,5) with far K stones on both sides (G8 and G9).
constexpr TreeNode kG8[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {Slt(3,9, -55)}, 1, {Areason(4,2, 15.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,7, 15.0f)}},
};
// X (3,3) (4,5); K (3,7).
constexpr TreeNode kG10[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(9,3, 0)}, 1, {A(3,4, 24.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,2, 24.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(4,4, 22.0f)}},
};
// X (4,5) (5,6); K (3,7).
constexpr TreeNode kG11[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(8,3, -0.1)}, 1, {A(6,4, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(7,3, 22.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(6,3, 20.0f)}},
};
// X (4,5) (6,4); K (3,5).
constexpr TreeNode kG12[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,6, 22.8f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(8,3, -0.41)}, 1, {A(3,6, 22.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,4, 22.8f)}},
};
// X (4,5) (6,4); K (6,3).
constexpr TreeNode kG13[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(7,4, 21.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, -0.03)}, 1, {A(7,3, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(7,4, 22.5f)}},
};
// X (3,6) (3,9); K (3,4).
constexpr TreeNode kG14[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(8,3, 0.28)}, 1, {A(7,3, 10.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(7,4, 11.0f)}},
};
// X (3,6); K (3,4) with a far K stone (G15 and G16).
constexpr TreeNode kG15[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(3,9, -0.7)}, 1, {A(3,8, 21.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(5,6, 13.5f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(3,9, -0.7)}, 1, {A(5,4, 12.0f)}},
      {1, Pick::Every, 2, {KFgt(3,9, -0.55), guard(N8eq(3,9, 0))}, 1, {A(3,9, 21.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(5,6, 13.5f)}},
};
// K (3,5); K on (7,3) or (7,4); X on (9,3) or (9,4): the ladder along the side,
// taken only when the X stone near (9,3) is strong for its side.
constexpr TreeNode kG17[] = {
    {0, Pick::First, 2, {XMove, Sgt(9,3, 55)}, 0, {}},
      {1, Pick::Every, 1, {KFgt(3,9, 0.633)}, 1, {Areason(4,2, 14.5f)}},
      {1, Pick::Every, 2, {KFgt(3,9, 0.55), KFlt(3,9, 0.633)}, 1, {A(4,8, 19.8f)}},
      {1, Pick::Every, 3, {KFgt(3,9, 0.48), KFlt(3,9, 0.55), guard(N8eq(3,9, 0))}, 1, {A(3,9, 19.8f)}},
      {1, Pick::Every, 3, {KFge(3,9, 0.34), KFlt(3,9, 0.48), guard(N8eq(3,9, 0))}, 1, {A(3,9, 21.8f)}},
      {1, Pick::Every, 3, {KFge(3,9, 0.11), KFlt(3,9, 0.34), guard(N8eq(3,10, 0))}, 1, {A(3,10, 21.0f)}},
      {1, Pick::Every, 3, {KFgt(3,9, 0.033), KFlt(3,9, 0.11), guard(N8eq(3,9, 0))}, 1, {A(3,9, 20.0f)}},
      {1, Pick::Every, 2, {KFgt(3,9, -0.1), KFlt(3,9, 0.033)}, 1, {A(3,8, 18.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,7, 18.0f)}},
    {0, Pick::First, 2, {KMove, Slt(9,3, -55)}, 0, {}},
      {1, Pick::Every, 3, {KFgt(3,9, 0.48), KFlt(3,9, 0.633), guard(N8eq(3,9, 0))}, 1, {A(4,9, 19.8f)}},
      {1, Pick::Every, 3, {KFge(3,9, 0.34), KFlt(3,9, 0.48), guard(N8eq(3,10, 0))}, 1, {A(4,10, 21.8f)}},
      {1, Pick::Every, 3, {KFge(3,9, 0.19), KFlt(3,9, 0.34), guard(N8eq(3,10, 0))}, 1, {A(4,10, 21.0f)}},
      {1, Pick::Every, 3, {KFge(3,9, 0.033), KFlt(3,9, 0.19), guard(N8eq(3,10, 0))}, 1, {A(3,10, 20.0f)}},
      {1, Pick::Every, 3, {KFgt(3,9, -0.075), KFlt(3,9, 0.033), guard(N8eq(3,9, 0))}, 1, {A(3,9, 18.5f)}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.075)}, 1, {A(3,8, 18.0f)}},
};

}  // namespace

const TreeRule kGraded4[17] = {
    graded<kG1>(4),  graded<kG2>(4),  graded<kG3>(4),  graded<kG4>(4),  graded<kG5>(4),  graded<kG6>(4),
    graded<kG7>(4),  graded<kG8>(4),  graded<kG8>(4),  graded<kG10>(4), graded<kG11>(4), graded<kG12>(4),
    graded<kG13>(4), graded<kG14>(4), graded<kG15>(4), graded<kG15>(4), graded<kG17>(4),
};

}  // namespace tavik

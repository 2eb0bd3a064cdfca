// The graded sub-trees of the 4-3 corner for 5 stones in the 9x9 region,
// written by hand from their prose beside the generated rows: each is tried
// after its row's stones and conditions hold, the first test that holds
// deciding for each side.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// X (3,5) (4,5); K (3,4); K on (6,3) or (6,4): by the cells above the region.
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {N8eq(3,10, 0)}, 1, {A(3,9, 22.5f)}},
      {1, Pick::Every, 1, {X(3,10, 4,10)}, 1, {A(4,8, 18.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,8, 19.5f)}},
};
// X (3,5) (4,7); K (5,4); K on (7,3), (7,4), (8,3), (8,4), (9,3) or (9,4).
constexpr TreeNode kG2[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(3,4, 15.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(3,9, -0.13)}, 1, {A(2,3, 18.5f)}},
      {1, Pick::Every, 1, {KFge(3,9, 0.01)}, 1, {A(2,3, 21.5f)}},
      {1, Pick::Every, 1, {guard(N8eq(3,9, 0))}, 1, {A(3,9, 20.0f)}},
};
// X (3,5) (4,5); K (3,4) (6,4): the same points for either side, 21.8 and 22.
constexpr TreeNode kG3[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 3, {KFge(3,9, -0.6), KFle(3,9, 0.09), guard(N8eq(3,9, 0))}, 1, {A(3,9, 21.8f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,8, 21.8f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 3, {KFge(3,9, -0.6), KFle(3,9, 0.09), guard(N8eq(3,9, 0))}, 1, {A(3,9, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,8, 22.0f)}},
};
// X (3,5) (7,3); K (5,4); X on (3,8), (4,6) or (4,7).
constexpr TreeNode kG4[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, 0.09)}, 1, {A(3,4, 21.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,5, 22.5f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(3,3, 21.5f)}},
};
// X (3,5) (5,5); K (3,7) with K (6,4) or K (7,3) (G5 and G6).
constexpr TreeNode kG5[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(3,4, 17.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(3,9, 0.19)}, 1, {A(3,3, 21.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,8, 21.0f)}},
};
// X (3,5) (3,9); K (5,4); X on (7,3), (7,4) or (8,3).
constexpr TreeNode kG7[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, -0.25)}, 1, {A(3,4, 19.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(5,6, 18.5f)}},
};
// X (3,5) (6,5); K (4,8) (7,3).
constexpr TreeNode kG8[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, -0.02)}, 1, {A(8,4, 15.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,3, 15.0f)}},
};
// X (3,5) (5,5); K (4,7); K on (6,4) or (7,3).
constexpr TreeNode kG9[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 3, {KFge(3,9, -0.15), KFle(3,9, 0.4), guard(N8eq(3,9, 0))}, 1, {A(4,9, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,3, 22.0f)}},
};
// X (3,6) (4,5); K (3,4) (3,5): for X to move, by S(3,10) and the stones on
// the third and fourth lines just beyond the region.
constexpr TreeNode kG10[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,6, 19.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(3,10, 0)}, 1, {A(4,7, 20.0f)}},
      {1, Pick::Every, 1, {K(3,10, 4,10)}, 1, {A(4,7, 20.0f)}},
      {1, Pick::First, 1, {X(3,10, 4,10)}, 0, {}},
        {2, Pick::Every, 1, {Empty(3,11, 4,11)}, 1, {A(4,6, 20.0f)}},
        {2, Pick::Every, 1, {Any(3,12, 4,12)}, 1, {A(4,6, 20.0f)}},
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::Every, 1, {K(3,11, 4,11)}, 1, {A(4,6, 20.0f)}},
        {2, Pick::Every, 1, {X(3,11, 4,11)}, 1, {A(4,7, 20.0f)}},
        {2, Pick::Every, 1, {Any(3,12, 4,12)}, 1, {A(4,6, 20.0f)}},
};
// X (3,6) (4,5); K (2,5) (3,5).
constexpr TreeNode kG11[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,6, 19.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.5)}, 1, {A(2,6, 22.8f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,6, 20.0f)}},
};

}  // namespace

const TreeRule kGraded5[11] = {
    graded<kG1>(5), graded<kG2>(5), graded<kG3>(5), graded<kG4>(5),  graded<kG5>(5),  graded<kG5>(5),
    graded<kG7>(5), graded<kG8>(5), graded<kG9>(5), graded<kG10>(5), graded<kG11>(5),
};

}  // namespace tavik

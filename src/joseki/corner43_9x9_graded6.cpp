// The graded sub-trees of the 4-3 corner for 6 stones in the 9x9 region,
// written by hand from their prose beside the generated rows: each is tried
// after its row's stones and conditions hold, its steps in order, the first
// step that holds deciding.
#include "joseki/corner43_9x9_graded.h"

namespace tavik {

namespace {

using namespace tree;

// X (2,5) (4,5) (5,6); K (3,7) (6,4).
constexpr TreeNode kG1[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {N8eq(3,10, 0)}, 1, {A(2,10, 23.0f)}},
      {1, Pick::Every, 1, {K(3,11, 4,11)}, 1, {A(4,9, 23.0f)}},
};
// X (2,3) (3,5) (4,6); K (4,8) (6,4): by the cells beyond the region along the a side.
constexpr TreeNode kG2[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {Seq(10,3, 0)}, 1, {A(10,3, 20.5f)}},
      {1, Pick::Every, 2, {X(10,3, 10,4), N8eq(10,3, 1)}, 1, {A(8,3, 20.5f)}},
      {1, Pick::Every, 3, {X(11,3, 11,4), N8eq(9,3, 0), N8eq(10,3, 1)}, 1, {A(9,3, 20.5f)}},
      {1, Pick::Every, 3, {K(11,3, 11,4, 12,3, 12,4), N8eq(9,3, 0), N8eq(11,3, 1)}, 1, {A(9,4, 20.5f)}},
      {1, Pick::Every, 2, {X(12,3, 12,4), N8eq(10,3, 0)}, 1, {A(10,3, 20.5f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {N8eq(9,3, 0)}, 1, {A(8,3, 20.5f)}},
      {1, Pick::Every, 1, {X(10,3)}, 1, {A(8,3, 20.5f)}},
};
// X (3,5) (4,5) (4,7); K (3,4) (5,4).
constexpr TreeNode kG3[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, -0.13)}, 1, {A(2,4, 18.8f)}},
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,9, -0.1)}, 1, {A(2,4, 17.5f)}},
        {2, Pick::Every, 1, {KFgt(9,3, 0.6)}, 1, {A(2,4, 17.5f)}},
};
// X (3,5) (5,4) (6,4); K (5,3) (6,3).
constexpr TreeNode kG4[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(7,4, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(9,3, -0.1)}, 1, {A(7,3, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(7,4, 23.0f)}},
};
// X (3,5) (5,4) (6,4); K (5,3) (7,3).
constexpr TreeNode kG5[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::First, 1, {KFlt(3,9, -0.5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(9,3, 0.6)}, 1, {A(7,4, 16.0f)}},
        {2, Pick::Every, 1, {KFlt(9,3, 0)}, 1, {A(7,4, 16.0f)}},
      {1, Pick::First, 1, {KFge(3,9, -0.5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,9, 0.02)}, 1, {A(7,4, 20.5f)}},
        {2, Pick::Every, 1, {N8eq(3,10, 0)}, 1, {A(3,10, 20.0f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::First, 1, {KFlt(3,9, -0.5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(9,3, 0.6)}, 1, {A(7,4, 16.0f)}},
        {2, Pick::Every, 1, {KFlt(9,3, 0)}, 1, {A(2,4, 17.0f)}},
      {1, Pick::First, 1, {KFge(3,9, -0.5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,9, 0.02)}, 1, {A(7,4, 20.5f)}},
        {2, Pick::Every, 1, {N8eq(3,10, 0)}, 1, {A(3,10, 20.0f)}},
};
// X (3,5) (4,5) (5,4); K (2,3) (4,4).
constexpr TreeNode kG6[] = {
    {0, Pick::First, 0, {}, 0, {}},
      {1, Pick::Every, 2, {KMove, KFge(3,9, -0.65)}, 1, {A(5,5, 27.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(5,3, 27.0f)}},
};
// X (3,3) (3,4) (3,5); K (3,7) (4,4): either side.
constexpr TreeNode kG7[] = {
    {0, Pick::First, 0, {}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,3, 0.47)}, 1, {A(4,5, 27.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,5, 25.0f)}},
};
// X (3,5) (4,8) (5,5); K (3,7) (7,3).
constexpr TreeNode kG8[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.65)}, 1, {A(3,4, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,8, 22.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(3,8, 22.0f)}},
};
// X (3,5) (4,8) (5,5); K (3,7) (6,4).
constexpr TreeNode kG9[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(3,9, -0.07)}, 1, {A(4,7, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,4, 23.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(3,8, 22.0f)}},
};
// X (3,5) (4,6) (4,7); K (3,7) (4,8).
constexpr TreeNode kG10[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(2,9, 0.7)}, 1, {A(3,9, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,4, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(2,9, 0.6)}, 1, {A(6,4, 22.5f)}},
      {1, Pick::Every, 1, {KFlt(9,3, -0.2)}, 1, {A(6,3, 22.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,8, 22.0f)}},
};
// X (3,5) (4,7) (5,5); K (3,7) (4,8).
constexpr TreeNode kG11[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, -0.33)}, 1, {A(7,3, 23.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,4, 24.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(6,3, 23.0f)}},
};
// X (3,5) (6,3) (6,4); K (5,4) (5,5): for X to move a grid of KF(9,3) by KF(3,9).
constexpr TreeNode kG12[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(3,4, 19.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::First, 1, {KFlt(9,3, -0.6)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,9, -0.26)}, 1, {A(3,8, 23.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,7, 22.5f)}},
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,9, -0.26)}, 1, {A(3,8, 23.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,7, 23.0f)}},
};
// X (3,5) (6,3) (7,4); K (5,4) (6,4).
constexpr TreeNode kG13[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(7,3, 22.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 2, {X(10,3, 10,4), N8eq(10,3, 1)}, 1, {A(7,3, 22.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(8,3, 22.0f)}},
};
// X (3,6) (4,5); K (3,4) (3,5); X on (4,6) or (4,7).
constexpr TreeNode kG14[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(9,3, 0.41)}, 1, {A(5,4, 20.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,3, 19.0f)}},
    {0, Pick::Every, 1, {XMove}, 1, {A(5,3, 19.0f)}},
};
// X (4,5) (4,8) (5,6); K (3,7); K on (6,4) or (7,3).
constexpr TreeNode kG15[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(2,9, -0.1)}, 1, {A(3,4, 19.5f)}},
      {1, Pick::First, 1, {KFgt(2,9, -0.1)}, 0, {}},
        {2, Pick::Every, 1, {K(3,10, 4,10)}, 0, {}},
          {3, Pick::Every, 1, {N8eq(3,10, 1)}, 1, {A(3,8, 19.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,9, 19.5f)}},
};
// X (2,5) (4,5) (5,6); K (3,7) (6,4).
constexpr TreeNode kG16[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(9,3, 0.5)}, 1, {A(8,3, 20.0f)}},
      {1, Pick::First, 1, {KFgt(9,3, 0.5)}, 0, {}},
        {2, Pick::Every, 3, {KFgt(3,9, -0.2), KFlt(3,9, 0.26), guard(N8eq(3,9, 0))}, 1, {A(3,9, 18.5f)}},
        {2, Pick::Every, 1, {KFlt(3,9, -0.26)}, 1, {A(4,8, 18.5f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::First, 1, {KFgt(9,3, 0.5)}, 0, {}},
        {2, Pick::Every, 3, {KFgt(3,9, -0.2), KFlt(3,9, 0.26), N8eq(3,10, 0)}, 1, {A(3,10, 23.0f)}},
      {1, Pick::First, 1, {KFle(9,3, 0.5)}, 0, {}},
        {2, Pick::Every, 1, {KFlt(9,3, 0)}, 1, {A(8,3, 23.0f)}},
};
// X (2,5) (4,5) (5,6); K (3,7) (7,3).
constexpr TreeNode kG17[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 3, {KFgt(3,9, -0.2), KFlt(3,9, 0.26), guard(N8eq(3,9, 0))}, 1, {A(3,9, 18.5f)}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.2)}, 1, {A(4,8, 18.5f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 3, {KFgt(3,9, -0.2), KFlt(3,9, 0.26), N8eq(3,10, 0)}, 1, {A(3,10, 23.0f)}},
};
// X (3,6) (4,5) (6,4); K (3,4) (3,5).
constexpr TreeNode kG18[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,6, 22.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFle(3,9, -0.55)}, 1, {A(2,6, 21.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,7, 22.0f)}},
};
// X (4,5) (6,4); K (3,4) (6,3) (7,3).
constexpr TreeNode kG19[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(3,9, -0.35)}, 1, {A(3,5, 18.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,5, 21.0f)}},
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.35)}, 1, {A(2,6, 21.0f)}},
      {1, Pick::Every, 1, {KFgt(3,9, 0.24)}, 1, {A(3,5, 21.0f)}},
};
// X (3,3) (3,4) (4,5); K (3,2) (5,2).
constexpr TreeNode kG20[] = {
    {0, Pick::Every, 1, {KMove}, 1, {A(4,7, 23.0f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.75)}, 1, {A(6,3, 23.0f)}},
      {1, Pick::Every, 2, {KFge(3,9, -0.75), KFlt(3,9, -0.555)}, 1, {A(4,8, 23.0f)}},
      {1, Pick::Every, 3, {KFge(3,9, -0.555), KFlt(3,9, 0.1), guard(N8eq(3,9, 0))}, 1, {A(3,9, 23.0f)}},
      {1, Pick::Every, 1, {KFge(3,9, 0.1)}, 1, {A(3,8, 23.0f)}},
};
// X (4,5) (5,3) (5,4); K (5,2) (6,3).
constexpr TreeNode kG21[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFge(9,3, 0.09)}, 1, {A(6,2, 24.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(4,2, 24.5f)}},
};
// X (4,5) (5,3) (5,4); K (3,4) (5,2).
constexpr TreeNode kG22[] = {
    {0, Pick::Every, 1, {KMove}, 2, {A(6,2, 22.5f), A(3,5, 22.4f)}},
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFgt(3,9, 0.19)}, 1, {A(6,2, 22.5f)}},
      {1, Pick::Every, 0, {}, 1, {A(3,5, 22.5f)}},
};
// X (5,3) (6,3); K (4,2) (4,5) (5,4).
constexpr TreeNode kG23[] = {
    {0, Pick::First, 1, {XMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(8,3, -0.47)}, 1, {A(6,4, 20.0f)}},
      {1, Pick::Every, 1, {KFgt(8,3, 0.06)}, 1, {A(8,3, 23.0f)}},
      {1, Pick::Every, 3, {KFge(8,3, -0.47), KFle(8,3, 0.06), guard(N8eq(9,3, 0))}, 1, {A(9,3, 23.0f)}},
};
// X (3,6) (4,6) (5,6); K (3,5) (4,5).
constexpr TreeNode kG24[] = {
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 1, {KFlt(3,9, -0.7)}, 1, {A(6,4, 20.0f)}},
      {1, Pick::Every, 1, {KFgt(3,9, -0.14)}, 1, {A(6,4, 20.0f)}},
      {1, Pick::Every, 3, {KFge(3,9, -0.7), KFle(3,9, -0.14), guard(N8eq(3,10, 0))}, 1, {A(4,10, 21.0f)}},
};

}  // namespace

// The position in this table is the tree's number less one, so kGraded6[0] is G1 and kGraded6[23]
// is G24; adding or moving an entry shifts what every later index means. G1 and G16 at index 15
// list the same stones but answer differently, so neither can stand in for the other. Each entry
// gets stone count 6, key stone (4,3) and a node count taken from its own array, so a row added to
// a tree needs no edit here. The size must match the extern declaration in the header, which also
// gives this const array external linkage.
const TreeRule kGraded6[24] = {
    graded<kG1>(6),  graded<kG2>(6),  graded<kG3>(6),  graded<kG4>(6),  graded<kG5>(6),  graded<kG6>(6),
    graded<kG7>(6),  graded<kG8>(6),  graded<kG9>(6),  graded<kG10>(6), graded<kG11>(6), graded<kG12>(6),
    graded<kG13>(6), graded<kG14>(6), graded<kG15>(6), graded<kG16>(6), graded<kG17>(6), graded<kG18>(6),
    graded<kG19>(6), graded<kG20>(6), graded<kG21>(6), graded<kG22>(6), graded<kG23>(6), graded<kG24>(6),
};

}  // namespace tavik

// The rule of the 3-3 corner for the lone key stone, as nodes of the tree form: a
// comment gives each written row or step. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // own turn: one of four, then the rule ends
    {0, Pick::First, 1, {KMove}, 0, {}},
      {1, Pick::Every, 3, {KFgt(3,7, 0.25), KFgt(7,3, 0.25), KFgeKF(3,7, 7,3)}, 1, {A(6,4, 18.0f)}},
      {1, Pick::Every, 3, {KFlt(3,7, 0.25), KFlt(7,3, 0.25), KFgtKF(3,7, 7,3)}, 1, {A(3,6, 15.0f)}},
      {1, Pick::Every, 3, {KFgt(3,7, 0.25), KFgt(7,3, 0.0), KFlt(7,3, 0.25)}, 1, {A(6,3, 17.0f)}},
      {1, Pick::Every, 2, {KFgt(3,7, 0.25), KFlt(7,3, 0.0)}, 1, {A(4,6, 17.0f)}},
    // other's turn, part 1: stones on both approach lines
    {0, Pick::First, 1, {XMove}, 0, {}},
      // | d8 same | e8 same: (3,5); e8 other: (5,3); e9 same: (5,3); e9 other: (6,3); e10 same: (5,3); e10 other: (7,3) |
      {1, Pick::First, 2, {K(3,8, 4,8), guard(N8eq(3,8, 1))}, 0, {}},
        {2, Pick::Every, 2, {K(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(3,5, 17.0f)}},
        {2, Pick::Every, 2, {X(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 2, {K(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 2, {X(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(6,3, 17.0f)}},
        {2, Pick::Every, 3, {K(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 3, {X(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(7,3, 17.0f)}},
      // | d9 same | e8 other: (5,3); e9 same: (5,3); e9 other: (6,3); e10 same: (5,3); e10 other: (7,3) |
      {1, Pick::First, 2, {K(3,9, 4,9), guard(N8eq(3,9, 1))}, 0, {}},
        {2, Pick::Every, 2, {X(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 2, {K(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 2, {X(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(6,3, 17.0f)}},
        {2, Pick::Every, 3, {K(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 3, {X(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(7,3, 17.0f)}},
      // | d10 same | e8 other: (5,3); e9 other: (6,3); e10 same: (5,3); e10 other: (7,3) |
      {1, Pick::First, 2, {K(3,10, 4,10), guard(N8eq(3,9, 1))}, 0, {}},
        {2, Pick::Every, 2, {X(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 2, {X(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(6,3, 17.0f)}},
        {2, Pick::Every, 3, {K(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 3, {X(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(7,3, 17.0f)}},
      // | d8 other | e8 other: (5,3); e9 other: (6,3); e10 other: (7,3) |
      {1, Pick::First, 2, {X(3,8, 4,8), guard(N8eq(3,8, 1))}, 0, {}},
        {2, Pick::Every, 2, {X(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 2, {X(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(6,3, 17.0f)}},
        {2, Pick::Every, 3, {X(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(7,3, 17.0f)}},
      // | d9 other | e9 other: (6,3); e10 other: (7,3) |
      {1, Pick::First, 2, {X(3,9, 4,9), guard(N8eq(3,9, 1))}, 0, {}},
        {2, Pick::Every, 2, {X(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(6,3, 17.0f)}},
        {2, Pick::Every, 3, {X(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(7,3, 17.0f)}},
      // | d10 other | e10 other: (7,3) |
      {1, Pick::First, 2, {X(3,10, 4,10), guard(N8eq(3,9, 1))}, 0, {}},
        {2, Pick::Every, 3, {X(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(9,3, 1))}, 1, {A(7,3, 17.0f)}},
    // other's turn, part 2
    {0, Pick::First, 3, {XMove, KFlt(3,7, -0.25), KFlt(7,3, -0.25)}, 0, {}},
      {1, Pick::Every, 2, {KFlt(3,7, -0.35), KFlt(7,3, -0.35)}, 1, {A(4,4, 17.5f)}},
      {1, Pick::Every, 1, {KFgeKF(3,7, 7,3)}, 1, {A(3,5, 17.5f)}},
    // other's turn, part 3
    {0, Pick::First, 3, {XMove, KFlt(3,7, -0.25), KFgt(7,3, -0.25)}, 0, {}},
      {1, Pick::Every, 1, {KFgt(7,3, 0.0)}, 1, {A(4,6, 17.0f)}},
      {1, Pick::Every, 0, {}, 1, {A(6,4, 17.0f)}},
    // other's turn, part 4
    {0, Pick::First, 3, {XMove, KFgt(3,7, -0.25), KFgt(7,3, -0.25)}, 0, {}},
      {1, Pick::First, 2, {KFgt(3,7, 0.0), KFlt(7,3, 0.0)}, 0, {}},
        {2, Pick::Every, 2, {X(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(6,3, 17.0f)}},
      {1, Pick::First, 3, {KFgt(3,7, 0.0), KFgt(7,3, 0.0), KFgeKF(3,7, 7,3)}, 0, {}},
        {2, Pick::Every, 2, {X(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(5,3, 17.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(6,3, 17.0f)}},
      {1, Pick::First, 3, {KFlt(3,7, 0.0), KFlt(7,3, 0.0), KFgeKF(3,7, 7,3)}, 0, {}},
        {2, Pick::Every, 2, {X(3,8, 4,8), guard(N8eq(3,8, 1))}, 1, {A(3,5, 17.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,6, 17.0f)}},
};

}  // namespace

const TreeRule kTree33Rule1{1, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

// The rule of the 3-3 corner for 2 stones, as nodes of the tree form: a comment
// gives each written band. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Part A: a same stone on (4,6), or on (4,5), other's turn
    {0, Pick::First, 2, {K(4,6, 4,5), XMove}, 0, {}},
      // | B <= 0 | (18.5, 5, 3) |
      {1, Pick::Every, 1, {KFin(7,3, kLow, 0.0)}, 1, {A(5,3, 18.5f)}},
      // | 0 < B <= 0.12 | N8(7,3) = 0: (18.5, 6, 3); and then, independently, cell (8,3) other and N8(8,3) = 1: (18.5, 5, 3) |
      {1, Pick::Every, 1, {KFin(7,3, 0.0, 0.12)}, 0, {}},
        {2, Pick::Every, 1, {N8eq(7,3, 0)}, 1, {A(6,3, 18.5f)}},
        {2, Pick::Every, 2, {X(8,3), N8eq(8,3, 1)}, 1, {A(5,3, 18.5f)}},
      // | 0.12 < B <= 0.212 | N8(8,3) = 0: (18.5, 7, 3); and then, independently, cell (9,3) other and N8(9,3) = 1: (18.5, 6, 3) |
      {1, Pick::Every, 1, {KFin(7,3, 0.12, 0.212)}, 0, {}},
        {2, Pick::Every, 1, {N8eq(8,3, 0)}, 1, {A(7,3, 18.5f)}},
        {2, Pick::Every, 2, {X(9,3), N8eq(9,3, 1)}, 1, {A(6,3, 18.5f)}},
      // | 0.212 < B <= 0.3 | N8(9,3) = 0: (18.5, 9, 3) |
      {1, Pick::Every, 2, {KFin(7,3, 0.212, 0.3), guard(N8eq(9,3, 0))}, 1, {A(9,3, 18.5f)}},
      // | 0.3 < B <= 0.4 | N8(9,3) = 0 and N8(10,3) = 0: (18.5, 9, 3) |
      {1, Pick::Every, 3, {KFin(7,3, 0.3, 0.4), guard(N8eq(9,3, 0)), guard(N8eq(10,3, 0))}, 1, {A(9,3, 18.5f)}},
      // | 0.4 < B <= 0.5 | N8(9,3) = 0 and N8(11,3) = 0: (21.0, 10, 3) |
      {1, Pick::Every, 3, {KFin(7,3, 0.4, 0.5), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,3, 21.0f)}},
      // | 0.5 < B <= 0.55 | N8(9,3) = 0 and N8(10,3) = 0: (19.0, 9, 3) |
      {1, Pick::Every, 3, {KFin(7,3, 0.5, 0.55), guard(N8eq(9,3, 0)), guard(N8eq(10,3, 0))}, 1, {A(9,3, 19.0f)}},
      // | 0.55 < B <= 0.68 | N8(8,3) = 0: (19.0, 8, 3) |
      {1, Pick::Every, 2, {KFin(7,3, 0.55, 0.68), guard(N8eq(8,3, 0))}, 1, {A(8,3, 19.0f)}},
      // | 0.68 < B <= 0.7 | N8(8,3) = 0: (19.0, 8, 3) |
      {1, Pick::Every, 2, {KFin(7,3, 0.68, 0.7), guard(N8eq(8,3, 0))}, 1, {A(8,3, 19.0f)}},
      // | B > 0.7 | (16.7, 4, 3) |
      {1, Pick::Every, 1, {KFin(7,3, 0.7, kHigh)}, 1, {A(4,3, 16.7f)}},
    // Part A: a same stone on (4,6), or on (4,5), own turn
    {0, Pick::First, 2, {K(4,6, 4,5), KMove}, 0, {}},
      // | B <= 0 | (18.0, 6, 3) |
      {1, Pick::Every, 1, {KFin(7,3, kLow, 0.0)}, 1, {A(6,3, 18.0f)}},
      // | 0 < B <= 0.12 | N8(7,3) = 0: (18.2, 7, 3) |
      {1, Pick::Every, 2, {KFin(7,3, 0.0, 0.12), guard(N8eq(7,3, 0))}, 1, {A(7,3, 18.2f)}},
      // | 0.12 < B <= 0.212 | N8(7,3) = 0: (18.2, 7, 3) |
      {1, Pick::Every, 2, {KFin(7,3, 0.12, 0.212), guard(N8eq(7,3, 0))}, 1, {A(7,3, 18.2f)}},
      // | 0.212 < B <= 0.3 | N8(8,3) = 0: (18.2, 8, 3) |
      {1, Pick::Every, 2, {KFin(7,3, 0.212, 0.3), guard(N8eq(8,3, 0))}, 1, {A(8,3, 18.2f)}},
      // | 0.3 < B <= 0.4 | N8(10,3) = 0: (18.5, 9, 3) |
      {1, Pick::Every, 2, {KFin(7,3, 0.3, 0.4), guard(N8eq(10,3, 0))}, 1, {A(9,3, 18.5f)}},
      // | 0.4 < B <= 0.5 | N8(9,3) = 0 and N8(11,3) = 0: (21.0, 10, 4) |
      {1, Pick::Every, 3, {KFin(7,3, 0.4, 0.5), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,4, 21.0f)}},
      // | 0.5 < B <= 0.55 | N8(9,3) = 0 and N8(11,3) = 0: (21.0, 10, 4) |
      {1, Pick::Every, 3, {KFin(7,3, 0.5, 0.55), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,4, 21.0f)}},
      // | 0.55 < B <= 0.68 | N8(8,3) = 0: (19.0, 8, 4) |
      {1, Pick::Every, 2, {KFin(7,3, 0.55, 0.68), guard(N8eq(8,3, 0))}, 1, {A(8,4, 19.0f)}},
      // | 0.68 < B <= 0.7 | nothing |
      {1, Pick::Every, 1, {KFin(7,3, 0.68, 0.7)}, 0, {}},
      // | B > 0.7 | nothing |
      {1, Pick::Every, 1, {KFin(7,3, 0.7, kHigh)}, 0, {}},
    // Part B: an other stone on (4,6)
    {0, Pick::First, 1, {X(4,6)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,3, 18.3f)}},
      {1, Pick::Every, 2, {KMove, KFgt(7,3, 0.06)}, 1, {A(6,4, 18.3f)}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 18.3f)}},
    // Part C: an other stone on (4,5)
    {0, Pick::First, 1, {X(4,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,3, 18.6f)}},
      {1, Pick::Every, 2, {KMove, X(TAVIK_FA)}, 1, {A(6,3, 18.6f)}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 18.6f)}},
    // Part D: a stone on (3,6)
    {0, Pick::First, 1, {Any(3,6)}, 0, {}},
      // same stone
      {1, Pick::First, 1, {K(3,6)}, 0, {}},
        // other's turn
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | B <= -0.07 | (18.0, 5, 3) |
          {3, Pick::Every, 1, {KFin(7,3, kLow, -0.07)}, 1, {A(5,3, 18.0f)}},
          // | -0.07 < B <= 0 | (18.0, 5, 3) |
          {3, Pick::Every, 1, {KFin(7,3, -0.07, 0.0)}, 1, {A(5,3, 18.0f)}},
          // | 0 < B <= 0.12 | N8(8,3) = 0: (18.0, 7, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.0, 0.12), guard(N8eq(8,3, 0))}, 1, {A(7,3, 18.0f)}},
          // | 0.12 < B <= 0.2 | N8(9,3) = 0: (18.5, 8, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.12, 0.2), guard(N8eq(9,3, 0))}, 1, {A(8,3, 18.5f)}},
          // | 0.2 < B <= 0.3 | N8(9,3) = 0: (19.0, 9, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.2, 0.3), guard(N8eq(9,3, 0))}, 1, {A(9,3, 19.0f)}},
          // | 0.3 < B <= 0.37 | N8(9,3) = 0 and N8(11,3) = 0: (19.0, 10, 3) |
          {3, Pick::Every, 3, {KFin(7,3, 0.3, 0.37), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,3, 19.0f)}},
          // | 0.37 < B <= 0.447 | N8(9,3) = 0 and N8(11,3) = 0: (21.0, 10, 3) |
          {3, Pick::Every, 3, {KFin(7,3, 0.37, 0.447), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,3, 21.0f)}},
          // | 0.447 < B <= 0.485 | N8(9,3) = 0: (19.5, 9, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.447, 0.485), guard(N8eq(9,3, 0))}, 1, {A(9,3, 19.5f)}},
          // | 0.485 < B <= 0.6 | N8(8,3) = 0: (19.0, 8, 4) |
          {3, Pick::Every, 2, {KFin(7,3, 0.485, 0.6), guard(N8eq(8,3, 0))}, 1, {A(8,4, 19.0f)}},
          // | B > 0.6 | (19.0, 4, 3) |
          {3, Pick::Every, 1, {KFin(7,3, 0.6, kHigh)}, 1, {A(4,3, 19.0f)}},
        // own turn
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | B <= -0.07 | nothing |
          {3, Pick::Every, 1, {KFin(7,3, kLow, -0.07)}, 0, {}},
          // | -0.07 < B <= 0 | N8(8,3) = 0: (18.0, 7, 3) |
          {3, Pick::Every, 2, {KFin(7,3, -0.07, 0.0), guard(N8eq(8,3, 0))}, 1, {A(7,3, 18.0f)}},
          // | 0 < B <= 0.12 | N8(8,3) = 0: (18.0, 7, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.0, 0.12), guard(N8eq(8,3, 0))}, 1, {A(7,3, 18.0f)}},
          // | 0.12 < B <= 0.2 | N8(8,3) = 0: (18.5, 8, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.12, 0.2), guard(N8eq(8,3, 0))}, 1, {A(8,3, 18.5f)}},
          // | 0.2 < B <= 0.3 | N8(9,3) = 0 and N8(10,3) = 0: (19.0, 9, 3) |
          {3, Pick::Every, 3, {KFin(7,3, 0.2, 0.3), guard(N8eq(9,3, 0)), guard(N8eq(10,3, 0))}, 1, {A(9,3, 19.0f)}},
          // | 0.3 < B <= 0.37 | the same: (19.0, 10, 3) |
          {3, Pick::Every, 3, {KFin(7,3, 0.3, 0.37), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,3, 19.0f)}},
          // | 0.37 < B <= 0.447 | the same: (21.0, 10, 4) |
          {3, Pick::Every, 3, {KFin(7,3, 0.37, 0.447), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,4, 21.0f)}},
          // | 0.447 < B <= 0.485 | N8(9,3) = 0: (19.5, 9, 4) |
          {3, Pick::Every, 2, {KFin(7,3, 0.447, 0.485), guard(N8eq(9,3, 0))}, 1, {A(9,4, 19.5f)}},
          // | 0.485 < B <= 0.6 | N8(8,3) = 0: (19.0, 8, 4) |
          {3, Pick::Every, 2, {KFin(7,3, 0.485, 0.6), guard(N8eq(8,3, 0))}, 1, {A(8,4, 19.0f)}},
          // | B > 0.6 | nothing |
          {3, Pick::Every, 1, {KFin(7,3, 0.6, kHigh)}, 0, {}},
      // other stone
      {1, Pick::First, 1, {X(3,6)}, 0, {}},
        {2, Pick::Every, 1, {XMove}, 1, {A(4,4, 18.0f)}},
        {2, Pick::Every, 2, {KMove, KFlt(7,3, 0.3)}, 1, {A(6,3, 18.0f)}},
        {2, Pick::Every, 1, {KMove}, 1, {A(5,4, 18.5f)}},
    // Part E: a stone on (3,5)
    {0, Pick::First, 1, {Any(3,5)}, 0, {}},
      // same stone
      {1, Pick::First, 1, {K(3,5)}, 0, {}},
        // other's turn
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | B <= -0.07 | (18.0, 5, 3) |
          {3, Pick::Every, 1, {KFin(7,3, kLow, -0.07)}, 1, {A(5,3, 18.0f)}},
          // | -0.07 < B <= 0.1 | (18.0, 5, 3) |
          {3, Pick::Every, 1, {KFin(7,3, -0.07, 0.1)}, 1, {A(5,3, 18.0f)}},
          // | 0.1 < B <= 0.12 | (18.0, 7, 3) |
          {3, Pick::Every, 1, {KFin(7,3, 0.1, 0.12)}, 1, {A(7,3, 18.0f)}},
          // | 0.12 < B <= 0.185 | N8(8,3) = 0: (18.5, 8, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.12, 0.185), guard(N8eq(8,3, 0))}, 1, {A(8,3, 18.5f)}},
          // | 0.185 < B <= 0.344 | N8(9,3) = 0: (19.0, 9, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.185, 0.344), guard(N8eq(9,3, 0))}, 1, {A(9,3, 19.0f)}},
          // | 0.344 < B <= 0.39 | N8(9,3) = 0 and N8(11,3) = 0: (19.0, 10, 3) |
          {3, Pick::Every, 3, {KFin(7,3, 0.344, 0.39), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,3, 19.0f)}},
          // | 0.39 < B <= 0.455 | N8(9,3) = 0 and N8(11,3) = 0: (21.0, 10, 3) |
          {3, Pick::Every, 3, {KFin(7,3, 0.39, 0.455), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,3, 21.0f)}},
          // | 0.455 < B <= 0.48 | N8(9,3) = 0: (19.5, 9, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.455, 0.48), guard(N8eq(9,3, 0))}, 1, {A(9,3, 19.5f)}},
          // | 0.48 < B <= 0.63 | N8(8,3) = 0: (19.0, 8, 4) |
          {3, Pick::Every, 2, {KFin(7,3, 0.48, 0.63), guard(N8eq(8,3, 0))}, 1, {A(8,4, 19.0f)}},
          // | B > 0.63 | nothing |
          {3, Pick::Every, 1, {KFin(7,3, 0.63, kHigh)}, 0, {}},
        // own turn
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | B <= -0.07 | nothing |
          {3, Pick::Every, 1, {KFin(7,3, kLow, -0.07)}, 0, {}},
          // | -0.07 < B <= 0.1 | (18.0, 7, 3) |
          {3, Pick::Every, 1, {KFin(7,3, -0.07, 0.1)}, 1, {A(7,3, 18.0f)}},
          // | 0.1 < B <= 0.12 | (18.0, 7, 3) |
          {3, Pick::Every, 1, {KFin(7,3, 0.1, 0.12)}, 1, {A(7,3, 18.0f)}},
          // | 0.12 < B <= 0.185 | N8(8,3) = 0: (18.5, 8, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.12, 0.185), guard(N8eq(8,3, 0))}, 1, {A(8,3, 18.5f)}},
          // | 0.185 < B <= 0.344 | N8(9,3) = 0: (19.0, 9, 3) |
          {3, Pick::Every, 2, {KFin(7,3, 0.185, 0.344), guard(N8eq(9,3, 0))}, 1, {A(9,3, 19.0f)}},
          // | 0.344 < B <= 0.39 | the same: (19.0, 10, 3) |
          {3, Pick::Every, 3, {KFin(7,3, 0.344, 0.39), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,3, 19.0f)}},
          // | 0.39 < B <= 0.455 | the same: (21.0, 10, 4) |
          {3, Pick::Every, 3, {KFin(7,3, 0.39, 0.455), guard(N8eq(9,3, 0)), guard(N8eq(11,3, 0))}, 1, {A(10,4, 21.0f)}},
          // | 0.455 < B <= 0.48 | N8(9,3) = 0: (19.5, 9, 4) |
          {3, Pick::Every, 2, {KFin(7,3, 0.455, 0.48), guard(N8eq(9,3, 0))}, 1, {A(9,4, 19.5f)}},
          // | 0.48 < B <= 0.63 | N8(8,3) = 0: (19.0, 8, 4) |
          {3, Pick::Every, 2, {KFin(7,3, 0.48, 0.63), guard(N8eq(8,3, 0))}, 1, {A(8,4, 19.0f)}},
          // | B > 0.63 | nothing |
          {3, Pick::Every, 1, {KFin(7,3, 0.63, kHigh)}, 0, {}},
      // other stone
      {1, Pick::First, 1, {X(3,5)}, 0, {}},
        {2, Pick::Every, 1, {XMove}, 1, {A(4,3, 18.8f)}},
        {2, Pick::Every, 2, {KMove, KFle(7,3, 0.3)}, 1, {A(5,3, 18.3f)}},
        {2, Pick::Every, 1, {KMove}, 1, {A(5,4, 18.8f)}},
};

}  // namespace

const TreeRule kTree33Rule2{2, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

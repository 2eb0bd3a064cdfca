// The rule of the 7x7 4-4 corner for 10 stones, as nodes of the tree form: blocks tried in turn,
// each opened by the stones it needs, then a comment per written row and the
// nodes below it for the row's stones, the side to move and the points
// beyond the region. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner44_7x7_late.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: K (2,5) (3,4) (3,5) (5,4); X (2,3) (2,4) (3,3) (3,6) (4,3) (1 position)
    {0, Pick::Every, 2, {KAll(2,5, 3,4, 3,5, 5,4), XAll(2,3, 2,4, 3,3, 3,6, 4,3)}, 0, {}},
      // | K (2,5) (3,4) (3,5) (5,4); X (2,3) (2,4) (3,3) (3,6) (4,3) | K to move (5,3) 26; X to move (6,3) 26. |
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,3, 26.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(6,3, 26.0f)}},
    // Block 2: K (3,6) (5,3); X (3,3) (6,3) (6,4) (14 positions)
    {0, Pick::Every, 2, {KAll(3,6, 5,3), XAll(3,3, 6,3, 6,4)}, 0, {}},
      // | K (2,6) (5,2); X (2,5) (3,5) | K to move (4,5) 40. |
      {1, Pick::First, 2, {KAll(2,6, 5,2), XAll(2,5, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,5, 40.0f)}},
      // | K (2,6) (5,2); X (2,5) (3,4) | K to move (3,5) 40. |
      {1, Pick::First, 2, {KAll(2,6, 5,2), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,5, 40.0f)}},
      // | K (2,6) (5,2); X (2,5) (4,2) | K to move (2,4) 40. |
      {1, Pick::First, 2, {KAll(2,6, 5,2), XAll(2,5, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 40.0f)}},
      // | K (2,6) (5,2); X (2,5) (3,2) | K to move (2,4) 40. |
      {1, Pick::First, 2, {KAll(2,6, 5,2), XAll(2,5, 3,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 40.0f)}},
      // | K (2,6) (5,2); X (2,2) (2,5) | K to move (2,4) 40. |
      {1, Pick::First, 2, {KAll(2,6, 5,2), XAll(2,2, 2,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 40.0f)}},
      // | K (3,5) (5,2); X (2,5) (3,4) | K to move (2,6) 35. |
      {1, Pick::First, 2, {KAll(3,5, 5,2), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,6, 35.0f)}},
      // | K (3,4) (5,2); X (2,5) (3,5) | K to move (2,4) 40. |
      {1, Pick::First, 2, {KAll(3,4, 5,2), XAll(2,5, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 40.0f)}},
      // | K (3,4) (5,2); X (3,5) (4,5) | K to move (2,5) 40. |
      {1, Pick::First, 2, {KAll(3,4, 5,2), XAll(3,5, 4,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 40.0f)}},
      // | K (3,4) (5,2); X (2,4) (3,5) | K to move (2,5) 40. |
      {1, Pick::First, 2, {KAll(3,4, 5,2), XAll(2,4, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 40.0f)}},
      // | K (3,2) (4,3); X (2,2) (2,4) | K to move (3,4) 40. |
      {1, Pick::First, 2, {KAll(3,2, 4,3), XAll(2,2, 2,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,4, 40.0f)}},
      // | K (3,5) (4,3); X (3,4) (4,2) | K to move (5,2) 40. |
      {1, Pick::First, 2, {KAll(3,5, 4,3), XAll(3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,2, 40.0f)}},
      // | K (3,5) (4,3); X (2,5) (3,4) | K to move (2,6) 35. |
      {1, Pick::First, 2, {KAll(3,5, 4,3), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,6, 35.0f)}},
      // | K (3,4) (4,3); X (4,2) (5,2) | K to move (3,2) 35. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), XAll(4,2, 5,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,2, 35.0f)}},
      // | K (3,4) (4,3); X (3,2) (5,2) | K to move (4,2) 35. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), XAll(3,2, 5,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 35.0f)}},
    // Block 3: K (3,4) (4,6) (5,3) (5,6); X (3,5) (3,6) (4,7) (6,3) (7,4) with X to move (1 position)
    {0, Pick::Every, 3, {KAll(3,4, 4,6, 5,3, 5,6), XAll(3,5, 3,6, 4,7, 6,3, 7,4), XMove}, 0, {}},
      // | K (3,4) (4,6) (5,3) (5,6); X (3,5) (3,6) (4,7) (6,3) (7,4) | X to move (5,2) 21. |
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,2, 21.0f)}},
    // Block 4: K (4,6) (5,3); X (3,3) (6,3) (6,4) (14 positions)
    {0, Pick::Every, 2, {KAll(4,6, 5,3), XAll(3,3, 6,3, 6,4)}, 0, {}},
      // | K (4,5) (5,2); X (3,5) (3,6) | K to move (3,4) 30. |
      {1, Pick::First, 2, {KAll(4,5, 5,2), XAll(3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,4, 30.0f)}},
      // | K (3,4) (5,2); X (2,4) (2,5) | K to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(3,4, 5,2), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,2, 30.0f)}},
      // | K (3,5) (5,2); X (2,5) (3,4) | K to move (2,6) 35. |
      {1, Pick::First, 2, {KAll(3,5, 5,2), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,6, 35.0f)}},
      // | K (3,5) (5,2); X (3,4) (4,2) | K to move (2,4) 35. |
      {1, Pick::First, 2, {KAll(3,5, 5,2), XAll(3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 35.0f)}},
      // | K (3,5) (5,2); X (2,2) (3,4) | K to move (2,4) 35. |
      {1, Pick::First, 2, {KAll(3,5, 5,2), XAll(2,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 35.0f)}},
      // | K (4,5) (5,2); X (3,4) (3,5) | K to move (3,6) 30. |
      {1, Pick::First, 2, {KAll(4,5, 5,2), XAll(3,4, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,6, 30.0f)}},
      // | K (4,5) (5,2); X (2,6) (3,5) | K to move (3,4) 30. |
      {1, Pick::First, 2, {KAll(4,5, 5,2), XAll(2,6, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,4, 30.0f)}},
      // | K (3,4) (4,3); X (2,2) (2,4) | K to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), XAll(2,2, 2,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,2, 30.0f)}},
      // | K (3,4) (4,3); X (2,4) (3,2) | K to move (2,5) 35. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), XAll(2,4, 3,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 35.0f)}},
      // | K (3,4) (4,3); X (2,4) (2,5) | K to move (2,3) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,3, 30.0f)}},
      // | K (3,5) (4,3); X (3,4) (4,2) | K to move (5,2) 40. |
      {1, Pick::First, 2, {KAll(3,5, 4,3), XAll(3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,2, 40.0f)}},
      // | K (3,5) (4,3); X (2,5) (3,4) | K to move (2,6) 35. |
      {1, Pick::First, 2, {KAll(3,5, 4,3), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,6, 35.0f)}},
      // | K (3,4) (4,3); X (4,2) (5,2) | K to move (3,2) 35. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), XAll(4,2, 5,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,2, 35.0f)}},
      // | K (3,4) (4,3); X (3,2) (5,2) | K to move (4,2) 35. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), XAll(3,2, 5,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 35.0f)}},
    // Block 5: K (4,5) (2 positions)
    {0, Pick::Every, 1, {K(4,5)}, 0, {}},
      // every position holds K (4,5); X (3,2) (3,4) (4,3)
      {1, Pick::Every, 1, {XAll(3,2, 3,4, 4,3)}, 0, {}},
        // | K (3,5) (4,2) (5,3); X (2,3) (7,3) | either side to move (3,3) 25.5. |
        {2, Pick::First, 2, {KAll(3,5, 4,2, 5,3), XAll(2,3, 7,3)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(3,3, 25.5f)}},
        // | K (2,3) (3,3) (6,3); X (5,3) (5,4) | K to move (2,2) 26.5; X to move (2,4) 26.5. |
        {2, Pick::First, 2, {KAll(2,3, 3,3, 6,3), XAll(5,3, 5,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,2, 26.5f)}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,4, 26.5f)}},
    // Block 6: X (3,6) (25 positions)
    {0, Pick::Every, 1, {X(3,6)}, 0, {}},
      // | K (2,5) (3,4) (5,3) (6,3); X (2,3) (2,4) (3,3) (4,3) | either side to move (3,5) 28. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 5,3, 6,3), XAll(2,3, 2,4, 3,3, 4,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(3,5, 28.0f)}},
      // | K (2,5) (3,4) (5,3) (6,4); X (2,3) (2,4) (3,3) (4,3) | either side to move (3,5) 28.5. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 5,3, 6,4), XAll(2,3, 2,4, 3,3, 4,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(3,5, 28.5f)}},
      // | K (2,4) (3,4) (5,3) (5,5); X (2,3) (3,3) (4,3) (5,4) | either side to move (6,4) 40. |
      {1, Pick::First, 2, {KAll(2,4, 3,4, 5,3, 5,5), XAll(2,3, 3,3, 4,3, 5,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(6,4, 40.0f)}},
      // | K (2,4) (3,4) (4,2) (5,3); X (2,3) (3,3) (4,3) (5,4) | either side to move (5,2) 35. |
      {1, Pick::First, 2, {KAll(2,4, 3,4, 4,2, 5,3), XAll(2,3, 3,3, 4,3, 5,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(5,2, 35.0f)}},
      // | K (3,2) (3,4) (4,3) (6,4); X (2,2) (2,3) (2,4) (3,3) | K to move: (5,7) 22 when KF(8,3) < 0; (8,3) 22 when 0 <= KF(8,3) < 0.15; (9,3) 21.5 when 0.15 <= KF(8,3) < 0.26; (9,4) 21.5 when 0.26 <= KF(8,3) < 0.72; no answer when KF(8,3) >= 0.72. X to move: (8,3) 22 when 0.1 < KF(8,3) < 0.75, else no answer. |
      {1, Pick::First, 2, {KAll(3,2, 3,4, 4,3, 6,4), XAll(2,2, 2,3, 2,4, 3,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {KFlt(8,3, 0)}, 1, {A(5,7, 22.0f)}},
          {3, Pick::First, 2, {KFge(8,3, 0), KFlt(8,3, 0.15)}, 1, {A(8,3, 22.0f)}},
          {3, Pick::First, 2, {KFge(8,3, 0.15), KFlt(8,3, 0.26)}, 1, {A(9,3, 21.5f)}},
          {3, Pick::First, 2, {KFge(8,3, 0.26), KFlt(8,3, 0.72)}, 1, {A(9,4, 21.5f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 2, {KFgt(8,3, 0.1), KFlt(8,3, 0.75)}, 1, {A(8,3, 22.0f)}},
      // | K (2,5) (3,4) (4,3) (6,4); X (1,2) (2,4) (3,2) (3,3) | either side to move (3,5) 27 when one of (8,3), (8,4), (9,3), (9,4), (10,3), (10,4) is X, else (3,5) 25. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 4,3, 6,4), XAll(1,2, 2,4, 3,2, 3,3)}, 0, {}},
        {2, Pick::First, 1, {X(TAVIK_FA)}, 1, {A(3,5, 27.0f)}},
        {2, Pick::First, 0, {}, 1, {A(3,5, 25.0f)}},
      // | K (2,5) (3,4) (4,3) (6,4); X (1,4) (2,4) (3,2) (3,3) | either side to move (3,5) 27 when one of (8,3), (8,4), (9,3), (9,4), (10,3), (10,4) is X, else (3,5) 25. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 4,3, 6,4), XAll(1,4, 2,4, 3,2, 3,3)}, 0, {}},
        {2, Pick::First, 1, {X(TAVIK_FA)}, 1, {A(3,5, 27.0f)}},
        {2, Pick::First, 0, {}, 1, {A(3,5, 25.0f)}},
      // | K (2,5) (3,4) (4,3) (6,4); X (2,3) (2,4) (3,2) (3,3) | either side to move (3,5) 27 when one of (8,3), (8,4), (9,3), (9,4), (10,3), (10,4) is X, else (3,5) 25. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 4,3, 6,4), XAll(2,3, 2,4, 3,2, 3,3)}, 0, {}},
        {2, Pick::First, 1, {X(TAVIK_FA)}, 1, {A(3,5, 27.0f)}},
        {2, Pick::First, 0, {}, 1, {A(3,5, 25.0f)}},
      // | K (2,5) (3,4) (4,3) (6,4); X (1,3) (2,4) (3,2) (3,3) | either side to move (3,5) 27 when one of (8,3), (8,4), (9,3), (9,4), (10,3), (10,4) is X, else (3,5) 25. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 4,3, 6,4), XAll(1,3, 2,4, 3,2, 3,3)}, 0, {}},
        {2, Pick::First, 1, {X(TAVIK_FA)}, 1, {A(3,5, 27.0f)}},
        {2, Pick::First, 0, {}, 1, {A(3,5, 25.0f)}},
      // | K (3,5) (4,3) (4,5) (4,6); X (2,5) (3,3) (3,4) (4,7) | K to move (2,6) 35; X to move (3,7) 35 when (3,8) or (4,8) is K, else (2,7) 35. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,5, 4,6), XAll(2,5, 3,3, 3,4, 4,7)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,6, 35.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8, 4,8)}, 1, {A(3,7, 35.0f)}},
          {3, Pick::First, 0, {}, 1, {A(2,7, 35.0f)}},
      // | K (3,5) (3,7) (4,6) (5,6); X (2,6) (3,3) (4,7) (5,2) | either side to move (2,5) 25. |
      {1, Pick::First, 2, {KAll(3,5, 3,7, 4,6, 5,6), XAll(2,6, 3,3, 4,7, 5,2)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,5, 25.0f)}},
      // | K (3,5) (4,3) (4,5) (6,4); X (2,5) (3,3) (3,4) (4,7) | K to move (2,6) 25, except that there is no answer when one of (3,8), (4,8), (3,9), (4,9), (3,10), (4,10) is X and none of them is K; X to move no answer. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,5, 6,4), XAll(2,5, 3,3, 3,4, 4,7)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 2, {X(TAVIK_FB), NoK(TAVIK_FB)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(2,6, 25.0f)}},
      // | K (3,5) (4,3) (4,5) (6,4); X (2,5) (3,3) (3,4) (4,6) | K to move (2,6) 25, except that there is no answer when one of (3,8), (4,8), (3,9), (4,9), (3,10), (4,10) is X and none of them is K; X to move no answer. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,5, 6,4), XAll(2,5, 3,3, 3,4, 4,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 2, {X(TAVIK_FB), NoK(TAVIK_FB)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(2,6, 25.0f)}},
      // | K (2,4) (3,5) (4,3) (4,5); X (2,3) (2,5) (3,3) (3,4) | K to move (2,6) 24; X to move (4,6) 24 when one of (3,8), (4,8), (3,9), (4,9), (3,10), (4,10) is X, else (2,7) 24. |
      {1, Pick::First, 2, {KAll(2,4, 3,5, 4,3, 4,5), XAll(2,3, 2,5, 3,3, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,6, 24.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {X(TAVIK_FB)}, 1, {A(4,6, 24.0f)}},
          {3, Pick::First, 0, {}, 1, {A(2,7, 24.0f)}},
      // | K (2,5) (3,5) (4,3) (6,4); X (2,6) (3,3) (3,4) (4,5) | K to move (5,5) 26. |
      {1, Pick::First, 2, {KAll(2,5, 3,5, 4,3, 6,4), XAll(2,6, 3,3, 3,4, 4,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,5, 26.0f)}},
      // | K (2,5) (3,5) (4,3) (6,4); X (2,4) (3,3) (3,4) (4,5) | K to move (5,5) 26 when one of (3,8), (4,8), (3,9) is X, else (2,6) 32; X to move no answer. |
      {1, Pick::First, 2, {KAll(2,5, 3,5, 4,3, 6,4), XAll(2,4, 3,3, 3,4, 4,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {X(3,8, 4,8, 3,9)}, 1, {A(5,5, 26.0f)}},
          {3, Pick::First, 0, {}, 1, {A(2,6, 32.0f)}},
      // | K (3,3) (3,5) (4,5) (4,6); X (4,7) (5,6) (6,3) (6,5) | K to move (2,6) 15 when (3,8) is X, else (3,7) 23; X to move (3,7) 26 when one of (3,8), (4,8), (3,9), (4,9) is K, else (3,7) 23. |
      {1, Pick::First, 2, {KAll(3,3, 3,5, 4,5, 4,6), XAll(4,7, 5,6, 6,3, 6,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {X(3,8)}, 1, {A(2,6, 15.0f)}},
          {3, Pick::First, 0, {}, 1, {A(3,7, 23.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8, 4,8, 3,9, 4,9)}, 1, {A(3,7, 26.0f)}},
          {3, Pick::First, 0, {}, 1, {A(3,7, 23.0f)}},
      // | K (2,5) (3,2) (3,3); X (3,5) (4,2) (4,3) (5,5) (6,3) | K to move (3,4) 35; X to move (2,4) 35. |
      {1, Pick::First, 2, {KAll(2,5, 3,2, 3,3), XAll(3,5, 4,2, 4,3, 5,5, 6,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,4, 35.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 35.0f)}},
      // | K (2,5) (3,2) (3,3); X (2,6) (4,2) (4,3) (5,5) (6,3) | either side to move (3,5) 35. |
      {1, Pick::First, 2, {KAll(2,5, 3,2, 3,3), XAll(2,6, 4,2, 4,3, 5,5, 6,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(3,5, 35.0f)}},
      // | K (3,3) (3,5) (4,5) (6,3); X (2,4) (3,2) (3,4) (4,3) | either side to move (2,5) 27. |
      {1, Pick::First, 2, {KAll(3,3, 3,5, 4,5, 6,3), XAll(2,4, 3,2, 3,4, 4,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,5, 27.0f)}},
      // | K (3,3) (3,5) (4,5) (6,3); X (2,3) (2,4) (3,4) (4,3) | either side to move (2,5) 27. |
      {1, Pick::First, 2, {KAll(3,3, 3,5, 4,5, 6,3), XAll(2,3, 2,4, 3,4, 4,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,5, 27.0f)}},
      // | K (3,2) (3,3) (5,4) (6,3); X (2,3) (2,5) (3,4) (4,3) | K to move (2,2) 23.5; X to move (4,2) 23.5. |
      {1, Pick::First, 2, {KAll(3,2, 3,3, 5,4, 6,3), XAll(2,3, 2,5, 3,4, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,2, 23.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,2, 23.5f)}},
      // | K (2,3) (3,3) (5,4) (6,3); X (2,4) (3,2) (3,4) (4,3) | K to move (4,2) 23.5; X to move (5,2) 23.5. |
      {1, Pick::First, 2, {KAll(2,3, 3,3, 5,4, 6,3), XAll(2,4, 3,2, 3,4, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 23.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,2, 23.5f)}},
      // | K (3,3) (3,5) (5,3) (6,3); X (4,3) (4,6) (5,4) (6,4) | X to move (4,2) 25. |
      {1, Pick::First, 2, {KAll(3,3, 3,5, 5,3, 6,3), XAll(4,3, 4,6, 5,4, 6,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,2, 25.0f)}},
      // | K (3,5) (4,2) (5,3) (6,3); X (4,3) (4,6) (5,4) (6,4) | either side to move (3,3) 28. |
      {1, Pick::First, 2, {KAll(3,5, 4,2, 5,3, 6,3), XAll(4,3, 4,6, 5,4, 6,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(3,3, 28.0f)}},
    // Block 7: K (3,6); X (4,2) (9 positions)
    {0, Pick::Every, 2, {K(3,6), X(4,2)}, 0, {}},
      // | K (2,2) (3,3) (4,3) (5,5); X (3,2) (5,4) (6,4) | K to move (5,3) 26.5; X to move (5,2) 26.5. |
      {1, Pick::First, 2, {KAll(2,2, 3,3, 4,3, 5,5), XAll(3,2, 5,4, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,3, 26.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,2, 26.5f)}},
      // | K (2,2) (3,3) (3,4) (5,3); X (3,2) (4,3) (5,4) | either side to move (6,3) 33. |
      {1, Pick::First, 2, {KAll(2,2, 3,3, 3,4, 5,3), XAll(3,2, 4,3, 5,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(6,3, 33.0f)}},
      // | K (2,2) (2,4) (3,3) (5,3); X (2,3) (3,2) (5,2) | either side to move (6,3) 26.5. |
      {1, Pick::First, 2, {KAll(2,2, 2,4, 3,3, 5,3), XAll(2,3, 3,2, 5,2)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(6,3, 26.5f)}},
      // | K (2,5) (3,3) (5,2) (5,3); X (2,3) (2,4) (3,2) | either side to move (3,4) 21. |
      {1, Pick::First, 2, {KAll(2,5, 3,3, 5,2, 5,3), XAll(2,3, 2,4, 3,2)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(3,4, 21.0f)}},
      // | K (2,4) (3,5) (5,2) (5,3); X (2,3) (3,3) (3,4) | either side to move (2,5) 30. |
      {1, Pick::First, 2, {KAll(2,4, 3,5, 5,2, 5,3), XAll(2,3, 3,3, 3,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,5, 30.0f)}},
      // | K (2,4) (2,5) (3,5) (5,3); X (2,3) (3,3) (3,4) | either side to move (5,2) 30. |
      {1, Pick::First, 2, {KAll(2,4, 2,5, 3,5, 5,3), XAll(2,3, 3,3, 3,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(5,2, 30.0f)}},
      // | K (1,5) (2,4) (3,5) (5,3); X (2,3) (3,3) (3,4) | either side to move (5,2) 30. |
      {1, Pick::First, 2, {KAll(1,5, 2,4, 3,5, 5,3), XAll(2,3, 3,3, 3,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(5,2, 30.0f)}},
      // | K (2,5) (3,4) (5,2) (5,3); X (2,3) (2,4) (3,3) | K to move (1,4) 30; X to move (3,1) 30. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 5,2, 5,3), XAll(2,3, 2,4, 3,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(1,4, 30.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,1, 30.0f)}},
      // | K (2,2) (3,4) (5,2) (5,3); X (2,3) (2,4) (3,3) | K to move (2,5) 30; X to move (1,2) 30. |
      {1, Pick::First, 2, {KAll(2,2, 3,4, 5,2, 5,3), XAll(2,3, 2,4, 3,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 30.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(1,2, 30.0f)}},
    // Block 8: K (2,6) (3,5) (3,7) (4,3); X (2,5) (3,3) (3,4) (4,5) (2 positions)
    {0, Pick::Every, 2, {KAll(2,6, 3,5, 3,7, 4,3), XAll(2,5, 3,3, 3,4, 4,5)}, 0, {}},
      // | K (3,6) | K to move (3,2) 33; X to move (4,2) 33. |
      {1, Pick::First, 1, {K(3,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,2, 33.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,2, 33.0f)}},
      // | K (5,5) | K to move (4,6) 38; X to move (3,6) 38. |
      {1, Pick::First, 1, {K(5,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,6, 38.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,6, 38.0f)}},
    // Block 9: K (3,5) (3,6) (4,3) (4,7); X (2,5) (3,3) (3,4) (4,2) (2 positions)
    {0, Pick::Every, 2, {KAll(3,5, 3,6, 4,3, 4,7), XAll(2,5, 3,3, 3,4, 4,2)}, 0, {}},
      // | K (5,2) | either side to move (3,2) 25. |
      {1, Pick::First, 1, {K(5,2)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(3,2, 25.0f)}},
      // | K (2,6) | either side to move (5,2) 27. |
      {1, Pick::First, 1, {K(2,6)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(5,2, 27.0f)}},
    // Block 10: K (3,5) (6,4); X (3,4) (6 positions)
    {0, Pick::Every, 2, {KAll(3,5, 6,4), X(3,4)}, 0, {}},
      // | K (2,3) (3,3) (4,5); X (2,4) (2,5) (3,6) | K to move (4,6) 24.5 when (3,10) and (4,10) are empty and one of (3,8), (4,8), (3,9), (4,9) holds a stone, else (3,8) 27; X to move (3,9) 26 when all six points (3,8) to (4,10) are empty, else (4,6) 22 when none of (3,8), (4,8), (3,9), (4,9) is K and (3,10), (4,10) are empty, else (4,6) 27. |
      {1, Pick::First, 2, {KAll(2,3, 3,3, 4,5), XAll(2,4, 2,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 2, {Empty(3,10, 4,10), Any(3,8, 4,8, 3,9, 4,9)}, 1, {A(4,6, 24.5f)}},
          {3, Pick::First, 0, {}, 1, {A(3,8, 27.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {Empty(TAVIK_FB)}, 1, {A(3,9, 26.0f)}},
          {3, Pick::First, 2, {NoK(3,8, 4,8, 3,9, 4,9), Empty(3,10, 4,10)}, 1, {A(4,6, 22.0f)}},
          {3, Pick::First, 0, {}, 1, {A(4,6, 27.0f)}},
      // | K (2,3) (2,4) (3,6); X (2,5) (3,3) (4,5) | either side to move (4,3) 40. |
      {1, Pick::First, 2, {KAll(2,3, 2,4, 3,6), XAll(2,5, 3,3, 4,5)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(4,3, 40.0f)}},
      // | K (2,3) (3,3) (3,6); X (2,4) (2,5) (3,2) | X to move (4,3) 34.5; K to move (2,6) 34.5 when (3,8) is X, else (4,2) 34.5. |
      {1, Pick::First, 2, {KAll(2,3, 3,3, 3,6), XAll(2,4, 2,5, 3,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {X(3,8)}, 1, {A(2,6, 34.5f)}},
          {3, Pick::First, 0, {}, 1, {A(4,2, 34.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,3, 34.5f)}},
      // | K (3,3) (3,6) (4,2); X (2,4) (2,5) (3,2) | either side to move (2,3) 34. |
      {1, Pick::First, 2, {KAll(3,3, 3,6, 4,2), XAll(2,4, 2,5, 3,2)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,3, 34.0f)}},
      // | K (2,6) (4,5) (5,3); X (2,4) (2,5) (4,3) | K to move (3,3) 35; X to move (4,2) 35. |
      {1, Pick::First, 2, {KAll(2,6, 4,5, 5,3), XAll(2,4, 2,5, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,3, 35.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,2, 35.0f)}},
      // | K (2,4) (2,5) (5,4); X (2,3) (3,3) (4,3) | K to move (5,2) 33; X to move (6,2) 33. |
      {1, Pick::First, 2, {KAll(2,4, 2,5, 5,4), XAll(2,3, 3,3, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,2, 33.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(6,2, 33.0f)}},
    // Block 11: K (3,5) (4,3) (6,3) (7,3); X (3,3) (5,2) (2 positions)
    {0, Pick::Every, 2, {KAll(3,5, 4,3, 6,3, 7,3), XAll(3,3, 5,2)}, 0, {}},
      // every position holds K (3,5) (4,3) (6,3) (7,3); X (3,3) (4,2) (5,2)
      {1, Pick::Every, 1, {X(4,2)}, 0, {}},
        // | K (2,3); X (2,2) | either side to move (2,4) 35. |
        {2, Pick::First, 2, {K(2,3), X(2,2)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(2,4, 35.0f)}},
        // | K (5,4); X (5,3) | either side to move (2,3) 33. |
        {2, Pick::First, 2, {K(5,4), X(5,3)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(2,3, 33.0f)}},
    // Block 12: K (3,6) (5,3) (9 positions)
    {0, Pick::Every, 1, {KAll(3,6, 5,3)}, 0, {}},
      // | K (2,6) (3,4) (4,5); X (2,5) (3,3) (3,5) (4,2) | K to move (5,2) 35. |
      {1, Pick::First, 2, {KAll(2,6, 3,4, 4,5), XAll(2,5, 3,3, 3,5, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,2, 35.0f)}},
      // | K (2,6) (3,4) (4,5); X (2,4) (2,5) (3,3) (3,5) | K to move (3,2) 35. |
      {1, Pick::First, 2, {KAll(2,6, 3,4, 4,5), XAll(2,4, 2,5, 3,3, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,2, 35.0f)}},
      // | K (2,6) (3,4) (5,2); X (2,4) (2,5) (3,3) (4,2) | K to move (2,2) 35. |
      {1, Pick::First, 2, {KAll(2,6, 3,4, 5,2), XAll(2,4, 2,5, 3,3, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,2, 35.0f)}},
      // | K (2,6) (3,4) (5,2); X (2,2) (2,5) (3,3) (4,2) | K to move (2,4) 35. |
      {1, Pick::First, 2, {KAll(2,6, 3,4, 5,2), XAll(2,2, 2,5, 3,3, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 35.0f)}},
      // | K (2,5) (3,5) (5,2); X (2,4) (3,3) (3,4) (4,2) | K to move (2,2) 35. |
      {1, Pick::First, 2, {KAll(2,5, 3,5, 5,2), XAll(2,4, 3,3, 3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,2, 35.0f)}},
      // | K (2,5) (3,5) (5,2); X (2,4) (3,2) (3,4) (4,2) | K to move (3,3) 35. |
      {1, Pick::First, 2, {KAll(2,5, 3,5, 5,2), XAll(2,4, 3,2, 3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,3, 35.0f)}},
      // | K (2,5) (3,5) (5,2); X (2,2) (2,4) (3,4) (4,2) | K to move (3,3) 35. |
      {1, Pick::First, 2, {KAll(2,5, 3,5, 5,2), XAll(2,2, 2,4, 3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,3, 35.0f)}},
      // | K (2,6) (3,2) (3,4); X (2,3) (2,4) (2,5) (3,3) | K to move (4,2) 35. |
      {1, Pick::First, 2, {KAll(2,6, 3,2, 3,4), XAll(2,3, 2,4, 2,5, 3,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 35.0f)}},
      // | K (2,5) (3,5) (4,2); X (1,2) (2,4) (3,2) (3,4) | K to move (2,1) 35. |
      {1, Pick::First, 2, {KAll(2,5, 3,5, 4,2), XAll(1,2, 2,4, 3,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,1, 35.0f)}},
    // Block 13: K (3,6) (5,2); X (3,3) (6,3) (9 positions)
    {0, Pick::Every, 2, {KAll(3,6, 5,2), XAll(3,3, 6,3)}, 0, {}},
      // | K (2,6) (4,5) (5,3); X (2,5) (3,5) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(2,6, 4,5, 5,3), XAll(2,5, 3,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (3,4) (4,3) (5,3); X (2,2) (4,2) | X to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,3, 5,3), XAll(2,2, 4,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
      // | K (2,6) (3,4) (5,3); X (2,4) (2,5) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,4, 5,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (2,6) (3,5) (5,3); X (2,4) (2,5) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,5, 5,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (2,2) (3,4) (5,3); X (2,4) (2,5) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(2,2, 3,4, 5,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (2,4) (2,5) (3,4) (5,3); X (2,2) | X to move (1,3) 30. |
      {1, Pick::First, 2, {KAll(2,4, 2,5, 3,4, 5,3), X(2,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(1,3, 30.0f)}},
      // | K (3,4) (4,1) (4,3); X (2,2) (4,2) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,1, 4,3), XAll(2,2, 4,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (2,5) (3,4) (4,2); X (2,2) (2,4) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 4,2), XAll(2,2, 2,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (3,2) (4,2) (4,3); X (2,2) (3,1) | X to move (3,4) 30. |
      {1, Pick::First, 2, {KAll(3,2, 4,2, 4,3), XAll(2,2, 3,1)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,4, 30.0f)}},
    // Block 14: K (4,6) (5,2); X (3,3) (6,3) (10 positions)
    {0, Pick::Every, 2, {KAll(4,6, 5,2), XAll(3,3, 6,3)}, 0, {}},
      // | K (2,6) (3,6) (5,3); X (2,5) (3,5) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,6, 5,3), XAll(2,5, 3,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (3,4) (3,6) (5,3); X (2,4) (2,5) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(3,4, 3,6, 5,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (3,4) (4,3) (5,3); X (2,2) (4,2) | X to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,3, 5,3), XAll(2,2, 4,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
      // | K (2,4) (2,5) (3,4) (5,3); X (2,2) | X to move (1,3) 30. |
      {1, Pick::First, 2, {KAll(2,4, 2,5, 3,4, 5,3), X(2,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(1,3, 30.0f)}},
      // | K (2,2) (3,4) (5,3); X (2,4) (2,5) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(2,2, 3,4, 5,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (2,6) (3,4) (5,3); X (2,4) (2,5) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,4, 5,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (2,6) (3,5) (5,3); X (2,4) (2,5) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,5, 5,3), XAll(2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (3,4) (4,1) (4,3); X (2,2) (4,2) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,1, 4,3), XAll(2,2, 4,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (2,5) (3,4) (4,2); X (2,2) (2,4) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 4,2), XAll(2,2, 2,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (3,2) (4,2) (4,3); X (2,2) (3,1) | X to move (3,4) 30. |
      {1, Pick::First, 2, {KAll(3,2, 4,2, 4,3), XAll(2,2, 3,1)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,4, 30.0f)}},
    // Block 15: K (3,3) (3,6) (5,3); X (2,4) (6,3) (6,4) (2 positions)
    {0, Pick::Every, 2, {KAll(3,3, 3,6, 5,3), XAll(2,4, 6,3, 6,4)}, 0, {}},
      // every position holds K (3,3) (3,6) (5,3); X (2,3) (2,4) (3,5) (6,3) (6,4)
      {1, Pick::Every, 1, {XAll(2,3, 3,5)}, 0, {}},
        // | K (4,5) | K to move (2,2) 28. |
        {2, Pick::First, 1, {K(4,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,2, 28.0f)}},
        // | K (2,2) | K to move (4,5) 28. |
        {2, Pick::First, 1, {K(2,2)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(4,5, 28.0f)}},
    // Block 16: K (4,6) (5,3); X (6,3) (6,4) (4 positions)
    {0, Pick::Every, 2, {KAll(4,6, 5,3), XAll(6,3, 6,4)}, 0, {}},
      // every position holds K (4,6) (5,3); X (3,5) (6,3) (6,4)
      {1, Pick::Every, 1, {X(3,5)}, 0, {}},
        // | K (3,3) (4,5); X (2,3) (2,4) | K to move (2,2) 28. |
        {2, Pick::First, 2, {KAll(3,3, 4,5), XAll(2,3, 2,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,2, 28.0f)}},
        // | K (3,3) (4,5); X (2,3) (3,4) | K to move (2,2) 28. |
        {2, Pick::First, 2, {KAll(3,3, 4,5), XAll(2,3, 3,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,2, 28.0f)}},
        // | K (2,2) (3,3); X (2,3) (2,4) | K to move (4,5) 30. |
        {2, Pick::First, 2, {KAll(2,2, 3,3), XAll(2,3, 2,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(4,5, 30.0f)}},
        // | K (2,3) (3,4); X (2,4) (2,5) | K to move (4,5) 28. |
        {2, Pick::First, 2, {KAll(2,3, 3,4), XAll(2,4, 2,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(4,5, 28.0f)}},
    // Block 17: K (2,2) (3,6) (5,2) (5,3); X (2,4) (3,3) (6,3) (6,4) (3 positions)
    {0, Pick::Every, 2, {KAll(2,2, 3,6, 5,2, 5,3), XAll(2,4, 3,3, 6,3, 6,4)}, 0, {}},
      // | X (3,5) | K to move (4,5) 35. |
      {1, Pick::First, 1, {X(3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,5, 35.0f)}},
      // | X (3,2) | K to move (2,5) 35. |
      {1, Pick::First, 1, {X(3,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 35.0f)}},
      // | X (2,6) | K to move (3,5) 35. |
      {1, Pick::First, 1, {X(2,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,5, 35.0f)}},
    // Block 18: K (4,6) (5,3); X (6,3) (6,4) (14 positions)
    {0, Pick::Every, 2, {KAll(4,6, 5,3), XAll(6,3, 6,4)}, 0, {}},
      // every position holds K (3,7) (4,6) (5,3); X (3,3) (6,3) (6,4)
      {1, Pick::Every, 2, {K(3,7), X(3,3)}, 0, {}},
        // | K (4,5) (5,2); X (3,5) | X to move (2,6) 30. |
        {2, Pick::First, 2, {KAll(4,5, 5,2), X(3,5)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,6, 30.0f)}},
        // | K (3,4) (5,2); X (3,5) | X to move (2,4) 30. |
        {2, Pick::First, 2, {KAll(3,4, 5,2), X(3,5)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
        // | K (5,2) (6,2); X (4,2) | X to move (2,5) 28. |
        {2, Pick::First, 2, {KAll(5,2, 6,2), X(4,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,5, 28.0f)}},
        // | K (2,4) (5,2); X (4,3) | X to move (5,4) 28. |
        {2, Pick::First, 2, {KAll(2,4, 5,2), X(4,3)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(5,4, 28.0f)}},
        // | K (3,4) (4,3); X (2,4) | X to move (3,2) 28. |
        {2, Pick::First, 2, {KAll(3,4, 4,3), X(2,4)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(3,2, 28.0f)}},
        // | K (3,2) (4,3); X (2,4) | X to move (2,2) 28. |
        {2, Pick::First, 2, {KAll(3,2, 4,3), X(2,4)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,2, 28.0f)}},
        // | K (2,2) (4,3); X (2,4) | X to move (3,2) 28. |
        {2, Pick::First, 2, {KAll(2,2, 4,3), X(2,4)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(3,2, 28.0f)}},
        // | K (3,4) (4,3); X (5,2) | X to move (4,2) 25. |
        {2, Pick::First, 2, {KAll(3,4, 4,3), X(5,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(4,2, 25.0f)}},
        // | K (4,2) (4,3); X (3,2) | X to move (2,5) 25. |
        {2, Pick::First, 2, {KAll(4,2, 4,3), X(3,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,5, 25.0f)}},
        // | K (3,4) (4,2); X (5,2) | X to move (4,3) 28. |
        {2, Pick::First, 2, {KAll(3,4, 4,2), X(5,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(4,3, 28.0f)}},
        // | K (2,3) (3,4); X (5,2) | X to move (4,3) 25. |
        {2, Pick::First, 2, {KAll(2,3, 3,4), X(5,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(4,3, 25.0f)}},
        // | K (3,4) (4,2); X (3,2) | X to move (2,4) 30. |
        {2, Pick::First, 2, {KAll(3,4, 4,2), X(3,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
        // | K (2,4) (4,2); X (3,2) | X to move (4,3) 30. |
        {2, Pick::First, 2, {KAll(2,4, 4,2), X(3,2)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(4,3, 30.0f)}},
        // | K (2,4) (5,4); X (4,3) | X to move (5,2) 28. |
        {2, Pick::First, 2, {KAll(2,4, 5,4), X(4,3)}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(5,2, 28.0f)}},
    // Block 19: K (3,7) (5,3) (5,7); X (3,3) (6,3) (6,4) (12 positions)
    {0, Pick::Every, 2, {KAll(3,7, 5,3, 5,7), XAll(3,3, 6,3, 6,4)}, 0, {}},
      // | K (3,5) (4,3); X (3,4) | X to move (2,5) 28. |
      {1, Pick::First, 2, {KAll(3,5, 4,3), X(3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,5, 28.0f)}},
      // | K (3,2) (4,3); X (3,4) | X to move (2,2) 28. |
      {1, Pick::First, 2, {KAll(3,2, 4,3), X(3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 28.0f)}},
      // | K (4,2) (4,3); X (3,2) | X to move (3,4) 28. |
      {1, Pick::First, 2, {KAll(4,2, 4,3), X(3,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,4, 28.0f)}},
      // | K (3,4) (4,3); X (5,2) | X to move (4,2) 25. |
      {1, Pick::First, 2, {KAll(3,4, 4,3), X(5,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,2, 25.0f)}},
      // | K (2,6) (5,2); X (2,5) | X to move (3,5) 28. |
      {1, Pick::First, 2, {KAll(2,6, 5,2), X(2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 28.0f)}},
      // | K (3,4) (5,2); X (2,5) | X to move (2,4) 28. |
      {1, Pick::First, 2, {KAll(3,4, 5,2), X(2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 28.0f)}},
      // | K (3,5) (5,2); X (2,5) | X to move (2,4) 28. |
      {1, Pick::First, 2, {KAll(3,5, 5,2), X(2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 28.0f)}},
      // | K (2,2) (5,2); X (2,5) | X to move (3,2) 28. |
      {1, Pick::First, 2, {KAll(2,2, 5,2), X(2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 28.0f)}},
      // | K (3,2) (5,2); X (2,5) | X to move (2,2) 28. |
      {1, Pick::First, 2, {KAll(3,2, 5,2), X(2,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 28.0f)}},
      // | K (3,4) (4,2); X (3,2) | X to move (2,4) 28. |
      {1, Pick::First, 2, {KAll(3,4, 4,2), X(3,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 28.0f)}},
      // | K (3,4) (4,2); X (5,2) | X to move (4,3) 28. |
      {1, Pick::First, 2, {KAll(3,4, 4,2), X(5,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,3, 28.0f)}},
      // | K (2,3) (3,4); X (5,2) | X to move (4,3) 25. |
      {1, Pick::First, 2, {KAll(2,3, 3,4), X(5,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,3, 25.0f)}},
    // Block 20: K on (3,7) or on (4,7). (4 positions)
    {0, Pick::Every, 1, {K(3,7, 4,7)}, 0, {}},
      // every position holds K (3,4) (5,3) (6,2) (6,3); X (3,3) (4,2) (5,2)
      //   K (3,7); X (7,4): X to move (2,4) 30.
      //   K (3,7); X (7,3): X to move (2,4) 30.
      //   K (4,7); X (7,4): X to move (2,4) 30.
      //   K (4,7); X (7,3): X to move (2,4) 30.
      {1, Pick::Every, 8, {K(3,4), K(5,3), K(6,2), K(6,3), X(3,3), X(4,2), X(5,2), X(7,3, 7,4)}, 0, {}},
        {2, Pick::First, 0, {}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
};

}  // namespace

const TreeRule kTree44Rule10{10, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

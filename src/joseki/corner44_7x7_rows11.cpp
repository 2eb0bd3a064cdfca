// The rule of the 7x7 4-4 corner for 11 stones, as nodes of the tree form: blocks tried in turn,
// each opened by the stones it needs, then a comment per written row and the
// nodes below it for the row's stones, the side to move and the points
// beyond the region. Written by a converter from the written rules, so a
// change here is a regenerated and reviewed diff.
#include "joseki/corner44_7x7_late.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: K on (3,6) or on (4,6) (4 positions)
    {0, Pick::Every, 1, {K(3,6, 4,6)}, 0, {}},
      // every position holds K (3,4) (5,3) (6,2) (6,3); X (3,3) (4,3) (5,2) (5,4)
      //   K (4,6), (7,4): X to move (2,4) 33.
      //   K (4,6), (7,3): X to move (2,4) 33.
      //   K (3,6), (7,4): X to move (2,4) 33.
      //   K (3,6), (7,3): X to move (2,4) 33.
      {1, Pick::Every, 3, {KAll(3,4, 5,3, 6,2, 6,3), XAll(3,3, 4,3, 5,2, 5,4), K(7,3, 7,4)}, 0, {}},
        {2, Pick::First, 0, {}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(2,4, 33.0f)}},
    // Block 2: K (3,4) (4,6) (5,4); X (3,3) (3,6) (4,3) (6,3) (2 positions)
    {0, Pick::Every, 2, {KAll(3,4, 4,6, 5,4), XAll(3,3, 3,6, 4,3, 6,3)}, 0, {}},
      // | K (2,5); X (2,3) (2,4) | K to move (3,5) 32. |
      {1, Pick::First, 2, {K(2,5), XAll(2,3, 2,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,5, 32.0f)}},
      // | K (2,3); X (2,2) (6,4) | K to move (2,4) 30. |
      {1, Pick::First, 2, {K(2,3), XAll(2,2, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 30.0f)}},
    // Block 3: X (3,6) (25 positions)
    {0, Pick::Every, 1, {X(3,6)}, 0, {}},
      // | K (2,5) (2,6) (3,2) (3,3); X (3,5) (4,2) (4,3) (5,5) (6,3) | either side to move (3,4) 24.5. |
      {1, Pick::First, 2, {KAll(2,5, 2,6, 3,2, 3,3), XAll(3,5, 4,2, 4,3, 5,5, 6,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(3,4, 24.5f)}},
      // | K (2,5) (3,2) (3,3) (3,4); X (3,5) (4,2) (4,3) (5,5) (6,3) | K to move (5,4) 24.5; X to move (2,6) 24.5. |
      {1, Pick::First, 2, {KAll(2,5, 3,2, 3,3, 3,4), XAll(3,5, 4,2, 4,3, 5,5, 6,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(5,4, 24.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,6, 24.5f)}},
      // | K (1,4) (2,5) (3,4) (3,5) (6,4); X (2,2) (2,3) (2,4) (3,3) | K to move (4,2) 33; X to move (6,2) 33. |
      {1, Pick::First, 2, {KAll(1,4, 2,5, 3,4, 3,5, 6,4), XAll(2,2, 2,3, 2,4, 3,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 33.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(6,2, 33.0f)}},
      // | K (2,5) (3,4) (3,5) (5,3) (6,4); X (2,3) (2,4) (3,3) (4,3) | K to move (4,2) 33; X to move (5,2) 33. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 3,5, 5,3, 6,4), XAll(2,3, 2,4, 3,3, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 33.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,2, 33.0f)}},
      // | K (2,6) (3,5) (4,3) (4,5) (6,4); X (2,5) (2,7) (3,3) (3,4) | K to move (2,4) 25; X to move (1,6) 25. |
      {1, Pick::First, 2, {KAll(2,6, 3,5, 4,3, 4,5, 6,4), XAll(2,5, 2,7, 3,3, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 25.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(1,6, 25.0f)}},
      // | K (2,6) (3,5) (4,3) (4,5) (6,4); X (2,4) (2,5) (3,3) (3,4) | K to move (3,7) 27 when one of (3,8), (4,8), (3,9) is X, else (2,7) 27; X to move (2,7) 27 when (3,8) is K, else (4,6) 27 when (3,8) or (4,8) is X, else (3,7) 27. |
      {1, Pick::First, 2, {KAll(2,6, 3,5, 4,3, 4,5, 6,4), XAll(2,4, 2,5, 3,3, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {X(3,8, 4,8, 3,9)}, 1, {A(3,7, 27.0f)}},
          {3, Pick::First, 0, {}, 1, {A(2,7, 27.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8)}, 1, {A(2,7, 27.0f)}},
          {3, Pick::First, 1, {X(3,8, 4,8)}, 1, {A(4,6, 27.0f)}},
          {3, Pick::First, 0, {}, 1, {A(3,7, 27.0f)}},
      // | K (2,2) (2,4) (3,2) (3,3) (6,4); X (2,3) (3,4) (3,5) (4,3) | either side to move (5,4) 26.5. |
      {1, Pick::First, 2, {KAll(2,2, 2,4, 3,2, 3,3, 6,4), XAll(2,3, 3,4, 3,5, 4,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(5,4, 26.5f)}},
      // | K (2,5) (3,3) (3,5) (4,5) (6,4); X (2,3) (2,4) (3,4) (4,3) | K to move (4,2) 33; X to move (5,3) 33. |
      {1, Pick::First, 2, {KAll(2,5, 3,3, 3,5, 4,5, 6,4), XAll(2,3, 2,4, 3,4, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 33.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,3, 33.0f)}},
      // | K (1,4) (2,5) (3,4) (3,5) (6,3); X (2,2) (2,3) (2,4) (3,3) | K to move (4,2) 33; X to move (5,2) 33. |
      {1, Pick::First, 2, {KAll(1,4, 2,5, 3,4, 3,5, 6,3), XAll(2,2, 2,3, 2,4, 3,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 33.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,2, 33.0f)}},
      // | K (2,5) (3,4) (3,5) (6,2) (6,3); X (2,3) (2,4) (3,3) (5,2) | K to move (4,2) 33.5; X to move (5,3) 33.5. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 3,5, 6,2, 6,3), XAll(2,3, 2,4, 3,3, 5,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 33.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,3, 33.5f)}},
      // | K (2,5) (3,4) (3,5) (5,3) (6,3); X (2,3) (2,4) (3,3) (4,3) | K to move (4,2) 33.5; X to move (5,2) 33.5. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 3,5, 5,3, 6,3), XAll(2,3, 2,4, 3,3, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,2, 33.5f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,2, 33.5f)}},
      // | K (2,5) (3,4) (5,4) (6,3) (7,3); X (2,4) (3,3) (4,3) (5,3) | either side to move (2,3) 27.5. |
      {1, Pick::First, 2, {KAll(2,5, 3,4, 5,4, 6,3, 7,3), XAll(2,4, 3,3, 4,3, 5,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,3, 27.5f)}},
      // | K (2,2) (2,4) (3,2) (3,3) (6,3); X (2,3) (3,4) (3,5) (4,3) | either side to move (5,4) 26.5. |
      {1, Pick::First, 2, {KAll(2,2, 2,4, 3,2, 3,3, 6,3), XAll(2,3, 3,4, 3,5, 4,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(5,4, 26.5f)}},
      // | K (2,5) (3,3) (3,5) (4,3) (6,3); X (2,3) (2,4) (3,4) (4,5) | either side to move (2,6) 35. |
      {1, Pick::First, 2, {KAll(2,5, 3,3, 3,5, 4,3, 6,3), XAll(2,3, 2,4, 3,4, 4,5)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,6, 35.0f)}},
      // | K (3,3) (3,5) (4,3) (5,5) (6,3); X (2,3) (2,4) (3,4) (4,5) | either side to move (4,6) 33. |
      {1, Pick::First, 2, {KAll(3,3, 3,5, 4,3, 5,5, 6,3), XAll(2,3, 2,4, 3,4, 4,5)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(4,6, 33.0f)}},
      // | K (3,2) (3,3) (3,5) (4,5) (6,3); X (2,3) (2,4) (3,4) (4,3) | K to move (2,5) 35; X to move (4,2) 35. |
      {1, Pick::First, 2, {KAll(3,2, 3,3, 3,5, 4,5, 6,3), XAll(2,3, 2,4, 3,4, 4,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 35.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,2, 35.0f)}},
      // | K (3,5) (3,7) (4,6) (5,6); X (2,6) (3,3) (4,3) (4,7) (6,3) | either side to move (2,5) 25. |
      {1, Pick::First, 2, {KAll(3,5, 3,7, 4,6, 5,6), XAll(2,6, 3,3, 4,3, 4,7, 6,3)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(2,5, 25.0f)}},
      // | K (3,5) (4,3) (4,5) (4,6); X (2,5) (2,7) (3,3) (3,4) (6,3) | K to move (4,7) 23 when (3,8) is X, else (3,7) 23; X to move (3,7) 23 when (3,8) is K, else (4,7) 23. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,5, 4,6), XAll(2,5, 2,7, 3,3, 3,4, 6,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {X(3,8)}, 1, {A(4,7, 23.0f)}},
          {3, Pick::First, 0, {}, 1, {A(3,7, 23.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8)}, 1, {A(3,7, 23.0f)}},
          {3, Pick::First, 0, {}, 1, {A(4,7, 23.0f)}},
      // | K (3,5) (4,3) (4,5) (4,6); X (2,5) (3,3) (3,4) (3,7) (6,3) | K to move (4,7) 23 when one of (3,8), (4,8), (4,9), (4,10) is K, else (2,6) 23 when (3,9) or (3,10) is K, else (8,3) 23 when all six points (8,3) to (10,4) are empty, else no answer; X to move (4,7) 23, except no answer when one of (8,3) to (10,4) is K and one of (3,8) to (4,10) is X while none of (3,8) to (4,10) is K. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,5, 4,6), XAll(2,5, 3,3, 3,4, 3,7, 6,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8, 4,8, 4,9, 4,10)}, 1, {A(4,7, 23.0f)}},
          {3, Pick::First, 1, {K(3,9, 3,10)}, 1, {A(2,6, 23.0f)}},
          {3, Pick::First, 1, {Empty(TAVIK_FA)}, 1, {A(8,3, 23.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 3, {K(TAVIK_FA), X(TAVIK_FB), NoK(TAVIK_FB)}, 0, {}},
          {3, Pick::First, 0, {}, 1, {A(4,7, 23.0f)}},
      // | K (3,4) (4,6) (5,3) (5,6); X (3,5) (4,7) (5,2) (6,3) (7,4) | K to move (6,4) 26; X to move (5,4) 26. |
      {1, Pick::First, 2, {KAll(3,4, 4,6, 5,3, 5,6), XAll(3,5, 4,7, 5,2, 6,3, 7,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(6,4, 26.0f)}},
        {2, Pick::First, 1, {XMove}, 1, {A(5,4, 26.0f)}},
      // | K (3,4) (4,6) (5,3) (5,6); X (3,5) (4,7) (5,4) (6,3) (7,4) | either side to move (4,5) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,6, 5,3, 5,6), XAll(3,5, 4,7, 5,4, 6,3, 7,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(4,5, 30.0f)}},
      // | K (3,4) (4,6) (5,4) (5,6); X (2,4) (3,3) (3,5) (4,7) (6,4) | X to move (3,7) 24 when one of (3,8), (4,8), (3,9) is K, else (6,3) 23.5; K to move (3,7) 24 when (3,8) or (3,9) is K, else (5,7) 24 when (4,8) is K, else (6,3) 23.5. |
      {1, Pick::First, 2, {KAll(3,4, 4,6, 5,4, 5,6), XAll(2,4, 3,3, 3,5, 4,7, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8, 3,9)}, 1, {A(3,7, 24.0f)}},
          {3, Pick::First, 1, {K(4,8)}, 1, {A(5,7, 24.0f)}},
          {3, Pick::First, 0, {}, 1, {A(6,3, 23.5f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8, 4,8, 3,9)}, 1, {A(3,7, 24.0f)}},
          {3, Pick::First, 0, {}, 1, {A(6,3, 23.5f)}},
      // | K (3,5) (4,3) (4,6) (5,6); X (2,5) (3,3) (3,4) (4,7) (6,4) | either side to move (4,5) 29. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,6, 5,6), XAll(2,5, 3,3, 3,4, 4,7, 6,4)}, 0, {}},
        {2, Pick::First, 0, {}, 1, {A(4,5, 29.0f)}},
      // | K (3,5) (4,3) (4,5) (4,6); X (2,5) (3,3) (3,4) (3,7) (6,4) | K to move (4,7) 23 when one of (3,8), (4,8), (4,9), (4,10) is K, else (2,6) 23 when (3,9) or (3,10) is K, else (8,4) 23 when all six points (8,3) to (10,4) are empty, else no answer; X to move, when none of (8,3) to (10,4) is K: (6,6) 23 when none of (3,8) to (4,10) is K, else (4,7) 23; when one of (8,3) to (10,4) is K: (4,7) 23 when one of (3,8) to (4,10) is K or all six of them are empty, else no answer. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,5, 4,6), XAll(2,5, 3,3, 3,4, 3,7, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {K(3,8, 4,8, 4,9, 4,10)}, 1, {A(4,7, 23.0f)}},
          {3, Pick::First, 1, {K(3,9, 3,10)}, 1, {A(2,6, 23.0f)}},
          {3, Pick::First, 1, {Empty(TAVIK_FA)}, 1, {A(8,4, 23.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {NoK(TAVIK_FA)}, 0, {}},
            {4, Pick::First, 1, {NoK(TAVIK_FB)}, 1, {A(6,6, 23.0f)}},
            {4, Pick::First, 0, {}, 1, {A(4,7, 23.0f)}},
          {3, Pick::First, 1, {K(TAVIK_FA)}, 0, {}},
            {4, Pick::First, 1, {K(TAVIK_FB)}, 1, {A(4,7, 23.0f)}},
            {4, Pick::First, 1, {Empty(TAVIK_FB)}, 1, {A(4,7, 23.0f)}},
      // | K (2,4) (3,4) (3,5) (3,7) (4,6); X (2,5) (2,6) (3,3) (4,7) | X to move (5,6) 25 when (3,8) holds a stone of either colour, else (5,7) 29 when (4,8) is K, else (5,6) 35; K to move (5,7) 25 when (3,8) is X, (5,6) 18 when (3,8) is K, else (5,7) 29 when (4,8) is K, else (2,7) 35. |
      {1, Pick::First, 2, {KAll(2,4, 3,4, 3,5, 3,7, 4,6), XAll(2,5, 2,6, 3,3, 4,7)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          {3, Pick::First, 1, {X(3,8)}, 1, {A(5,7, 25.0f)}},
          {3, Pick::First, 1, {K(3,8)}, 1, {A(5,6, 18.0f)}},
          {3, Pick::First, 1, {K(4,8)}, 1, {A(5,7, 29.0f)}},
          {3, Pick::First, 0, {}, 1, {A(2,7, 35.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 1, {Any(3,8)}, 1, {A(5,6, 25.0f)}},
          {3, Pick::First, 1, {K(4,8)}, 1, {A(5,7, 29.0f)}},
          {3, Pick::First, 0, {}, 1, {A(5,6, 35.0f)}},
    // Block 4: K (2,6) (3,6) (4,2) (5,3) (6,2); X (2,5) (3,2) (3,3) (6,3) (6,4) with X to move (1 position)
    {0, Pick::Every, 3, {KAll(2,6, 3,6, 4,2, 5,3, 6,2), XAll(2,5, 3,2, 3,3, 6,3, 6,4), XMove}, 0, {}},
      // | K (2,6) (3,6) (4,2) (5,3) (6,2); X (2,5) (3,2) (3,3) (6,3) (6,4) | X to move (3,5) 32. |
      {1, Pick::First, 0, {}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 32.0f)}},
    // Block 5: K (3,7) (19 positions)
    {0, Pick::Every, 1, {K(3,7)}, 0, {}},
      // every position holds K (3,3) (3,7)
      {1, Pick::Every, 1, {K(3,3)}, 0, {}},
        // | K (2,2) (3,2) (4,5); X (2,3) (3,4) (3,5) (3,6) (4,3) | K to move (4,6) 30. |
        {2, Pick::First, 2, {KAll(2,2, 3,2, 4,5), XAll(2,3, 3,4, 3,5, 3,6, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(4,6, 30.0f)}},
        // | K (2,2) (4,3) (4,5); X (1,2) (2,3) (3,2) (3,4) (3,5) | K to move (2,1) 30. |
        {2, Pick::First, 2, {KAll(2,2, 4,3, 4,5), XAll(1,2, 2,3, 3,2, 3,4, 3,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,1, 30.0f)}},
        // | K (2,2) (4,3) (4,5); X (2,1) (2,3) (3,2) (3,4) (3,5) | K to move (1,2) 30. |
        {2, Pick::First, 2, {KAll(2,2, 4,3, 4,5), XAll(2,1, 2,3, 3,2, 3,4, 3,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(1,2, 30.0f)}},
        // | K (2,2) (3,2) (4,5); X (2,3) (2,5) (3,4) (3,5) (4,3) | K to move (3,6) 30. |
        {2, Pick::First, 2, {KAll(2,2, 3,2, 4,5), XAll(2,3, 2,5, 3,4, 3,5, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,6, 30.0f)}},
        // | K (2,2) (3,2) (4,5); X (2,3) (2,4) (3,4) (3,5) (4,3) | K to move (3,6) 30. |
        {2, Pick::First, 2, {KAll(2,2, 3,2, 4,5), XAll(2,3, 2,4, 3,4, 3,5, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,6, 30.0f)}},
        // | K (2,2) (3,2) (4,5); X (2,3) (3,4) (3,5) (4,3) (4,6) | K to move (3,6) 30. |
        {2, Pick::First, 2, {KAll(2,2, 3,2, 4,5), XAll(2,3, 3,4, 3,5, 4,3, 4,6)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,6, 30.0f)}},
        // | K (2,2) (3,2) (4,5); X (1,4) (2,3) (3,4) (3,5) (4,3) | K to move (3,6) 30. |
        {2, Pick::First, 2, {KAll(2,2, 3,2, 4,5), XAll(1,4, 2,3, 3,4, 3,5, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,6, 30.0f)}},
        // | K (2,4) (3,2) (4,5); X (2,2) (2,3) (3,4) (3,5) (4,3) | K to move (2,5) 30. |
        {2, Pick::First, 2, {KAll(2,4, 3,2, 4,5), XAll(2,2, 2,3, 3,4, 3,5, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,5, 30.0f)}},
        // | K (2,4) (3,2) (4,5); X (2,3) (3,4) (3,5) (4,3) (5,3) | K to move (2,5) 30. |
        {2, Pick::First, 2, {KAll(2,4, 3,2, 4,5), XAll(2,3, 3,4, 3,5, 4,3, 5,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,5, 30.0f)}},
        // | K (2,4) (3,2) (4,5); X (2,3) (3,4) (3,5) (4,2) (4,3) | K to move (2,5) 30. |
        {2, Pick::First, 2, {KAll(2,4, 3,2, 4,5), XAll(2,3, 3,4, 3,5, 4,2, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,5, 30.0f)}},
        // | K (2,3) (5,2) (5,3); X (3,2) (3,4) (3,5) (4,2) (4,3) | K to move (2,2) 30. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(3,2, 3,4, 3,5, 4,2, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,2, 30.0f)}},
        // | K (3,2) (3,5) (4,5); X (2,3) (2,4) (2,5) (3,4) (4,3) | K to move (5,3) 30. |
        {2, Pick::First, 2, {KAll(3,2, 3,5, 4,5), XAll(2,3, 2,4, 2,5, 3,4, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(5,3, 30.0f)}},
        // | K (2,3) (5,2) (5,3); X (2,2) (3,2) (3,4) (4,2) (4,3) | K to move (2,4) 30 and (2,4) 35. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(2,2, 3,2, 3,4, 4,2, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 2, {A(2,4, 30.0f), A(2,4, 35.0f)}},
        // | K (2,3) (5,2) (5,3); X (2,4) (3,2) (3,4) (4,2) (4,3) | K to move (2,2) 30. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(2,4, 3,2, 3,4, 4,2, 4,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,2, 30.0f)}},
        // | K (2,3) (5,2) (5,3); X (3,2) (3,4) (4,2) (4,3) (5,4) | K to move (4,5) 40 and (4,5) 40. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(3,2, 3,4, 4,2, 4,3, 5,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 2, {A(4,5, 40.0f), A(4,5, 40.0f)}},
        // | K (2,3) (5,2) (5,3); X (2,2) (3,2) (4,2) (4,3) (5,4) | K to move (4,5) 30 and (4,5) 35. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(2,2, 3,2, 4,2, 4,3, 5,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 2, {A(4,5, 30.0f), A(4,5, 35.0f)}},
        // | K (2,3) (5,2) (5,3); X (3,2) (4,2) (4,3) (4,5) (5,4) | K to move (3,4) 40. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(3,2, 4,2, 4,3, 4,5, 5,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,4, 40.0f)}},
        // | K (2,3) (5,2) (5,3); X (3,2) (4,2) (4,3) (5,4) (6,3) | K to move (6,2) 30. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(3,2, 4,2, 4,3, 5,4, 6,3)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(6,2, 30.0f)}},
        // | K (2,3) (5,2) (5,3); X (3,2) (4,2) (4,3) (5,4) (6,4) | K to move (2,2) 30. |
        {2, Pick::First, 2, {KAll(2,3, 5,2, 5,3), XAll(3,2, 4,2, 4,3, 5,4, 6,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,2, 30.0f)}},
    // Block 6: K (4,3) (4,6) (5,2); X (3,3) (6,3) (5 positions)
    {0, Pick::Every, 2, {KAll(4,3, 4,6, 5,2), XAll(3,3, 6,3)}, 0, {}},
      // every position holds K (4,3) (4,6) (5,2); X (2,2) (3,3) (3,4) (6,3)
      {1, Pick::Every, 1, {XAll(2,2, 3,4)}, 0, {}},
        // | K (3,2) (4,2); X (3,1) | K to move (2,5) 30. |
        {2, Pick::First, 2, {KAll(3,2, 4,2), X(3,1)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,5, 30.0f)}},
        // | K (3,2) (3,5); X (3,1) | K to move (4,2) 30. |
        {2, Pick::First, 2, {KAll(3,2, 3,5), X(3,1)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(4,2, 30.0f)}},
        // | K (3,2) (3,5); X (2,5) | K to move (2,6) 30. |
        {2, Pick::First, 2, {KAll(3,2, 3,5), X(2,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(2,6, 30.0f)}},
        // | K (3,2) (3,5); X (2,4) | K to move (2,1) 30 and (2,1) 30. |
        {2, Pick::First, 2, {KAll(3,2, 3,5), X(2,4)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 2, {A(2,1, 30.0f), A(2,1, 30.0f)}},
        // | K (2,6) (3,5); X (2,5) | K to move (3,2) 30. |
        {2, Pick::First, 2, {KAll(2,6, 3,5), X(2,5)}, 0, {}},
          {3, Pick::First, 1, {KMove}, 1, {A(3,2, 30.0f)}},
    // Block 7: K (3,6) (5,2) (5,3); X (3,3) (6,3) (8 positions)
    {0, Pick::Every, 2, {KAll(3,6, 5,2, 5,3), XAll(3,3, 6,3)}, 0, {}},
      // | K (2,4) (3,5); X (2,2) (3,4) (4,2) | K to move (3,1) 30 and (3,1) 30. |
      {1, Pick::First, 2, {KAll(2,4, 3,5), XAll(2,2, 3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 2, {A(3,1, 30.0f), A(3,1, 30.0f)}},
      // | K (2,4) (3,5); X (2,2) (2,3) (3,4) | K to move (2,5) 30. |
      {1, Pick::First, 2, {KAll(2,4, 3,5), XAll(2,2, 2,3, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,5, 30.0f)}},
      // | K (2,4) (3,1); X (2,2) (3,4) (4,2) | K to move (3,5) 30. |
      {1, Pick::First, 2, {KAll(2,4, 3,1), XAll(2,2, 3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,5, 30.0f)}},
      // | K (2,6) (3,5); X (2,2) (2,5) (3,4) | K to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,5), XAll(2,2, 2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 30.0f)}},
      // | K (2,5) (3,1); X (1,3) (2,2) (2,4) | K to move (2,1) 30. |
      {1, Pick::First, 2, {KAll(2,5, 3,1), XAll(1,3, 2,2, 2,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,1, 30.0f)}},
      // | K (2,5) (3,4); X (2,2) (2,4) (3,5) | K to move (3,1) 30. |
      {1, Pick::First, 2, {KAll(2,5, 3,4), XAll(2,2, 2,4, 3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(3,1, 30.0f)}},
      // | K (3,2) (3,4); X (2,2) (2,4) (2,5) | K to move (4,3) 30. |
      {1, Pick::First, 2, {KAll(3,2, 3,4), XAll(2,2, 2,4, 2,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(4,3, 30.0f)}},
      // | K (2,6) (3,5); X (2,5) (3,4) (4,2) | K to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,5), XAll(2,5, 3,4, 4,2)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 1, {A(2,4, 30.0f)}},
    // Block 8: K (3,7) (5,3); X (3,3) (6,3) (6,4) (15 positions)
    {0, Pick::Every, 2, {KAll(3,7, 5,3), XAll(3,3, 6,3, 6,4)}, 0, {}},
      // | K (3,4) (4,5) (5,2); X (3,5) (3,6) | X to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,5, 5,2), XAll(3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
      // | K (3,4) (4,2) (4,5); X (3,5) (3,6) | X to move (2,4) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,2, 4,5), XAll(3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,4, 30.0f)}},
      // | K (3,4) (4,2) (4,5); X (2,4) (3,5) | X to move (3,6) 30. |
      {1, Pick::First, 2, {KAll(3,4, 4,2, 4,5), XAll(2,4, 3,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,6, 30.0f)}},
      // | K (3,2) (4,2) (4,3); X (2,2) (3,4) | X to move (3,5) 30. |
      {1, Pick::First, 2, {KAll(3,2, 4,2, 4,3), XAll(2,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 30.0f)}},
      // | K (2,6) (3,5) (4,3); X (2,5) (3,4) | X to move (4,5) 30. |
      {1, Pick::First, 2, {KAll(2,6, 3,5, 4,3), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,5, 30.0f)}},
      // | K (3,2) (3,5) (4,3); X (2,5) (3,4) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(3,2, 3,5, 4,3), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (3,2) (3,5) (4,3); X (2,2) (3,4) | X to move (2,5) 30. |
      {1, Pick::First, 2, {KAll(3,2, 3,5, 4,3), XAll(2,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,5, 30.0f)}},
      // | K (3,5) (4,3) (4,5); X (2,6) (3,4) | X to move (2,5) 30. |
      {1, Pick::First, 2, {KAll(3,5, 4,3, 4,5), XAll(2,6, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,5, 30.0f)}},
      // | K (3,2) (4,1) (4,3); X (2,2) (3,4) | X to move (3,5) 30. |
      {1, Pick::First, 2, {KAll(3,2, 4,1, 4,3), XAll(2,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 30.0f)}},
      // | K (3,2) (4,3) (4,5); X (2,6) (3,4) | X to move (2,2) 30. |
      {1, Pick::First, 2, {KAll(3,2, 4,3, 4,5), XAll(2,6, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
      // | K (2,7) (4,3) (4,5); X (2,6) (3,4) | X to move (3,6) 30. |
      {1, Pick::First, 2, {KAll(2,7, 4,3, 4,5), XAll(2,6, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,6, 30.0f)}},
      // | K (4,5) (4,6) (5,2); X (3,5) (3,6) | X to move (2,7) 30. |
      {1, Pick::First, 2, {KAll(4,5, 4,6, 5,2), XAll(3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,7, 30.0f)}},
      // | K (4,2) (4,5) (4,6); X (3,5) (3,6) | X to move (2,7) 30. |
      {1, Pick::First, 2, {KAll(4,2, 4,5, 4,6), XAll(3,5, 3,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,7, 30.0f)}},
      // | K (3,5) (3,6) (4,3); X (2,5) (3,4) | X to move (3,2) 30. |
      {1, Pick::First, 2, {KAll(3,5, 3,6, 4,3), XAll(2,5, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,2, 30.0f)}},
      // | K (3,6) (4,3) (4,5); X (2,6) (3,4) | X to move (2,5) 30. |
      {1, Pick::First, 2, {KAll(3,6, 4,3, 4,5), XAll(2,6, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,5, 30.0f)}},
    // Block 9: K (3,5) (3,6) (4,3) (6,5); X (2,5) (2,6) (3,3) (3,4) (6,3) (2 positions)
    {0, Pick::Every, 2, {KAll(3,5, 3,6, 4,3, 6,5), XAll(2,5, 2,6, 3,3, 3,4, 6,3)}, 0, {}},
      // | K (3,7) | X to move (4,2) 30. |
      {1, Pick::First, 1, {K(3,7)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(4,2, 30.0f)}},
      // | K (3,2) | X to move (2,2) 30. |
      {1, Pick::First, 1, {K(3,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 30.0f)}},
    // Block 10: K (4,1) (4,3) (5,2) (5,5); X (2,2) (3,2) (3,3) (4,2) (6,3) (2 positions)
    {0, Pick::Every, 2, {KAll(4,1, 4,3, 5,2, 5,5), XAll(2,2, 3,2, 3,3, 4,2, 6,3)}, 0, {}},
      // | K (6,2) | X to move (3,6) 30. |
      {1, Pick::First, 1, {K(6,2)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,6, 30.0f)}},
      // | K (5,3) | X to move (3,6) 30. |
      {1, Pick::First, 1, {K(5,3)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,6, 30.0f)}},
    // Block 11: K on (3,6) or on (4,6). (2 positions)
    {0, Pick::Every, 1, {K(3,6, 4,6)}, 0, {}},
      // every position holds K (2,2) (2,5) (3,4) (5,2) (5,3); X (2,3) (2,4) (3,3) (4,2)
      //   K (4,6): X to move (1,2) 30.
      //   K (3,6): X to move (1,2) 30.
      {1, Pick::Every, 2, {KAll(2,2, 2,5, 3,4, 5,2, 5,3), XAll(2,3, 2,4, 3,3, 4,2)}, 0, {}},
        {2, Pick::First, 0, {}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(1,2, 30.0f)}},
    // Block 12: K (2,2) (2,3) (3,3) (3,6); X (2,4) (3,2) (3,5) (4,2) (6,3) (2 positions)
    {0, Pick::Every, 2, {KAll(2,2, 2,3, 3,3, 3,6), XAll(2,4, 3,2, 3,5, 4,2, 6,3)}, 0, {}},
      // | K (4,6) | X to move with (3,8) X and (9,3) or (8,4) X: (4,5) 27; otherwise no answer. |
      {1, Pick::First, 1, {K(4,6)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 2, {X(3,8), X(9,3, 8,4)}, 1, {A(4,5, 27.0f)}},
      // | K (4,5) | X to move with (3,8) X and (9,3) or (8,4) X: (2,6) 27; otherwise no answer. |
      {1, Pick::First, 1, {K(4,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          {3, Pick::First, 2, {X(3,8), X(9,3, 8,4)}, 1, {A(2,6, 27.0f)}},
    // Block 13: K on (3,6) or on (4,6). (4 positions)
    {0, Pick::Every, 1, {K(3,6, 4,6)}, 0, {}},
      // every position holds K (3,5) (4,1) (4,3) (5,2); X (2,2) (3,3) (3,4) (4,2)
      //   K (4,6), (6,4): X to move (3,1) 32.
      //   K (4,6), (6,3): X to move (3,1) 32.
      //   K (3,6), (6,4): X to move (3,1) 32.
      //   K (3,6), (6,3): X to move (3,1) 32.
      {1, Pick::Every, 3, {KAll(3,5, 4,1, 4,3, 5,2), XAll(2,2, 3,3, 3,4, 4,2), K(6,3, 6,4)}, 0, {}},
        {2, Pick::First, 0, {}, 0, {}},
          {3, Pick::First, 1, {XMove}, 1, {A(3,1, 32.0f)}},
    // Block 14: K (3,6) (5,3); X (3,3) (6,3) (6,4) (4 positions)
    {0, Pick::Every, 2, {KAll(3,6, 5,3), XAll(3,3, 6,3, 6,4)}, 0, {}},
      // | K (3,2) (4,2) (4,3); X (2,2) (3,4) | X to move (3,5) 32. |
      {1, Pick::First, 2, {KAll(3,2, 4,2, 4,3), XAll(2,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 32.0f)}},
      // | K (3,2) (4,3) (5,2); X (2,2) (3,4) | X to move (3,5) 32. |
      {1, Pick::First, 2, {KAll(3,2, 4,3, 5,2), XAll(2,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 32.0f)}},
      // | K (2,6) (4,5) (5,2); X (2,5) (3,5) | X to move (2,2) 32. |
      {1, Pick::First, 2, {KAll(2,6, 4,5, 5,2), XAll(2,5, 3,5)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(2,2, 32.0f)}},
      // | K (3,2) (4,1) (4,3); X (2,2) (3,4) | X to move (3,5) 32. |
      {1, Pick::First, 2, {KAll(3,2, 4,1, 4,3), XAll(2,2, 3,4)}, 0, {}},
        {2, Pick::First, 1, {XMove}, 1, {A(3,5, 32.0f)}},
};

}  // namespace

const TreeRule kTree44Rule11{11, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

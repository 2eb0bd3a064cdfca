// The rule of the 7x7 4-4 corner for 3 stones, as nodes of the tree form: a
// comment gives each written row, the nodes below it its conditions and
// answers; rows written for several positions name them by one-of stone
// tests. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner_tree.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // Block 1: X on (3,6), the third stone as named
    {0, Pick::Every, 1, {X(3,6)}, 0, {}},
      // K (4,6); X (3,6):
      {1, Pick::First, 1, {K(4,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | none | (3,5) 27 |
          {3, Pick::Every, 0, {}, 1, {A(3,5, 27.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | no K on (3,8)/(4,8) | (4,7) 24.5 |
          {3, Pick::Every, 1, {NoK(3,8, 4,8)}, 1, {A(4,7, 24.5f)}},
          // | X | K on (3,8)/(4,8), N8(3,8) = 1 | (3,3) 27 |
          {3, Pick::Every, 2, {K(3,8, 4,8), N8eq(3,8, 1)}, 1, {A(3,3, 27.0f)}},
      // K (6,3); X (3,6) and K (6,4); X (3,6):
      {1, Pick::First, 1, {K(6,3, 6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // 1. X on (8,3)/(8,4), N8(9,3) = 1 and X on FB: (2,4) 22.5
          {3, Pick::Every, 3, {X(8,3, 8,4), N8eq(9,3, 1), X(TAVIK_FB)}, 1, {A(2,4, 22.5f)}},
          // 2. X on (9,3)/(9,4) and X on FB: (2,5) 20
          {3, Pick::Every, 2, {X(9,3, 9,4), X(TAVIK_FB)}, 1, {A(2,5, 20.0f)}},
          // 3. X on (10,3)/(10,4) and X on FB: (2,5) 19
          {3, Pick::Every, 2, {X(10,3, 10,4), X(TAVIK_FB)}, 1, {A(2,5, 19.0f)}},
          // 4. K on (3,8)/(4,8): (3,5) 23
          {3, Pick::Every, 1, {K(3,8, 4,8)}, 1, {A(3,5, 23.0f)}},
          // 5. X on (3,8)/(4,8): (3,5) 18.5
          {3, Pick::Every, 1, {X(3,8, 4,8)}, 1, {A(3,5, 18.5f)}},
          // 6. K on (3,9)/(4,9): (3,5) 24.2 when N8(3,9) = 1
          {3, Pick::Every, 2, {K(3,9, 4,9), guard(N8eq(3,9, 1))}, 1, {A(3,5, 24.2f)}},
          // 7. X on (3,9)/(4,9): (2,5) 18.5 when N8(3,9) = 1
          {3, Pick::Every, 2, {X(3,9, 4,9), guard(N8eq(3,9, 1))}, 1, {A(2,5, 18.5f)}},
          // 8. K on (3,10)/(4,10): (3,5) 24.2 when N8(3,10) = 1
          {3, Pick::Every, 2, {K(3,10, 4,10), guard(N8eq(3,10, 1))}, 1, {A(3,5, 24.2f)}},
          // 9. X on (3,10)/(4,10): (2,4) 18.5 when N8(3,10) = 1
          {3, Pick::Every, 2, {X(3,10, 4,10), guard(N8eq(3,10, 1))}, 1, {A(2,4, 18.5f)}},
          // 10. Otherwise (FB empty): (3,5) 22
          {3, Pick::Every, 1, {Empty(TAVIK_FB)}, 1, {A(3,5, 22.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | K on (3,8)/(4,8) and N8(3,8) = 1, or no K on (3,8)/(4,8), K on (3,9)/(4,9) and N8(3,9) = 1 | (3,3) 22 |
          {3, Pick::Every, 2, {K(3,8, 4,8), N8eq(3,8, 1)}, 1, {A(3,3, 22.0f)}},
          {3, Pick::Every, 3, {NoK(3,8, 4,8), K(3,9, 4,9), N8eq(3,9, 1)}, 1, {A(3,3, 22.0f)}},
          // | X | no K on (3,8)/(4,8)/(3,9)/(4,9), K on (3,10)/(4,10), N8(3,10) = 1 | (3,4) 19.5, (3,3) 19.4 |
          {3, Pick::Every, 3, {NoK(3,8, 4,8, 3,9, 4,9), K(3,10, 4,10), N8eq(3,10, 1)}, 2, {A(3,4, 19.5f), A(3,3, 19.4f)}},
          // | X | no K on FB, X on (3,10)/(4,10), N8(3,9) = 1, N8(3,10) = 1 | (2,4) 18.5 |
          {3, Pick::Every, 4, {NoK(TAVIK_FB), X(3,10, 4,10), N8eq(3,9, 1), N8eq(3,10, 1)}, 1, {A(2,4, 18.5f)}},
      // X (3,3) (3,6):
      {1, Pick::First, 1, {X(3,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // 1. K on (3,8)/(4,8): (4,3) 27 when K is on (9,3)/(9,4)/(10,3)/(10,4), otherwise (3,4) 27
          {3, Pick::First, 1, {K(3,8, 4,8)}, 0, {}},
            {4, Pick::Every, 1, {K(9,3, 9,4, 10,3, 10,4)}, 1, {A(4,3, 27.0f)}},
            {4, Pick::Every, 0, {}, 1, {A(3,4, 27.0f)}},
          // 2. K on (3,9)/(4,9): (4,3) 27 when K is on (10,3)/(10,4), otherwise (3,4) 27
          {3, Pick::First, 1, {K(3,9, 4,9)}, 0, {}},
            {4, Pick::Every, 1, {K(10,3, 10,4)}, 1, {A(4,3, 27.0f)}},
            {4, Pick::Every, 0, {}, 1, {A(3,4, 27.0f)}},
          // 3. K on (3,10)/(4,10): (3,4) 27
          {3, Pick::Every, 1, {K(3,10, 4,10)}, 1, {A(3,4, 27.0f)}},
          // 4. Otherwise (no K on FB): (4,3) 27 when X is on FB or K is on FA, otherwise (3,4) 27
          {3, Pick::First, 1, {NoK(TAVIK_FB)}, 0, {}},
            {4, Pick::Every, 1, {X(TAVIK_FB)}, 1, {A(4,3, 27.0f)}},
            {4, Pick::Every, 1, {K(TAVIK_FA)}, 1, {A(4,3, 27.0f)}},
            {4, Pick::Every, 0, {}, 1, {A(3,4, 27.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (3,4) 26 |
          {3, Pick::Every, 0, {}, 1, {A(3,4, 26.0f)}},
      // X (3,6) (6,3):
      {1, Pick::First, 1, {X(6,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | K on (3,8)/(4,8), N8(3,8) = 1 | (4,6) 25 |
          {3, Pick::Every, 2, {K(3,8, 4,8), N8eq(3,8, 1)}, 1, {A(4,6, 25.0f)}},
          // | K | no K on (3,8)/(4,8), K on (8,3)/(8,4), N8(8,3) = 1 | (6,4) 25 |
          {3, Pick::Every, 3, {NoK(3,8, 4,8), K(8,3, 8,4), N8eq(8,3, 1)}, 1, {A(6,4, 25.0f)}},
          // | K | no K on (3,8)/(4,8)/(8,3)/(8,4) | (5,5) 25 |
          {3, Pick::Every, 1, {NoK(3,8, 4,8, 8,3, 8,4)}, 1, {A(5,5, 25.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (3,3) 25, (5,5) 24.9 |
          {3, Pick::Every, 0, {}, 2, {A(3,3, 25.0f), A(5,5, 24.9f)}},
      // X (3,6) (6,4):
      {1, Pick::First, 1, {X(6,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | no X on (3,8)/(4,8), or N8(3,8) = 1 | (4,6) 25 |
          {3, Pick::Every, 1, {NoX(3,8, 4,8)}, 1, {A(4,6, 25.0f)}},
          {3, Pick::Every, 1, {N8eq(3,8, 1)}, 1, {A(4,6, 25.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (3,3) 25, (5,6) 24.9 |
          {3, Pick::Every, 0, {}, 2, {A(3,3, 25.0f), A(5,6, 24.9f)}},
      // X (3,6) (5,5):
      {1, Pick::First, 1, {X(5,5)}, 0, {}},
        // | K or X | none | (5,4) 25 |
        {2, Pick::Every, 0, {}, 1, {A(5,4, 25.0f)}},
      // X (3,6) (4,5):
      {1, Pick::First, 1, {X(4,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | none | (3,4) 26 |
          {3, Pick::Every, 0, {}, 1, {A(3,4, 26.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (3,4) 26, (5,4) 25.9 |
          {3, Pick::Every, 0, {}, 2, {A(3,4, 26.0f), A(5,4, 25.9f)}},
      // X (3,6) (5,6):
      {1, Pick::First, 1, {X(5,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | KF(7,3) < -0.17 | (6,3) 25 |
          {3, Pick::Every, 1, {KFlt(7,3, -0.17)}, 1, {A(6,3, 25.0f)}},
          // | K | KF(7,3) >= -0.17 | (6,4) 25, (6,3) 24.9 |
          {3, Pick::Every, 1, {KFge(7,3, -0.17)}, 2, {A(6,4, 25.0f), A(6,3, 24.9f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (6,4) 25 |
          {3, Pick::Every, 0, {}, 1, {A(6,4, 25.0f)}},
      // X (3,6) (6,5):
      {1, Pick::First, 1, {X(6,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | none | (4,6) 25 |
          {3, Pick::Every, 0, {}, 1, {A(4,6, 25.0f)}},
      // X (3,4) (3,6):
      {1, Pick::First, 1, {X(3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | none | (3,3) 25 |
          {3, Pick::Every, 0, {}, 1, {A(3,3, 25.0f)}},
      // K (3,3); X (3,6) and K (3,4); X (3,6):
      {1, Pick::First, 1, {K(3,3, 3,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | (3,8)/(4,8)/(3,9)/(4,9) empty | (3,8) 16 |
          {3, Pick::Every, 1, {Empty(3,8, 4,8, 3,9, 4,9)}, 1, {A(3,8, 16.0f)}},
          // | K | a stone on (3,8)/(4,8)/(3,9)/(4,9) | (5,6) 15 |
          {3, Pick::Every, 1, {Any(3,8, 4,8, 3,9, 4,9)}, 1, {A(5,6, 15.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | K on FA, FB empty | (3,9) 22 |
          {3, Pick::Every, 2, {K(TAVIK_FA), Empty(TAVIK_FB)}, 1, {A(3,9, 22.0f)}},
          // | X | K on FA, X on FB | (5,6) 15 |
          {3, Pick::Every, 2, {K(TAVIK_FA), X(TAVIK_FB)}, 1, {A(5,6, 15.0f)}},
          // | X | no K on FA, FB empty | (3,9) 18 |
          {3, Pick::Every, 2, {NoK(TAVIK_FA), Empty(TAVIK_FB)}, 1, {A(3,9, 18.0f)}},
      // K (3,5); X (3,6):
      {1, Pick::First, 1, {K(3,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | none | (4,6) 24.5 |
          {3, Pick::Every, 0, {}, 1, {A(4,6, 24.5f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (4,6) 24 |
          {3, Pick::Every, 0, {}, 1, {A(4,6, 24.0f)}},
      // K (5,5); X (3,6):
      {1, Pick::First, 1, {K(5,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | FB empty, N8(3,10) = 0 | (3,10) 22 |
          {3, Pick::Every, 2, {Empty(TAVIK_FB), N8eq(3,10, 0)}, 1, {A(3,10, 22.0f)}},
          // | K | a stone on FB | (3,5) 22 |
          {3, Pick::Every, 1, {Any(TAVIK_FB)}, 1, {A(3,5, 22.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (3,3) 20.5 |
          {3, Pick::Every, 0, {}, 1, {A(3,3, 20.5f)}},
      // K (5,6); X (3,6):
      {1, Pick::First, 1, {K(5,6)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | none | (3,5) 23 |
          {3, Pick::Every, 0, {}, 1, {A(3,5, 23.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (3,3) 22 |
          {3, Pick::Every, 0, {}, 1, {A(3,3, 22.0f)}},
      // K (4,7); X (3,6):
      {1, Pick::First, 1, {K(4,7)}, 0, {}},
        // | K or X | none | (4,6) 24.5 |
        {2, Pick::Every, 0, {}, 1, {A(4,6, 24.5f)}},
      // K (2,5); X (3,6):
      {1, Pick::First, 1, {K(2,5)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | none | (5,6) 18 |
          {3, Pick::Every, 0, {}, 1, {A(5,6, 18.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | < -0.014 | <= -0.17 | (2,6) 21 |
          {3, Pick::Every, 2, {KFlt(4,7, -0.014), KFle(7,3, -0.17)}, 1, {A(2,6, 21.0f)}},
          // | < -0.014 | > -0.17 and <= 0.02 | (6,3) 19 |
          {3, Pick::Every, 3, {KFlt(4,7, -0.014), KFgt(7,3, -0.17), KFle(7,3, 0.02)}, 1, {A(6,3, 19.0f)}},
          // | < -0.014 | > 0.02 and <= 0.3 | (2,6) 20 |
          {3, Pick::Every, 3, {KFlt(4,7, -0.014), KFgt(7,3, 0.02), KFle(7,3, 0.3)}, 1, {A(2,6, 20.0f)}},
          // | < -0.014 | > 0.3 and < 0.44 | (5,6) 18 |
          {3, Pick::Every, 3, {KFlt(4,7, -0.014), KFgt(7,3, 0.3), KFlt(7,3, 0.44)}, 1, {A(5,6, 18.0f)}},
          // | < -0.014 | >= 0.44 | (4,3) 20 |
          {3, Pick::Every, 2, {KFlt(4,7, -0.014), KFge(7,3, 0.44)}, 1, {A(4,3, 20.0f)}},
          // | >= -0.014 and <= 0.09 | <= -0.17 | (2,6) 21 |
          {3, Pick::Every, 3, {KFge(4,7, -0.014), KFle(4,7, 0.09), KFle(7,3, -0.17)}, 1, {A(2,6, 21.0f)}},
          // | >= -0.014 and <= 0.09 | > -0.17 and <= 0.02 | (6,3) 19 |
          {3, Pick::Every, 4, {KFge(4,7, -0.014), KFle(4,7, 0.09), KFgt(7,3, -0.17), KFle(7,3, 0.02)}, 1, {A(6,3, 19.0f)}},
          // | >= -0.014 and <= 0.09 | > 0.02 | (3,9) 18 when N8(3,9) = 0, otherwise none |
          {3, Pick::Every, 4, {KFge(4,7, -0.014), KFle(4,7, 0.09), KFgt(7,3, 0.02), guard(N8eq(3,9, 0))}, 1, {A(3,9, 18.0f)}},
          // | > 0.09 | any | (5,6) 19 |
          {3, Pick::Every, 1, {KFgt(4,7, 0.09)}, 1, {A(5,6, 19.0f)}},
      // K (2,4); X (3,6):
      {1, Pick::First, 1, {K(2,4)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | FB empty | (3,8) 17 |
          {3, Pick::Every, 1, {Empty(TAVIK_FB)}, 1, {A(3,8, 17.0f)}},
          // | K | K on FB | (5,6) 17 |
          {3, Pick::Every, 1, {K(TAVIK_FB)}, 1, {A(5,6, 17.0f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | none | (5,6) 17 |
          {3, Pick::Every, 0, {}, 1, {A(5,6, 17.0f)}},
      // K (7,3); X (3,6):
      {1, Pick::First, 1, {K(7,3)}, 0, {}},
        {2, Pick::First, 1, {KMove}, 0, {}},
          // | K | FB empty | (3,4) 20.5 |
          {3, Pick::Every, 1, {Empty(TAVIK_FB)}, 1, {A(3,4, 20.5f)}},
          // | K | a stone but no X on FB | (3,4) 22.5 |
          {3, Pick::Every, 2, {Any(TAVIK_FB), NoX(TAVIK_FB)}, 1, {A(3,4, 22.5f)}},
          // | K | X on FB | (3,4) 18.5 |
          {3, Pick::Every, 1, {X(TAVIK_FB)}, 1, {A(3,4, 18.5f)}},
        {2, Pick::First, 1, {XMove}, 0, {}},
          // | X | FB empty | (3,3) 19.5 |
          {3, Pick::Every, 1, {Empty(TAVIK_FB)}, 1, {A(3,3, 19.5f)}},
          // | X | a stone but no K on FB | (3,3) 16.5 |
          {3, Pick::Every, 2, {Any(TAVIK_FB), NoK(TAVIK_FB)}, 1, {A(3,3, 16.5f)}},
          // | X | K on FB | (3,3) 21 |
          {3, Pick::Every, 1, {K(TAVIK_FB)}, 1, {A(3,3, 21.0f)}},
    // Block 2
    // X (3,6) (7,4):
    {0, Pick::First, 2, {X(3,6), X(7,4)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | N8(7,4) = 1 | (3,3) 19.5 |
        {2, Pick::Every, 1, {N8eq(7,4, 1)}, 1, {A(3,3, 19.5f)}},
    // X (4,6) (6,4):
    {0, Pick::First, 2, {X(4,6), X(6,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,3) 25, (5,5) 24.9 |
        {2, Pick::Every, 0, {}, 2, {A(3,3, 25.0f), A(5,5, 24.9f)}},
    // X (4,6) (7,4):
    {0, Pick::First, 2, {X(4,6), X(7,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | (8,3)/(8,4) empty | (5,3) 24 |
        {2, Pick::Every, 1, {Empty(8,3, 8,4)}, 1, {A(5,3, 24.0f)}},
    // K (4,6); X (4,3):
    {0, Pick::First, 2, {K(4,6), X(4,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | KF(7,3) >= 0.15 | (5,3) 24.3, (3,3) 24.2, and again (5,3) 24.3, (3,3) 24.2 |
        {2, Pick::Every, 1, {KFge(7,3, 0.15)}, 3, {A(5,3, 24.3f), A(3,3, 24.2f), A(5,3, 24.3f)}},
          {3, Pick::Every, 0, {}, 1, {A(3,3, 24.2f)}},
        // | K | KF(7,3) < 0.15 | (3,3) 24, and again (3,3) 24 |
        {2, Pick::Every, 1, {KFlt(7,3, 0.15)}, 2, {A(3,3, 24.0f), A(3,3, 24.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 24.5, then (3,4) 24.5 |
        {2, Pick::Every, 0, {}, 2, {A(3,3, 24.5f), A(3,4, 24.5f)}},
    // K (3,6); X (4,3):
    {0, Pick::First, 2, {K(3,6), X(4,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | KF(7,3) >= 0.15 | (5,3) 24.3, (3,3) 24.2 |
        {2, Pick::Every, 1, {KFge(7,3, 0.15)}, 2, {A(5,3, 24.3f), A(3,3, 24.2f)}},
        // | K | KF(7,3) < 0.15 | (3,3) 24 |
        {2, Pick::Every, 1, {KFlt(7,3, 0.15)}, 1, {A(3,3, 24.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,4) 24.5 |
        {2, Pick::Every, 0, {}, 1, {A(3,4, 24.5f)}},
    // K on (3,7) or (4,7), with K on (7,3) or (7,4) (four positions):
    {0, Pick::First, 2, {K(3,7, 4,7), K(7,3, 7,4)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | N8(7,3) = 1, N8(3,7) = 1 | (3,3) 18 +reason |
        {2, Pick::Every, 2, {N8eq(7,3, 1), N8eq(3,7, 1)}, 1, {Areason(3,3, 18.0f)}},
    // K (3,6) (7,3), K (4,6) (7,3):
    {0, Pick::First, 2, {K(7,3), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | N8(7,3) = 1 | (3,3) 18 +reason, then (3,3) 15 |
        {2, Pick::Every, 1, {N8eq(7,3, 1)}, 2, {Areason(3,3, 18.0f), A(3,3, 15.0f)}},
        // | X | N8(7,3) != 1 | (3,3) 15 |
        {2, Pick::Every, 1, {N8ne(7,3, 1)}, 1, {A(3,3, 15.0f)}},
    // K (3,6) (7,4), K (4,6) (7,4):
    {0, Pick::First, 2, {K(7,4), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | N8(7,3) = 1 | (3,3) 18 +reason, then (3,3) 15.2 |
        {2, Pick::Every, 1, {N8eq(7,3, 1)}, 2, {Areason(3,3, 18.0f), A(3,3, 15.2f)}},
        // | X | N8(7,3) != 1 | (3,3) 15.2 |
        {2, Pick::Every, 1, {N8ne(7,3, 1)}, 1, {A(3,3, 15.2f)}},
    // K (3,6) (6,3):
    {0, Pick::First, 2, {K(3,6), K(6,3)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 18 +reason, (3,3) 14, (3,3) 14 +reason |
        {2, Pick::Every, 0, {}, 3, {Areason(3,3, 18.0f), A(3,3, 14.0f), Areason(3,3, 14.0f)}},
    // K (4,6) (6,3):
    {0, Pick::First, 2, {K(4,6), K(6,3)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 18 +reason, (3,3) 14 |
        {2, Pick::Every, 0, {}, 2, {Areason(3,3, 18.0f), A(3,3, 14.0f)}},
    // K (3,6) (6,4), K (4,6) (6,4):
    {0, Pick::First, 2, {K(6,4), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 18 +reason |
        {2, Pick::Every, 0, {}, 1, {Areason(3,3, 18.0f)}},
    // K (3,6); X (3,3), K (4,6); X (3,3):
    {0, Pick::First, 2, {X(3,3), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (4,3) 24.5 |
        {2, Pick::Every, 0, {}, 1, {A(4,3, 24.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (4,3) 24 |
        {2, Pick::Every, 0, {}, 1, {A(4,3, 24.0f)}},
    // K (3,6); X (4,2), K (4,6); X (4,2):
    {0, Pick::First, 2, {X(4,2), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (4,3) 22.7, (3,3) 22.6 |
        {2, Pick::Every, 0, {}, 2, {A(4,3, 22.7f), A(3,3, 22.6f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 21.5 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 21.5f)}},
    // K (3,6); X (5,2), K (4,6); X (5,2):
    {0, Pick::First, 2, {X(5,2), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (4,3) 23, (4,2) 22.9 |
        {2, Pick::Every, 0, {}, 2, {A(4,3, 23.0f), A(4,2, 22.9f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 22 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 22.0f)}},
    // K (3,6); X (7,3), K (4,6); X (7,3):
    {0, Pick::First, 2, {X(7,3), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (5,3) 19.7 |
        {2, Pick::Every, 0, {}, 1, {A(5,3, 19.7f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (4,2) 19.7 |
        {2, Pick::Every, 0, {}, 1, {A(4,2, 19.7f)}},
    // K (3,6); X (6,4), K (4,6); X (6,4):
    {0, Pick::First, 2, {X(6,4), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | FA empty | (8,3) 22 |
        {2, Pick::Every, 1, {Empty(TAVIK_FA)}, 1, {A(8,3, 22.0f)}},
        // | K | a stone on FA | (4,3) 22 |
        {2, Pick::Every, 1, {Any(TAVIK_FA)}, 1, {A(4,3, 22.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (4,3) 23 |
        {2, Pick::Every, 0, {}, 1, {A(4,3, 23.0f)}},
    // K (3,6); X (7,4), K (4,6); X (7,4):
    {0, Pick::First, 2, {X(7,4), K(3,6, 4,6)}, 0, {}},
      // | K or X | none | (5,3) 21 |
      {1, Pick::Every, 0, {}, 1, {A(5,3, 21.0f)}},
    // K (6,4) with K or X on (3,7) or (4,7) (four positions):
    {0, Pick::First, 2, {K(6,4), Any(3,7, 4,7)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 15 +reason |
        {2, Pick::Every, 0, {}, 1, {Areason(3,3, 15.0f)}},
    // X on (3,7) or (4,7), with X on (7,3) or (7,4) (four positions):
    {0, Pick::First, 2, {X(3,7, 4,7), X(7,3, 7,4)}, 0, {}},
      // | K or X | none | (3,3) 19 |
      {1, Pick::Every, 0, {}, 1, {A(3,3, 19.0f)}},
    // K on (3,7) or (4,7), with X on (7,3) or (7,4) (four positions):
    {0, Pick::First, 2, {K(3,7, 4,7), X(7,3, 7,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (5,3) 20 |
        {2, Pick::Every, 0, {}, 1, {A(5,3, 20.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 20 +reason |
        {2, Pick::Every, 0, {}, 1, {Areason(3,3, 20.0f)}},
    // K (3,5); X (6,3):
    {0, Pick::First, 2, {K(3,5), X(6,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | K on (8,3)/(8,4)/(9,3)/(9,4), N8(9,3) = 1 | (5,3) 20 |
        {2, Pick::Every, 2, {K(8,3, 8,4, 9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(5,3, 20.0f)}},
        // | K | no K but X on (8,3)/(8,4)/(9,3)/(9,4), N8(9,3) = 1 | (5,2) 16 |
        {2, Pick::Every, 3, {NoK(8,3, 8,4, 9,3, 9,4), X(8,3, 8,4, 9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(5,2, 16.0f)}},
        // | K | (8,3)/(8,4)/(9,3)/(9,4) empty, K on (10,3)/(10,4), N8(10,3) = 1 | (5,3) 20 |
        {2, Pick::Every, 3, {Empty(8,3, 8,4, 9,3, 9,4), K(10,3, 10,4), guard(N8eq(10,3, 1))}, 1, {A(5,3, 20.0f)}},
        // | K | (8,3)/(8,4)/(9,3)/(9,4) empty, no K but X on (10,3)/(10,4), N8(10,3) = 1 | (5,2) 16 |
        {2, Pick::Every, 4, {Empty(8,3, 8,4, 9,3, 9,4), NoK(10,3, 10,4), X(10,3, 10,4), guard(N8eq(10,3, 1))}, 1, {A(5,2, 16.0f)}},
    // K (3,5) (6,3):
    {0, Pick::First, 2, {K(3,5), K(6,3)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | X on (8,3)/(8,4)/(9,3)/(9,4), N8(9,3) = 1, S(8,3) > 60 | (5,2) 14 +reason |
        {2, Pick::Every, 3, {X(8,3, 8,4, 9,3, 9,4), guard(N8eq(9,3, 1)), guard(Sgt(8,3, 60))}, 1, {Areason(5,2, 14.0f)}},
        // | X | no X on (8,3)/(8,4)/(9,3)/(9,4), X on (10,3)/(10,4), N8(10,3) = 1, N8(8,3) = 0, S(8,3) > 60 | (6,2) 13.5 +reason |
        {2, Pick::Every, 5, {NoX(8,3, 8,4, 9,3, 9,4), X(10,3, 10,4), guard(N8eq(10,3, 1)), guard(N8eq(8,3, 0)), guard(Sgt(8,3, 60))}, 1, {Areason(6,2, 13.5f)}},
        // | X | no X on FA | (3,3) 13 |
        {2, Pick::Every, 1, {NoX(TAVIK_FA)}, 1, {A(3,3, 13.0f)}},
    // K (3,5) (7,3):
    {0, Pick::First, 2, {K(3,5), K(7,3)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | no X on (3,10)/(4,10) | (3,3) 14 +reason |
        {2, Pick::Every, 1, {NoX(3,10, 4,10)}, 1, {Areason(3,3, 14.0f)}},
        // | X | X on (3,10)/(4,10), N8(3,10) = 1, N8(3,8) = 0 | (3,7) 20 |
        {2, Pick::Every, 3, {X(3,10, 4,10), N8eq(3,10, 1), N8eq(3,8, 0)}, 1, {A(3,7, 20.0f)}},
    // K (7,3); X (3,7):
    {0, Pick::First, 2, {K(7,3), X(3,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | N8(3,7) = 1, N8(7,3) = 1 | (3,5) 18 |
        {2, Pick::Every, 2, {N8eq(3,7, 1), N8eq(7,3, 1)}, 1, {A(3,5, 18.0f)}},
    // K (7,3); X (2,5) and K on (6,4) or (7,4) with X (2,5):
    {0, Pick::First, 2, {X(2,5), K(6,4, 7,3, 7,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,4) 23 |
        {2, Pick::Every, 0, {}, 1, {A(3,4, 23.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 23 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 23.0f)}},
    // K (7,3); X (3,3):
    {0, Pick::First, 2, {K(7,3), X(3,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | KF(3,7) > 0 | (3,4) 27 |
        {2, Pick::Every, 1, {KFgt(3,7, 0)}, 1, {A(3,4, 27.0f)}},
        // | K | KF(3,7) <= 0 | (4,3) 26 |
        {2, Pick::Every, 1, {KFle(3,7, 0)}, 1, {A(4,3, 26.0f)}},
    // K (6,4); X (3,3), K (7,4); X (3,3):
    {0, Pick::First, 2, {X(3,3), K(6,4, 7,4)}, 0, {}},
      // | K or X | none | (3,4) 26 |
      {1, Pick::Every, 0, {}, 1, {A(3,4, 26.0f)}},
    // K (3,6); X (2,5):
    {0, Pick::First, 2, {K(3,6), X(2,5)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (2,3) 23 |
        {2, Pick::Every, 0, {}, 1, {A(2,3, 23.0f)}},
    // K (3,6); X (2,4), K (4,6); X (2,4):
    {0, Pick::First, 2, {X(2,4), K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,3) 23 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 23.0f)}},
    // K (3,6); X (6,2):
    {0, Pick::First, 2, {K(3,6), X(6,2)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (5,3) 23 |
        {2, Pick::Every, 0, {}, 1, {A(5,3, 23.0f)}},
    // K (4,6); X (2,5), K (4,6); X (2,6):
    {0, Pick::First, 2, {K(4,6), X(2,5, 2,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (2,4) 23 |
        {2, Pick::Every, 0, {}, 1, {A(2,4, 23.0f)}},
    // K (3,7); X (4,3):
    {0, Pick::First, 2, {K(3,7), X(4,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,3) 24 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 24.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,4) 24 |
        {2, Pick::Every, 0, {}, 1, {A(3,4, 24.0f)}},
    // K (3,7); X (4,2):
    {0, Pick::First, 2, {K(3,7), X(4,2)}, 0, {}},
      // | K or X | none | (3,3) 24 |
      {1, Pick::Every, 0, {}, 1, {A(3,3, 24.0f)}},
    // K (3,7); X (3,5):
    {0, Pick::First, 2, {K(3,7), X(3,5)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | FB empty | (4,5) 24 |
        {2, Pick::Every, 1, {Empty(TAVIK_FB)}, 1, {A(4,5, 24.0f)}},
        // | K | a stone on FB | (3,4) 24 |
        {2, Pick::Every, 1, {Any(TAVIK_FB)}, 1, {A(3,4, 24.0f)}},
    // K (3,7); X (2,5):
    {0, Pick::First, 2, {K(3,7), X(2,5)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,4) 26 |
        {2, Pick::Every, 0, {}, 1, {A(3,4, 26.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (3,3) 26 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 26.0f)}},
    // K (3,6); X (3,2):
    {0, Pick::First, 2, {K(3,6), X(3,2)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,3) 25 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 25.0f)}},
};

}  // namespace

const TreeRule kTree44Rule3{3, {4, 4}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

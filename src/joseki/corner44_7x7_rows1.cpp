// The rule of the 7x7 4-4 corner for the lone key stone and for 2 stones, as nodes of the tree form: a
// comment gives each written row, the nodes below it its conditions and
// answers. Written by a converter from the written rules, so a change here is
// a regenerated and reviewed diff.
#include "joseki/corner_tree.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes1[] = {
    // The lone stone, K to move:
    {0, Pick::First, 1, {KMove}, 0, {}},
      // enclosure: K on (3,8)/(4,8), N8(3,8) = 1, FA empty
      {1, Pick::Every, 3, {K(3,8, 4,8), N8eq(3,8, 1), Empty(TAVIK_FA)}, 1, {A(6,3, 20.0f)}},
      // enclosure: K on (3,8)/(4,8), N8(3,8) = 1, X on (9,3)/(9,4) and N8(9,3) = 1
      {1, Pick::Every, 4, {K(3,8, 4,8), N8eq(3,8, 1), X(9,3, 9,4), N8eq(9,3, 1)}, 1, {A(6,3, 20.0f)}},
      // enclosure: K on (3,8)/(4,8), N8(3,8) = 1, K on (10,3)/(10,4), N8(9,3) = 1 and N8(10,3) = 1
      {1, Pick::Every, 5, {K(3,8, 4,8), N8eq(3,8, 1), K(10,3, 10,4), N8eq(9,3, 1), N8eq(10,3, 1)}, 1, {A(6,3, 20.0f)}},
      // otherwise, when KF(3,7) < KF(7,3): (6,3) 16 if KF(3,7) <= 0.6, else (3,4) 20.5
      {1, Pick::First, 1, {KFltKF(3,7, 7,3)}, 0, {}},
        {2, Pick::Every, 1, {KFle(3,7, 0.6)}, 1, {A(6,3, 16.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,4, 20.5f)}},
    // The lone stone, X to move, graded by KF(3,6) and KF(7,3):
    {0, Pick::First, 1, {XMove}, 0, {}},
      // | < -0.01 | >= 0.65 | (3,3) 18 +reason |
      {1, Pick::Every, 2, {KFlt(3,6, -0.01), KFge(7,3, 0.65)}, 1, {Areason(3,3, 18.0f)}},
      // | < -0.01 | > -0.15 and < 0.65 | (6,3) 15.5 |
      {1, Pick::Every, 3, {KFlt(3,6, -0.01), KFgt(7,3, -0.15), KFlt(7,3, 0.65)}, 1, {A(6,3, 15.5f)}},
      // | < -0.01 | <= -0.15 | (3,3) 19.3 +reason |
      {1, Pick::Every, 2, {KFlt(3,6, -0.01), KFle(7,3, -0.15)}, 1, {Areason(3,3, 19.3f)}},
      // | >= -0.01 and < 0.5 | any | (3,6) 16 |
      {1, Pick::Every, 2, {KFge(3,6, -0.01), KFlt(3,6, 0.5)}, 1, {A(3,6, 16.0f)}},
      // | >= 0.5 | >= 0.6 | (3,3) 22.5 +reason |
      {1, Pick::Every, 2, {KFge(3,6, 0.5), KFge(7,3, 0.6)}, 1, {Areason(3,3, 22.5f)}},
      // | >= 0.5 | > -0.07 and < 0.6 | none |
      {1, Pick::Every, 3, {KFge(3,6, 0.5), KFgt(7,3, -0.07), KFlt(7,3, 0.6)}, 0, {}},
      // | >= 0.5 | <= -0.07 | (3,3) 18 +reason |
      {1, Pick::Every, 2, {KFge(3,6, 0.5), KFle(7,3, -0.07)}, 1, {Areason(3,3, 18.0f)}},
};

constexpr TreeNode kNodes2[] = {
    // X (3,6):
    {0, Pick::First, 1, {X(3,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | KF(4,7) <= -0.25, KF(7,3) <= -0.05 | (6,3) 22.3 |
        {2, Pick::Every, 2, {KFle(4,7, -0.25), KFle(7,3, -0.05)}, 1, {A(6,3, 22.3f)}},
        // | K | KF(4,7) <= -0.25, -0.05 < KF(7,3) <= 0.05 | (6,3) 22, then (6,4) 21.9 |
        {2, Pick::Every, 2, {KFle(4,7, -0.25), KFin(7,3, -0.05, 0.05)}, 2, {A(6,3, 22.0f), A(6,4, 21.9f)}},
        // | K | KF(4,7) <= -0.25, 0.05 < KF(7,3) <= 0.55 | (6,4) 19 |
        {2, Pick::Every, 2, {KFle(4,7, -0.25), KFin(7,3, 0.05, 0.55)}, 1, {A(6,4, 19.0f)}},
        // | K | KF(4,7) <= -0.25, KF(7,3) > 0.55 | (3,4) 21.5 |
        {2, Pick::Every, 2, {KFle(4,7, -0.25), KFgt(7,3, 0.55)}, 1, {A(3,4, 21.5f)}},
        // | K | KF(4,7) > -0.05 | (3,5) 21.5 |
        {2, Pick::Every, 1, {KFgt(4,7, -0.05)}, 1, {A(3,5, 21.5f)}},
        // | K | -0.25 < KF(4,7) <= -0.05, K on (8,3)/(8,4), N8(8,3) = 1 | (3,4) 18.5 |
        {2, Pick::Every, 3, {KFin(4,7, -0.25, -0.05), K(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {A(3,4, 18.5f)}},
        // | K | -0.25 < KF(4,7) <= -0.05, no K on (8,3)/(8,4), and either K on (9,3)/(9,4) with N8(9,3) = 1, or no K on (9,3)/(9,4) and K on (10,3)/(10,4) with N8(10,3) = 1 | (6,4) 18.5 |
        {2, Pick::Every, 4, {KFin(4,7, -0.25, -0.05), NoK(8,3, 8,4), K(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(6,4, 18.5f)}},
        {2, Pick::Every, 5, {KFin(4,7, -0.25, -0.05), NoK(8,3, 8,4), NoK(9,3, 9,4), K(10,3, 10,4), guard(N8eq(10,3, 1))}, 1, {A(6,4, 18.5f)}},
        // | K | -0.25 < KF(4,7) <= -0.05, no K on FA | (6,3) 18 |
        {2, Pick::Every, 2, {KFin(4,7, -0.25, -0.05), NoK(TAVIK_FA)}, 1, {A(6,3, 18.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | KF(6,3) <= 0 | (5,6) 18 |
        {2, Pick::Every, 1, {KFle(6,3, 0)}, 1, {A(5,6, 18.0f)}},
        // | X | 0 < KF(6,3) < 0.4 | (6,3) 18 |
        {2, Pick::Every, 2, {KFgt(6,3, 0), KFlt(6,3, 0.4)}, 1, {A(6,3, 18.0f)}},
        // | X | KF(6,3) >= 0.4 | (3,3) 18.5 |
        {2, Pick::Every, 1, {KFge(6,3, 0.4)}, 1, {A(3,3, 18.5f)}},
    // X (3,4):
    {0, Pick::First, 1, {X(3,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,3) 27 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 27.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | (4,3) 27 |
        {2, Pick::Every, 0, {}, 1, {A(4,3, 27.0f)}},
    // X (3,3):
    {0, Pick::First, 1, {X(3,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | K on FB, X on FA | (3,4) 27 |
        {2, Pick::Every, 2, {K(TAVIK_FB), X(TAVIK_FA)}, 1, {A(3,4, 27.0f)}},
        // | K | K on FB, FA empty | (3,4) 27 |
        {2, Pick::Every, 2, {K(TAVIK_FB), Empty(TAVIK_FA)}, 1, {A(3,4, 27.0f)}},
        // | K | K on FB, K but no X on FA, KF(3,7) > KF(7,3) | (4,3) 27 |
        {2, Pick::Every, 4, {K(TAVIK_FB), K(TAVIK_FA), NoX(TAVIK_FA), KFgtKF(3,7, 7,3)}, 1, {A(4,3, 27.0f)}},
        // | K | no K on FB, X on FB, X on FA, KF(3,7) > KF(7,3) | (3,4) 30 |
        {2, Pick::Every, 4, {NoK(TAVIK_FB), X(TAVIK_FB), X(TAVIK_FA), KFgtKF(3,7, 7,3)}, 1, {A(3,4, 30.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | none |
        {2, Pick::Every, 0, {}, 0, {}},
    // K (3,6) or (4,6):
    {0, Pick::First, 1, {K(3,6, 4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | KF(6,3) > 0.17 and FA empty | (8,3) 19.5 |
        {2, Pick::Every, 2, {KFgt(6,3, 0.17), Empty(TAVIK_FA)}, 1, {A(8,3, 19.5f)}},
        // | K | otherwise | (5,3) 19.5 |
        {2, Pick::Every, 0, {}, 1, {A(5,3, 19.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | FA empty | (6,3) 19.5 |
        {2, Pick::Every, 1, {Empty(TAVIK_FA)}, 1, {A(6,3, 19.5f)}},
        // | X | X on (8,3)/(8,4), N8(8,3) = 1 | (4,2) 14.3, then (4,3) 14.2 +reason |
        {2, Pick::Every, 2, {X(8,3, 8,4), guard(N8eq(8,3, 1))}, 2, {A(4,2, 14.3f), Areason(4,3, 14.2f)}},
        // | X | no X but K on (8,3)/(8,4), N8(8,3) = 1 | (3,3) 19.3 +reason |
        {2, Pick::Every, 3, {NoX(8,3, 8,4), K(8,3, 8,4), guard(N8eq(8,3, 1))}, 1, {Areason(3,3, 19.3f)}},
        // | X | (8,3)/(8,4) empty, X on (9,3)/(9,4), N8(9,3) = 1 | (6,3) 16.3 |
        {2, Pick::Every, 3, {Empty(8,3, 8,4), X(9,3, 9,4), guard(N8eq(9,3, 1))}, 1, {A(6,3, 16.3f)}},
        // | X | (8,3)/(8,4) empty, no X but K on (9,3)/(9,4), N8(9,3) = 1 | (4,3) 19.3, then (4,2) 19.2 +reason |
        {2, Pick::Every, 4, {Empty(8,3, 8,4), NoX(9,3, 9,4), K(9,3, 9,4), guard(N8eq(9,3, 1))}, 2, {A(4,3, 19.3f), Areason(4,2, 19.2f)}},
        // | X | (8,3)/(8,4) and (9,3)/(9,4) empty, X on (10,3)/(10,4), N8(10,3) = 1 | (6,3) 16.3 |
        {2, Pick::Every, 4, {Empty(8,3, 8,4), Empty(9,3, 9,4), X(10,3, 10,4), guard(N8eq(10,3, 1))}, 1, {A(6,3, 16.3f)}},
        // | X | (8,3)/(8,4) and (9,3)/(9,4) empty, no X but K on (10,3)/(10,4), N8(10,3) = 1 | (4,3) 19.3, then (4,2) 19.2 +reason |
        {2, Pick::Every, 5, {Empty(8,3, 8,4), Empty(9,3, 9,4), NoX(10,3, 10,4), K(10,3, 10,4), guard(N8eq(10,3, 1))}, 2, {A(4,3, 19.3f), Areason(4,2, 19.2f)}},
    // X (4,2):
    {0, Pick::First, 1, {X(4,2)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | (3,3) 23 |
        {2, Pick::Every, 0, {}, 1, {A(3,3, 23.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | none | none |
        {2, Pick::Every, 0, {}, 0, {}},
    // X (3,7):
    {0, Pick::First, 1, {X(3,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | K on (3,8)/(4,8) | (4,7) 21 |
        {2, Pick::Every, 1, {K(3,8, 4,8)}, 1, {A(4,7, 21.0f)}},
        // | K | otherwise | (3,5) 18 |
        {2, Pick::Every, 0, {}, 1, {A(3,5, 18.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | K on (3,8)/(4,8) | (4,7) 21 |
        {2, Pick::Every, 1, {K(3,8, 4,8)}, 1, {A(4,7, 21.0f)}},
        // | X | X on (3,9)/(4,9)/(3,10)/(4,10), FA empty | (6,3) 18 |
        {2, Pick::Every, 2, {X(3,9, 4,9, 3,10, 4,10), Empty(TAVIK_FA)}, 1, {A(6,3, 18.0f)}},
        // | X | otherwise | (3,4) 18 +reason |
        {2, Pick::Every, 0, {}, 1, {Areason(3,4, 18.0f)}},
    // K (3,7):
    {0, Pick::First, 1, {K(3,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | X on (3,8)/(4,8) | (4,7) 22 |
        {2, Pick::Every, 1, {X(3,8, 4,8)}, 1, {A(4,7, 22.0f)}},
        // | K | otherwise | (5,3) 19.3 |
        {2, Pick::Every, 0, {}, 1, {A(5,3, 19.3f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | X on (3,8) | (4,7) 22 |
        {2, Pick::Every, 1, {X(3,8)}, 1, {A(4,7, 22.0f)}},
        // | X | X on (4,8), (3,8) not X | (3,8) 22 |
        {2, Pick::Every, 2, {X(4,8), NoX(3,8)}, 1, {A(3,8, 22.0f)}},
        // | X | FA empty | (6,3) 18 |
        {2, Pick::Every, 1, {Empty(TAVIK_FA)}, 1, {A(6,3, 18.0f)}},
        // | X | X on (9,3)/(9,4), N8(9,3) = 1 | (6,3) 22 |
        {2, Pick::Every, 2, {X(9,3, 9,4), N8eq(9,3, 1)}, 1, {A(6,3, 22.0f)}},
        // | X | X on (10,3)/(10,4), N8(9,3) = 1, N8(10,3) = 1 | (6,3) 22 |
        {2, Pick::Every, 3, {X(10,3, 10,4), N8eq(9,3, 1), N8eq(10,3, 1)}, 1, {A(6,3, 22.0f)}},
        // | X | otherwise, KF(6,3) <= -0.1 | (3,3) 22 +reason |
        {2, Pick::Every, 1, {KFle(6,3, -0.1)}, 1, {Areason(3,3, 22.0f)}},
        // | X | otherwise, KF(6,3) >= 0.57 | (3,3) 22.5 +reason |
        {2, Pick::Every, 1, {KFge(6,3, 0.57)}, 1, {Areason(3,3, 22.5f)}},
    // K (4,7):
    {0, Pick::First, 1, {K(4,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | X on (3,8)/(4,8) | (3,7) 22.3 |
        {2, Pick::Every, 1, {X(3,8, 4,8)}, 1, {A(3,7, 22.3f)}},
        // | K | otherwise | (5,3) 18 |
        {2, Pick::Every, 0, {}, 1, {A(5,3, 18.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | X on (3,8)/(4,8) | (3,7) 22.3 |
        {2, Pick::Every, 1, {X(3,8, 4,8)}, 1, {A(3,7, 22.3f)}},
        // | X | otherwise, KF(6,3) <= 0.13 | (3,3) 22.3 +reason |
        {2, Pick::Every, 1, {KFle(6,3, 0.13)}, 1, {Areason(3,3, 22.3f)}},
        // | X | otherwise, 0.13 < KF(6,3) < 0.66 | (6,3) 16 |
        {2, Pick::Every, 2, {KFgt(6,3, 0.13), KFlt(6,3, 0.66)}, 1, {A(6,3, 16.0f)}},
        // | X | otherwise, KF(6,3) >= 0.66 | (3,3) 22.7 +reason |
        {2, Pick::Every, 1, {KFge(6,3, 0.66)}, 1, {Areason(3,3, 22.7f)}},
    // X (4,7):
    {0, Pick::First, 1, {X(4,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | K on (3,8)/(4,8) | (3,7) 22 |
        {2, Pick::Every, 1, {K(3,8, 4,8)}, 1, {A(3,7, 22.0f)}},
        // | K | otherwise, KF(6,3) <= 0.43 | (6,3) 18 |
        {2, Pick::Every, 1, {KFle(6,3, 0.43)}, 1, {A(6,3, 18.0f)}},
        // | K | otherwise, KF(6,3) > 0.43 | (3,6) 18 |
        {2, Pick::Every, 1, {KFgt(6,3, 0.43)}, 1, {A(3,6, 18.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | K on (3,8)/(4,8) | (3,7) 22 |
        {2, Pick::Every, 1, {K(3,8, 4,8)}, 1, {A(3,7, 22.0f)}},
        // | X | otherwise, KF(6,3) <= 0.375 | (6,4) 18 |
        {2, Pick::Every, 1, {KFle(6,3, 0.375)}, 1, {A(6,4, 18.0f)}},
        // | X | otherwise, KF(6,3) > 0.375 | (3,3) 17.5 |
        {2, Pick::Every, 1, {KFgt(6,3, 0.375)}, 1, {A(3,3, 17.5f)}},
    // K (5,3):
    {0, Pick::First, 1, {K(5,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | none | none |
        {2, Pick::Every, 0, {}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | K on (3,8)/(4,8) with N8(3,8) = 1, or no K on (3,8)/(4,8) and K on (3,9)/(4,9) with N8(3,9) = 1 | (2,4) 19 +reason |
        {2, Pick::Every, 2, {K(3,8, 4,8), guard(N8eq(3,8, 1))}, 1, {Areason(2,4, 19.0f)}},
        {2, Pick::Every, 3, {NoK(3,8, 4,8), K(3,9, 4,9), guard(N8eq(3,9, 1))}, 1, {Areason(2,4, 19.0f)}},
        // | X | no K on (3,8)/(4,8)/(3,9)/(4,9), X on (3,9)/(4,9), N8(3,9) = 1 | (3,6) 18 |
        {2, Pick::Every, 3, {NoK(3,8, 4,8, 3,9, 4,9), X(3,9, 4,9), guard(N8eq(3,9, 1))}, 1, {A(3,6, 18.0f)}},
        // | X | no K on (3,8)/(4,8)/(3,9)/(4,9), no X on (3,9)/(4,9), X on (3,10)/(4,10), N8(3,10) = 1 | (3,6) 18 |
        {2, Pick::Every, 4, {NoK(3,8, 4,8, 3,9, 4,9), NoX(3,9, 4,9), X(3,10, 4,10), guard(N8eq(3,10, 1))}, 1, {A(3,6, 18.0f)}},
        // | X | no K on (3,8)/(4,8)/(3,9)/(4,9), no X on (3,9)/(4,9)/(3,10)/(4,10), K on (3,10)/(4,10), N8(3,10) = 1 | (2,4) 19 +reason |
        {2, Pick::Every, 4, {NoK(3,8, 4,8, 3,9, 4,9), NoX(3,9, 4,9, 3,10, 4,10), K(3,10, 4,10), guard(N8eq(3,10, 1))}, 1, {Areason(2,4, 19.0f)}},
        // | X | no K on FB and no X on (3,9)/(4,9)/(3,10)/(4,10) | (2,4) 14.8 +reason |
        {2, Pick::Every, 2, {NoK(TAVIK_FB), NoX(3,9, 4,9, 3,10, 4,10)}, 1, {Areason(2,4, 14.8f)}},
    // K (4,6):
    {0, Pick::First, 1, {K(4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | KF(6,3) <= 0.1 or KF(6,3) > 0.72 | (5,3) 22 |
        {2, Pick::Every, 1, {KFle(6,3, 0.1)}, 1, {A(5,3, 22.0f)}},
        {2, Pick::Every, 1, {KFgt(6,3, 0.72)}, 1, {A(5,3, 22.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | KF(6,3) >= 0.67 | (3,3) 22.3 +reason |
        {2, Pick::Every, 1, {KFge(6,3, 0.67)}, 1, {Areason(3,3, 22.3f)}},
        // | X | KF(6,3) <= 0.1 | (4,2) 22 +reason |
        {2, Pick::Every, 1, {KFle(6,3, 0.1)}, 1, {Areason(4,2, 22.0f)}},
        // | X | 0.1 < KF(6,3) <= 0.34 | (6,3) 14.5 |
        {2, Pick::Every, 1, {KFin(6,3, 0.1, 0.34)}, 1, {A(6,3, 14.5f)}},
    // X (4,6):
    {0, Pick::First, 1, {X(4,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        // | K | K on (8,3)/(8,4) | (3,4) 19 |
        {2, Pick::Every, 1, {K(8,3, 8,4)}, 1, {A(3,4, 19.0f)}},
        // | K | no K on (8,3)/(8,4), K on (9,3)/(9,4)/(10,3)/(10,4) | (6,4) 19 |
        {2, Pick::Every, 2, {NoK(8,3, 8,4), K(9,3, 9,4, 10,3, 10,4)}, 1, {A(6,4, 19.0f)}},
        // | K | no K on FA | (6,3) 19 |
        {2, Pick::Every, 1, {NoK(TAVIK_FA)}, 1, {A(6,3, 19.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        // | X | K on (8,3)/(8,4)/(9,3)/(9,4) | (3,3) 18.5 |
        {2, Pick::Every, 1, {K(8,3, 8,4, 9,3, 9,4)}, 1, {A(3,3, 18.5f)}},
        // | X | otherwise | (6,3) 18.5 |
        {2, Pick::Every, 0, {}, 1, {A(6,3, 18.5f)}},
};

}  // namespace

const TreeRule kTree44Rule1{1, {4, 4}, tree_nodes<kNodes1>, static_cast<int>(std::size(kNodes1))};
const TreeRule kTree44Rule2{2, {4, 4}, tree_nodes<kNodes2>, static_cast<int>(std::size(kNodes2))};

}  // namespace tavik

// The authored patterns of the 3-3 corner for 8 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (5,2) (6,2) (7,3) (7,5); other (3,6) (4,4) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,6) K(5,2) K(6,2) K(7,3) K(7,5))
    {0, Pick::First, 2, {KAll(5,2, 6,2, 7,3, 7,5), XAll(3,6, 4,4, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 2, {A(8,6, 22.5f), A(7,6, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 27.0f)}},
    // authored: same (3,6) (4,3) (4,7); other (3,4) (4,4) (5,6) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,4) K(4,3) K(3,6) X(5,6) K(4,7))
    {0, Pick::First, 2, {KAll(3,6, 4,3, 4,7), XAll(3,4, 4,4, 5,6, 6,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,7, 0.2)}, 1, {A(2,4, 34.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(2,4, 33.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(10,4, 25.5f)}},
    // authored: same (2,5) (4,3) (6,2); other (4,4) (4,7) (5,4) (7,5) (from X(4,4) K(3,3) K(4,3) X(5,4) K(2,5) X(4,7) K(6,2) X(7,5))
    {0, Pick::First, 2, {KAll(2,5, 4,3, 6,2), XAll(4,4, 4,7, 5,4, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,9, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,10, 18.5f)}},
    // authored: same (2,5) (3,4) (6,3); other (3,5) (3,6) (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4) X(3,5) K(2,5) K(6,3) X(3,6))
    {0, Pick::First, 2, {KAll(2,5, 3,4, 6,3), XAll(3,5, 3,6, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,6, 24.5f)}},
    // authored: same (2,4) (3,6) (4,3); other (3,4) (4,4) (6,3) (7,6) (from X(4,4) X(6,3) K(3,3) X(3,4) K(4,3) K(3,6) K(2,4) X(7,6))
    {0, Pick::First, 2, {KAll(2,4, 3,6, 4,3), XAll(3,4, 4,4, 6,3, 7,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 30.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(7,3, 0.2)}, 1, {A(10,4, 26.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(10,4, 25.0f)}},
    // authored: same (3,4) (6,3); other (2,4) (3,2) (3,5) (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4) X(3,5) K(6,3) X(2,4) X(3,2))
    {0, Pick::First, 2, {KAll(3,4, 6,3), XAll(2,4, 3,2, 3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,5, 17.5f)}},
    // authored: same (4,3) (5,4) (7,5) (7,7); other (3,7) (4,4) (4,5) (from X(4,4) K(3,3) K(4,3) K(5,4) X(4,5) K(7,5) X(3,7) K(7,7))
    {0, Pick::First, 2, {KAll(4,3, 5,4, 7,5, 7,7), XAll(3,7, 4,4, 4,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(10,6, 17.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,10, 29.5f)}},
    // authored: same (3,4) (5,2) (6,2); other (3,6) (4,4) (4,7) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,6) K(5,2) X(4,7) K(3,4) K(6,2))
    {0, Pick::First, 2, {KAll(3,4, 5,2, 6,2), XAll(3,6, 4,4, 4,7, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,3, 32.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {X(3,8)}, 1, {A(4,5, 28.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,5, 27.5f)}},
    // authored: same (2,5) (4,3); other (3,5) (3,6) (4,4) (5,3) (5,4) (from X(4,4) X(3,6) K(3,3) K(4,3) X(5,4) X(5,3) K(2,5) X(3,5))
    {0, Pick::First, 2, {KAll(2,5, 4,3), XAll(3,5, 3,6, 4,4, 5,3, 5,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {X(3,8)}, 1, {A(2,6, 23.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(2,6, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(9,4, 29.5f)}},
    // authored: same (3,4) (5,2); other (3,6) (4,4) (5,6) (6,2) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,6) K(5,2) X(5,6) X(6,2) K(3,4))
    {0, Pick::First, 2, {KAll(3,4, 5,2), XAll(3,6, 4,4, 5,6, 6,2, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,5, 17.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 19.5f)}},
    // authored: same (4,3) (5,3); other (3,4) (4,4) (5,4) (7,3) (7,5) (from X(4,4) K(3,3) X(3,4) K(4,3) X(5,4) K(5,3) X(7,5) X(7,3))
    {0, Pick::First, 2, {KAll(4,3, 5,3), XAll(3,4, 4,4, 5,4, 7,3, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,10, 18.0f)}},
    // authored: same (2,5) (3,4) (3,6) (6,3); other (3,5) (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4) X(3,5) K(2,5) K(6,3) K(3,6))
    {0, Pick::First, 2, {KAll(2,5, 3,4, 3,6, 6,3), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,7, 0.2)}, 1, {A(4,5, 35.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,5, 34.0f)}},
    // authored: same (4,3) (6,2) (7,3); other (3,6) (4,4) (5,6) (6,4) (from X(4,4) X(3,6) K(3,3) K(4,3) X(5,6) X(6,4) K(6,2) K(7,3))
    {0, Pick::First, 2, {KAll(4,3, 6,2, 7,3), XAll(3,6, 4,4, 5,6, 6,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {X(TAVIK_FA)}, 1, {A(8,5, 24.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(8,5, 23.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {X(TAVIK_FA)}, 1, {A(8,5, 22.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(8,5, 21.5f)}},
    // authored: same (3,4) (4,5) (5,2); other (4,4) (5,4) (5,5) (5,7) (from K(3,3) X(4,4) K(3,4) K(4,5) X(5,4) X(5,5) X(5,7) K(5,2))
    {0, Pick::First, 2, {KAll(3,4, 4,5, 5,2), XAll(4,4, 5,4, 5,5, 5,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,6, 25.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,7, 19.0f)}},
    // authored: same (3,6) (5,6) (5,7); other (6,3) (6,5) (6,6) (6,7) (from K(3,3) K(3,6) X(6,3) X(6,5) K(5,7) X(6,7) K(5,6) X(6,6))
    {0, Pick::First, 2, {KAll(3,6, 5,6, 5,7), XAll(6,3, 6,5, 6,6, 6,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,9, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(9,3, 28.0f)}},
    // authored: same (3,4) (4,5); other (4,4) (4,6) (5,4) (5,5) (5,7) (from K(3,3) X(4,4) K(3,4) K(4,5) X(5,4) X(5,5) X(5,7) X(4,6))
    {0, Pick::First, 2, {KAll(3,4, 4,5), XAll(4,4, 4,6, 5,4, 5,5, 5,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 21.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,5, 22.5f)}},
    // authored: same (3,4) (4,3) (5,3) (6,4); other (2,5) (4,4) (5,4) (from K(3,3) X(4,4) K(4,3) X(5,4) X(2,5) K(5,3) K(6,4) K(3,4))
    {0, Pick::First, 2, {KAll(3,4, 4,3, 5,3, 6,4), XAll(2,5, 4,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,5, 23.5f)}},
    // authored: same (3,4) (3,5) (4,7) (6,7); other (4,3) (4,4) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(4,7) X(4,3) K(6,7))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7, 6,7), XAll(4,3, 4,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(8,3, 25.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 31.5f)}},
    // authored: same (3,4) (3,5) (5,6) (7,6); other (4,4) (4,5) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(5,6) K(7,6) X(4,5))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 5,6, 7,6), XAll(4,4, 4,5, 6,4)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {X(3,8)}, 1, {A(4,6, 32.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,6, 31.0f)}},
    // authored: same (5,4); other (3,7) (4,4) (4,5) (5,3) (6,6) (7,4) (from K(3,3) X(4,5) K(5,4) X(3,7) X(6,6) X(7,4) X(4,4) X(5,3))
    {0, Pick::First, 2, {KAll(5,4), XAll(3,7, 4,4, 4,5, 5,3, 6,6, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,5, 33.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 31.0f)}},
    // authored: same (3,4) (3,5) (4,7) (7,7); other (4,3) (4,4) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(4,7) K(7,7) X(4,3))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7, 7,7), XAll(4,3, 4,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(8,3, 26.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 32.0f)}},
    // authored: same (3,4) (3,5) (4,7); other (4,3) (4,4) (6,4) (7,7) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(4,7) X(4,3) X(7,7))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7), XAll(4,3, 4,4, 6,4, 7,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(8,3, 26.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 26.0f)}},
    // authored: same (2,5) (5,4); other (3,7) (4,4) (4,5) (6,6) (7,4) (from K(3,3) X(4,5) K(5,4) X(3,7) X(6,6) X(7,4) X(4,4) K(2,5))
    {0, Pick::First, 2, {KAll(2,5, 5,4), XAll(3,7, 4,4, 4,5, 6,6, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(9,3, 27.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,3, 30.0f)}},
    // authored: same (5,4) (7,4); other (3,6) (4,4) (5,5) (5,7) (7,7) (from K(3,3) X(3,6) K(7,4) X(5,7) X(5,5) K(5,4) X(7,7) X(4,4))
    {0, Pick::First, 2, {KAll(5,4, 7,4), XAll(3,6, 4,4, 5,5, 5,7, 7,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,5, 18.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(9,3, 26.5f)}},
    // authored: same (3,4) (3,5) (4,7); other (4,4) (5,3) (6,4) (7,7) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(4,7) X(5,3) X(7,7))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7), XAll(4,4, 5,3, 6,4, 7,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {X(3,8)}, 1, {A(5,9, 19.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(5,9, 18.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 26.5f)}},
    // authored: same (3,4) (4,5) (4,6); other (4,4) (5,2) (5,4) (5,5) (from K(3,3) X(4,4) K(3,4) K(4,5) X(5,4) X(5,5) K(4,6) X(5,2))
    {0, Pick::First, 2, {KAll(3,4, 4,5, 4,6), XAll(4,4, 5,2, 5,4, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,8, 20.5f)}},
    // authored: same (2,6) (3,5) (5,7) (7,7); other (4,4) (6,3) (6,5) (from K(3,3) K(3,5) X(4,4) K(2,6) X(6,3) X(6,5) K(5,7) K(7,7))
    {0, Pick::First, 2, {KAll(2,6, 3,5, 5,7, 7,7), XAll(4,4, 6,3, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(9,3, 25.5f)}},
    // authored: same (2,5) (3,6) (3,7); other (3,5) (5,3) (5,5) (6,6) (from K(3,3) X(3,5) K(3,7) X(5,5) K(2,5) X(6,6) K(3,6) X(5,3))
    {0, Pick::First, 2, {KAll(2,5, 3,6, 3,7), XAll(3,5, 5,3, 5,5, 6,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,3, 29.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,3, 25.5f)}},
    // authored: same (3,4) (3,5) (4,7) (7,7); other (4,4) (5,3) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(4,7) X(5,3) K(7,7))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7, 7,7), XAll(4,4, 5,3, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,10, 19.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 31.5f)}},
    // authored: same (2,6) (3,5) (5,7); other (4,4) (6,3) (6,5) (6,7) (from K(3,3) K(3,5) X(4,4) K(2,6) X(6,3) X(6,5) K(5,7) X(6,7))
    {0, Pick::First, 2, {KAll(2,6, 3,5, 5,7), XAll(4,4, 6,3, 6,5, 6,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,7, 0.2)}, 1, {A(6,8, 25.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(6,8, 24.0f)}},
    // authored: same (2,6) (3,5) (5,6) (6,4); other (3,2) (3,4) (4,4) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4) K(6,4) X(3,2))
    {0, Pick::First, 2, {KAll(2,6, 3,5, 5,6, 6,4), XAll(3,2, 3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,3, 33.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 34.5f)}},
    // authored: same (3,4); other (3,5) (4,4) (4,6) (5,4) (5,5) (5,7) (from K(3,3) X(4,4) K(3,4) K(4,5) X(5,4) X(5,5) X(5,7) X(4,6) X(3,5))
    {0, Pick::First, 2, {KAll(3,4), XAll(3,5, 4,4, 4,6, 5,4, 5,5, 5,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 34.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {X(TAVIK_FA)}, 1, {A(4,2, 34.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,2, 33.5f)}},
    // authored: same (3,4) (4,6) (4,7); other (5,3) (5,5) (5,6) (5,7) (from K(3,4) X(5,3) K(3,3) X(5,5) K(4,6) X(5,6) X(5,7) K(4,7))
    {0, Pick::First, 2, {KAll(3,4, 4,6, 4,7), XAll(5,3, 5,5, 5,6, 5,7)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,7, 0.2)}, 1, {A(4,9, 21.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,9, 20.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,3, 25.5f)}},
    // authored: same (3,4) (4,6) (5,6) (7,7); other (5,3) (5,5) (7,5) (from K(3,4) X(5,3) K(3,3) X(5,5) K(4,6) K(5,6) X(7,5) K(7,7))
    {0, Pick::First, 2, {KAll(3,4, 4,6, 5,6, 7,7), XAll(5,3, 5,5, 7,5)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(7,3, 0.2)}, 1, {A(8,3, 26.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(8,3, 25.5f)}},
    // authored: same (2,3) (3,5) (4,4); other (2,4) (3,4) (4,3) (5,3) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5) X(2,4) K(2,3))
    {0, Pick::First, 2, {KAll(2,3, 3,5, 4,4), XAll(2,4, 3,4, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 2, {A(4,6, 35.0f), A(4,5, 35.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 32.0f)}},
    // authored: same (4,4) (4,5) (5,3); other (3,2) (3,4) (4,2) (4,3) (from X(4,3) K(3,3) K(4,4) X(3,4) K(5,3) X(4,2) X(3,2) K(4,5))
    {0, Pick::First, 2, {KAll(4,4, 4,5, 5,3), XAll(3,2, 3,4, 4,2, 4,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {X(TAVIK_FA)}, 1, {A(5,2, 21.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(5,2, 20.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,5, 23.5f)}},
    // authored: same (2,2) (3,4) (4,2) (5,5); other (3,2) (4,3) (5,3) (from X(4,3) K(3,3) X(3,2) K(3,4) K(2,2) K(4,2) X(5,3) K(5,5))
    {0, Pick::First, 2, {KAll(2,2, 3,4, 4,2, 5,5), XAll(3,2, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 20.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(7,3, 0.2)}, 1, {A(7,3, 22.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(7,3, 19.0f)}},
    // authored: same (3,5) (4,4); other (2,4) (3,4) (4,3) (4,5) (5,3) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5) X(2,4) X(4,5))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(2,4, 3,4, 4,3, 4,5, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 32.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,6, 34.0f)}},
    // authored: same (6,3) (7,6); other (3,6) (4,4) (5,6) (6,4) (7,4) (from X(4,4) K(6,3) X(3,6) K(3,3) X(5,6) K(7,6) X(6,4) X(7,4))
    {0, Pick::First, 2, {KAll(6,3, 7,6), XAll(3,6, 4,4, 5,6, 6,4, 7,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,3, 30.0f)}},
    // authored: same (3,4) (4,6); other (4,5) (5,3) (5,5) (5,6) (5,7) (from K(3,4) X(5,3) K(3,3) X(5,5) K(4,6) X(5,6) X(5,7) X(4,5))
    {0, Pick::First, 2, {KAll(3,4, 4,6), XAll(4,5, 5,3, 5,5, 5,6, 5,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,6, 23.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,6, 30.0f)}},
    // authored: same (2,1) (2,2) (2,3); other (3,2) (3,4) (4,3) (5,3) (from X(4,3) K(3,3) X(3,4) K(2,1) X(5,3) X(3,2) K(2,2) K(2,3))
    {0, Pick::First, 2, {KAll(2,1, 2,2, 2,3), XAll(3,2, 3,4, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 17.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,3, 24.5f)}},
    // authored: same (3,4) (4,6) (5,6) (6,6); other (5,3) (5,5) (7,5) (from K(3,4) X(5,3) K(3,3) X(5,5) K(4,6) K(5,6) X(7,5) K(6,6))
    {0, Pick::First, 2, {KAll(3,4, 4,6, 5,6, 6,6), XAll(5,3, 5,5, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,3, 26.0f)}},
    // authored: same (3,4) (4,2) (4,7) (6,7); other (5,3) (6,5) (7,3) (from K(3,4) X(5,3) K(3,3) X(6,5) K(4,7) X(7,3) K(4,2) K(6,7))
    {0, Pick::First, 2, {KAll(3,4, 4,2, 4,7, 6,7), XAll(5,3, 6,5, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,10, 18.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 30.5f)}},
    // authored: same (2,1) (3,2) (4,2) (5,3); other (3,4) (3,5) (4,3) (from X(4,3) X(3,5) K(3,3) X(3,4) K(2,1) K(3,2) K(4,2) K(5,3))
    {0, Pick::First, 2, {KAll(2,1, 3,2, 4,2, 5,3), XAll(3,4, 3,5, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 27.5f)}},
    // authored: same (6,3) (7,6); other (3,4) (3,6) (4,3) (4,4) (5,6) (from X(4,4) K(6,3) X(3,6) K(3,3) X(5,6) K(7,6) X(4,3) X(3,4))
    {0, Pick::First, 2, {KAll(6,3, 7,6), XAll(3,4, 3,6, 4,3, 4,4, 5,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(10,4, 22.5f)}},
    // authored: same (3,4) (3,5) (4,7); other (4,5) (5,3) (6,5) (6,7) (from K(3,4) X(5,3) K(3,3) X(6,5) K(4,7) X(4,5) K(3,5) X(6,7))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7), XAll(4,5, 5,3, 6,5, 6,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,9, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,3, 25.5f)}},
    // authored: same (2,3) (3,5) (4,4); other (3,4) (4,3) (5,3) (6,5) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5) X(6,5) K(2,3))
    {0, Pick::First, 2, {KAll(2,3, 3,5, 4,4), XAll(3,4, 4,3, 5,3, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,3, 19.0f)}},
    // authored: same (2,2) (3,4) (4,2); other (3,2) (4,3) (5,2) (5,3) (from X(4,3) K(3,3) X(3,2) K(3,4) K(2,2) K(4,2) X(5,3) X(5,2))
    {0, Pick::First, 2, {KAll(2,2, 3,4, 4,2), XAll(3,2, 4,3, 5,2, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,1, 24.0f)}},
    // authored: same (3,4) (3,5) (4,7) (6,7); other (4,5) (5,3) (6,5) (from K(3,4) X(5,3) K(3,3) X(6,5) K(4,7) X(4,5) K(3,5) K(6,7))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7, 6,7), XAll(4,5, 5,3, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,10, 20.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 29.5f)}},
    // authored: same (3,4) (4,7); other (3,5) (4,5) (5,3) (5,7) (6,5) (from K(3,4) X(5,3) K(3,3) X(6,5) K(4,7) X(4,5) X(3,5) X(5,7))
    {0, Pick::First, 2, {KAll(3,4, 4,7), XAll(3,5, 4,5, 5,3, 5,7, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,5, 32.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 33.0f)}},
};

}  // namespace

const TreeRule kTree33Authored8{8, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

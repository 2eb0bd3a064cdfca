// The authored patterns of the 3-3 corner for 7 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (3,6) (4,3); other (3,4) (4,2) (4,4) (5,3) (from X(4,4) K(3,3) X(3,4) K(4,3) X(5,3) K(3,6) X(4,2))
    {0, Pick::First, 2, {KAll(3,6, 4,3), XAll(3,4, 4,2, 4,4, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,2, 29.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 28.0f)}},
    // authored: same (4,3) (6,2) (7,4); other (4,4) (4,7) (5,4) (from X(4,4) K(3,3) K(4,3) X(5,4) K(6,2) K(7,4) X(4,7))
    {0, Pick::First, 2, {KAll(4,3, 6,2, 7,4), XAll(4,4, 4,7, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,9, 24.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 26.0f)}},
    // authored: same (4,3) (6,2); other (3,6) (4,4) (5,6) (6,4) (from X(4,4) X(3,6) K(3,3) K(4,3) X(5,6) X(6,4) K(6,2))
    {0, Pick::First, 2, {KAll(4,3, 6,2), XAll(3,6, 4,4, 5,6, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 22.0f)}},
    // authored: same (3,6) (4,3); other (3,4) (4,4) (5,6) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,4) K(4,3) K(3,6) X(5,6))
    {0, Pick::First, 2, {KAll(3,6, 4,3), XAll(3,4, 4,4, 5,6, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 31.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(10,4, 24.0f)}},
    // authored: same (2,5) (3,4) (6,3); other (3,5) (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4) X(3,5) K(2,5) K(6,3))
    {0, Pick::First, 2, {KAll(2,5, 3,4, 6,3), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(9,3, 25.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,6, 30.5f)}},
    // authored: same (2,4) (4,3); other (3,4) (4,4) (5,3) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,4) K(4,3) X(5,3) K(2,4))
    {0, Pick::First, 2, {KAll(2,4, 4,3), XAll(3,4, 4,4, 5,3, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,5, 22.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 31.0f)}},
    // authored: same (2,5) (4,3) (6,2); other (4,4) (4,7) (5,4) (from X(4,4) K(3,3) K(4,3) X(5,4) K(2,5) X(4,7) K(6,2))
    {0, Pick::First, 2, {KAll(2,5, 4,3, 6,2), XAll(4,4, 4,7, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,9, 24.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,4, 30.5f)}},
    // authored: same (2,4) (3,6) (4,3); other (3,4) (4,4) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,4) K(4,3) K(3,6) K(2,4))
    {0, Pick::First, 2, {KAll(2,4, 3,6, 4,3), XAll(3,4, 4,4, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 28.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(9,3, 23.0f)}},
    // authored: same (3,4) (4,5) (5,7) (7,6); other (4,4) (5,4) (from K(3,3) X(4,4) K(3,4) K(4,5) X(5,4) K(5,7) K(7,6))
    {0, Pick::First, 2, {KAll(3,4, 4,5, 5,7, 7,6), XAll(4,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 28.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,4, 30.5f)}},
    // authored: same (3,4) (3,5) (4,7) (7,7); other (4,4) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(4,7) K(7,7))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7, 7,7), XAll(4,4, 6,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {X(8,3, 8,4)}, 1, {A(8,3, 24.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(8,3, 23.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 26.5f)}},
    // authored: same (2,5) (3,7) (6,5) (6,6); other (3,5) (5,5) (from K(3,3) X(3,5) K(3,7) X(5,5) K(2,5) K(6,6) K(6,5))
    {0, Pick::First, 2, {KAll(2,5, 3,7, 6,5, 6,6), XAll(3,5, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,10, 22.5f)}},
    // authored: same (2,6) (3,5) (5,6) (6,4); other (3,4) (4,4) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4) K(6,4))
    {0, Pick::First, 2, {KAll(2,6, 3,5, 5,6, 6,4), XAll(3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 29.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,3, 24.5f)}},
    // authored: same (4,3) (5,3) (6,4); other (2,5) (4,4) (5,4) (from K(3,3) X(4,4) K(4,3) X(5,4) X(2,5) K(5,3) K(6,4))
    {0, Pick::First, 2, {KAll(4,3, 5,3, 6,4), XAll(2,5, 4,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,4, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,5, 31.0f)}},
    // authored: same (3,4) (3,5) (4,7); other (4,3) (4,4) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(4,7) X(4,3))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,7), XAll(4,3, 4,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(8,3, 24.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,9, 24.5f)}},
    // authored: same (2,5) (3,7) (6,6); other (3,5) (5,4) (5,5) (from K(3,3) X(3,5) K(3,7) X(5,5) K(2,5) K(6,6) X(5,4))
    {0, Pick::First, 2, {KAll(2,5, 3,7, 6,6), XAll(3,5, 5,4, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,6, 28.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 30.0f)}},
    // authored: same (2,6) (3,5) (4,3) (5,6); other (3,4) (4,4) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4) K(4,3))
    {0, Pick::First, 2, {KAll(2,6, 3,5, 4,3, 5,6), XAll(3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 32.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,4, 26.0f)}},
    // authored: same (3,4) (3,5) (5,6) (7,6); other (4,4) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(5,6) K(7,6))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 5,6, 7,6), XAll(4,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(8,4, 25.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,4, 25.5f)}},
    // authored: same (4,5) (7,5); other (2,5) (3,7) (5,7) (7,7) (from K(3,3) K(4,5) X(3,7) X(5,7) K(7,5) X(2,5) X(7,7))
    {0, Pick::First, 2, {KAll(4,5, 7,5), XAll(2,5, 3,7, 5,7, 7,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(9,5, 23.0f)}},
    // authored: same (6,3) (7,6); other (3,6) (4,3) (4,4) (5,6) (from X(4,4) K(6,3) X(3,6) K(3,3) X(5,6) K(7,6) X(4,3))
    {0, Pick::First, 2, {KAll(6,3, 7,6), XAll(3,6, 4,3, 4,4, 5,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,4, 25.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,4, 27.5f)}},
    // authored: same (2,1) (2,2); other (3,2) (3,4) (4,3) (5,3) (from X(4,3) K(3,3) X(3,4) K(2,1) X(5,3) X(3,2) K(2,2))
    {0, Pick::First, 2, {KAll(2,1, 2,2), XAll(3,2, 3,4, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,3, 31.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 26.0f)}},
    // authored: same (3,5) (4,4); other (3,4) (4,3) (5,3) (6,5) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5) X(6,5))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(3,4, 4,3, 5,3, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 32.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 31.0f)}},
    // authored: same (2,1) (3,2) (4,2); other (3,4) (3,5) (4,3) (from X(4,3) X(3,5) K(3,3) X(3,4) K(2,1) K(3,2) K(4,2))
    {0, Pick::First, 2, {KAll(2,1, 3,2, 4,2), XAll(3,4, 3,5, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,3, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,3, 25.5f)}},
    // authored: same (3,5) (4,4); other (2,4) (3,4) (4,3) (5,3) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5) X(2,4))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(2,4, 3,4, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,3, 28.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,5, 27.5f)}},
    // authored: same (4,4) (5,3); other (3,2) (3,4) (4,2) (4,3) (from X(4,3) K(3,3) K(4,4) X(3,4) K(5,3) X(4,2) X(3,2))
    {0, Pick::First, 2, {KAll(4,4, 5,3), XAll(3,2, 3,4, 4,2, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,5, 30.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,4, 28.0f)}},
    // authored: same (6,3) (7,6); other (3,6) (4,4) (5,6) (6,4) (from X(4,4) K(6,3) X(3,6) K(3,3) X(5,6) K(7,6) X(6,4))
    {0, Pick::First, 2, {KAll(6,3, 7,6), XAll(3,6, 4,4, 5,6, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,4, 27.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(7,3, 0.2)}, 1, {A(7,4, 24.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(7,4, 30.5f)}},
    // authored: same (2,1) (2,3); other (2,6) (3,4) (4,3) (5,3) (from X(4,3) K(3,3) X(3,4) K(2,1) X(5,3) K(2,3) X(2,6))
    {0, Pick::First, 2, {KAll(2,1, 2,3), XAll(2,6, 3,4, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,2, 29.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,2, 29.0f)}},
    // authored: same (2,1) (3,2); other (3,4) (3,5) (4,3) (6,3) (from X(4,3) X(3,5) K(3,3) X(3,4) K(2,1) K(3,2) X(6,3))
    {0, Pick::First, 2, {KAll(2,1, 3,2), XAll(3,4, 3,5, 4,3, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 29.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 29.5f)}},
};

}  // namespace

const TreeRule kTree33Authored7{7, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

// The authored patterns of the 3-3 corner for 5 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (3,4); other (3,5) (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4) X(3,5))
    {0, Pick::First, 2, {KAll(3,4), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,5, 28.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 25.0f)}},
    // authored: same (4,3); other (2,5) (4,4) (5,4) (from X(4,4) K(3,3) K(4,3) X(5,4) X(2,5))
    {0, Pick::First, 2, {KAll(4,3), XAll(2,5, 4,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,3, 20.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,2, 17.0f)}},
    // authored: same (2,5) (4,3); other (4,4) (5,4) (from X(4,4) K(3,3) K(4,3) X(5,4) K(2,5))
    {0, Pick::First, 2, {KAll(2,5, 4,3), XAll(4,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,2, 17.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,7, 29.0f)}},
    // authored: same (4,5) (5,7) (6,3); other (3,7) (from K(3,3) K(4,5) X(3,7) K(5,7) K(6,3))
    {0, Pick::First, 2, {KAll(4,5, 5,7, 6,3), XAll(3,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 2, {A(10,4, 16.5f), A(9,3, 16.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,10, 17.0f)}},
    // authored: same (4,4); other (3,4) (4,3) (5,3) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3))
    {0, Pick::First, 2, {KAll(4,4), XAll(3,4, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,5, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,5, 21.0f)}},
    // authored: same (4,4) (5,3); other (3,4) (4,3) (from X(4,3) K(3,3) K(4,4) X(3,4) K(5,3))
    {0, Pick::First, 2, {KAll(4,4, 5,3), XAll(3,4, 4,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {KFlt(7,3, -0.2)}, 1, {A(4,2, 29.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,2, 28.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 23.0f)}},
    // authored: same (4,2); other (3,5) (4,3) (4,4) (from X(4,3) X(3,5) K(3,3) K(4,2) X(4,4))
    {0, Pick::First, 2, {KAll(4,2), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 24.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,2, 18.0f)}},
    // authored: same (3,4); other (3,6) (5,3) (5,5) (from K(3,4) X(5,3) K(3,3) X(5,5) X(3,6))
    {0, Pick::First, 2, {KAll(3,4), XAll(3,6, 5,3, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 23.0f)}},
    // authored: same (3,4); other (3,6) (5,3) (6,5) (from K(3,4) X(5,3) K(3,3) X(6,5) X(3,6))
    {0, Pick::First, 2, {KAll(3,4), XAll(3,6, 5,3, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,6, 19.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(3,7, 0.2)}, 1, {A(2,5, 25.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(2,5, 24.0f)}},
    // authored: same (3,2); other (2,3) (2,4) (6,4) (from K(3,3) X(6,4) X(2,4) X(2,3) K(3,2))
    {0, Pick::First, 2, {KAll(3,2), XAll(2,3, 2,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,5, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,4, 20.0f)}},
    // authored: same (3,5) (5,5) (5,7); other (3,7) (from K(3,3) K(5,5) X(3,7) K(3,5) K(5,7))
    {0, Pick::First, 2, {KAll(3,5, 5,5, 5,7), XAll(3,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,9, 17.5f)}},
    // authored: same (3,4); other (2,4) (4,3) (4,4) (from K(3,3) X(4,3) X(2,4) K(3,4) X(4,4))
    {0, Pick::First, 2, {KAll(3,4), XAll(2,4, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,5, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,5, 19.0f)}},
    // authored: same (3,4); other (2,3) (2,4) (4,3) (from K(3,3) X(4,3) X(2,4) K(3,4) X(2,3))
    {0, Pick::First, 2, {KAll(3,4), XAll(2,3, 2,4, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,5, 19.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,2, 28.0f)}},
    // authored: same (2,6) (6,3); other (2,3) (2,4) (from K(3,3) K(6,3) X(2,4) K(2,6) X(2,3))
    {0, Pick::First, 2, {KAll(2,6, 6,3), XAll(2,3, 2,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,2, 20.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {X(8,3, 8,4, 9,3, 9,4)}, 1, {A(3,2, 28.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,2, 23.0f)}},
    // authored: same (3,4); other (2,3) (2,4) (6,4) (from K(3,3) X(6,4) X(2,4) X(2,3) K(3,4))
    {0, Pick::First, 2, {KAll(3,4), XAll(2,3, 2,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,5, 21.0f)}},
    // authored: same (3,6); other (3,4) (3,7) (4,3) (from K(3,3) X(3,4) X(3,7) X(4,3) K(3,6))
    {0, Pick::First, 2, {KAll(3,6), XAll(3,4, 3,7, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,6, 27.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,6, 27.5f)}},
    // authored: same (2,3); other (2,4) (3,4) (4,4) (from K(3,3) X(3,4) X(2,4) K(2,3) X(4,4))
    {0, Pick::First, 2, {KAll(2,3), XAll(2,4, 3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 23.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,2, 18.0f)}},
    // authored: same (3,7) (5,4); other (3,5) (7,3) (from K(3,3) K(5,4) X(3,5) K(3,7) X(7,3))
    {0, Pick::First, 2, {KAll(3,7, 5,4), XAll(3,5, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,6, 24.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(10,3, 17.5f)}},
    // authored: same (7,3); other (3,7) (4,6) (5,3) (from K(3,3) X(4,6) X(3,7) X(5,3) K(7,3))
    {0, Pick::First, 2, {KAll(7,3), XAll(3,7, 4,6, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 18.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 25.5f)}},
    // authored: same (2,3) (3,5); other (2,4) (3,4) (from K(3,3) K(3,5) X(2,4) X(3,4) K(2,3))
    {0, Pick::First, 2, {KAll(2,3, 3,5), XAll(2,4, 3,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,4, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,4, 18.5f)}},
    // authored: same (4,5) (4,7); other (3,4) (4,4) (from K(3,3) K(4,5) X(3,4) X(4,4) K(4,7))
    {0, Pick::First, 2, {KAll(4,5, 4,7), XAll(3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 23.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,2, 18.0f)}},
    // authored: same (3,5) (4,4); other (2,4) (3,4) (from K(3,3) K(3,5) X(2,4) X(3,4) K(4,4))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(2,4, 3,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,5, 26.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 25.0f)}},
    // authored: same (3,7) (4,4); other (3,4) (3,5) (from K(3,3) K(3,7) X(3,4) K(4,4) X(3,5))
    {0, Pick::First, 2, {KAll(3,7, 4,4), XAll(3,4, 3,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 27.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 23.5f)}},
    // authored: same (2,4) (4,4); other (4,3) (5,3) (from K(3,3) K(2,4) X(4,3) K(4,4) X(5,3))
    {0, Pick::First, 2, {KAll(2,4, 4,4), XAll(4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,5, 16.0f)}},
    // authored: same (3,7) (4,6); other (3,5) (3,6) (from K(3,3) K(4,6) X(3,6) K(3,7) X(3,5))
    {0, Pick::First, 2, {KAll(3,7, 4,6), XAll(3,5, 3,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,7, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,7, 29.0f)}},
    // authored: same (4,4) (6,5); other (3,5) (6,3) (from K(3,3) X(3,5) X(6,3) K(4,4) K(6,5))
    {0, Pick::First, 2, {KAll(4,4, 6,5), XAll(3,5, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,7, 25.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 20.0f)}},
    // authored: same (2,4); other (3,5) (4,3) (4,4) (from K(3,3) X(4,4) X(3,5) X(4,3) K(2,4))
    {0, Pick::First, 2, {KAll(2,4), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,2, 18.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {X(3,8, 4,8, 3,9, 4,9)}, 1, {A(2,2, 22.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(2,2, 20.5f)}},
};

}  // namespace

const TreeRule kTree33Authored5{5, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

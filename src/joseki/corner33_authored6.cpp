// The authored patterns of the 3-3 corner for 6 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (3,4) (6,3); other (3,5) (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4) X(3,5) K(6,3))
    {0, Pick::First, 2, {KAll(3,4, 6,3), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,2, 32.0f)}},
    // authored: same (2,5) (3,4); other (3,5) (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4) X(3,5) K(2,5))
    {0, Pick::First, 2, {KAll(2,5, 3,4), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,6, 32.0f)}},
    // authored: same (2,5) (4,3); other (4,4) (4,7) (5,4) (from X(4,4) K(3,3) K(4,3) X(5,4) K(2,5) X(4,7))
    {0, Pick::First, 2, {KAll(2,5, 4,3), XAll(4,4, 4,7, 5,4)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFlt(7,3, -0.25)}, 1, {A(7,3, 22.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(7,3, 21.0f)}},
    // authored: same (2,5) (3,7) (6,6); other (3,5) (5,5) (from K(3,3) X(3,5) K(3,7) X(5,5) K(2,5) K(6,6))
    {0, Pick::First, 2, {KAll(2,5, 3,7, 6,6), XAll(3,5, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,4, 25.5f)}},
    // authored: same (2,6) (3,5) (5,6); other (3,4) (4,4) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4))
    {0, Pick::First, 2, {KAll(2,6, 3,5, 5,6), XAll(3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 21.0f)}},
    // authored: same (3,5) (4,4); other (2,4) (3,4) (4,3) (from X(4,3) K(3,3) K(4,4) X(3,4) K(3,5) X(2,4))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(2,4, 3,4, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 27.0f)}},
    // authored: same (4,2); other (3,5) (4,3) (4,4) (5,2) (from X(4,3) X(3,5) K(3,3) K(4,2) X(4,4) X(5,2))
    {0, Pick::First, 2, {KAll(4,2), XAll(3,5, 4,3, 4,4, 5,2)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 20.0f)}},
    // authored: same (3,5) (4,4); other (3,4) (4,3) (5,3) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(3,4, 4,3, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 22.0f)}},
    // authored: same (3,4) (3,7) (5,7) (7,5); other (5,3) (from K(3,4) X(5,3) K(3,3) K(3,7) K(5,7) K(7,5))
    {0, Pick::First, 2, {KAll(3,4, 3,7, 5,7, 7,5), XAll(5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,3, 27.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,3, 28.5f)}},
    // authored: same (3,4); other (2,5) (3,6) (5,3) (6,5) (from K(3,4) X(5,3) K(3,3) X(6,5) X(3,6) X(2,5))
    {0, Pick::First, 2, {KAll(3,4), XAll(2,5, 3,6, 5,3, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,2, 25.5f)}},
    // authored: same (5,3); other (2,4) (5,5) (7,3) (7,5) (from K(3,3) X(5,5) X(2,4) K(5,3) X(7,5) X(7,3))
    {0, Pick::First, 2, {KAll(5,3), XAll(2,4, 5,5, 7,3, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,3, 29.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,2, 30.0f)}},
    // authored: same (4,6) (5,6) (6,3); other (3,5) (4,5) (from K(3,3) K(4,6) X(4,5) X(3,5) K(6,3) K(5,6))
    {0, Pick::First, 2, {KAll(4,6, 5,6, 6,3), XAll(3,5, 4,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 26.0f)}},
    // authored: same (2,4) (4,5) (7,3); other (5,2) (5,4) (from K(3,3) K(2,4) X(5,4) K(7,3) X(5,2) K(4,5))
    {0, Pick::First, 2, {KAll(2,4, 4,5, 7,3), XAll(5,2, 5,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {KFlt(7,3, -0.25)}, 1, {A(6,5, 30.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(6,5, 31.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,4, 30.5f)}},
    // authored: same (2,4) (4,4) (5,5); other (2,5) (3,5) (from K(3,3) K(2,4) X(3,5) K(5,5) X(2,5) K(4,4))
    {0, Pick::First, 2, {KAll(2,4, 4,4, 5,5), XAll(2,5, 3,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 20.0f)}},
    // authored: same (3,6) (4,5) (4,7) (6,4); other (3,7) (from K(3,3) K(4,5) K(6,4) X(3,7) K(4,7) K(3,6))
    {0, Pick::First, 2, {KAll(3,6, 4,5, 4,7, 6,4), XAll(3,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,8, 24.0f)}},
    // authored: same (2,7) (3,6) (4,6) (7,4); other (3,7) (from K(3,3) K(4,6) X(3,7) K(3,6) K(2,7) K(7,4))
    {0, Pick::First, 2, {KAll(2,7, 3,6, 4,6, 7,4), XAll(3,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,8, 24.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 24.5f)}},
    // authored: same (2,7) (4,6) (5,6); other (3,5) (4,5) (from K(3,3) K(4,6) X(4,5) X(3,5) K(5,6) K(2,7))
    {0, Pick::First, 2, {KAll(2,7, 4,6, 5,6), XAll(3,5, 4,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,5, 31.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,4, 28.5f)}},
    // authored: same (3,4) (3,5); other (2,4) (4,3) (4,4) (from K(3,3) X(4,3) X(2,4) K(3,4) X(4,4) K(3,5))
    {0, Pick::First, 2, {KAll(3,4, 3,5), XAll(2,4, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,5, 30.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 22.5f)}},
    // authored: same (3,7) (4,6) (5,4) (5,7); other (3,5) (from K(3,3) K(5,4) X(3,5) K(3,7) K(4,6) K(5,7))
    {0, Pick::First, 2, {KAll(3,7, 4,6, 5,4, 5,7), XAll(3,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,3, 23.5f)}},
    // authored: same (3,6) (4,7) (7,7); other (5,3) (5,5) (from K(3,3) K(3,6) X(5,5) K(4,7) X(5,3) K(7,7))
    {0, Pick::First, 2, {KAll(3,6, 4,7, 7,7), XAll(5,3, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,3, 22.0f)}},
    // authored: same (6,3) (6,6); other (2,4) (2,6) (5,5) (from K(3,3) K(6,3) X(2,4) X(2,6) K(6,6) X(5,5))
    {0, Pick::First, 2, {KAll(6,3, 6,6), XAll(2,4, 2,6, 5,5)}, 0, {}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(7,3, 0.25)}, 1, {A(6,5, 21.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(6,5, 20.5f)}},
    // authored: same (2,4) (5,5) (5,7); other (2,5) (3,5) (from K(3,3) K(2,4) X(3,5) K(5,5) X(2,5) K(5,7))
    {0, Pick::First, 2, {KAll(2,4, 5,5, 5,7), XAll(2,5, 3,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,8, 31.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 29.5f)}},
    // authored: same (3,2) (4,5); other (2,3) (2,4) (6,4) (from K(3,3) X(6,4) X(2,4) X(2,3) K(3,2) K(4,5))
    {0, Pick::First, 2, {KAll(3,2, 4,5), XAll(2,3, 2,4, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,6, 23.5f)}},
    // authored: same (2,3); other (2,4) (3,4) (4,4) (6,4) (from K(3,3) X(6,4) X(2,4) K(2,3) X(3,4) X(4,4))
    {0, Pick::First, 2, {KAll(2,3), XAll(2,4, 3,4, 4,4, 6,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(7,3, 0.25)}, 1, {A(5,2, 29.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(5,2, 28.0f)}},
    // authored: same (3,4) (4,6) (5,6) (6,5); other (5,5) (from K(3,3) K(3,4) X(5,5) K(4,6) K(5,6) K(6,5))
    {0, Pick::First, 2, {KAll(3,4, 4,6, 5,6, 6,5), XAll(5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 19.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,4, 22.5f)}},
    // authored: same (3,7) (5,4) (6,3); other (3,5) (7,3) (from K(3,3) K(5,4) X(3,5) K(3,7) X(7,3) K(6,3))
    {0, Pick::First, 2, {KAll(3,7, 5,4, 6,3), XAll(3,5, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,6, 25.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,4, 29.0f)}},
    // authored: same (3,5) (5,5) (5,7); other (2,6) (3,7) (from K(3,3) K(5,5) X(3,7) K(3,5) X(2,6) K(5,7))
    {0, Pick::First, 2, {KAll(3,5, 5,5, 5,7), XAll(2,6, 3,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 19.5f)}},
    // authored: same (2,3) (5,3); other (2,4) (5,5) (7,5) (from K(3,3) X(5,5) X(2,4) K(5,3) X(7,5) K(2,3))
    {0, Pick::First, 2, {KAll(2,3, 5,3), XAll(2,4, 5,5, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(7,3, 19.5f)}},
    // authored: same (4,4); other (3,4) (4,3) (5,6) (6,3) (from K(3,3) X(3,4) X(6,3) X(4,3) X(5,6) K(4,4))
    {0, Pick::First, 2, {KAll(4,4), XAll(3,4, 4,3, 5,6, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 29.0f)}},
    // authored: same (3,5) (4,5); other (3,7) (5,7) (7,6) (from K(3,3) K(3,5) K(4,5) X(5,7) X(7,6) X(3,7))
    {0, Pick::First, 2, {KAll(3,5, 4,5), XAll(3,7, 5,7, 7,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,4, 20.5f)}},
    // authored: same (3,7) (4,4) (6,5); other (3,5) (6,3) (from K(3,3) X(3,5) X(6,3) K(4,4) K(6,5) K(3,7))
    {0, Pick::First, 2, {KAll(3,7, 4,4, 6,5), XAll(3,5, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,6, 30.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,4, 22.5f)}},
    // authored: same (3,5) (4,4); other (2,4) (2,5) (3,4) (from K(3,3) K(3,5) X(2,4) X(3,4) K(4,4) X(2,5))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(2,4, 2,5, 3,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,3, 23.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 26.5f)}},
    // authored: same (3,5) (4,4); other (2,3) (2,4) (3,4) (from K(3,3) K(3,5) X(2,4) X(3,4) K(4,4) X(2,3))
    {0, Pick::First, 2, {KAll(3,5, 4,4), XAll(2,3, 2,4, 3,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,2, 26.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 26.5f)}},
    // authored: same (2,5) (4,3); other (3,6) (4,4) (5,6) (from K(3,3) X(4,4) X(3,6) K(2,5) K(4,3) X(5,6))
    {0, Pick::First, 2, {KAll(2,5, 4,3), XAll(3,6, 4,4, 5,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 19.0f)}},
    // authored: same (2,3) (4,5) (6,6); other (2,4) (2,6) (from K(3,3) K(4,5) X(2,4) K(2,3) X(2,6) K(6,6))
    {0, Pick::First, 2, {KAll(2,3, 4,5, 6,6), XAll(2,4, 2,6)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,8, 27.0f)}},
    // authored: same (2,4) (4,2); other (3,5) (4,3) (4,4) (from K(3,3) X(4,4) X(3,5) X(4,3) K(2,4) K(4,2))
    {0, Pick::First, 2, {KAll(2,4, 4,2), XAll(3,5, 4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 21.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,2, 28.0f)}},
    // authored: same (3,7) (4,6) (5,6); other (3,5) (3,6) (from K(3,3) K(4,6) X(3,6) K(3,7) X(3,5) K(5,6))
    {0, Pick::First, 2, {KAll(3,7, 4,6, 5,6), XAll(3,5, 3,6)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,7, 27.5f)}},
};

}  // namespace

const TreeRule kTree33Authored6{6, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

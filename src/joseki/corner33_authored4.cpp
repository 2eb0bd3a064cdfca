// The authored patterns of the 3-3 corner for 4 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (3,4); other (4,3) (4,4) (from X(4,4) K(3,3) X(4,3) K(3,4))
    {0, Pick::First, 2, {KAll(3,4), XAll(4,3, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,5, 27.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {K(3,10)}, 1, {A(3,5, 30.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,5, 29.0f)}},
    // authored: same (4,3); other (4,4) (5,4) (from X(4,4) K(3,3) K(4,3) X(5,4))
    {0, Pick::First, 2, {KAll(4,3), XAll(4,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,2, 29.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,5, 22.0f)}},
    // authored: same (4,4); other (4,3) (5,4) (from X(4,3) K(3,3) K(4,4) X(5,4))
    {0, Pick::First, 2, {KAll(4,4), XAll(4,3, 5,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {X(3,8, 4,8)}, 1, {A(4,5, 26.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,5, 25.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 21.0f)}},
    // authored: same (6,3); other (3,6) (4,4) (from X(4,4) K(6,3) X(3,6) K(3,3))
    {0, Pick::First, 2, {KAll(6,3), XAll(3,6, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 19.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 29.5f)}},
    // authored: same (4,4); other (3,4) (4,3) (from X(4,3) K(3,3) K(4,4) X(3,4))
    {0, Pick::First, 2, {KAll(4,4), XAll(3,4, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,3, 30.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,3, 28.5f)}},
    // authored: same none; other (3,7) (4,6) (5,3) (from K(3,3) X(4,6) X(3,7) X(5,3))
    {0, Pick::First, 1, {XAll(3,7, 4,6, 5,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 20.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {KFgt(7,3, 0.2)}, 1, {A(4,2, 25.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,2, 24.5f)}},
    // authored: same (3,6); other (6,4) (6,7) (from K(3,3) K(3,6) X(6,4) X(6,7))
    {0, Pick::First, 2, {KAll(3,6), XAll(6,4, 6,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(8,3, 19.5f)}},
    // authored: same (3,4); other (2,4) (4,3) (from K(3,3) X(4,3) X(2,4) K(3,4))
    {0, Pick::First, 2, {KAll(3,4), XAll(2,4, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,5, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 21.5f)}},
    // authored: same (6,4); other (4,3) (4,5) (from K(3,3) K(6,4) X(4,5) X(4,3))
    {0, Pick::First, 2, {KAll(6,4), XAll(4,3, 4,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,2, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,4, 28.0f)}},
    // authored: same (7,3); other (3,4) (5,4) (from K(3,3) X(3,4) X(5,4) K(7,3))
    {0, Pick::First, 2, {KAll(7,3), XAll(3,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 19.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 28.5f)}},
    // authored: same (3,6) (7,3); other (5,4) (from K(3,3) K(3,6) X(5,4) K(7,3))
    {0, Pick::First, 2, {KAll(3,6, 7,3), XAll(5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,5, 27.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,6, 20.0f)}},
    // authored: same none; other (3,5) (3,7) (5,4) (from K(3,3) X(5,4) X(3,7) X(3,5))
    {0, Pick::First, 1, {XAll(3,5, 3,7, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 22.5f)}},
    // authored: same (4,4) (7,5); other (3,5) (from K(3,3) K(4,4) X(3,5) K(7,5))
    {0, Pick::First, 2, {KAll(4,4, 7,5), XAll(3,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,7, 23.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 25.0f)}},
    // authored: same (4,5); other (3,4) (4,4) (from K(3,3) K(4,5) X(3,4) X(4,4))
    {0, Pick::First, 2, {KAll(4,5), XAll(3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 20.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,2, 26.5f)}},
    // authored: same none; other (4,5) (5,3) (5,5) (from K(3,3) X(4,5) X(5,5) X(5,3))
    {0, Pick::First, 1, {XAll(4,5, 5,3, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,5, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,4, 23.0f)}},
    // authored: same (3,7) (6,3); other (3,6) (from K(3,3) K(3,7) X(3,6) K(6,3))
    {0, Pick::First, 2, {KAll(3,7, 6,3), XAll(3,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,6, 26.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,6, 24.0f)}},
    // authored: same (3,6); other (3,4) (4,4) (from K(3,3) K(3,6) X(3,4) X(4,4))
    {0, Pick::First, 2, {KAll(3,6), XAll(3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 20.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 25.5f)}},
    // authored: same (5,5) (6,3); other (3,4) (from K(3,3) K(5,5) X(3,4) K(6,3))
    {0, Pick::First, 2, {KAll(5,5, 6,3), XAll(3,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,6, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,6, 22.5f)}},
};

}  // namespace

const TreeRule kTree33Authored4{4, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

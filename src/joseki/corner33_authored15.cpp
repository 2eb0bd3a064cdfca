// The authored patterns of the 3-3 corner for 15 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (3,2) (3,4) (3,5) (4,5) (5,2); other (2,6) (3,6) (4,4) (4,6) (5,4) (5,6) (6,2) (6,3) (6,7) (from X(4,4) X(6,3) K(3,3) X(3,6) K(5,2) X(5,6) X(6,2) K(3,4) K(4,5) X(5,4) X(6,7) K(3,5) X(4,6) X(2,6) K(3,2))
    {0, Pick::First, 2, {KAll(3,2, 3,4, 3,5, 4,5, 5,2), XAll(2,6, 3,6, 4,4, 4,6, 5,4, 5,6, 6,2, 6,3, 6,7)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(1,3, 15.0f)}},
    // authored: same (3,4) (3,5) (3,7) (4,3) (4,7) (5,3) (5,6) (6,6) (7,6); other (4,4) (4,5) (4,6) (6,4) (6,5) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(5,6) K(7,6) X(4,5) X(4,6) K(3,7) K(4,7) K(4,3) K(5,3) X(6,5) K(6,6))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 3,7, 4,3, 4,7, 5,3, 5,6, 6,6, 7,6), XAll(4,4, 4,5, 4,6, 6,4, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,3, 25.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,4, 29.5f)}},
    // authored: same (3,4) (3,5) (3,6) (4,3) (5,3) (6,4) (7,4); other (2,5) (2,6) (4,4) (5,4) (5,6) (6,5) (7,6) (from K(3,3) X(4,4) K(4,3) X(5,4) X(2,5) K(5,3) K(6,4) K(3,4) X(5,6) K(3,5) X(2,6) X(6,5) K(7,4) X(7,6) K(3,6))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 3,6, 4,3, 5,3, 6,4, 7,4), XAll(2,5, 2,6, 4,4, 5,4, 5,6, 6,5, 7,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,7, 32.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,7, 17.0f)}},
    // authored: same (2,3) (2,4) (2,6) (3,5) (4,2) (5,6) (6,4) (7,3); other (3,2) (3,4) (4,3) (4,4) (6,2) (6,3) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4) K(6,4) X(3,2) K(2,3) X(6,3) K(4,2) K(7,3) X(4,3) K(2,4) X(6,2))
    {0, Pick::First, 2, {KAll(2,3, 2,4, 2,6, 3,5, 4,2, 5,6, 6,4, 7,3), XAll(3,2, 3,4, 4,3, 4,4, 6,2, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 16.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {X(TAVIK_FA)}, 1, {A(7,4, 21.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(7,4, 20.5f)}},
    // authored: same (3,4) (3,5) (3,6) (4,3) (5,3) (6,4) (7,4); other (2,5) (2,6) (4,4) (5,4) (5,6) (6,5) (7,5) (from K(3,3) X(4,4) K(4,3) X(5,4) X(2,5) K(5,3) K(6,4) K(3,4) X(5,6) K(3,5) X(2,6) X(6,5) K(7,4) X(7,5) K(3,6))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 3,6, 4,3, 5,3, 6,4, 7,4), XAll(2,5, 2,6, 4,4, 5,4, 5,6, 6,5, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,7, 32.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,7, 19.5f)}},
    // authored: same (2,3) (2,6) (3,5) (4,2) (5,6) (6,4) (7,6); other (2,4) (3,2) (3,4) (4,4) (5,3) (6,3) (7,3) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4) K(6,4) X(3,2) K(2,3) X(6,3) K(4,2) X(7,3) X(5,3) K(7,6) X(2,4))
    {0, Pick::First, 2, {KAll(2,3, 2,6, 3,5, 4,2, 5,6, 6,4, 7,6), XAll(2,4, 3,2, 3,4, 4,4, 5,3, 6,3, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,2, 26.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,2, 23.0f)}},
    // authored: same (3,4) (3,5) (3,7) (4,3) (4,7) (5,3) (5,6) (7,6); other (4,4) (4,5) (4,6) (6,3) (6,4) (6,5) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(5,6) K(7,6) X(4,5) X(4,6) K(3,7) K(4,7) K(4,3) K(5,3) X(6,5) X(6,3))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 3,7, 4,3, 4,7, 5,3, 5,6, 7,6), XAll(4,4, 4,5, 4,6, 6,3, 6,4, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,6, 22.0f)}},
    // authored: same (2,2) (2,5) (3,4) (4,4) (4,5) (7,5); other (2,6) (3,2) (3,5) (3,6) (4,2) (4,3) (4,6) (7,3) (from X(4,3) X(3,5) K(3,3) X(3,2) K(3,4) K(2,2) X(4,2) K(2,5) X(3,6) K(4,4) X(7,3) K(4,5) X(4,6) K(7,5) X(2,6))
    {0, Pick::First, 2, {KAll(2,2, 2,5, 3,4, 4,4, 4,5, 7,5), XAll(2,6, 3,2, 3,5, 3,6, 4,2, 4,3, 4,6, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 24.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,1, 27.5f)}},
    // authored: same (2,2) (2,4) (2,5) (3,4) (4,4) (4,5) (7,5); other (2,6) (3,2) (3,5) (3,6) (4,2) (4,3) (7,3) (from X(4,3) X(3,5) K(3,3) X(3,2) K(3,4) K(2,2) X(4,2) K(2,5) X(3,6) K(4,4) X(7,3) K(4,5) X(2,6) K(2,4) K(7,5))
    {0, Pick::First, 2, {KAll(2,2, 2,4, 2,5, 3,4, 4,4, 4,5, 7,5), XAll(2,6, 3,2, 3,5, 3,6, 4,2, 4,3, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,9, 33.0f)}},
    // authored: same (2,2) (2,5) (3,4) (4,4) (4,5) (7,5); other (2,4) (2,6) (3,2) (3,5) (3,6) (4,2) (4,3) (7,3) (from X(4,3) X(3,5) K(3,3) X(3,2) K(3,4) K(2,2) X(4,2) K(2,5) X(3,6) K(4,4) X(7,3) K(4,5) X(2,6) K(7,5) X(2,4))
    {0, Pick::First, 2, {KAll(2,2, 2,5, 3,4, 4,4, 4,5, 7,5), XAll(2,4, 2,6, 3,2, 3,5, 3,6, 4,2, 4,3, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,3, 18.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,3, 28.5f)}},
};

}  // namespace

const TreeRule kTree33Authored15{15, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

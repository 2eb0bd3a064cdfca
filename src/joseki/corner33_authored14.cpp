// The authored patterns of the 3-3 corner for 14 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (2,3) (2,4) (3,5) (4,3) (5,3) (6,4); other (3,4) (4,4) (4,7) (5,4) (7,3) (7,4) (7,5) (from X(4,4) K(3,3) X(3,4) K(4,3) X(5,4) K(5,3) X(7,5) X(7,3) K(2,3) K(2,4) X(4,7) K(3,5) K(6,4) X(7,4))
    {0, Pick::First, 2, {KAll(2,3, 2,4, 3,5, 4,3, 5,3, 6,4), XAll(3,4, 4,4, 4,7, 5,4, 7,3, 7,4, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,5, 23.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(6,5, 15.0f)}},
    // authored: same (3,4) (3,5) (4,5) (5,2); other (2,6) (3,6) (4,4) (4,6) (5,4) (5,6) (6,2) (6,3) (7,5) (from X(4,4) X(6,3) K(3,3) X(3,6) K(5,2) X(5,6) X(6,2) K(3,4) K(4,5) X(5,4) K(3,5) X(4,6) X(7,5) X(2,6))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,5, 5,2), XAll(2,6, 3,6, 4,4, 4,6, 5,4, 5,6, 6,2, 6,3, 7,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 31.5f)}},
    // authored: same (3,4) (3,5) (4,5) (5,2); other (2,6) (3,6) (4,4) (4,6) (5,4) (5,5) (5,6) (6,2) (6,3) (from X(4,4) X(6,3) K(3,3) X(3,6) K(5,2) X(5,6) X(6,2) K(3,4) K(4,5) X(5,4) K(3,5) X(5,5) X(4,6) X(2,6))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,5, 5,2), XAll(2,6, 3,6, 4,4, 4,6, 5,4, 5,5, 5,6, 6,2, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 31.5f)}},
    // authored: same (2,5) (2,6) (3,7) (4,3) (4,7); other (2,3) (2,4) (2,7) (3,5) (3,6) (4,4) (5,3) (5,4) (from X(4,4) X(3,6) K(3,3) K(4,3) X(5,4) X(5,3) K(2,5) X(3,5) X(2,4) X(2,3) K(2,6) X(2,7) K(3,7) K(4,7))
    {0, Pick::First, 2, {KAll(2,5, 2,6, 3,7, 4,3, 4,7), XAll(2,3, 2,4, 2,7, 3,5, 3,6, 4,4, 5,3, 5,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {X(TAVIK_FB)}, 1, {A(2,8, 25.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(2,8, 24.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,8, 18.5f)}},
    // authored: same (3,4) (3,5) (4,5) (5,2); other (2,6) (3,6) (4,4) (4,6) (5,4) (5,6) (6,2) (6,3) (6,7) (from X(4,4) X(6,3) K(3,3) X(3,6) K(5,2) X(5,6) X(6,2) K(3,4) K(4,5) X(5,4) X(6,7) K(3,5) X(4,6) X(2,6))
    {0, Pick::First, 2, {KAll(3,4, 3,5, 4,5, 5,2), XAll(2,6, 3,6, 4,4, 4,6, 5,4, 5,6, 6,2, 6,3, 6,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 22.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,2, 31.5f)}},
    // authored: same (2,2) (3,4) (3,5) (3,7) (5,6) (7,6); other (2,7) (3,6) (4,4) (4,5) (4,6) (4,7) (6,4) (from K(3,3) K(3,5) X(4,4) K(3,4) X(6,4) K(5,6) K(7,6) X(4,5) X(4,6) K(3,7) X(4,7) X(3,6) X(2,7) K(2,2))
    {0, Pick::First, 2, {KAll(2,2, 3,4, 3,5, 3,7, 5,6, 7,6), XAll(2,7, 3,6, 4,4, 4,5, 4,6, 4,7, 6,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,8, 20.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,8, 19.0f)}},
    // authored: same (2,3) (2,4) (2,6) (3,5) (4,2) (5,6) (6,4) (7,3); other (3,2) (3,4) (4,3) (4,4) (6,3) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4) K(6,4) X(3,2) K(2,3) X(6,3) K(4,2) K(7,3) X(4,3) K(2,4))
    {0, Pick::First, 2, {KAll(2,3, 2,4, 2,6, 3,5, 4,2, 5,6, 6,4, 7,3), XAll(3,2, 3,4, 4,3, 4,4, 6,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,2, 17.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,2, 27.0f)}},
    // authored: same (2,6) (2,7) (3,5) (5,6) (5,7) (6,4); other (2,3) (2,5) (3,2) (3,4) (3,6) (3,7) (4,4) (from K(3,3) K(3,5) X(4,4) K(2,6) K(5,6) X(3,4) K(6,4) X(3,2) X(2,3) X(2,5) X(3,6) K(2,7) X(3,7) K(5,7))
    {0, Pick::First, 2, {KAll(2,6, 2,7, 3,5, 5,6, 5,7, 6,4), XAll(2,3, 2,5, 3,2, 3,4, 3,6, 3,7, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,8, 20.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(2,8, 18.5f)}},
    // authored: same (2,2) (2,5) (3,4) (4,4) (4,5); other (2,6) (3,2) (3,5) (3,6) (4,2) (4,3) (4,6) (7,3) (from X(4,3) X(3,5) K(3,3) X(3,2) K(3,4) K(2,2) X(4,2) K(2,5) X(3,6) K(4,4) X(7,3) K(4,5) X(4,6) X(2,6))
    {0, Pick::First, 2, {KAll(2,2, 2,5, 3,4, 4,4, 4,5), XAll(2,6, 3,2, 3,5, 3,6, 4,2, 4,3, 4,6, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 33.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,5, 34.0f)}},
    // authored: same (2,2) (2,5) (3,4) (4,4) (4,5) (7,5); other (2,6) (3,2) (3,5) (3,6) (4,2) (4,3) (7,3) (from X(4,3) X(3,5) K(3,3) X(3,2) K(3,4) K(2,2) X(4,2) K(2,5) X(3,6) K(4,4) X(7,3) K(4,5) X(2,6) K(7,5))
    {0, Pick::First, 2, {KAll(2,2, 2,5, 3,4, 4,4, 4,5, 7,5), XAll(2,6, 3,2, 3,5, 3,6, 4,2, 4,3, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,7, 15.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,6, 26.0f)}},
    // authored: same (2,3) (3,5) (4,4) (4,6) (4,7); other (2,4) (3,4) (4,3) (5,3) (5,4) (5,6) (5,7) (6,5) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5) X(2,4) K(2,3) X(6,5) K(4,6) X(5,6) K(4,7) X(5,7) X(5,4))
    {0, Pick::First, 2, {KAll(2,3, 3,5, 4,4, 4,6, 4,7), XAll(2,4, 3,4, 4,3, 5,3, 5,4, 5,6, 5,7, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,5, 32.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,5, 35.0f)}},
    // authored: same (2,2) (2,4) (2,5) (3,4) (4,4) (4,5); other (2,6) (3,2) (3,5) (3,6) (4,2) (4,3) (7,3) (from X(4,3) X(3,5) K(3,3) X(3,2) K(3,4) K(2,2) X(4,2) K(2,5) X(3,6) K(4,4) X(7,3) K(4,5) X(2,6) K(2,4))
    {0, Pick::First, 2, {KAll(2,2, 2,4, 2,5, 3,4, 4,4, 4,5), XAll(2,6, 3,2, 3,5, 3,6, 4,2, 4,3, 7,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,5, 13.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,6, 26.0f)}},
    // authored: same (2,3) (3,5) (4,6) (4,7); other (2,4) (3,4) (4,3) (4,5) (5,3) (5,4) (5,6) (5,7) (6,5) (from X(4,3) K(3,3) K(4,4) X(3,4) X(5,3) K(3,5) X(2,4) K(2,3) X(6,5) K(4,6) X(5,6) K(4,7) X(5,7) X(5,4) X(4,5))
    {0, Pick::First, 2, {KAll(2,3, 3,5, 4,6, 4,7), XAll(2,4, 3,4, 4,3, 4,5, 5,3, 5,4, 5,6, 5,7, 6,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,6, 25.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,8, 14.0f)}},
};

}  // namespace

const TreeRule kTree33Authored14{14, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

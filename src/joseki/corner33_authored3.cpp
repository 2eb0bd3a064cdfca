// The authored patterns of the 3-3 corner for 3 stones, one part per
// whole-corner position. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: same (4,3); other (4,4) (from X(4,4) K(3,3) K(4,3))
    {0, Pick::First, 2, {KAll(4,3), XAll(4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,4, 17.5f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 3, {K(8,3, 8,4, 9,3, 9,4, 10,3, 10,4, 11,3, 11,4), N8eq(10,3, 1), N4eq(10,3, 1)}, 1, {A(5,4, 28.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(5,4, 27.0f)}},
    // authored: same none; other (3,4) (4,4) (from X(4,4) K(3,3) X(3,4))
    {0, Pick::First, 1, {XAll(3,4, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 26.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,2, 23.0f)}},
    // authored: same (5,4); other (3,5) (from K(3,3) X(3,5) K(5,4))
    {0, Pick::First, 2, {KAll(5,4), XAll(3,5)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 4, {X(3,8, 4,8, 3,9, 4,9, 3,10, 4,10, 3,11, 4,11, 3,12, 4,12), N8eq(3,9, 0), N4eq(3,9, 0), Seq(3,9, 0)}, 1, {A(3,7, 19.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,7, 18.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {N8eq(3,11, 1)}, 1, {A(3,8, 19.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,8, 18.5f)}},
    // authored: same (4,4); other (4,3) (from X(4,3) K(3,3) K(4,4))
    {0, Pick::First, 2, {KAll(4,4), XAll(4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(5,3, 22.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,4, 28.0f)}},
    // authored: same (4,3); other (3,7) (from K(3,3) K(4,3) X(3,7))
    {0, Pick::First, 2, {KAll(4,3), XAll(3,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,3, 16.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 4, {K(3,8, 4,8, 3,9, 4,9, 3,10, 4,10, 3,11, 4,11, 3,12, 4,12), N8eq(3,10, 1), N4eq(3,10, 1), Seq(3,10, 0)}, 1, {A(3,10, 20.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,10, 19.0f)}},
    // authored: same none; other (2,4) (4,3) (from K(3,3) X(4,3) X(2,4))
    {0, Pick::First, 1, {XAll(2,4, 4,3)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,4, 25.0f)}},
    // authored: same none; other (3,4) (5,5) (from K(3,3) X(3,4) X(5,5))
    {0, Pick::First, 1, {XAll(3,4, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 26.5f)}},
    // authored: same none; other (3,4) (4,6) (from K(3,3) X(3,4) X(4,6))
    {0, Pick::First, 1, {XAll(3,4, 4,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 26.5f)}},
    // authored: same none; other (3,4) (5,4) (from K(3,3) X(3,4) X(5,4))
    {0, Pick::First, 1, {XAll(3,4, 5,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(2,4, 21.0f)}},
    // authored: same none; other (2,4) (3,6) (from K(3,3) X(3,6) X(2,4))
    {0, Pick::First, 1, {XAll(2,4, 3,6)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(6,3, 21.5f)}},
    // authored: same none; other (3,4) (3,7) (from K(3,3) X(3,4) X(3,7))
    {0, Pick::First, 1, {XAll(3,4, 3,7)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,3, 21.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 24.5f)}},
    // authored: same (2,4) (4,5); other  (from K(3,3) K(4,5) K(2,4))
    {0, Pick::First, 1, {KAll(2,4, 4,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(7,5, 16.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,7, 15.0f)}},
    // authored: same none; other (3,5) (4,4) (from K(3,3) X(4,4) X(3,5))
    {0, Pick::First, 1, {XAll(3,5, 4,4)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 24.0f)}},
    // authored: same (4,4); other (2,4) (from K(3,3) K(4,4) X(2,4))
    {0, Pick::First, 2, {KAll(4,4), XAll(2,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(9,3, 18.0f)}},
      {1, Pick::First, 1, {XMove}, 0, {}},
        {2, Pick::Every, 1, {N8eq(3,7, 1)}, 1, {A(2,3, 20.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(2,3, 19.5f)}},
    // authored: same (3,5); other (2,4) (from K(3,3) K(3,5) X(2,4))
    {0, Pick::First, 2, {KAll(3,5), XAll(2,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(3,4, 25.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(3,4, 28.0f)}},
    // authored: same (6,4); other (3,4) (from K(3,3) K(6,4) X(3,4))
    {0, Pick::First, 2, {KAll(6,4), XAll(3,4)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 2, {N8eq(7,3, 1), N4eq(7,3, 1)}, 1, {A(4,3, 21.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,3, 24.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(4,3, 26.5f)}},
    // authored: same (5,5); other (4,6) (from K(3,3) K(5,5) X(4,6))
    {0, Pick::First, 2, {KAll(5,5), XAll(4,6)}, 0, {}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,8, 16.0f)}},
    // authored: same (3,4) (5,5); other  (from K(3,3) K(3,4) K(5,5))
    {0, Pick::First, 1, {KAll(3,4, 5,5)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(8,5, 17.0f)}},
    // authored: same (4,5); other (3,4) (from K(3,3) K(4,5) X(3,4))
    {0, Pick::First, 2, {KAll(4,5), XAll(3,4)}, 0, {}},
      {1, Pick::Every, 1, {KMove}, 1, {A(4,4, 27.0f)}},
    // authored: same (3,4) (6,3); other  (from K(3,3) K(3,4) K(6,3))
    {0, Pick::First, 1, {KAll(3,4, 6,3)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 5, {X(8,3, 8,4, 9,3, 9,4, 10,3, 10,4, 11,3, 11,4), N8eq(9,3, 0), N4eq(9,3, 0), N4eq(8,3, 0), Seq(8,3, 0)}, 2, {A(6,5, 21.5f), A(6,4, 20.5f)}},
        {2, Pick::Every, 0, {}, 2, {A(6,5, 20.5f), A(6,4, 20.5f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(8,4, 15.5f)}},
};

}  // namespace

const TreeRule kTree33Authored3{3, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

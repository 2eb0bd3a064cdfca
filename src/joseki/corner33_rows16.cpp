// The whole-corner rule of the 3-3 corner for 16 stones (pictures 16A and 16B). Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // an other stone on (4,4) first
    {0, Pick::Every, 1, {X(4,4)}, 0, {}},
      // pattern 16A, whoever is to move
      {1, Pick::Every, 2, {KAll(2,3, 2,4, 3,6, 5,2, 5,3, 5,4, 6,5), XAll(2,5, 3,4, 3,5, 4,4, 5,5, 6,2, 6,3, 6,4)}, 1, {A(5,6, 35.0f)}},
      // pattern 16B
      {1, Pick::First, 2, {KAll(3,2, 3,4, 4,2, 5,3, 5,4, 7,3), XAll(2,4, 3,5, 3,6, 4,3, 4,4, 4,5, 5,2, 6,2, 6,3)}, 0, {}},
        {2, Pick::Every, 1, {KMove}, 1, {A(6,4, 29.0f)}},
        {2, Pick::Every, 1, {XMove}, 1, {A(6,5, 29.0f)}},
};

}  // namespace

const TreeRule kTree33Rule16{16, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

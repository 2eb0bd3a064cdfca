// The whole-corner rule of the 3-3 corner for 17 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/corner33.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // pattern 16A with an other stone on (5,6)
    {0, Pick::First, 2, {KAll(2,3, 2,4, 3,6, 5,2, 5,3, 5,4, 6,5), XAll(2,5, 3,4, 3,5, 4,4, 5,5, 6,2, 6,3, 6,4, 5,6)}, 0, {}},
      {1, Pick::First, 1, {KMove}, 0, {}},
        {2, Pick::Every, 1, {K(TAVIK_FA)}, 1, {A(7,5, 32.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,3, 32.0f)}},
      {1, Pick::Every, 1, {XMove}, 1, {A(5,1, 32.0f)}},
};

}  // namespace

const TreeRule kTree33Rule17{17, {3, 3}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

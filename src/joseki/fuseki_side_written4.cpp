// The written patterns of the half board for 4 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // own none; opponent's (3,3) (4,6) (15,3) (17,4)
    {0, Pick::Every, 1, {XAll(3,3, 4,6, 15,3, 17,4)}, 1, {A(9,3, 22.0f)}},
};

}  // namespace

const TreeRule kSideWritten4{4, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

// The written patterns of the half board for 7 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // own (5,4) (6,3) (7,4); opponent's (3,4) (3,6) (4,3) (5,3)
    {0, Pick::Every, 2, {KAll(5,4, 6,3, 7,4), XAll(3,4, 3,6, 4,3, 5,3)}, 1, {A(11,3, 24.5f)}},
};

}  // namespace

const TreeRule kSideWritten7{7, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

// The written patterns of the half board for 10 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // own (4,4) (4,6) (5,3) (9,4) (12,3); opponent's (6,3) (6,4) (8,3) (14,4) (17,3)
    {0, Pick::Every, 2, {KAll(4,4, 4,6, 5,3, 9,4, 12,3), XAll(6,3, 6,4, 8,3, 14,4, 17,3)}, 1, {A(9,3, 25.5f)}},
};

}  // namespace

const TreeRule kSideWritten10{10, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

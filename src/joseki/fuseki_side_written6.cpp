// The written patterns of the half board for 6 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // own (10,3); opponent's (3,3) (4,6) (12,3) (16,3) (16,5)
    {0, Pick::Every, 2, {KAll(10,3), XAll(3,3, 4,6, 12,3, 16,3, 16,5)}, 1, {A(7,3, 25.0f)}},
};

}  // namespace

const TreeRule kSideWritten6{6, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

// The written patterns of the half board for 5 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // own (3,4) (5,3) (10,3); opponent's (16,6) (17,3)
    {0, Pick::Every, 2, {KAll(3,4, 5,3, 10,3), XAll(16,6, 17,3)}, 1, {A(13,3, 17.0f)}},
};

}  // namespace

const TreeRule kSideWritten5{5, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

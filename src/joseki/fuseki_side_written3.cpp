// The written patterns of the half board for 3 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // own (17,4); opponent's (3,5) (15,4)
    {0, Pick::Every, 2, {KAll(17,4), XAll(3,5, 15,4)}, 1, {A(15,3, 18.0f)}},
};

}  // namespace

const TreeRule kSideWritten3{3, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

// The written patterns of the half board for 8 stones. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // the side position of the picture, the eighth stone in the right corner area
    {0, Pick::Every, 6, {XAll(3,4, 5,3, 4,3), KAll(5,4, 6,3, 7,4), X(3,6, 4,5, 4,6), NoK(4,4), NoX(3,3), Any(16,4, 16,3, 17,4, 17,3, 15,4, 15,3, 16,5, 17,5)}, 1, {A(11,3, 26.0f)}},
    // the other written pattern of this count
    {0, Pick::Every, 8, {K(4,4), X(16,3), X(16,5, 17,5), K(10,3, 10,4), K(13,3), X(6,3), K(5,3), X(6,4, 6,5)}, 1, {A(4,6, 27.0f)}},
};

}  // namespace

const TreeRule kSideWritten8{8, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik

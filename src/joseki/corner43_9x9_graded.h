// The graded sub-trees of the 9x9 4-3 corner rules, G1 onward for each stone
// count, walked after their rows' conditions hold.
#pragma once

#include "joseki/corner_tree.h"

namespace tavik {

// The graded sub-tree of the nodes for the rule of `stones` stones.
template <const auto& Nodes>
constexpr TreeRule graded(int stones) {
  return TreeRule{stones, {4, 3}, tree_nodes<Nodes>, static_cast<int>(std::size(Nodes))};
}

extern const TreeRule kGraded4[17];
extern const TreeRule kGraded5[11];
extern const TreeRule kGraded6[24];
extern const TreeRule kGraded7[19];
extern const TreeRule kGraded8[7];
extern const TreeRule kGraded9[2];
extern const TreeRule kGraded10[6];
extern const TreeRule kGraded12[2];
extern const TreeRule kGraded14[1];

}  // namespace tavik

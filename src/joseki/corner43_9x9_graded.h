// The graded sub-trees of the 9x9 4-3 corner rules, G1 onward for each stone
// count, walked after their rows' conditions hold.
#pragma once

#include "joseki/corner_tree.h"

namespace tavik {

extern const TreeRule kGraded4[17];
extern const TreeRule kGraded5[11];
extern const TreeRule kGraded6[24];

}  // namespace tavik

// The half-board opening rules in the tree form of the wide corner rules: the
// stones are read against the colour to move (K own, X the opponent's), the
// influence as the side to move sees it. For each stone count the written
// patterns and, apart from them, the patterns authored within the family's limits.
#pragma once

#include "joseki/corner_tree.h"

namespace tavik {

// The written rule for 2 stones.
extern const TreeRule kSideRule2;
// The written patterns for 3 to 10 stones.
extern const TreeRule kSideWritten3;
extern const TreeRule kSideWritten4;
extern const TreeRule kSideWritten5;
extern const TreeRule kSideWritten6;
extern const TreeRule kSideWritten7;
extern const TreeRule kSideWritten8;
extern const TreeRule kSideWritten9;
extern const TreeRule kSideWritten10;
// The authored patterns for 3 to 10 stones.
extern const TreeRule kSideAuthored3;
extern const TreeRule kSideAuthored4;
extern const TreeRule kSideAuthored5;
extern const TreeRule kSideAuthored6;
extern const TreeRule kSideAuthored7;
extern const TreeRule kSideAuthored8;
extern const TreeRule kSideAuthored9;
extern const TreeRule kSideAuthored10;

// The written and the authored rule of a stone count 2..20 (empty where the
// count has none), for the figures and the tests.
const TreeRule& fuseki_side_written(int stones);
const TreeRule& fuseki_side_authored(int stones);

}  // namespace tavik

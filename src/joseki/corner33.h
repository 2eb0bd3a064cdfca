// The corner rules keyed on the 3-3 point, in the tree form of the wide corner
// rules: for each stone count the patterns written with the family and,
// apart from them, the patterns authored within the family's limits.
#pragma once

#include "joseki/corner_tree.h"

namespace tavik {

// The lone key stone, and the key stone with one more stone.
extern const TreeRule kTree33Rule1;
extern const TreeRule kTree33Rule2;
// The two whole-corner rules for 16 and 17 stones.
extern const TreeRule kTree33Rule16;
extern const TreeRule kTree33Rule17;
// The written whole-corner patterns for 8 to 15 stones, by stone count
// (an empty rule where none is written).
extern const TreeRule kTree33Written8;
extern const TreeRule kTree33Written9;
extern const TreeRule kTree33Written10;
extern const TreeRule kTree33Written11;
extern const TreeRule kTree33Written12;
extern const TreeRule kTree33Written13;
extern const TreeRule kTree33Written14;
extern const TreeRule kTree33Written15;
// The authored patterns for 3 to 15 stones.
extern const TreeRule kTree33Authored3;
extern const TreeRule kTree33Authored4;
extern const TreeRule kTree33Authored5;
extern const TreeRule kTree33Authored6;
extern const TreeRule kTree33Authored7;
extern const TreeRule kTree33Authored8;
extern const TreeRule kTree33Authored9;
extern const TreeRule kTree33Authored10;
extern const TreeRule kTree33Authored11;
extern const TreeRule kTree33Authored12;
extern const TreeRule kTree33Authored13;
extern const TreeRule kTree33Authored14;
extern const TreeRule kTree33Authored15;

// The written and the authored rule of a stone count 1..17 (an empty rule
// where the count has none), for the figures and the tests.
const TreeRule& corner33_written(int stones);
const TreeRule& corner33_authored(int stones);

}  // namespace tavik

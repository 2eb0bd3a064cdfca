// The rules of the 7x7 4-4 family for the crowded corners, 10 to 18 stones:
// blocks of exact positions, each block opened by the stones it needs.
#pragma once

#include "joseki/corner_tree.h"

namespace tavik {

extern const TreeRule kTree44Rule10;
extern const TreeRule kTree44Rule11;
extern const TreeRule kTree44Rule12;
extern const TreeRule kTree44Rule13;
extern const TreeRule kTree44Rule14;
extern const TreeRule kTree44Rule15;
extern const TreeRule kTree44Rule16;
extern const TreeRule kTree44Rule17;
extern const TreeRule kTree44Rule18;

}  // namespace tavik

// The rules of the 7x7 4-4 family for 7 to 9 stones, in the tree form.
#pragma once

#include "joseki/corner_tree.h"

namespace tavik {

extern const TreeRule kTree44Rule7;
extern const TreeRule kTree44Rule8;
extern const TreeRule kTree44Rule9;

}  // namespace tavik

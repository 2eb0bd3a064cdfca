// Stand-ins for the type rules not built yet. What they do not do yet: match
// any shape; they write nothing into either map.
#include "shapes/type_map.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Cuts an enemy group apart; the stand-in matches none.
void type_rule_split_enemy(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch) {}
// Connects or cuts a diagonal pair; the stand-in matches none.
void type_rule_diagonal_connect(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map,
                                MoveMap scratch) {}

}  // namespace tavik

#include "groups/standin_attack_values.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// How little the group has to fear from the enemy groups around it; the stand-in gives the neutral 1.0.
float mal_attack_value(GoEngine& e, int mal) { return 1.0f; }

// Keeps the best map value over each group's zone; the stand-in keeps none.
void mal_point_map_pass(GoEngine& e, MoveMap rec, MoveMap pierce, MoveMap kill, MoveMap conn, MoveMap type, float connf[20][20]) {}

}  // namespace tavik

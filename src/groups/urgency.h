// Group urgency: the value of playing each point for a group whose life is in
// question (the group's point_value_grid), and the level-5 correction of its
// eye space by the best counter-move.
#pragma once

#include "board/engine.h"

namespace tavik {

// Re-reads the group's life code and refills its point_value_grid with its
// defence points (a group of the side to move) or its attack points.
void eval_mal_urgency(GoEngine& e, int mal);
// Raises the grid of the enemy groups around chain dol at (x,y) when dol is of the side to move.
void mark_enemy_mal_point_value(GoEngine& e, int dol, int x, int y);
// The same when dol is of the opponent of the side to move.
void mark_enemy_mal_point_value2(GoEngine& e, int dol, int x, int y);

}  // namespace tavik

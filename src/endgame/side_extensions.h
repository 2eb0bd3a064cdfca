// Extensions along a side from the engine's third-line stones that stand in
// a wall of two across the side: a jump on line 3 or a point on line 4, by the
// size and safety of the own group and the weakness of an enemy group further along.
#pragma once

#include "board/engine.h"
#include "endgame/side_values.h"

namespace tavik {

// Raises the map at the side extensions of own third-line wall stones at positions 4 to 16 of every side.
void eval_side_extensions(GoEngine& e, MoveMap map, float weight);

// The extension from the own third-line stone at position p of one side, walking one way (W the scaled weight).
void third_line_ext_x1_up(GoEngine& e, int p, MoveMap map, float w);
void third_line_ext_x1_down(GoEngine& e, int p, MoveMap map, float w);
void third_line_ext_x19_up(GoEngine& e, int p, MoveMap map, float w);
void third_line_ext_x19_down(GoEngine& e, int p, MoveMap map, float w);
void third_line_ext_y1_up(GoEngine& e, int p, MoveMap map, float w);
void third_line_ext_y1_down(GoEngine& e, int p, MoveMap map, float w);
void third_line_ext_y19_up(GoEngine& e, int p, MoveMap map, float w);
void third_line_ext_y19_down(GoEngine& e, int p, MoveMap map, float w);

// The one routine of the eight: the frame maps (line, offset) to the board.
void side_extension_variant(GoEngine& e, Edge edge, int s, int p, MoveMap map, float w);

}  // namespace tavik

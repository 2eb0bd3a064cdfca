// The cut-shape pass over the candidates: a candidate between an own stone and
// a two-liberty enemy chain, diagonal to a second enemy stone, moves to the
// cut or the push-through one point away when the shape is confirmed.
#pragma once

#include "board/engine.h"

namespace tavik {

// Moves candidates of the cut shape to the better cut or push-through point and raises their values.
void cut_shape_pass(GoEngine& e, int vals[], int xs[], int ys[], MoveMap map);

// Raises vals[k] by the kind of cut shape found (1 to 4), its flag and the tiger's-mouth liberties ha, hb.
void cut_shape_scale(GoEngine& e, int kind, int k, int flag, int ha, int hb, int vals[]);

// Whether no chain next to the enemy chain is a weak two-liberty chain (status below 3).
bool cut_target_safe(GoEngine& e, int dol);

}  // namespace tavik

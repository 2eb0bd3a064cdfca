// The move comment: a code for the local shape that the last moves or the
// chosen move make, kept in move_comment (nothing in the engine reads it).
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Scans the windows of the points 2..18 for cur_side: mode 0 comments the last
// and the previous move, mode 1 the chosen move; the last rule that matches
// sets move_comment. The map is handed through to the rules and not read.
void move_comment_scan(GoEngine& e, int mode, MoveMap map);
// The comment rules of the mode in one orientation of the window, then the empty hook slots.
void comment_rules_dispatch(GoEngine& e, int mode, const ShapeWindow& w, MoveMap map);
// The comment rules at the last move (X, Y) = the window centre.
void last_move_comment_rules(GoEngine& e, const ShapeWindow& w);
// The comment rules at the move before the last.
void previous_move_comment_rules(GoEngine& e, const ShapeWindow& w);
// The comment rules at the chosen move.
void chosen_move_comment_rules(GoEngine& e, const ShapeWindow& w);
// Whether (x,y) is a reference point of the mode's rules: the last or the
// previous move for mode 0, the chosen move for mode 1. Elsewhere no rule matches.
bool comment_reference_point(const GoEngine& e, int mode, int x, int y);
// An empty slot for further comment rules.
void comment_rule_hook(GoEngine& e, int mode, const ShapeWindow& w, MoveMap map);
// The area of group m by the corner, side or centre points its zone marks:
// 1, 3, 7, 9 for the corners, 2, 4, 6, 8 for the sides, else 5.
int group_kind_code(GoEngine& e, int m);

}  // namespace tavik

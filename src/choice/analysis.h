// The position analysis before every choice: the chain layer refreshed, the
// groups rebuilt from the chains, every group's life, worth and safety judged,
// the joseki map filled, and an urgent move or an opening-book point that may
// end the think at once.
#pragma once

#include "board/engine.h"

namespace tavik {

// Brings the stone forces, the strong-stone planes, the tiger's-mouth
// liberties, the chain safety and the chains' move lists up to date.
void refresh_chain_layer(GoEngine& e);

// Analyses the position for the think and fills the jung map; may set
// urgent_move_flag with the move in chosen_x, chosen_y.
void analyse_position(GoEngine& e, MoveMap jung);

// Analyses the position for a territory count: the same analysis without the
// urgent local move, the joseki map and the book shortcut.
void analyse_for_score(GoEngine& e);

// Hands every group's safety to each of its chains, which carry it into the next analysis.
void dump_groups(GoEngine& e);

// The opening-book shortcut: while the move number is at most 15 at levels 1
// and 2, or at most 10 at levels 3 and 4, the playable empty point with the
// strictly greatest jung value of at least 10 becomes the move (urgent_move_flag).
bool opening_book_shortcut(GoEngine& e, MoveMap jung);

// The worth of a group at level 1, from its eye space alone.
float level1_gung(float eye_space);

}  // namespace tavik

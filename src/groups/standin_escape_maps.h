// Stand-in for the escape maps. What it does not do yet: any escape value.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the escape values of the own weak groups; the stand-in writes none.
void make_esc_map(GoEngine& e, MoveMap esc);

// Fills the escape values of the enemy's weak groups; the stand-in writes none.
void make_esc2_map(GoEngine& e, MoveMap esc2);

}  // namespace tavik

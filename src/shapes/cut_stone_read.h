// The capture read of a cut stone that a shape rule plays on the window
// centre. The eight orientations of one window see the same board, and the
// rules of two orientations that mirror each other across the centre's
// diagonal play the same stone and read the same chain; the read of the
// later one is answered from the earlier when nothing the search reads can
// have changed in between.
#pragma once

#include <cstdint>

#include "board/engine.h"

namespace tavik {

// Whether the opponent of o, moving first, captures chain d, read in a shape
// window right after o's stone on (x,y), the only trial stone of the rule
// now running. Sets the search weights around d and leaves
// search_result, search_best_x/y, the found set and the face list as the
// search leaves them.
bool cut_stone_captured(GoEngine& e, int x, int y, int o, int d);
// Starts the rules of a new shape window and answers the window they
// interrupt (0 outside a window); end_shape_window gives it back.
std::uint32_t begin_shape_window(GoEngine& e);
// Ends the rules of the window begun by begin_shape_window, back in the window outer.
void end_shape_window(GoEngine& e, std::uint32_t outer);

}  // namespace tavik

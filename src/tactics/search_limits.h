// The limits that keep the capture/escape search small: the deepest depth it
// reads, how many moves a node at a given depth may try, and how many of a
// node's sorted candidates are worth trying at all.
#pragma once

#include "board/engine.h"

namespace tavik {

// The deepest depth a search of the mode reads at the engine's level.
int search_max_depth(GoEngine& e, int mode);
// The width of a node of a mode-1 search at the current depth, into widths[deep].
void set_width_mode1(GoEngine& e, int widths[]);
// The width of a node of a mode-2 search at the current depth, into widths[deep].
void set_width_mode2(GoEngine& e, int widths[]);
// The width of a node of a search of mode 3 or more at the current depth, into widths[deep].
void set_width_mode3(GoEngine& e, int widths[]);
// How many of the leading candidates of the node (at most n) are worth trying.
int count_worth_trying(GoEngine& e, int mode, int n);
// The playing level of the engine.
int get_level(GoEngine& e);

}  // namespace tavik

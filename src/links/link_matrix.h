// The two drivers of the chain link matrix: the whole-board build with its
// symmetrising step and refining passes, and the one-chain update after a move.
#pragma once

#include "board/engine.h"

namespace tavik {

// Rebuilds the connection strength between every pair of chains: every
// chain's row, made symmetric, then the relink, cut-point, indirect and
// second-line passes.
void build_dol_links(GoEngine& e);

// Recomputes one chain's row and column after a move changed it, then its second-line links.
void update_dol_links(GoEngine& e, int dol);

}  // namespace tavik

// Stand-ins for the capture search entry points that the eye readers of the
// group building call. They keep the contract of the real search (result in
// search_result: 7 lives, -7 captured, -1 ko, 0 undecided; nothing for an
// empty or unknown chain; the board as before) without reading any moves.
#pragma once

#include "board/engine.h"

namespace tavik {

// Reads whether the chain lives with mover to play first; the result is left in search_result.
void search_dol(GoEngine& e, int dol, int mover, int mode, int flag);
// Rebuilds the relevance weights of the chains for the next capture read of dol.
void mark_related_dols(GoEngine& e, int dol);

}  // namespace tavik

// The candidate moves of a capture/escape search node: the per-node reset,
// the admission of one point, and the generator that offers the points
// around the chains that matter, scores each once, applies the candidate
// rules and sorts the table best first.
#pragma once

#include "board/engine.h"

namespace tavik {

// Connection points through a tiger's mouth kept by one node (1-based).
inline constexpr int kConnectionCap = kPointListCap;

// Clears the node at the current depth: no pass yet, the leading values
// marked not to be played, nothing offered, no ko point.
void reset_search_moves(GoEngine& e, MoveMap visited, int passed[], int n);
// Builds, re-values and sorts the candidate table of the node from the
// relevant chains relevant[1..n].
void gen_search_moves(GoEngine& e, const int relevant[], int n, int dol, MoveMap visited);
// Offers (x,y) at the node: scores it once and admits it unless it may not be played.
void add_search_move(GoEngine& e, int x, int y, int dol, MoveMap visited, int& count);
// Whether a stone of colour at (x,y) would fill its own eye beside a ko stone.
bool is_ko_eye_fill(GoEngine& e, int dol, int x, int y, int colour);

}  // namespace tavik

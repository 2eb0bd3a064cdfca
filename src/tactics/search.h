// The capture/escape search: whether one chain (the target) can be captured
// or can escape, read by trial stones that the two sides play alternately
// around it, a few ordered candidates per node, within the depth and width
// limits of the level and mode. Results, from the target's side:
// 7 it lives, -7 it is captured, 0 open within the limits, -1 a ko.
//
// The search is a loop over explicit per-depth arrays; the trial stone of
// depth d stands in save slot d. It leaves the board, cur_side and the
// relevance weights as it found them.
#pragma once

#include "board/engine.h"

namespace tavik {

// Search result codes.
inline constexpr int kSearchLives = 7;
inline constexpr int kSearchDies = -7;
inline constexpr int kSearchOpen = 0;
inline constexpr int kSearchKo = -1;
// The mark of a pass in the search path and in the best move.
inline constexpr int kSearchPass = 10000;
// Moves a node keeps, 1-based.
inline constexpr int kSearchWidthCap = 17;  // entries 1..16

// Reads whether chain dol can be captured (colour the attacker moving first)
// or can escape (colour its owner). Leaves the code in search_result and the
// best first move in search_best_x/y; with flag 1 also every successful first
// move in the killing or saving lists.
void search(GoEngine& e, int dol, int colour, int mode, int flag);
// Applies the result r of a move of the node at the current depth to that node.
void record_search_result(GoEngine& e, int dol, int r, int flag, int& kill_counter, int& save_counter,
                          int node_width[], int node_result[]);
// 2 when both colours have retaken a ko on the path to the current depth, else 0.
int ko_fight_on_path(GoEngine& e, const int ko_taker[]);
// Whether the ko at (x,y) is worth more to colour than the target.
bool pe7(GoEngine& e, int x, int y, int colour, int dol);
// Whether a kept move (x,y) of the mover at the current depth retakes a ko.
bool is_ko_retake(GoEngine& e, int x, int y, int mover);
// Which colour alone retook kos on the path: 0 none, 1 or -1, 1 when both did.
int count_pe(GoEngine& e, const int ko_taker[]);
// Settles an open result r by the colour that alone retook kos on the path.
int settle_open_by_ko(GoEngine& e, int dol, int r, const int ko_taker[]);

}  // namespace tavik

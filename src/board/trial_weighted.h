// Weighted trial stones: the trial stones of the capture/escape search. They
// are the plain trial stones of trial.h that also keep the relevance weights
// (dol_weight) of the chains around the trial point current by the weight
// rules of the search, and put those weights back on the take-back.
//
// Between fmake_do_capture and recover_w with the same point and slot the
// weights around the point follow the rules; recover_w restores the weights of
// the recounted chains and of the chains on the 21 points saved around the
// stone. A refused stone places nothing and its take-back changes nothing.
#pragma once

#include "board/engine.h"

namespace tavik {

// Plays a weighted trial stone of colour at (x,y) into the slot, chain naming
// the chain read by the search (its id survives any merge). Returns the stones
// of that chain the stone captures at once (the chain in atari, an enemy of
// colour, next to the point), else 0; 0 and nothing played when refused.
int fmake_do_capture(GoEngine& e, int x, int y, int chain, int colour, int slot);
// Takes back the weighted trial stone at (x,y) of the slot, weights included.
void recover_w(GoEngine& e, int x, int y, int slot);
// The board and chain step of a weighted trial stone, with the weight update
// of a stone that joins a chain.
void fmake_dol_core_w(GoEngine& e, int x, int y, int keep, int colour, int slot);
// Joins a weighted trial stone to a neighbour chain (smaller id survives a
// merge, keep first) and applies the weight rules of joins and merges.
void fmerge_dol_w(GoEngine& e, int x, int y, int nx, int ny, int keep);
// The capture step of a weighted trial stone: chains that come out with three
// or more liberties drop to a small weight.
void fchange_side_w(GoEngine& e, int x, int y, int slot, int colour);
// Saves the slot state before a weighted trial stone, the weights of the
// chains on the 21 points around (x,y) included.
void data_save_w(GoEngine& e, int x, int y, int slot);

}  // namespace tavik

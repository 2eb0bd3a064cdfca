// The saving and killing moves of the chains in danger, widened by capture
// reads, and the rescue worth of own chains in danger: what the opponent's
// killing moves would cost besides the chain itself.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds to the saving lists of own chains in danger and the killing lists of enemy chains the moves a capture read confirms.
void collect_saving_moves(GoEngine& e);

// Raises the worth of every own chain in danger by the ataris and cuts the opponent's killing moves would bring.
void dol_rescue_values(GoEngine& e);

// The loss from a cut at (px,py) that the enemy stone on (x,y) prepares against the chains around own chain d.
float cut_loss_at(GoEngine& e, int d, int x, int y, int px, int py);

// The loss from the enemy cutting own chains a and b apart at (px,py).
float cut_pair_loss(GoEngine& e, int d, int a, int b, int px, int py);

// A chain worth as a rescue counts it: twice up to 5, plus 5 below 30, then 35.
float capped_worth(float w);

// The new worth of a chain of worth w whose killing moves would cost l besides it.
float rescue_worth(float w, float l);

}  // namespace tavik

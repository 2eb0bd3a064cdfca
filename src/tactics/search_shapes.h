// Shape rules of the search move evaluator around a candidate point P = (x, y):
// cuts, hanes, wedges, nets and links to the target dol, and a correction of
// the evaluator's sums for a defending move at the first depth. They read the
// board and the per-chain numbers of the current search node; none plays a
// trial stone. Own and enemy lists are 1-based.
#pragma once

#include "board/engine.h"

namespace tavik {

// Corrects the attack, enemy shape, own shape and defence sums of a defending
// move at depth 1 by the target's liberties and gains.
void adjust_defender_terms(GoEngine& e, int x, int y, int dol, int est, const int own[], int n_own,
                           const int enemy[], int n_enemy, int ocode, int ecode, int& A, int& ES,
                           int& OS, int& D);
// The value of a hane that blocks a two-liberty enemy chain next to a diagonal friend.
int hane_block_value(GoEngine& e, int x, int y, int dol);
// The value of a wedge between two enemy stones beside the target: 0, 200, 300, 400 or 500.
int wedge_value(GoEngine& e, int x, int y, int dol, const int own[], int n_own, const int enemy[],
                int n_enemy);
// Whether a stone of colour at P cuts enemy stones apart.
bool is_cutting_point(GoEngine& e, int x, int y, int colour);
// Whether a stone at P joins the target, directly or by a small shape.
bool joins_target(GoEngine& e, int x, int y, int dol, int n_own, const int own[]);
// The value of a net around the target for the attacker: 0, 150 or 500.
int net_value(GoEngine& e, int x, int y, int dol);
// Ten times the second largest urgency among the own chains.
int weak_pair_value(GoEngine& e, int n_own, const int own[]);
// Whether an enemy chain in danger stands next to the other liberty of a two-liberty own chain.
bool counter_threat_near_own(GoEngine& e, int x, int y, int n_own, const int own[]);

}  // namespace tavik

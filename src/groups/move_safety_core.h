// The move safety core: on the trial board of a candidate, every group's
// safety is recomputed and the changes, weighted by what the groups are
// worth, become one move value.
#pragma once

#include "board/engine.h"
#include "groups/attack_values.h"
#include "groups/safety_parts.h"

namespace tavik {

// What the pair-value calls of one candidate share: the trial board and every
// group's safety stand still between them and only group links change, so the
// group point values at the point and the link safeties of groups whose links
// are as saved are read once.
struct PairCallMemo {
  int gain_known;
  int x, y, side;
  float own_gain, enemy_loss;
  KeptLinkSafety links;

  // Forgets everything kept.
  void clear() {
    gain_known = 0;
    links.clear();
  }
};

// The move value of the candidate (x,y) whose chain is new_dol, from the
// change of every group's safety against base[] (mode 0 full, 1 light; m1
// and m2 a supposed pair of the pair values, else 0). Leaves the chains'
// safety and the groups' saf and gung as it found them. The stability memo,
// when given, serves every evaluation on the same trial board; the pair memo
// (mode 1 only) serves the pair-value calls of one candidate. In run (mode 1
// without the pair memo), the candidates of one run of the shared eye values
// share the link safeties they read alike (run_link_safety).
void eval_move_safety_core(GoEngine& e, int x, int y, int new_dol, int m1, int m2, int old_status[],
                           float base[], float face_safety[], int mode, MoveMap shape_map,
                           float* out, StabilityMemo* stability = nullptr, PairCallMemo* pairs = nullptr,
                           bool run = false);

// The weighted change of a group's safety from a_old to a_new, for the mover
// (a gain of an own group, a loss of an enemy group); a loss of 0.01 or less is no change.
double weighted_safety_change(GoEngine& e, bool own, float a_new, float a_old);

// An own group's trial safety raised by the change d of its chain's safety,
// by at most 0.3 over its safety before the trial.
double own_chain_change_raise(double fresh, double base, double d);

// The damping of the result at a narrow point (x,y) of the mover: a lone new
// stone of two liberties between strong stones, next to own groups short of
// liberties (saved_saf: their safety before the trial) or hemmed in beyond.
double narrow_point_factor(GoEngine& e, int x, int y, int new_dol, int mover, const float saved_saf[]);

// How much a weak enemy group's safety counts next to our weak groups at (x,y) (1.0: fully).
double enemy_mal_attack_factor(GoEngine& e, int x, int y, int mal);

// The safety v of a group supposed connected, raised for a group short of liberties.
double face_sum_saf_bonus(GoEngine& e, int mal, float v);

// The safety v of a group supposed cut, lowered for a group short of liberties.
double face_sum_saf_malus(GoEngine& e, int mal, float v);

}  // namespace tavik

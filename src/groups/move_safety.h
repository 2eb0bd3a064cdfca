// The move safety evaluation of a candidate: the candidate is played as a
// trial stone, the chains and links around it are brought up to date, the
// change of every group's safety is valued, and everything is taken back.
#pragma once

#include "board/engine.h"

namespace tavik {

// The full evaluation of the candidate (x,y) for the final selection:
// the core value, the weak-pair value, the two framework-loss values, the
// safety lost by enemy chains and the safety gained by own chains. base[] is
// each group's link safety on the real board.
void eval_move_safety(GoEngine& e, int x, int y, float base[], float* out_core, float* out_pairs,
                      float* out_ext_a, float* out_ext_b, float* out_chain_enemy, float* out_chain_own,
                      MoveMap shape_map);

// The lighter evaluation of the candidate (x,y): one value, with local link
// updates in place of the full rebuild and no reading.
void eval_move_safety_pass(GoEngine& e, int x, int y, float* out, float base[]);

// The lighter evaluation for the older group passes: the value of a stone of
// the side to move at (x,y) from the change of safety of the groups around
// it; the group argument names the group the caller values around.
void eval_move_safety_v1(GoEngine& e, int x, int y, int mal, float link_saf[], float* out);

// The lighter evaluation's value of a core value: a large value is kept only
// while the new chain is safe or cuts across enemy stones.
double light_pass_value(float core, float new_chain_safety, bool cut_shape);

}  // namespace tavik

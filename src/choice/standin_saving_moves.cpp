#include "choice/standin_saving_moves.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Collects the saving moves of the own chains in danger; the stand-in collects none.
void collect_saving_moves(GoEngine& e) {}

// Values the rescue of the own chains in danger; the stand-in values none.
void dol_rescue_values(GoEngine& e) {}

}  // namespace tavik

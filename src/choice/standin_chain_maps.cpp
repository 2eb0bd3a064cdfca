#include "choice/standin_chain_maps.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Fills the capture and rescue values of chains in danger; the stand-in writes none.
void chain_attack_defence_maps(GoEngine& e, MoveMap kill, MoveMap rec) {}

}  // namespace tavik

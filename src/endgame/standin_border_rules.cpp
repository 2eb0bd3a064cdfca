// Stand-ins for the three territory-boundary rules while they are being built.
// What they do not do yet: find any hane, block or saving move; they raise nothing.
#include "endgame/border_moves.h"

namespace tavik {

void border_rule_1(GoEngine&, BorderWindow&, float) {}
void border_rule_2(GoEngine&, BorderWindow&, float) {}
void border_rule_3(GoEngine&, BorderWindow&, float) {}

}  // namespace tavik

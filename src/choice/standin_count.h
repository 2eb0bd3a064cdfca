// The territory count and the position analysis for it.
//
// Stand-ins until the move choice is built: the count knows no dead stones and
// the analysis builds no chains' statuses, groups or eyes.
#pragma once

#include "board/engine.h"

namespace tavik {

// Counts the territory of both colours: black_house, white_house, house_margin
// and the owner marks of the empty points. The stand-in gives an empty region
// to the colour that alone borders it, and marks no stone dead.
void count_house(GoEngine& e, int mode);

// Analyses the position for the count. The stand-in only marks every chain
// on the board as one of the position (real_dolnumber, real_malnumber).
void analyse_for_score(GoEngine& e);

}  // namespace tavik

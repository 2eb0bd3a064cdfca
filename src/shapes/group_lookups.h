// The group behind a chain, for chains with and without a trusted group of
// their own, and the strongest group or chain near a point.
#pragma once

#include "board/engine.h"

namespace tavik {

// The chain's group, else the safest own group around its stones, else the
// spare group record kMalScratch sized by the chain's worth.
int mal_of_dol_or_spare(GoEngine& e, int dol);
// The chain's group or the safest own group around it; 0 when it has neither.
int own_mal_of_dol(GoEngine& e, int dol);
// As mal_of_dol_or_spare, passing over the own groups around (x,y).
int mal_of_dol_apart_or_spare(GoEngine& e, int x, int y, int dol);
// The chain's group when the chain existed at the analysis, else the safest
// own group around its stones; 0 when there is none.
int mal_of_dol(GoEngine& e, int dol);
// The safest group of colour around (x,y) with a safety above 0, else 0.
int strongest_mal_near(GoEngine& e, int colour, int x, int y);
// The safest chain of colour around (x,y) with a safety above 0, else 0.
int strongest_dol_near(GoEngine& e, int colour, int x, int y);

}  // namespace tavik

// Stand-ins for the queries of the shape rules that the side rules read, while
// the shape rules that own them are being built. What they do not do yet:
// share out a group's worth among the chains left with it when one is cut
// off; the cut-off worth is the chain's own worth in every case. The
// strongest group or chain near a point is answered in full.
#pragma once

#include "board/engine.h"

namespace tavik {

// The worth of chain a when it is cut from chain b.
double separated_dol_value(GoEngine& e, int a, int b);
// The worth of chain a when it is cut from chains b and c.
double separated_dol_value2(GoEngine& e, int a, int b, int c);
// The safest group of colour around the point, with some safety; 0 when there is none.
int strongest_mal_near(GoEngine& e, int colour, int x, int y);
// The safest chain of colour around the point, with some safety; 0 when there is none.
int strongest_dol_near(GoEngine& e, int colour, int x, int y);

}  // namespace tavik

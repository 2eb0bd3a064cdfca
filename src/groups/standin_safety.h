// Stand-ins for group services that group safety calls and other builders
// own: each keeps the contract of the real service with a simpler rule (see
// each function) and is replaced once the owner's routine is merged.
#pragma once

#include "board/engine.h"

namespace tavik {

// The liberty figure of a group: 2 plus the liberties beyond two of each of
// its chains; 4 for no group, a scratch id or a group without stones.
int mal_face_sum(GoEngine& e, int mal);

// The group's liberty score in a race.
// Stand-in: 3 plus the liberties beyond three of the group's own chains; the
// chains sharing its liberties, tiger's mouths and atari neighbours are not
// counted yet.
int mal_neighbour_dol_check(GoEngine& e, int mal);

}  // namespace tavik

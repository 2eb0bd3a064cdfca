// Stand-ins for group services that group safety calls and other builders
// own: each keeps the contract of the real service with a simpler rule (see
// each function) and is replaced once the owner's routine is merged.
#pragma once
#include "groups/small_dol_eyes.h"
#include "groups/mal_build.h"
#include "groups/mal_attack.h"

#include "board/engine.h"

namespace tavik {






// May lower the examined candidate's recheck factor for a weak chain's liberties.
// Stand-in: the factor is left as it is.
void weak_dol_liberty_factor(GoEngine& e, int dol);


}  // namespace tavik

// Stand-ins for chain connectivity services that group safety calls before
// their builders' routines are merged: each keeps the contract with a simpler
// rule, see each function.
#pragma once
#include "links/life_value.h"

#include "board/engine.h"

namespace tavik {


}  // namespace tavik

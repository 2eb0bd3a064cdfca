// Stand-ins for framework services that group safety calls before their
// builders' routines are merged; see each function.
#pragma once
#include "territory/territory_maps.h"
#include "territory/mal_extension.h"

#include "board/engine.h"

namespace tavik {




}  // namespace tavik

// Stand-ins for the territory, framework and group-extension services that the
// think calls while they are being built. What they do not do yet: any
// territory, framework, gote or extension value, nor carry group data over;
// the maps stay zero. set_compress_limit is complete, and the jip map hands its
// (empty) working map to the no-move pre-flag as the real one does.
#pragma once
#include "territory/territory_maps.h"
#include "territory/mal_extension.h"
#include "territory/mal_carry.h"

#include "board/engine.h"

namespace tavik {











}  // namespace tavik

// Stand-ins for two chain measures of chain connectivity that the eye readers
// of the group building call, keeping their arguments and ranges.
#pragma once
#include "links/standin_cut_points.h"
#include "links/atari_status.h"
#include "links/life_value.h"

#include "board/engine.h"

namespace tavik {


}  // namespace tavik

namespace tavik {


}  // namespace tavik

// Stand-in bodies of the boundary map and the trial stone support.
#include "territory/standin_territory.h"

#include "board/core.h"
#include "board/points.h"

namespace tavik {




}  // namespace tavik

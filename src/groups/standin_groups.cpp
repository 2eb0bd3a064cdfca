// Stand-in bodies of five weighting curves and two group figures; see the header.
#include "groups/standin_groups.h"

#include "board/points.h"

namespace tavik {








}  // namespace tavik

// Stand-in body of the chain worth read by the influence code.
#include "links/standin_influence.h"

#include "board/points.h"

namespace tavik {


}  // namespace tavik

#include "links/standin_safety.h"

#include "board/points.h"
#include "links/liberty_safety.h"

namespace tavik {



}  // namespace tavik

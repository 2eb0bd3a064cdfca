#pragma once

#include "board/engine.h"
#include "links/liberty_safety.h"

namespace tavik {


}  // namespace tavik

#include "territory/standin_think.h"

#include "choice/check.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {











}  // namespace tavik

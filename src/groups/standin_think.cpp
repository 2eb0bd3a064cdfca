#include "groups/standin_think.h"

#include <cstring>

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {























}  // namespace tavik
